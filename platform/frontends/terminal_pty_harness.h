#pragma once
// Test support: a child process on a pseudo-terminal of its own, the test
// playing the terminal on the master side. The child's body runs the
// terminal frontend; it reports to the test through a pipe.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace pc::testing {

// The settings a fresh pseudo-terminal starts with.
inline termios DefaultPtyTermios() {
  int master = -1, slave = -1;
  termios settings{};
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) == 0) {
    tcgetattr(slave, &settings);
    ::close(master);
    ::close(slave);
  }
  return settings;
}

inline bool SameTermios(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

class PtyChild {
 public:
  using Clock = std::chrono::steady_clock;

  // Runs body(reportFd) in a child whose controlling terminal is a new
  // cols x rows pseudo-terminal with `settings`, with the environment's
  // terminal variables replaced by `env`. The body's result is the exit code.
  PtyChild(int cols, int rows, const std::map<std::string, std::string>& env,
           const std::function<int(int report)>& body,
           const termios& settings = DefaultPtyTermios()) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return;
    winsize size{};
    size.ws_col = static_cast<unsigned short>(cols);
    size.ws_row = static_cast<unsigned short>(rows);
    termios start = settings;
    pid_ = forkpty(&master_, nullptr, &start, &size);
    if (pid_ == 0) {
      ::close(pipeFds[0]);
      for (const char* name : {"TERM", "TERM_PROGRAM", "COLORTERM", "KITTY_WINDOW_ID", "TMUX",
                               "STY", "SSH_CONNECTION", "SSH_TTY"}) {
        ::unsetenv(name);
      }
      for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
      int code = 99;
      try {
        code = body(pipeFds[1]);
      } catch (...) {
        code = 98;
      }
      std::fflush(nullptr);
      ::_exit(code);
    }
    ::close(pipeFds[1]);
    report_ = pipeFds[0];
  }

  ~PtyChild() {
    if (pid_ > 0 && !reaped_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
    if (report_ >= 0) ::close(report_);
  }

  PtyChild(const PtyChild&) = delete;
  PtyChild& operator=(const PtyChild&) = delete;

  bool Started() const { return pid_ > 0 && master_ >= 0; }
  pid_t Pid() const { return pid_; }
  int Master() const { return master_; }

  // Everything the child wrote to its terminal so far.
  const std::string& Output() const { return output_; }

  void Type(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t n = ::write(master_, bytes.data(), bytes.size());
      if (n <= 0) return;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  // Reads the terminal until `needle` shows at or after `from`.
  bool WaitOutput(std::string_view needle, std::size_t from = 0, int timeoutMs = 5000) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (output_.find(needle, from) == std::string::npos) {
      if (!Pump(end, false)) return false;
    }
    return true;
  }

  // Reads report bytes until `count` have come, draining the terminal
  // meanwhile so the child never blocks on its output.
  bool WaitReport(std::size_t count, int timeoutMs = 5000) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (report.size() < count) {
      if (!Pump(end, true)) return false;
    }
    return true;
  }

  // Drains the terminal until the child has closed it, then reaps the child.
  int Finish(int timeoutMs = 5000) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!masterClosed_ && Pump(end, false)) {
    }
    int status = -1;
    if (!reaped_) {
      while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
      }
      reaped_ = true;
    }
    return status;
  }

  std::string report;  // bytes the child wrote to its report pipe

 private:
  // One round of reading; false at the deadline or when nothing is left.
  bool Pump(Clock::time_point end, bool wantReport) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0) return false;
    pollfd fds[2] = {{masterClosed_ ? -1 : master_, POLLIN, 0},
                     {reportClosed_ ? -1 : report_, POLLIN, 0}};
    if (masterClosed_ && (reportClosed_ || !wantReport)) return false;
    if (::poll(fds, 2, static_cast<int>(left)) <= 0) return false;
    char buffer[8192];
    if (fds[0].revents != 0) {
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n > 0) {
        output_.append(buffer, static_cast<std::size_t>(n));
      } else {
        masterClosed_ = true;  // EIO: the child's side is closed
      }
    }
    if (fds[1].revents != 0) {
      const ssize_t n = ::read(report_, buffer, sizeof buffer);
      if (n > 0) {
        report.append(buffer, static_cast<std::size_t>(n));
      } else {
        reportClosed_ = true;
      }
    }
    return true;
  }

  pid_t pid_ = -1;
  int master_ = -1;
  int report_ = -1;
  bool reaped_ = false;
  bool masterClosed_ = false;
  bool reportClosed_ = false;
  std::string output_;
};

// Writes all of `bytes` to the report pipe.
inline void Report(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// The terminal's answer to the probe: waits for the device attributes
// request, then sends `reply`.
inline bool AnswerProbe(PtyChild& child, std::string_view reply) {
  if (!child.WaitOutput("\x1b[c")) return false;
  child.Type(reply);
  return true;
}

}  // namespace pc::testing
