// A stand-in for the soccer server on loopback: it records what the player
// sends and answers the way the real server does, from a second port. A
// third port on the same host plays a stranger that the player must not
// listen to.
#ifndef KESTADUN_STAND_IN_SERVER_H
#define KESTADUN_STAND_IN_SERVER_H

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// One UDP socket bound to a loopback address. Sends only to loopback.
class LoopbackSocket {
 public:
  // port 0 takes any free port. Check ok() afterwards.
  explicit LoopbackSocket(const char* address = "127.0.0.1", int port = 0);
  ~LoopbackSocket();
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;

  bool ok() const { return fd_ >= 0; }
  const std::string& error() const { return error_; }
  int fd() const { return fd_; }
  int port() const;
  // Sends text and its NUL, as the server and the player both do.
  bool sendTo(const sockaddr_in& to, const std::string& text) const;

 private:
  int fd_ = -1;
  std::string error_;
};

sockaddr_in loopbackAddress(int port, const char* address = "127.0.0.1");

struct Datagram {
  std::string text;    // up to its first NUL
  bool endsWithNul;    // the player sends the terminating NUL too
  double arrivalMs;    // since the server started
  int localPort;       // the port it arrived at
  int fromPort;        // the sender's port
};

// A line to send: its time in milliseconds and its text.
struct ScriptLine {
  int ms;
  std::string text;
};

// Lines of the recording format: milliseconds, a tab, the text. Lines without
// a tab are left out.
std::vector<ScriptLine> parseScript(const std::string& text);
std::vector<ScriptLine> loadScript(const std::string& path);

class StandInServer {
 public:
  // Listens on 127.0.0.1:port (0 for any free port) and answers from a second,
  // free port. Check ok() afterwards.
  explicit StandInServer(int port = 6000);
  ~StandInServer();

  bool ok() const { return main_.ok() && answer_.ok() && stranger_.ok(); }
  std::string error() const { return main_.error() + answer_.error() + stranger_.error(); }
  int port() const { return main_.port(); }
  int answerPort() const { return answer_.port(); }
  // The stranger's port: what the player sends there is recorded too, with
  // this port as its localPort.
  int strangerPort() const { return stranger_.port(); }

  std::vector<Datagram> datagrams() const;
  std::vector<std::string> texts() const;
  // Waits until at least n datagrams came; false at the timeout.
  bool waitForDatagrams(size_t n, std::chrono::milliseconds timeout) const;
  double elapsedMs() const;

  // Sends from the answer port to the last sender, as the server answers an
  // init; false when nobody has sent yet.
  bool answer(const std::string& text);
  // Sends from the init port itself, as the server refuses an init.
  bool answerFromInitPort(const std::string& text);
  // Sends from the stranger's port to the last sender, without recording it
  // among the server's lines; false when nobody has sent yet.
  bool sendFromStranger(const std::string& text);
  // Sends the lines from the answer port on their timing, counted from now,
  // until the first line later than limitMs, and calls afterEach (when set)
  // right after each line sent. Returns how many were sent.
  int play(const std::vector<ScriptLine>& lines, int limitMs,
           const std::function<void()>& afterEach = nullptr);
  // When the last line sent by answer or play left, in elapsedMs time.
  double lastSentMs() const;
  // Every line sent by answer or play, with the elapsedMs time it left.
  std::vector<Datagram> sentLines() const;
  // When each sense_body sent by answer or play left: the cycles' starts.
  std::vector<double> senseBodyTimes() const;

 private:
  bool answerFrom(const LoopbackSocket& socket, const std::string& text);
  // Sends to the last sender; its port goes to toPort.
  bool sendToPeer(const LoopbackSocket& socket, const std::string& text, int& toPort);
  void receiveLoop();
  void receiveOne(const LoopbackSocket& socket);

  LoopbackSocket main_;
  LoopbackSocket answer_;
  LoopbackSocket stranger_;
  std::chrono::steady_clock::time_point start_;
  mutable std::mutex mutex_;
  mutable std::condition_variable arrived_;
  std::vector<Datagram> datagrams_;
  bool havePeer_ = false;
  sockaddr_in peer_{};
  double lastSentMs_ = -1;
  std::vector<Datagram> sent_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

#endif
