#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The source the learning tool writes for a small sample; empty when it failed.
std::string learn(int seed, const std::string& name) {
  const std::string out = ::testing::TempDir() + name;
  const std::string command = std::string(KESTADUN_PASS_TREE_TOOL) + " --samples 2000 --seed " +
                              std::to_string(seed) + " --out " + out + " 2>/dev/null";
  if (std::system(command.c_str()) != 0) return "";
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  std::remove(out.c_str());
  return text.str();
}

}  // namespace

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

TEST(PassTreeTool, RefusesBadArguments) {
  const std::string tool = KESTADUN_PASS_TREE_TOOL;
  for (const char* args : {" --samples 0", " --samples x", " --seed", " --colour blue"})
    EXPECT_NE(std::system((tool + args + " >/dev/null 2>&1").c_str()), 0) << args;
}
