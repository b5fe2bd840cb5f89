// Pieces the decision tests share: an interception plan as the table refresh
// leaves it, and a fixture that records every datagram instead of sending it.
#ifndef KESTADUN_DECISION_TEST_KIT_H
#define KESTADUN_DECISION_TEST_KIT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Netif.h"
#include "Types.h"

// A valid plan from a see, made at own cycle `time`.
inline InterceptionInfo seenPlan(int cycles, AbsPosition point, int time) {
  InterceptionInfo inf;
  inf.valid = true;
  inf.cycles = cycles;
  inf.point = point;
  inf.updateType = SEE;
  inf.time = time;
  return inf;
}

class RecordedDatagrams : public ::testing::Test {
 protected:
  void SetUp() override { connection.setSendHook(record, &sent_); }
  void TearDown() override { connection.setSendHook(nullptr, nullptr); }
  std::vector<std::string> sent_;

 private:
  static void record(const char* text, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(text);
  }
};

#endif
