#include "platform/dos/posix_io.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/dos/dos.h"

extern char** environ;

namespace pc::posix {

int OpenResult(int err) {
  switch (err) {
    case ENOENT:
      return io::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
      return io::kPathNotFound;
    case EMFILE:
    case ENFILE:
      return io::kTooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EIO:
      return io::kDiskWriteError;
    default:
      return io::kAccessDenied;
  }
}

int OpenPath(const std::string& path, int flags, mode_t mode) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, mode);
  if (fd < 0) return -1;
  const int fl = ::fcntl(fd, F_GETFL);
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  return fd;
}

int WriteResult(int err) { return err == EACCES || err == EPERM ? io::kAccessDenied : io::kDiskWriteError; }

int WriteAll(int fd, const char* data, std::size_t size) {
  sigset_t held, old;
  sigemptyset(&held);
  sigaddset(&held, SIGPIPE);
  sigaddset(&held, SIGXFSZ);
  pthread_sigmask(SIG_BLOCK, &held, &old);
  int err = 0;
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      break;
    }
    if (n == 0) {
      err = ENOSPC;
      break;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  // Take the signals this write raised before letting signals through again.
  sigset_t pending;
  sigpending(&pending);
  for (int sig : {SIGPIPE, SIGXFSZ}) {
    if (sigismember(&pending, sig) && !sigismember(&old, sig)) {
      sigset_t one;
      sigemptyset(&one);
      sigaddset(&one, sig);
      const timespec now{};
      sigtimedwait(&one, nullptr, &now);
    }
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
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
  std::string shell = "/bin/sh", dashC = "-c", body = command;
  char* argv[] = {shell.data(), dashC.data(), body.data(), nullptr};
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[0]);
  if (rc != 0) {
    ::close(ends[1]);
    return OpenResult(rc);
  }
  out.fd = ends[1];
  out.child = pid;
  return io::kOk;
}

}  // namespace

int OpenTarget(const std::string& target, bool mayCreate, Output& out) {
  out = {};
  if (!target.empty() && target[0] == '|') {
    if (target.size() == 1) return io::kPathNotFound;
    return OpenPipe(target.substr(1), out);
  }
  if (target.empty()) return io::kPathNotFound;
  const int fd = OpenPath(target, mayCreate ? O_WRONLY | O_CREAT | O_TRUNC : O_WRONLY);
  if (fd < 0) return OpenResult(errno);
  out.fd = fd;
  return io::kOk;
}

int WaitChild(pid_t child) {
  int status = 0;
  for (;;) {
    if (::waitpid(child, &status, 0) >= 0) break;
    if (errno != EINTR) return io::kDiskWriteError;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? io::kOk : io::kDiskWriteError;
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
