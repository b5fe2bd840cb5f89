// Level-filtered printf-style log writer. No level is enabled and no stream is
// attached in play, so logging costs a set lookup and writes nothing.
#ifndef KESTADUN_LOGGER_H
#define KESTADUN_LOGGER_H

#include <sys/time.h>

#include <fstream>
#include <ostream>
#include <set>

#include "Includes.h"

class Timing {
 public:
  Timing() { restartTime(); }
  void restartTime();
  double getElapsedTime() const;
  static double getTimeDifference(timeval t1, timeval t2);
  void printTimeDiffWithText(std::ostream& os, const char* text) const;

 private:
  timeval time1_;
};

// A format attribute that names the wrong argument would silently check
// nothing: make that an error.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wattributes"

class Logger {
 public:
  Logger(std::ostream& os, int minLevel, int maxLevel);

  bool log(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
  bool logAnalyze(int level, int time, const char* format, ...)
      __attribute__((format(printf, 4, 5)));
  bool logAnalyze(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
  bool addLogLevel(int level);
  bool addLogRange(int min, int max);
  bool isInLogLevel(int level) const;
  bool setHeader(const char* header);
  bool setHeader(int a, int b);
  const char* getHeader() const { return m_strHeader; }
  bool setOutputStream(std::ostream& os);
  std::ostream& getOutputStream() { return *m_os; }
  void showLogLevels(std::ostream& os) const;
  void restartTimer() { m_timing.restartTime(); }
  Timing getTiming() const { return m_timing; }
  void setAnalyzeTime(int time) { analyseTime_ = time; }
  int getAnalyzeTime() const { return analyseTime_; }

 private:
  void write(const char* format, va_list args, bool analysis);

  Timing m_timing;
  char m_buf[MAX_LOG_LINE];
  std::set<int> m_setLogLevels;
  char m_strHeader[MAX_HEADER];
  std::ostream* m_os;
  int analyseTime_;
};

#pragma GCC diagnostic pop

extern std::ofstream oStream;
extern std::ofstream analyzeStream;
extern Logger logger;
extern Logger analyzeLogger;
extern std::ofstream passFile;
extern std::ofstream offlineData;

#endif
