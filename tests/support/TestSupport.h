// Shared helpers of the tests.
#ifndef KESTADUN_TEST_SUPPORT_H
#define KESTADUN_TEST_SUPPORT_H

#include <string>

// The directory of a shared server recording.
inline std::string fixturePath(const std::string& name) {
  return std::string(KESTADUN_FIXTURE_DIR) + "/" + name;
}

inline std::string sourcePath(const std::string& name) {
  return std::string(KESTADUN_SOURCE_DIR) + "/" + name;
}

#endif
