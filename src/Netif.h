// The UDP link to the soccer server.
#ifndef KESTADUN_NETIF_H
#define KESTADUN_NETIF_H

#include <netinet/in.h>

#include "Includes.h"

struct Socket {
  int socketfd = -1;
  sockaddr_in serv_addr{};
};

class Connection {
 public:
  // A replacement for the network: when set, every datagram that would be
  // sent goes to it instead (the replay tool and the tests record them).
  typedef void (*SendHook)(const char* text, void* context);

  Connection() {}
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Opens a non-blocking, signal-driven socket towards host:port; 1 on success,
  // 0 with a reason on standard error otherwise.
  int estabilishConnection(const char* host, int port);
  // Sends text with its NUL; only texts that begin with "(" are sent.
  int sendMessage(const char* text);
  // Reads one datagram from the server into buf (at most MAXMESG bytes and a
  // NUL). 1 when one was read, 0 when none is waiting, -1 on an error.
  // Until the server's port is taken, only the server's answers to the
  // registration come through: an error from the port the registration went
  // to, a reply from any other port of the server's host. From then on only
  // that port is heard. Whatever else comes is dropped unread.
  int receiveMessage(char* buf);
  // The registration's reply was the last datagram read: its port becomes
  // the destination of every command and the only one heard from now on.
  void takeServerPort();
  bool hasServerPort() const { return portTaken_; }
  int waitMessage(char* buf);
  void closeConnection();

  void setSendHook(SendHook hook, void* context);
  bool isOpen() const { return socket1.socketfd != -1; }
  // Whether any datagram has come from the server's host since the link opened.
  bool hasHeardServer() const { return heardServer_; }
  const sockaddr_in& serverAddress() const { return socket1.serv_addr; }

 private:
  Socket socket1;
  SendHook sendHook_ = nullptr;
  void* sendHookContext_ = nullptr;
  bool heardServer_ = false;
  bool portTaken_ = false;
  // The port the registration went to, and the one the last datagram read
  // came from (both in network order).
  unsigned short registrationPort_ = 0;
  unsigned short lastSenderPort_ = 0;
  bool admits(const sockaddr_in& from, const char* text) const;
};

extern Connection connection;

#endif
