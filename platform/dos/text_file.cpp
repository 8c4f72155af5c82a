#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/dos/dos.h"
#include "platform/dos/file_replacement.h"
#include "platform/dos/file_store.h"
#include "platform/dos/posix_io.h"

namespace pc {

namespace {

constexpr char kEofByte = 26;

// Whether the stream goes to a command's pipe.
bool Piped(pid_t child) { return posix::kHasProcesses && child >= 0; }

// A device target that is a plain file the user named (or is to be made):
// it is replaced as a file is, so that a print that fails keeps the old one.
bool PlainFileTarget(const std::string& target, bool given) {
  if (target.empty() || target[0] == '|') return false;
  struct stat st;
  if (::stat(target.c_str(), &st) == 0) return S_ISREG(st.st_mode);
  return errno == ENOENT && given;
}

}  // namespace

// An unclosed replacement is dropped here, while a plain file still gets its buffered bytes, with
// the result lost.
TextFile::~TextFile() { Discard(); }

void TextFile::Assign(std::string_view name) {
  Discard();
  name_ = std::string(name);
}

int TextFile::Reset() {
  Discard();
  if (name_.empty()) return io::kFileNotFound;
  if (!Dos::UsableName(name_)) return io::kPathNotFound;
  if (Dos::DeviceOf(name_)) return io::kAccessDenied;  // devices are written, never read
  const std::string path = dos_.ExistingPath(name_);
  const int fd = posix::OpenPath(path, O_RDONLY);
  if (fd < 0) return posix::OpenResult(errno);
  struct stat st;
  // Opening a directory for reading can succeed, so the kind is checked on the descriptor itself.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return io::kAccessDenied;
  }
  fd_ = fd;
  mode_ = Mode::Read;
  eof_ = false;
  // Each open lifts the limit, so LimitReading has to be called after Reset.
  readLeft_ = kNoReadLimit;
  error_ = io::kOk;
  pos_ = len_ = 0;
  return io::kOk;
}

int TextFile::Rewrite() { return OpenForWriting(false); }

int TextFile::RewriteReplacing() { return OpenForWriting(true); }

int TextFile::OpenForWriting(bool replacing) {
  Discard();
  error_ = io::kOk;
  pos_ = len_ = 0;
  device_ = false;
  if (!Dos::UsableName(name_)) return io::kPathNotFound;
  const auto device = Dos::DeviceOf(name_);
  // A PDF file of a device is a file like any other, replaced only by a
  // whole page; it is named from where the program was started.
  std::string pdfFile;
  if (device && dos_.PrintsPdf(name_) &&
      !PdfDestination(dos_.DeviceTarget(*device)).starts_with('|')) {
    std::error_code ec;
    pdfFile = std::filesystem::absolute(std::string(PdfDestination(dos_.DeviceTarget(*device))), ec)
                  .string();
    if (ec || pdfFile.empty()) return io::kPathNotFound;
  } else if (device) {
    const std::string target(PdfDestination(dos_.DeviceTarget(*device)));
    device_ = true;
    writtenPath_ = dos_.DeviceTarget(*device);
    // A print can be made again: it does not wait for the disk.
    if (PlainFileTarget(target, dos_.TargetGiven(*device))) return OpenReplacement(target, false);
    posix::Output out;
    const int rc = posix::OpenTarget(target, dos_.TargetGiven(*device), out);
    if (rc != io::kOk) return rc;
    fd_ = out.fd;
    child_ = out.child;
    mode_ = Mode::Write;
    return io::kOk;
  }
  const std::string path = pdfFile.empty() ? dos_.ExistingPath(name_) : pdfFile;
  struct stat st;
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) return posix::OpenResult(errno);
  if (exists && S_ISDIR(st.st_mode)) return io::kAccessDenied;
  if (!replacing || (exists && !S_ISREG(st.st_mode))) {
    const int fd = posix::OpenPath(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0) return posix::OpenResult(errno);
    fd_ = fd;
    mode_ = Mode::Write;
    writtenPath_ = path;
    return io::kOk;
  }
  return OpenReplacement(path, true);
}

