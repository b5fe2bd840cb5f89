/*
 * Opens a signal-driven UDP socket, sends commands through it and filters what comes back. The
 * link has two phases: after estabilishConnection() the registration goes to the given port and
 * admits() lets only answers to it through; once takeServerPort() has run, sending and receiving
 * both use the port that answered. receiveMessage() never blocks, while waitMessage() polls it for
 * a limited time.
 */
#include "Netif.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

Connection::~Connection() { closeConnection(); }

void Connection::closeConnection() {
  if (socket1.socketfd >= 0) close(socket1.socketfd);
  socket1.socketfd = -1;
}

namespace {
bool resolveHost(const char* host, in_addr& address) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* result = nullptr;
  if (getaddrinfo(host, nullptr, &hints, &result) == 0 && result) {
    address = reinterpret_cast<sockaddr_in*>(result->ai_addr)->sin_addr;
    freeaddrinfo(result);
    return true;
  }
  return inet_aton(host, &address) != 0;
}

// Reports why the socket could not be set up and closes it; errno is read
// before close can change it.
int fail(const char* what, int fd) {
  int error = errno;
  if (fd >= 0) close(fd);
  std::fprintf(stderr, "%s: %s\n", what, std::strerror(error));
  return 0;
}
}  // namespace

int Connection::estabilishConnection(const char* host, int port) {
  closeConnection();
  heardServer_ = false;
  portTaken_ = false;
  in_addr address{};
  if (!resolveHost(host, address)) {
    std::fprintf(stderr, "Cannot resolve the server host '%s'\n", host);
    return 0;
  }

  // Input stays blocked until the handlers are installed.
  sigset_t ioSet;
  // This has to come before O_ASYNC is set below: without a handler, SIGIO's default action on
  // Linux ends the process. The signal is still blocked when this function returns.
  sigemptyset(&ioSet);
  sigaddset(&ioSet, SIGIO);
  sigprocmask(SIG_BLOCK, &ioSet, nullptr);

  int fd = socket(AF_INET, SOCK_DGRAM, 0);
  if (fd < 0) return fail("Cannot open the UDP socket", fd);
  if (fcntl(fd, F_SETOWN, getpid()) < 0) return fail("Cannot own the UDP socket", fd);
  int flags = fcntl(fd, F_GETFL, 0);
  if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK | O_ASYNC) < 0)
    return fail("Cannot make the UDP socket asynchronous", fd);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(INADDR_ANY);
  local.sin_port = htons(0);
  if (bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) < 0)
    return fail("Cannot bind the UDP socket", fd);

  // The members are filled only after every step has succeeded, so after a failure isOpen() stays
  // false.
  socket1.socketfd = fd;
  socket1.serv_addr = sockaddr_in{};
  socket1.serv_addr.sin_family = AF_INET;
  socket1.serv_addr.sin_addr = address;
  socket1.serv_addr.sin_port = htons(static_cast<unsigned short>(port));
  registrationPort_ = socket1.serv_addr.sin_port;
  lastSenderPort_ = registrationPort_;
  return 1;
}

void Connection::setSendHook(SendHook hook, void* context) {
  sendHook_ = hook;
  sendHookContext_ = context;
}

int Connection::sendMessage(const char* text) {
  if (!text || text[0] != '(') return 0;
  // The hook is asked before the socket is checked, so recording works without an open link.
  if (sendHook_) {
    sendHook_(text, sendHookContext_);
    return 1;
  }
  if (socket1.socketfd < 0) return 0;
  ssize_t n = sendto(socket1.socketfd, text, std::strlen(text) + 1, 0,
                     reinterpret_cast<const sockaddr*>(&socket1.serv_addr),
                     sizeof(socket1.serv_addr));
  return n < 0 ? 0 : 1;
}

int Connection::receiveMessage(char* buf) {
  if (socket1.socketfd < 0) return 0;
  for (;;) {
    sockaddr_in from{};
    socklen_t fromLength = sizeof(from);
    // buf needs room for MAXMESG + 1 bytes, because a datagram of full length puts the closing NUL
    // at buf[MAXMESG].
    ssize_t n = recvfrom(socket1.socketfd, buf, MAXMESG, 0, reinterpret_cast<sockaddr*>(&from),
                         &fromLength);
    if (n < 0) {
      if (errno == EWOULDBLOCK || errno == EAGAIN) return 0;
      if (errno == EINTR) continue;
      std::perror("Recieve would block the socket");
      std::fflush(stderr);
      return -1;
    }
    buf[n] = '\0';
    // A dropped datagram does not end the call; the next one waiting is read at once.
    if (!admits(from, buf)) continue;
    lastSenderPort_ = from.sin_port;
    heardServer_ = true;
    return n > 0 ? 1 : 0;
  }
}

namespace {
bool startsWith(const char* text, const char* head) {
  return std::strncmp(text, head, std::strlen(head)) == 0;
}
}  // namespace

// The server refuses a registration from the port it went to and answers it
// from a new port of its own, which it keeps for the match.
bool Connection::admits(const sockaddr_in& from, const char* text) const {
  if (from.sin_family != AF_INET || from.sin_addr.s_addr != socket1.serv_addr.sin_addr.s_addr)
    return false;
  if (portTaken_) return from.sin_port == socket1.serv_addr.sin_port;
  // With the registration sent to port 6000, an "(error" from 6000 passes and so does an "(init "
  // from 6001, but an "(init " from 6000 does not.
  if (from.sin_port == registrationPort_) return startsWith(text, "(error");
  return startsWith(text, "(init ") || startsWith(text, "(reconnect ");
}

void Connection::takeServerPort() {
  // Call this before reading again, since each admitted datagram replaces lastSenderPort_.
  socket1.serv_addr.sin_port = lastSenderPort_;
  portTaken_ = true;
}

// Drains whatever is already queued and returns at once if anything was read. Otherwise it polls
// 100 times, 50 ms apart, so it gives up after about 5 seconds; a read error counts as nothing
// received.
int Connection::waitMessage(char* buf) {
  bool got = false;
  while (receiveMessage(buf) == 1) got = true;
  if (got) return 1;
  for (int i = 0; i < 100; i++) {
    if (receiveMessage(buf) == 1) return 1;
    usleep(50000);
  }
  return 0;
}
