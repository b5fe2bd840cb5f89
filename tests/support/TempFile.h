// Writes test input files into the test's temporary directory.
#ifndef KESTADUN_TEMP_FILE_H
#define KESTADUN_TEMP_FILE_H

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

// A path in the temporary directory that no other test process uses: the
// same tests may run at once from several builds.
inline std::string tempPath(const std::string& name) {
  return testing::TempDir() + "kestadun-" + std::to_string(getpid()) + "-" + name;
}

// Writes text to a file named after the running test and `suffix`; returns
// its path.
inline std::string writeTempFile(const std::string& suffix, const std::string& text) {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name() + "_" + suffix;
  for (char& c : name)
    if (c == '/') c = '_';
  std::string path = tempPath(name);
  // Removed when the test process ends, since the names are new each run.
  // A forked child that exits leaves them to its parent.
  static struct Written {
    pid_t owner = getpid();
    std::vector<std::string> paths;
    ~Written() {
      if (getpid() != owner) return;
      for (const std::string& p : paths) std::remove(p.c_str());
    }
  } written;
  written.paths.push_back(path);
  std::ofstream out(path, std::ios::binary);
  out << text;
  return path;
}

#endif