int TextFile::OpenReplacement(const std::string& path, bool durable) {
  const int rc = posix::BeginReplacement(path, replacement_, durable);
  if (rc != io::kOk) return rc;
  fd_ = replacement_.fd;
  mode_ = Mode::Write;
  if (!device_) writtenPath_ = replacement_.finalPath;
  return io::kOk;
}

// Called only when the buffer is used up, as it overwrites it. With a 4096-byte buffer and a limit
// of 10000, full reads bring 4096, 4096 and 1808 bytes; then want is 0, which counts as the end.
bool TextFile::FillBuffer() {
  if (eof_) return false;
  for (;;) {
    const std::size_t want =
        buffer_.size() < readLeft_ ? buffer_.size() : static_cast<std::size_t>(readLeft_);
    const ssize_t n = want == 0 ? 0 : ::read(fd_, buffer_.data(), want);
    if (n > 0) {
      pos_ = 0;
      len_ = static_cast<std::size_t>(n);
      readLeft_ -= len_;
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error_ = io::kDiskReadError;
    // A read error also ends the file, so loops that run until Eof stop.
    eof_ = true;
    return false;
  }
}

void TextFile::LimitReading(std::uint64_t bytes) { readLeft_ = bytes; }

bool TextFile::Eof() {
  if (mode_ != Mode::Read) return true;
  if (pos_ == len_ && !FillBuffer()) return true;
  // The byte is looked at but not consumed, so asking again gives the same answer.
  if (buffer_[pos_] == kEofByte) eof_ = true;
  return eof_;
}

int TextFile::ReadLine(std::string& line, std::size_t max) {
  line.clear();
  if (mode_ == Mode::Closed) return io::kFileNotOpen;
  if (mode_ != Mode::Read) return io::kNotOpenForInput;
  // Only an error that arises during this call is returned, not one from an earlier read.
  const int before = error_;
  while (!Eof()) {
    // The buffered bytes up to the next line end or end-of-file byte are
    // taken, or skipped past the cell's length, in one step.
    const char* from = buffer_.data() + pos_;
    const char* to = buffer_.data() + len_;
    const char* stop =
        std::find_if(from, to, [](char c) { return c == '\n' || c == '\r' || c == kEofByte; });
    const auto run = static_cast<std::size_t>(stop - from);
    // With max 9, a run of 4000 bytes adds 9 and later runs add nothing, yet pos_ still passes
    // them all.
    line.append(from, std::min(run, max - std::min(max, line.size())));
    pos_ += run;
    // Eof then decides: it refills a used-up buffer, or sees the end-of-file byte and ends the
    // loop.
    if (stop == to || *stop == kEofByte) continue;
    ++pos_;
    if (*stop == '\n') break;
    // CR LF ends the line; so does a CR at the end of the file.
    if (Eof() || buffer_[pos_] == '\n') {
      if (!Eof()) ++pos_;
      break;
    }
    if (line.size() < max) line.push_back('\r');
  }
  return error_ != before ? error_ : io::kOk;
}

// Gives at most what is left in the buffer, so a short piece does not mean the end; an empty one
// does, if max is not 0. Byte 26 is plain data here.
int TextFile::Read(std::string& bytes, std::size_t max) {
  bytes.clear();
  if (mode_ == Mode::Closed) return io::kFileNotOpen;
  if (mode_ != Mode::Read) return io::kNotOpenForInput;
  const int before = error_;
  if (pos_ == len_) FillBuffer();
  const std::size_t n = std::min(max, len_ - pos_);
  bytes.assign(buffer_.data() + pos_, n);
  pos_ += n;
  return error_ != before ? error_ : io::kOk;
}

int TextFile::Flush() {
  if (len_ == 0 || error_ != io::kOk) return error_;
  int err = 0;
  if (Piped(child_)) {
    posix::PipeWait wait(fd_, keepWaiting_);
    err = posix::WriteAll(fd_, buffer_.data(), len_, [&wait] { return wait.UntilRoom(); });
  } else {
    err = posix::WriteAll(fd_, buffer_.data(), len_);
  }
  if (err == EAGAIN)
    error_ = io::kDeviceWriteFault;
  else if (err)
    error_ = posix::WriteResult(err);
  len_ = 0;
  return error_;
}

void TextFile::WhileStalled(std::function<bool()> keepWaiting) {
  keepWaiting_ = std::move(keepWaiting);
}

int TextFile::Write(std::string_view bytes) {
  if (mode_ == Mode::Closed) return io::kFileNotOpen;
  if (mode_ != Mode::Write) return io::kNotOpenForOutput;
  while (!bytes.empty() && error_ == io::kOk) {
    const std::size_t room = buffer_.size() - len_;
    const std::size_t n = bytes.size() < room ? bytes.size() : room;
    bytes.copy(buffer_.data() + len_, n);
    len_ += n;
    bytes.remove_prefix(n);
    // Flushing as soon as the buffer is full leaves room for the next turn. With 4096 bytes of
    // buffer, writing 5000 into an empty one flushes 4096 and keeps 904.
    if (len_ == buffer_.size()) Flush();
  }
  // What goes to a device goes at once: a printer prints as it is told.
  if (device_) Flush();
  return error_;
}

int TextFile::WriteLine(std::string_view text) {
  Write(text);
  // The first result needs no check: an error or a wrong mode makes this call return it too.
  return Write("\r\n");
}

int TextFile::FinishChild(bool patient) {
  if (error_ == io::kOk) {
    const bool taken =
        patient ? posix::PipeWait(fd_, keepWaiting_).UntilTaken() : posix::Unread(fd_) == 0;
    if (!taken) error_ = io::kDeviceWriteFault;
  }
  posix::CloseFd(fd_);
  fd_ = -1;
  // A command that has every byte may take its time; one that has not is
  // ended, never waited for.
  const int rc = error_ == io::kOk ? posix::WaitChild(child_) : io::kDeviceWriteFault;
  if (rc == -1)
    dos_.Detach(child_);
  else if (error_ != io::kOk)
    posix::EndChild(child_);
  else
    error_ = rc;
  child_ = -1;
  return error_;
}

int TextFile::Close() { return CloseWriting(true); }

int TextFile::CloseWriting(bool patient) {
  if (mode_ == Mode::Closed) return io::kFileNotOpen;
  if (mode_ == Mode::Read) {
    ::close(fd_);
    fd_ = -1;
    mode_ = Mode::Closed;
    return io::kOk;
  }
  if (patient || !Piped(child_)) Flush();
  if (Piped(child_)) {
    FinishChild(patient);
    mode_ = Mode::Closed;
  } else if (replacement_.fd >= 0) {
    error_ = posix::EndReplacement(replacement_, error_);
    fd_ = -1;
    mode_ = Mode::Closed;
  } else {
    if (const int err = posix::CloseFd(fd_); err && error_ == io::kOk)
      error_ = posix::WriteResult(err);
    fd_ = -1;
    mode_ = Mode::Closed;
  }
  if (error_ == io::kOk) error_ = KeepWrittenFile(writtenPath_, device_, jobName_);
  const int result = error_;
  error_ = io::kOk;
  len_ = 0;
  return result;
}

void TextFile::Discard() {
  if (mode_ == Mode::Closed) return;
  if (replacement_.fd < 0) {
    // A command is not waited on: what it has not taken is dropped.
    CloseWriting(false);
    return;
  }
  posix::EndReplacement(replacement_, io::kDiskWriteError);  // removed, never put in place
  fd_ = -1;
  mode_ = Mode::Closed;
  error_ = io::kOk;
  len_ = 0;
}

}  // namespace pc
