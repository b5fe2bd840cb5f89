#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempFile.h"
#include "TestSupport.h"

namespace {

// The source the learning tool writes for a small sample; empty when it failed.
std::string learn(int seed, const std::string& name) {
  const std::string out = tempPath(name);
  const std::string command = std::string(KESTADUN_PASS_TREE_TOOL) + " --samples 2000 --seed " +
                              std::to_string(seed) + " --out " + out + " 2>/dev/null";
  if (std::system(command.c_str()) != 0) return "";
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  std::remove(out.c_str());
  return text.str();
}

// Every "<open>NAME <= VALUE)" or "<open>VALUE<close>" in the source, in
// order: the name (empty for the second form) and the value's text. A plain
// scan, since std::regex trips GCC's uninitialised-use warning under the
// sanitizers.
struct Found {
  std::string name, value;
};
std::vector<Found> findAll(const std::string& source, const std::string& open,
                           const std::string& close) {
  std::vector<Found> found;
  for (size_t at = source.find(open); at != std::string::npos; at = source.find(open, at + 1)) {
    const size_t start = at + open.size();
    const size_t end = source.find(close, start);
    if (end == std::string::npos) break;
    const std::string inner = source.substr(start, end - start);
    const size_t le = inner.find(" <= ");
    if (close == ")" && le == std::string::npos) continue;
    if (le == std::string::npos)
      found.push_back({"", inner});
    else
      found.push_back({inner.substr(0, le), inner.substr(le + 4)});
  }
  return found;
}

// The form a tree's source must keep: every test of a counter at 0, 1 or 2,
// of the point age at -1 to -4, of a float feature between -118.561 and
// 145.866; its leaves between 0.0325 and 0.9795699; every sub-tree starts
// with a test, none is a bare leaf. Counts its tests and leaves.
void expectTreeForm(const std::string& source, const std::string& what, int& tests, int& leaves) {
  tests = leaves = 0;
  const std::string head = "float Pass::subTree";
  for (size_t at = source.find(head); at != std::string::npos; at = source.find(head, at + 1)) {
    const size_t body = source.find("{\n", at);
    ASSERT_NE(body, std::string::npos) << what;
    EXPECT_EQ(source.compare(body + 2, 6, "  if ("), 0) << what << ": " << source.substr(at, body - at);
  }
  for (const Found& f : findAll(source, "if (", ")")) {
    ++tests;
    const std::string& feature = f.name;
    const double t = std::stod(f.value);
    const std::string shown = feature + " <= " + f.value;
    if (feature == "pointConf_") {
      EXPECT_TRUE(t >= -4 && t <= -1) << what << ": " << shown;
    } else if (feature.size() > 2 && feature.compare(feature.size() - 2, 2, "NO") == 0) {
      EXPECT_TRUE(t == 0 || t == 1 || t == 2) << what << ": " << shown;
    } else {
      EXPECT_TRUE(t >= -118.561 && t <= 145.866) << what << ": " << shown;
    }
  }
  for (const Found& f : findAll(source, "return ", "f;")) {
    if (f.value.empty() || f.value.find_first_not_of("-0123456789.") != std::string::npos) continue;
    ++leaves;
    const float v = std::stof(f.value);
    EXPECT_TRUE(v >= 0.0325f && v <= 0.9795699f) << what << ": " << f.value;
  }
}

}  // namespace

TEST(PassTreeTool, TheCommittedTreeKeepsItsForm) {
  std::ifstream in(sourcePath("src/PassTree.cpp"));
  std::stringstream text;
  text << in.rdbuf();
  int tests = 0, leaves = 0;
  expectTreeForm(text.str(), "src/PassTree.cpp", tests, leaves);
  EXPECT_EQ(tests, 238);
  EXPECT_EQ(leaves, 239);
  const std::string learned = learn(13, "tree-d.cpp");
  ASSERT_FALSE(learned.empty());
  expectTreeForm(learned, "a small learned tree", tests, leaves);
  EXPECT_EQ(leaves, tests + 1);
}

TEST(PassTreeTool, SameSeedAndSampleCountGiveTheSameTree) {
  const std::string first = learn(11, "tree-a.cpp");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(learn(11, "tree-b.cpp"), first);
  // The situations drawn do shape it.
  EXPECT_NE(learn(12, "tree-c.cpp"), first);
  // The given paths keep their leaves, and every sub-tree is written.
  EXPECT_NE(first.find("if (rciverOppDistLessThan24AngLessThan24NO <= 0) return 0.9416667f;"),
            std::string::npos);
  EXPECT_NE(first.find("if (pointConf_ <= -4) return subTree1();"), std::string::npos);
  for (int n = 1; n <= 36; n++)
    EXPECT_NE(first.find("float Pass::subTree" + std::to_string(n) + "() const {"),
              std::string::npos)
        << n;
}

// The committed tree is the one the tool learns from the seed and sample count
// its header names: a threshold or leaf changed by hand, or a change to the
// code the labels and features come from, no longer matches. The full run
// takes a while, so only optimised builds without sanitizers make it.
TEST(PassTreeTool, TheCommittedTreeIsWhatTheToolLearnsFromItsSeed) {
#if !defined(__OPTIMIZE__) || defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the full learning run needs an optimised build without sanitizers";
#else
  std::ifstream in(sourcePath("src/PassTree.cpp"));
  std::stringstream committed;
  committed << in.rdbuf();
  const std::string out = tempPath("tree-full.cpp");
  const std::string command = std::string(KESTADUN_PASS_TREE_TOOL) +
                              " --samples 200000 --seed 20250117 --out " + out + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream fresh(out);
  std::stringstream learned;
  learned << fresh.rdbuf();
  std::remove(out.c_str());
  EXPECT_TRUE(learned.str() == committed.str()) << "src/PassTree.cpp is not what the tool learns";
#endif
}

TEST(PassTreeTool, RefusesBadArguments) {
  const std::string tool = KESTADUN_PASS_TREE_TOOL;
  for (const char* args : {" --samples 0", " --samples x", " --seed", " --colour blue"})
    EXPECT_NE(std::system((tool + args + " >/dev/null 2>&1").c_str()), 0) << args;
}
