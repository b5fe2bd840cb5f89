// Runs the player binary as its own process in a fresh temporary directory,
// with its standard output and error captured and a time limit.
#ifndef KESTADUN_PLAYER_PROCESS_H
#define KESTADUN_PLAYER_PROCESS_H

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

struct PlayerExit {
  bool exited = false;     // ended by itself with a status
  int status = -1;         // its exit status when it did
  bool timedOut = false;   // killed at the time limit
  int signal = 0;          // the signal that ended it, if one did
  double seconds = 0;      // from the start to its end
  std::string stderrText;
  std::string stdoutText;
};

class PlayerProcess {
 public:
  PlayerProcess();
  // Kills a player still running and removes the directory.
  ~PlayerProcess();
  PlayerProcess(const PlayerProcess&) = delete;
  PlayerProcess& operator=(const PlayerProcess&) = delete;

  // The player's working directory; empty when it could not be made.
  const std::string& directory() const { return runDir_; }
  // Puts a file into the working directory before the start.
  bool writeFile(const std::string& name, const std::string& content) const;

  bool start(const std::vector<std::string>& arguments);
  bool running();
  // The running player's process id, -1 before the start.
  pid_t pid() const { return pid_; }
  double secondsSinceStart() const;
  // Waits for the end; kills the player when it runs longer than the limit,
  // counted from its start.
  PlayerExit wait(std::chrono::milliseconds limit);
  // Ends a player that is still running with SIGTERM (SIGKILL if that fails).
  PlayerExit stop();

 private:
  bool reap(bool block);
  std::string readCaptured(const std::string& name) const;

  std::string root_;
  std::string runDir_;
  pid_t pid_ = -1;
  int rawStatus_ = 0;
  bool reaped_ = false;
  std::chrono::steady_clock::time_point started_;
  std::chrono::steady_clock::time_point ended_;
};

#endif
