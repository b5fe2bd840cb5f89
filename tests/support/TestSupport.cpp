/*
 * Gives tests a way to drive the player's input handling without a server: recorded texts are
 * read, passed through the global buffer and followed by the end-of-batch step. The global models
 * are shared by everything in the process, so a test resets them before it starts, directly or
 * through ParserRig.
 */
#include "TestSupport.h"

#include <pthread.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <thread>

#include "ActionHandle.h"
#include "Client.h"
#include "ConfigurationData.h"
#include "Contact.h"
#include "Situation.h"
#include "Synchronize.h"
#include "WorldModel.h"

void startWatchdog(int ms, int code) {
  sigset_t all, old;
  sigfillset(&all);
  // Blocked in the caller before the thread is made, because a new thread inherits its creator's
  // mask; the old mask is restored below.
  pthread_sigmask(SIG_BLOCK, &all, &old);
  std::thread([ms, code] {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    // Ends the process at once, without running destructors or exit handlers.
    std::_Exit(code);
  }).detach();
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

std::vector<std::string> readRecording(const std::string& name) {
  std::vector<std::string> texts;
  std::ifstream in(fixturePath(name));
  std::string line;
  while (std::getline(in, line)) {
    std::string::size_type tab = line.find('\t');
    if (tab != std::string::npos) texts.push_back(line.substr(tab + 1));
  }
  return texts;
}

long runInputBatch(const std::vector<std::string>& datagrams) {
  for (const std::string& d : datagrams) {
    std::strncpy(buffer, d.c_str(), MAXMESG);
    // strncpy writes no NUL when the text fills MAXMESG, so longer datagrams are cut here.
    buffer[MAXMESG] = '\0';
    run(buffer);
  }
  // Read after the datagrams have run, so the result counts only decisions made in
  // endOfInputBatch.
  long before = client.decisionCount();
  endOfInputBatch();
  return client.decisionCount() - before;
}

int countOf(const std::string& text, const char* what) {
  int n = 0;
  for (std::string::size_type at = text.find(what); at != std::string::npos;
       at = text.find(what, at + 1))
    n++;
  return n;
}

int bodyCommands(const std::string& text) {
  // The trailing space keeps "(turn " from matching "(turn_neck ".
  static const char* const kinds[] = {"(dash ", "(turn ", "(kick ", "(catch ", "(move ", "(tackle "};
  int n = 0;
  for (const char* kind : kinds) n += countOf(text, kind);
  return n;
}

void resetGlobalModels() {
  contact = Contact();
  configurationData = ConfigurationData();
  situation = Situation();
  actionHandle = ActionHandle();
  worldModel = WorldModel();
}

void ParserRig::reset() {
  resetGlobalModels();
  // A fresh parser: it remembers whether the reply came. It points into
  // itself, so it is built again in place.
  parser.~Parser();
  new (&parser) Parser();
  // Must follow resetGlobalModels, which replaces configurationData and the name with it.
  std::strcpy(configurationData.myTeamName, "Probe");
  parser.setFixedObject(&fixed);
  parser.setTemporaryWorldModel(&temp);
  temp.setFixedObject(&fixed);
}

RecordingClock::RecordingClock() { useVirtualClock(true); }

RecordingClock::~RecordingClock() { useVirtualClock(false); }

// Only the time moves on: no timer step runs, as none would between the
// lines of a parse test.
void RecordingClock::before(const std::string& line) {
  // Searching back from position 0 tests the prefix only; other lines leave the clock still.
  if (line.rfind("(sense_body", 0) != 0) return;
  // One step is 100 ms, so the third sense_body is read at 300000 us.
  nowUs_ += 100000;
  virtualClock.nowUs = nowUs_;
}
