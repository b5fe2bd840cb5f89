/*
 * Plays a server's init port, its answer port and an unrelated sender on three loopback UDP
 * sockets. One background thread polls them and stores each datagram it receives, and the sender
 * of the latest one becomes the peer that later sends go to. Sending therefore fails until a first
 * datagram has come in. The received list, the peer and the sent lines are shared between that
 * thread and the callers under mutex_, and the getters return copies. Scripted play goes through
 * the same path as a single answer, so both end up in the sent lines.
 */
#include "StandInServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

sockaddr_in loopbackAddress(int port, const char* address) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<unsigned short>(port));
  inet_pton(AF_INET, address, &a.sin_addr);
  return a;
}

namespace {
bool isLoopback(const sockaddr_in& a) { return (ntohl(a.sin_addr.s_addr) >> 24) == 127; }
}  // namespace

LoopbackSocket::LoopbackSocket(const char* address, int port) {
  sockaddr_in local = loopbackAddress(port, address);
  if (!isLoopback(local)) {
    error_ = std::string("not a loopback address: ") + address;
    return;
  }
  fd_ = socket(AF_INET, SOCK_DGRAM, 0);
  if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof(local)) == 0) return;
  // The message is built before close, which may overwrite errno. Setting fd_ to -1 then makes
  // ok() false and keeps the destructor from closing it again.
  error_ = std::string("cannot bind ") + address + ":" + std::to_string(port) + ": " +
           std::strerror(errno);
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

LoopbackSocket::~LoopbackSocket() {
  if (fd_ >= 0) close(fd_);
}

int LoopbackSocket::port() const {
  sockaddr_in a{};
  socklen_t n = sizeof(a);
  // Asks the system for the bound port, since a socket opened with port 0 learns its number only
  // from bind.
  if (fd_ < 0 || getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n) != 0) return -1;
  return ntohs(a.sin_port);
}

bool LoopbackSocket::sendTo(const sockaddr_in& to, const std::string& text) const {
  if (fd_ < 0 || !isLoopback(to)) return false;
  ssize_t n = sendto(fd_, text.c_str(), text.size() + 1, 0,
                     reinterpret_cast<const sockaddr*>(&to), sizeof(to));
  return n == static_cast<ssize_t>(text.size() + 1);
}

std::vector<ScriptLine> parseScript(const std::string& text) {
  std::vector<ScriptLine> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    size_t tab = line.find('\t');
    // A line that starts with its tab has no time and is dropped too. "120\t(see 1)" gives 120 and
    // "(see 1)"; a time that is not a number reads as 0.
    if (tab == std::string::npos || tab == 0) continue;
    lines.push_back({std::atoi(line.substr(0, tab).c_str()), line.substr(tab + 1)});
  }
  return lines;
}

// A file that cannot be opened gives an empty list, not an error.
std::vector<ScriptLine> loadScript(const std::string& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return parseScript(all.str());
}

StandInServer::StandInServer(int port)
    : main_("127.0.0.1", port),
      answer_("127.0.0.1", 0),
      stranger_("127.0.0.1", 0),
      start_(std::chrono::steady_clock::now()) {
  if (!ok()) return;
  // A test may own a signal-driven socket; its SIGIO must not land in this
  // thread, where the default action would end the test. The thread inherits
  // the mask in force when it is made.
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &previous);
  thread_ = std::thread(&StandInServer::receiveLoop, this);
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

StandInServer::~StandInServer() {
  // The thread must end before the members go, as it uses the sockets and the mutex. It is not
  // joinable when a socket failed and it was never started.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

double StandInServer::elapsedMs() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
      .count();
}

void StandInServer::receiveLoop() {
  const LoopbackSocket* sockets[] = {&main_, &answer_, &stranger_};
  const int count = sizeof(sockets) / sizeof(sockets[0]);
  pollfd fds[count];
  for (int i = 0; i < count; i++) fds[i] = {sockets[i]->fd(), POLLIN, 0};
  while (!stop_) {
    // The 20 ms timeout bounds how long the destructor waits for stop_ to be noticed.
    if (poll(fds, count, 20) <= 0) continue;
    for (int i = 0; i < count; i++)
      if (fds[i].revents & POLLIN) receiveOne(*sockets[i]);
  }
}

