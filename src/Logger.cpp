/*
 * Filters printf-style messages by enabled level and writes them to a stream. The log calls check
 * the level first, then pass their arguments to one shared writer, which formats into a member
 * buffer that the next message overwrites. Header and stream stay in force until replaced.
 */
#include "Logger.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

void Timing::restartTime() { gettimeofday(&time1_, nullptr); }

double Timing::getElapsedTime() const {
  timeval now;
  gettimeofday(&now, nullptr);
  return getTimeDifference(now, time1_);
}

// Seconds from t2 to t1, negative if t1 is earlier: 12 s 250000 us against 10 s 750000 us gives
// 1.5.
double Timing::getTimeDifference(timeval t1, timeval t2) {
  return (t1.tv_sec + t1.tv_usec / 1e6) - (t2.tv_sec + t2.tv_usec / 1e6);
}

void Timing::printTimeDiffWithText(std::ostream& os, const char* text) const {
  os << text << getElapsedTime() << std::endl;
}

// The range arguments are ignored: levels are only ever enabled one by one.
Logger::Logger(std::ostream& os, int, int) : m_os(&os), analyseTime_(0) {
  m_buf[0] = '\0';
  m_strHeader[0] = '\0';
}

// Text too long for the buffer is cut.
void Logger::write(const char* format, va_list args, bool analysis) {
  vsnprintf(m_buf, sizeof(m_buf), format, args);
  if (analysis) {
    // Searches the format, not the finished text, so "cycle (" arriving through an argument starts
    // no new line.
    if (std::strstr(format, "cycle (")) *m_os << "\n";
    *m_os << m_strHeader << m_buf << " ";
  } else {
    *m_os << m_strHeader << m_buf << "\n";
  }
}

bool Logger::log(int level, const char* format, ...) {
  if (!isInLogLevel(level)) return false;
  va_list args;
  va_start(args, format);
  write(format, args, false);
  va_end(args);
  return true;
}

bool Logger::logAnalyze(int level, int time, const char* format, ...) {
  if (time != analyseTime_ || !isInLogLevel(level)) return false;
  va_list args;
  va_start(args, format);
  write(format, args, true);
  va_end(args);
  return true;
}

bool Logger::logAnalyze(int level, const char* format, ...) {
  if (!isInLogLevel(level)) return false;
  va_list args;
  va_start(args, format);
  write(format, args, true);
  va_end(args);
  return true;
}

bool Logger::addLogLevel(int level) {
  m_setLogLevels.insert(level);
  return true;
}

// Both ends count: 3 to 5 enables 3, 4 and 5; min above max enables nothing.
bool Logger::addLogRange(int min, int max) {
  for (int i = min; i <= max; i++) m_setLogLevels.insert(i);
  return true;
}

bool Logger::isInLogLevel(int level) const {
  return !m_setLogLevels.empty() && m_setLogLevels.count(level) > 0;
}

bool Logger::setHeader(const char* header) {
  snprintf(m_strHeader, sizeof(m_strHeader), "%s", header);
  return true;
}

bool Logger::setHeader(int a, int b) {
  snprintf(m_strHeader, sizeof(m_strHeader), "(%d, %d) ", a, b);
  return true;
}

// Only the address is kept, so the stream must outlive its use here.
bool Logger::setOutputStream(std::ostream& os) {
  m_os = &os;
  return true;
}

void Logger::showLogLevels(std::ostream& os) const {
  for (int level : m_setLogLevels) os << level << " ";
  os << "\n";
}
