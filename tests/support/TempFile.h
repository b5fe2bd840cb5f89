// Writes test input files into the test's temporary directory.
#ifndef KESTADUN_TEMP_FILE_H
#define KESTADUN_TEMP_FILE_H

#include <gtest/gtest.h>

#include <fstream>
#include <string>

// Writes text to a file named after the running test and `suffix`; returns
// its path.
inline std::string writeTempFile(const std::string& suffix, const std::string& text) {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name() + "_" + suffix;
  for (char& c : name)
    if (c == '/') c = '_';
  std::string path = testing::TempDir() + name;
  std::ofstream out(path, std::ios::binary);
  out << text;
  return path;
}

#endif
