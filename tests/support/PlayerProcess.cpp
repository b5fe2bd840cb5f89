/*
 * Drives one child process through its life: the constructor makes a directory, start forks and
 * execs there, and wait or stop collects the end. The state hangs on pid_ and reaped_: reap is the
 * one place that calls waitpid, and once it has succeeded the pid is not signalled again. Output
 * goes to files rather than pipes, so a talkative player cannot block on an unread pipe.
 */
#include "PlayerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {
const char* const PLAYER_BINARY = KESTADUN_PLAYER_BINARY;

int openCapture(const std::string& path) {
  return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}
}  // namespace

PlayerProcess::PlayerProcess() {
  char pattern[] = "/tmp/kestadun-player-XXXXXX";
  if (!mkdtemp(pattern)) return;
  root_ = pattern;
  runDir_ = root_ + "/run";
  // An empty runDir_ marks the failure, and writeFile and start then return false.
  if (!std::filesystem::create_directory(runDir_)) runDir_.clear();
}

PlayerProcess::~PlayerProcess() {
  if (pid_ > 0 && !reaped_) {
    kill(pid_, SIGKILL);
    reap(true);
  }
  std::error_code ignored;
  if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
}

bool PlayerProcess::writeFile(const std::string& name, const std::string& content) const {
  if (runDir_.empty()) return false;
  std::ofstream out(runDir_ + "/" + name);
  out << content;
  return static_cast<bool>(out);
}

bool PlayerProcess::start(const std::vector<std::string>& arguments) {
  if (runDir_.empty() || pid_ > 0) return false;
  // Everything the child needs is prepared before fork: the test process has
  // threads, so the child may only make async-signal-safe calls.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(PLAYER_BINARY));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int out = openCapture(root_ + "/stdout");
  int err = openCapture(root_ + "/stderr");
  if (out < 0 || err < 0) return false;
  sigset_t none;
  sigemptyset(&none);

  started_ = std::chrono::steady_clock::now();
  pid_ = fork();
  if (pid_ == 0) {
    // The signal mask survives fork and exec; emptying it keeps a signal blocked in the test
    // thread, such as SIGTERM, from staying blocked in the player.
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // The copies made by dup2 lack the close-on-exec flag, so they outlive execv while the
    // originals close.
    if (chdir(runDir_.c_str()) != 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
    execv(PLAYER_BINARY, argv.data());
    _exit(127);
  }
  close(out);
  close(err);
  return pid_ > 0;
}

bool PlayerProcess::reap(bool block) {
  if (reaped_) return true;
  if (pid_ <= 0) return false;
  pid_t r = waitpid(pid_, &rawStatus_, block ? 0 : WNOHANG);
  // With WNOHANG a result of 0 means the player still runs.
  if (r != pid_) return false;
  reaped_ = true;
  ended_ = std::chrono::steady_clock::now();
  return true;
}

bool PlayerProcess::running() { return pid_ > 0 && !reap(false); }

double PlayerProcess::secondsSinceStart() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

std::string PlayerProcess::readCaptured(const std::string& name) const {
  std::ifstream in(root_ + "/" + name);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

PlayerExit PlayerProcess::wait(std::chrono::milliseconds limit) {
  PlayerExit result;
  if (pid_ <= 0) return result;
  const auto deadline = started_ + limit;
  // reap is tried before the clock, so a player that has already ended is not called timed out,
  // even past the deadline.
  while (!reap(false) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (!reaped_) {
    result.timedOut = true;
    kill(pid_, SIGKILL);
    reap(true);
  }
  result.exited = WIFEXITED(rawStatus_);
  result.status = result.exited ? WEXITSTATUS(rawStatus_) : -1;
  result.signal = WIFSIGNALED(rawStatus_) ? WTERMSIG(rawStatus_) : 0;
  result.seconds = std::chrono::duration<double>(ended_ - started_).count();
  result.stderrText = readCaptured("stderr");
  result.stdoutText = readCaptured("stdout");
  return result;
}

PlayerExit PlayerProcess::stop() {
  if (pid_ > 0 && !reaped_) kill(pid_, SIGTERM);
  const double now = secondsSinceStart();
  // wait counts from the start: stopping at 3.5 s gives a limit of 5500 ms, two more seconds.
  return wait(std::chrono::milliseconds(static_cast<int>(now * 1000) + 2000));
}
