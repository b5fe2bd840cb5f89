// Shared helpers of the tests.
#ifndef KESTADUN_TEST_SUPPORT_H
#define KESTADUN_TEST_SUPPORT_H

#include <string>
#include <vector>

// The directory of a shared server recording.
inline std::string fixturePath(const std::string& name) {
  return std::string(KESTADUN_FIXTURE_DIR) + "/" + name;
}

inline std::string sourcePath(const std::string& name) {
  return std::string(KESTADUN_SOURCE_DIR) + "/" + name;
}

// The datagram texts of a shared recording, one a line after the receive
// time and its tab.
std::vector<std::string> readRecording(const std::string& name);

// Fresh global models: belief, situation, parameter store and command output.
void resetGlobalModels();

#endif
