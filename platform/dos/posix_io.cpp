#include "platform/dos/posix_io.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>

#include "platform/dos/dos.h"

extern char** environ;

namespace pc::posix {

int OpenResult(int err) {
  switch (err) {
    case ENOENT: return io::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL: return io::kPathNotFound;
    case EMFILE:
    case ENFILE: return io::kTooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EIO: return io::kDiskWriteError;
    default: return io::kAccessDenied;
  }
}

int OpenPath(const std::string& path, int flags, mode_t mode) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, mode);
  if (fd < 0) return -1;
  const int fl = ::fcntl(fd, F_GETFL);
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  return fd;
}

int CloseFd(int fd) { return ::close(fd) == 0 || errno == EINTR ? 0 : errno; }

int WriteResult(int err) {
  return err == EACCES || err == EPERM ? io::kAccessDenied : io::kDiskWriteError;
}

namespace {

int WriteEvery(int fd, const char* data, std::size_t size, const std::function<bool()>& whenFull) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      if ((errno == EAGAIN || errno == EWOULDBLOCK) && whenFull && whenFull()) continue;
      return errno;
    }
    if (n == 0) return ENOSPC;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace

int WriteAll(int fd, const char* data, std::size_t size, const std::function<bool()>& whenFull) {
  if (!kHasProcesses) return WriteEvery(fd, data, size, whenFull);
  sigset_t raised;
  sigemptyset(&raised);
  sigaddset(&raised, SIGPIPE);
  sigaddset(&raised, SIGXFSZ);
  const SignalsHeld held(raised);
  const int err = WriteEvery(fd, data, size, whenFull);
  // Take the signals this write raised before letting signals through again.
  sigset_t pending;
  sigpending(&pending);
  for (int sig : {SIGPIPE, SIGXFSZ}) {
    if (sigismember(&pending, sig) && !held.HeldBefore(sig)) {
      sigset_t one;
      sigemptyset(&one);
      sigaddset(&one, sig);
      const timespec now{};
      sigtimedwait(&one, nullptr, &now);
    }
  }
  return err;
}

namespace {

int OpenPipe(const std::string& command, Output& out) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return OpenResult(errno);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], 0);
  // The command's own output would land on the screen the program draws.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  // The command starts with the signals it would have on its own, whatever
  // this program ignores.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGXFSZ);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  // Its own session: no terminal to read or to be stopped by, and a
  // process group of its own to be ended with.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
  std::string shell = "/bin/sh", dashC = "-c", body = command;
  char* argv[] = {shell.data(), dashC.data(), body.data(), nullptr};
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, "/bin/sh", &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[0]);
  if (rc != 0) {
    ::close(ends[1]);
    return OpenResult(rc);
  }
  const int fl = ::fcntl(ends[1], F_GETFL);
  if (fl >= 0) ::fcntl(ends[1], F_SETFL, fl | O_NONBLOCK);
  out.fd = ends[1];
  out.child = pid;
  return io::kOk;
}

long long NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

int OpenTarget(const std::string& target, bool mayCreate, Output& out) {
  out = {};
  if (!target.empty() && target[0] == '|') {
    if (!kHasProcesses || target.size() == 1) return io::kPathNotFound;
    return OpenPipe(target.substr(1), out);
  }
  if (target.empty()) return io::kPathNotFound;
  const int fd = OpenPath(target, mayCreate ? O_WRONLY | O_CREAT | O_TRUNC : O_WRONLY);
  if (fd < 0) return OpenResult(errno);
  out.fd = fd;
  return io::kOk;
}

PipeWait::PipeWait(int fd, const std::function<bool()>& keepWaiting)
    : fd_(fd), keepWaiting_(keepWaiting), lastProgressMs_(NowMs()), lastAskedMs_(lastProgressMs_) {}

bool PipeWait::Patient() {
  const long long now = NowMs();
  if (now - lastProgressMs_ >= kStallMs) return false;
  if (!keepWaiting_ || now - lastAskedMs_ < kSliceMs) return true;
  lastAskedMs_ = now;
  return keepWaiting_();
}

bool PipeWait::UntilRoom() {
  for (;;) {
    pollfd p{fd_, POLLOUT, 0};
    const int n = ::poll(&p, 1, kSliceMs);
    if (n > 0) {
      // Room, or a reader gone: the write that follows tells which.
      lastProgressMs_ = NowMs();
      return true;
    }
    if (n < 0 && errno != EINTR) return false;
    if (!Patient()) return false;
  }
}

int Unread(int fd) {
  int unread = 0;
  // Where the system cannot tell, as if taken.
  return ::ioctl(fd, FIONREAD, &unread) == 0 ? unread : 0;
}

bool PipeWait::UntilTaken() {
  int left = -1;
  // A command at work takes the rest at once: look again soon, then less often.
  for (int sliceMs = 1;; sliceMs = std::min(2 * sliceMs, kSliceMs)) {
    const int unread = Unread(fd_);
    if (unread == 0) return true;
    if (left >= 0 && unread < left) lastProgressMs_ = NowMs();
    left = unread;
    pollfd p{fd_, 0, 0};
    // POLLERR: the command has gone without taking the rest.
    if (::poll(&p, 1, sliceMs) > 0 && (p.revents & POLLERR)) return false;
    if (!Patient()) return false;
  }
}

bool Reaped(pid_t child) {
  int status = 0;
  return ::waitpid(child, &status, WNOHANG) == child;
}

int WaitChild(pid_t child, int waitMs) {
  const long long until = NowMs() + waitMs;
  // A pidfd wakes the wait the moment the child ends; without one (or on a
  // system that has none, as the web build's), look every few milliseconds.
#ifdef SYS_pidfd_open
  const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
#else
  const int pidfd = -1;
#endif
  int status = 0;
  int result = -1;
  for (int sleepMs = 1;; sleepMs = std::min(2 * sleepMs, 10)) {
    const pid_t got = ::waitpid(child, &status, WNOHANG);
    if (got == child) {
      result = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? io::kOk : io::kDiskWriteError;
      break;
    }
    if (got < 0 && errno != EINTR) {
      result = io::kDiskWriteError;
      break;
    }
    const long long left = until - NowMs();
    if (left <= 0) break;
    pollfd p{pidfd, POLLIN, 0};
    ::poll(pidfd >= 0 ? &p : nullptr, pidfd >= 0 ? 1 : 0,
           pidfd >= 0 ? static_cast<int>(left) : sleepMs);
  }
  if (pidfd >= 0) ::close(pidfd);
  return result;
}

void EndChild(pid_t child) {
  ::kill(-child, SIGTERM);
  if (WaitChild(child, 200) != -1) return;
  ::kill(-child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

mode_t NewFileMode() {
#ifdef __EMSCRIPTEN__
  // The browser's file system has no users and applies no umask (emscripten's
  // starts at 0777 and would leave a saved chart unreadable): every file is
  // the page's.
  return 0666;
#endif
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace pc::posix
