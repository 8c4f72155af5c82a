#pragma once
// The few POSIX calls the DOS services are made of, with their failures
// turned into DOS I/O result codes.
#include <cstddef>
#include <string>
#include <sys/types.h>

namespace pc::posix {

// The I/O result of a failed open or create with this errno.
int OpenResult(int err);
// The I/O result of a failed write or close with this errno.
int WriteResult(int err);

// Opens a path with O_CLOEXEC and O_NOCTTY added, without blocking on the
// open itself (a serial line without carrier or a FIFO without a reader is
// a failed open, not a hang); the descriptor then blocks as usual. Returns
// the descriptor, or -1 with errno set.
int OpenPath(const std::string& path, int flags, mode_t mode = 0666);

// Writes every byte, retrying after interruptions. A reader that went away
// or a file-size limit shows as a failed write (the signals they raise are
// held back and taken), never as the end of the program. Returns 0 or errno.
int WriteAll(int fd, const char* data, std::size_t size);

// An output stream to a device target: a file or device path, or "|command"
// piped to /bin/sh -c. `mayCreate` lets a path that does not exist be
// created (a file the user named; never a default device path).
struct Output {
  int fd = -1;
  pid_t child = -1;
};
int OpenTarget(const std::string& target, bool mayCreate, Output& out);
// Waits for the shell of a "|command" target; 0 when it ran and exited 0.
int WaitChild(pid_t child);

// The permission bits a newly created file gets (0666 less the umask).
mode_t NewFileMode();

// The directory part of a path ("/" for a file at the root, "." for none).
std::string DirectoryOf(const std::string& path);

}  // namespace pc::posix