void StandInServer::receiveOne(const LoopbackSocket& socket) {
  char buf[65536];
  sockaddr_in from{};
  socklen_t n = sizeof(from);
  // MSG_DONTWAIT keeps the loop from hanging if poll reported a datagram that can no longer be
  // read.
  ssize_t got = recvfrom(socket.fd(), buf, sizeof(buf), MSG_DONTWAIT,
                         reinterpret_cast<sockaddr*>(&from), &n);
  if (got < 0) return;
  Datagram d;
  d.text.assign(buf, strnlen(buf, static_cast<size_t>(got)));
  // True only when the sole NUL is the last byte: "ab\0" has 2 + 1 = 3 bytes and passes, "a\0b\0"
  // has text length 1 but 4 bytes and does not.
  d.endsWithNul = got > 0 && buf[got - 1] == '\0' && d.text.size() + 1 == static_cast<size_t>(got);
  d.arrivalMs = elapsedMs();
  d.localPort = socket.port();
  d.fromPort = ntohs(from.sin_port);
  std::lock_guard<std::mutex> lock(mutex_);
  datagrams_.push_back(d);
  // Set under the same lock as the list, so whoever sees the datagram can already answer its
  // sender.
  peer_ = from;
  havePeer_ = true;
  arrived_.notify_all();
}

std::vector<Datagram> StandInServer::datagrams() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return datagrams_;
}

std::vector<std::string> StandInServer::texts() const {
  std::vector<std::string> t;
  for (const Datagram& d : datagrams()) t.push_back(d.text);
  return t;
}

bool StandInServer::waitForDatagrams(size_t n, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(mutex_);
  // Counts everything since construction, not new arrivals, so it returns at once if n are already
  // there.
  return arrived_.wait_for(lock, timeout, [&] { return datagrams_.size() >= n; });
}

bool StandInServer::answer(const std::string& text) { return answerFrom(answer_, text); }

bool StandInServer::answerFromInitPort(const std::string& text) {
  return answerFrom(main_, text);
}

bool StandInServer::sendFromStranger(const std::string& text) {
  int toPort = 0;
  return sendToPeer(stranger_, text, toPort);
}

bool StandInServer::sendToPeer(const LoopbackSocket& socket, const std::string& text, int& toPort) {
  sockaddr_in to;
  {
    // The lock covers only the copy of the peer; answerFrom takes the same non-recursive mutex
    // again afterwards.
    std::lock_guard<std::mutex> lock(mutex_);
    if (!havePeer_) return false;
    to = peer_;
  }
  toPort = ntohs(to.sin_port);
  return socket.sendTo(to, text);
}

bool StandInServer::answerFrom(const LoopbackSocket& socket, const std::string& text) {
  int toPort = 0;
  if (!sendToPeer(socket, text, toPort)) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  lastSentMs_ = elapsedMs();
  // For a sent line localPort is the port it left from and fromPort the port it went to. A failed
  // send leaves no entry.
  sent_.push_back(Datagram{text, true, lastSentMs_, socket.port(), toPort});
  return true;
}

int StandInServer::play(const std::vector<ScriptLine>& lines, int limitMs,
                        const std::function<void()>& afterEach) {
  const auto begin = std::chrono::steady_clock::now();
  int sent = 0;
  for (const ScriptLine& line : lines) {
    if (line.ms > limitMs) break;
    // Times count from begin, so delays do not add up: if afterEach takes 30 ms after the line at
    // 0, the line at 100 still leaves at 100.
    std::this_thread::sleep_until(begin + std::chrono::milliseconds(line.ms));
    if (!answer(line.text)) continue;
    sent++;
    if (afterEach) afterEach();
  }
  return sent;
}

std::vector<Datagram> StandInServer::sentLines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return sent_;
}

std::vector<double> StandInServer::senseBodyTimes() const {
  std::vector<double> times;
  for (const Datagram& line : sentLines())
    if (line.text.compare(0, 11, "(sense_body") == 0) times.push_back(line.arrivalMs);
  return times;
}

double StandInServer::lastSentMs() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lastSentMs_;
}
