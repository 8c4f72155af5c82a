#include "platform/dos/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

#include "platform/dos/dos.h"
#include "platform/dos/posix_io.h"
#include "platform/dos/unfinished_files.h"

namespace pc::posix {

int BeginReplacement(const std::string& given, Replacement& r, bool durable) {
  r = {};
  r.durable = durable;
  std::string path = given;
  struct stat st;
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) return OpenResult(errno);
  mode_t bits = NewFileMode();
  if (exists) {
    if (!S_ISREG(st.st_mode)) return io::kAccessDenied;
    // A read-only file stays as it is, as DOS refuses to create over it.
    if (::access(path.c_str(), W_OK) != 0) return io::kAccessDenied;
    bits = st.st_mode & 07777;
    // Replace the file a link points to, not the link.
    if (char* real = ::realpath(path.c_str(), nullptr)) {
      path = real;
      std::free(real);
    }
  } else if (::access(DirectoryOf(path).c_str(), F_OK) != 0) {
    return io::kPathNotFound;
  }
  const int fd = CreateUnfinished(path, durable, r.tempPath, r.note);
  if (fd < 0) return OpenResult(errno);
  // Keep the owner where we may (where we may not, the file becomes ours);
  // the bits after, since a change of owner clears set-id bits.
  if (exists && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()))
    if (::fchown(fd, st.st_uid, st.st_gid) != 0) { /* ours then */
    }
  ::fchmod(fd, bits);
  r.fd = fd;
  r.finalPath = path;
  return io::kOk;
}

int EndReplacement(Replacement& r, int error) {
  if (r.fd < 0) return error;
  if (error == io::kOk && r.durable && ::fsync(r.fd) != 0) error = WriteResult(errno);
  if (const int err = CloseFd(r.fd); err && error == io::kOk) error = WriteResult(err);
  if (error == io::kOk && ::rename(r.tempPath.c_str(), r.finalPath.c_str()) != 0)
    error = OpenResult(errno);
  const int cause = errno;
  if (error != io::kOk) ::unlink(r.tempPath.c_str());
  Finished(r.note);
  r = {};
  errno = cause;
  return error;
}

int WriteReplacing(const std::string& path, std::string_view bytes, bool durable) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) return io::kAccessDenied;
    const int fd = OpenPath(path, O_WRONLY);
    if (fd < 0) return OpenResult(errno);
    int err = WriteAll(fd, bytes.data(), bytes.size());
    if (const int closed = CloseFd(fd); !err) err = closed;
    errno = err;
    return err ? WriteResult(err) : io::kOk;
  }
  Replacement r;
  if (const int rc = BeginReplacement(path, r, durable); rc != io::kOk) return rc;
  const int err = WriteAll(r.fd, bytes.data(), bytes.size());
  errno = err;
  return EndReplacement(r, err ? WriteResult(err) : io::kOk);
}

}  // namespace pc::posix
