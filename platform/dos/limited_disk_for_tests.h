#pragma once
// Runs a test body in a child process whose writes hit a limit: a file-size
// limit (RLIMIT_FSIZE), or a small file system of its own mounted over a
// directory (a tmpfs in a private mount namespace; where the system allows
// none, the body is not run). The body's result is the child's exit status.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace pc::testing {

// The status of a child that could not get its small file system.
constexpr int kNoSmallDisk = 77;

namespace detail {

inline bool WriteProcFile(const char* path, const std::string& text) {
  const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return ok;
}

// In the child: a tmpfs of `bytes` over dir, seen by this process only.
inline bool MountSmallDisk(const std::string& dir, std::size_t bytes) {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (uid != 0) {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    WriteProcFile("/proc/self/setgroups", "deny");
    if (!WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return false;
  } else if (::unshare(CLONE_NEWNS) != 0) {
    return false;
  }
  if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  const std::string options = "size=" + std::to_string(bytes);
  return ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

template <typename Body>
int InChild(Body body, bool smallDisk, const std::string& dir, std::size_t bytes) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (smallDisk) {
      if (!MountSmallDisk(dir, bytes)) ::_exit(kNoSmallDisk);
    } else {
      const rlimit limit{bytes, bytes};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace detail

// No file of the child may grow beyond `bytes`.
template <typename Body>
int WithFileSizeLimit(std::size_t bytes, Body body) {
  return detail::InChild(body, false, {}, bytes);
}

// The child sees dir as an empty file system of `bytes`; kNoSmallDisk when
// it cannot have one.
template <typename Body>
int OnSmallDisk(const std::string& dir, std::size_t bytes, Body body) {
  return detail::InChild(body, true, dir, bytes);
}

}  // namespace pc::testing
