#pragma once
// The few POSIX calls the DOS services are made of, with their failures
// turned into DOS I/O result codes.
#include <sys/types.h>
#include <csignal>
#include <cstddef>
#include <functional>
#include <string>

namespace pc::posix {

// Whether the system has processes besides the program: the commands of
// "|command" targets, and signals from outside. A web page has neither, and
// its build leaves out the code that serves them.
#ifdef __EMSCRIPTEN__
inline constexpr bool kHasProcesses = false;
#else
inline constexpr bool kHasProcesses = true;
#endif

// Holds the signals of a set off for its lifetime.
class SignalsHeld {
 public:
  explicit SignalsHeld(const sigset_t& set) {
    if (kHasProcesses) pthread_sigmask(SIG_BLOCK, &set, &before_);
  }
  ~SignalsHeld() {
    if (kHasProcesses) pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;
  // Whether the signal was held off already before.
  bool HeldBefore(int sig) const { return sigismember(&before_, sig) == 1; }

 private:
  sigset_t before_{};
};

// The I/O result of a failed open or create with this errno.
int OpenResult(int err);
// The I/O result of a failed write or close with this errno.
int WriteResult(int err);

// Opens a path with O_CLOEXEC and O_NOCTTY added, without blocking on the
// open itself (a serial line without carrier or a FIFO without a reader is
// a failed open, not a hang); the descriptor then blocks as usual. Returns
// the descriptor, or -1 with errno set.
int OpenPath(const std::string& path, int flags, mode_t mode = 0666);

// Closes the descriptor: 0, or the errno of a failed close (which may be
// the first sign that the data never reached the disk).
int CloseFd(int fd);

// Writes every byte, retrying after interruptions. A reader that went away
// or a file-size limit shows as a failed write (the signals they raise are
// held back and taken), never as the end of the program. On a descriptor
// that does not block, `whenFull` is asked each time it can take nothing
// now: it waits and gives true to try again, false to give up (EAGAIN).
// Returns 0 or errno.
int WriteAll(int fd, const char* data, std::size_t size,
             const std::function<bool()>& whenFull = {});

// An output stream to a device target: a file or device path, or "|command"
// piped to /bin/sh -c (where the system has processes; else no such path).
// `mayCreate` lets a path that does not exist be created (a file the user
// named; never a default device path).
struct Output {
  int fd = -1;
  pid_t child = -1;
};
// The pipe to a command does not block: its writes wait in PipeWait. The
// command runs in a session of its own, away from the program's terminal.
int OpenTarget(const std::string& target, bool mayCreate, Output& out);

// Waiting on a printer command that takes no data: every kSliceMs of it
// `keepWaiting` (when given) is asked, and false gives up; so does kStallMs
// without the command taking a byte.
class PipeWait {
 public:
  static constexpr int kSliceMs = 50;
  static constexpr int kStallMs = 5000;
  PipeWait(int fd, const std::function<bool()>& keepWaiting);
  // The pipe is full: true once it has room, false to give up.
  bool UntilRoom();
  // True once the command has taken everything in the pipe, false when it
  // gives up or the command went away without doing so.
  bool UntilTaken();

 private:
  bool Patient();
  int fd_;
  const std::function<bool()>& keepWaiting_;
  long long lastProgressMs_;
  long long lastAskedMs_;
};

// The bytes written to a pipe that its reader has not taken yet.
int Unread(int fd);

// The shell of a "|command" once its pipe is closed: io::kOk when it exited
// 0, io::kDiskWriteError when it failed, -1 when it still runs after
// kExitWaitMs (it has every byte then, and is left to finish).
constexpr int kExitWaitMs = 1000;
int WaitChild(pid_t child, int waitMs = kExitWaitMs);
// Ends a command that did not take its stream: SIGTERM to its process
// group, then SIGKILL after a moment; reaps it.
void EndChild(pid_t child);
// Reaps a child that has ended, without waiting; true when it had.
bool Reaped(pid_t child);

// The permission bits a newly created file gets (0666 less the umask).
mode_t NewFileMode();

// The directory part of a path ("/" for a file at the root, "." for none).
std::string DirectoryOf(const std::string& path);

}  // namespace pc::posix
