/*
 * Turns the names a program gives into absolute paths, deletes files, and works out where device
 * output goes and whether a printer could take it. Relative names are joined to currentDir_, which
 * ChangeDirectory replaces only after its checks pass; Erase then goes through ExistingPath, so a
 * name in the wrong case still finds its file. Device questions pass from DeviceOf to
 * DeviceTarget, which prefers the given target over the default, and PdfDestination strips the PDF
 * prefix before the target is examined.
 */
#include "platform/dos/dos.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/dos/file_store.h"
#include "platform/dos/posix_io.h"

namespace pc {

namespace {

// Falls back to the root when the directory cannot be read, so currentDir_ starts as an absolute
// path.
std::string ProcessDirectory() {
  std::error_code ec;
  const auto cwd = std::filesystem::current_path(ec);
  return ec ? std::string("/") : cwd.string();
}

// The sizes are compared first because strncasecmp alone would accept a mere common prefix.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

Dos::Dos(DeviceTargets targets) : targets_(std::move(targets)), currentDir_(ProcessDirectory()) {}

// Reaped does not block, so a command still running cannot hold up the destructor.
Dos::~Dos() {
  if (posix::kHasProcesses)
    for (pid_t child : detached_) posix::Reaped(child);
}

// Sweeps out children that have ended before adding the new one, so the list does not keep growing
// over a long session.
void Dos::Detach(pid_t child) {
  std::erase_if(detached_, [](pid_t c) { return posix::Reaped(c); });
  detached_.push_back(child);
}

bool IsPdfTarget(std::string_view target) { return target.starts_with("pdf:"); }

// The result views the caller's characters, so they must outlive it: "pdf:|lpr" gives "|lpr", and
// a target without the prefix comes back whole.
std::string_view PdfDestination(std::string_view target) {
  return IsPdfTarget(target) ? target.substr(4) : target;
}

bool Dos::PrintsPdf(std::string_view name) const {
  const auto device = DeviceOf(name);
  return device && IsPdfTarget(DeviceTarget(*device));
}

std::string Dos::FullPath(std::string_view name) const {
  if (!name.empty() && name.front() == '/') return std::string(name);
  std::string full = currentDir_;
  if (full.empty() || full.back() != '/') full += '/';
  full += name;
  return full;
}

std::string Dos::ExistingPath(std::string_view name) const {
  const std::string full = FullPath(name);
  struct stat st;
  // lstat also counts a dangling link as existing. An error other than ENOENT returns the spelled
  // path, leaving the caller's own call to meet that error.
  if (::lstat(full.c_str(), &st) == 0 || errno != ENOENT) return full;
  const auto slash = full.find_last_of('/');
  const std::string base = full.substr(slash + 1);
  if (base.empty()) return full;
  const std::string dir = slash == 0 ? std::string("/") : full.substr(0, slash);
  DIR* d = ::opendir(dir.c_str());
  if (!d) return full;
  std::string best;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view entry(e->d_name);
    // readdir promises no order, so keeping the smallest match makes the choice repeatable: of
    // "Data.txt" and "DATA.TXT" the latter wins.
    if (SameIgnoringCase(entry, base) && (best.empty() || entry < best)) best = entry;
  }
  ::closedir(d);
  if (best.empty()) return full;
  return (dir == "/" ? std::string() : dir) + "/" + best;
}

int Dos::ChangeDirectory(std::string_view path) {
  if (!UsableName(path)) return io::kPathNotFound;
  // Dots are resolved in the text alone, without following links: "/a/b/../c" becomes "/a/c".
  std::filesystem::path target = std::filesystem::path(FullPath(path)).lexically_normal();
  std::string text = target.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  struct stat st;
  if (::stat(text.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return io::kPathNotFound;
  if (::access(text.c_str(), X_OK) != 0) return io::kAccessDenied;
  currentDir_ = text;
  return io::kOk;
}

int Dos::Erase(std::string_view name) {
  if (name.empty()) return io::kFileNotFound;
  if (!UsableName(name)) return io::kPathNotFound;
  const std::string path = ExistingPath(name);
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) return posix::OpenResult(errno);
    // ENOENT fits both a missing file and a missing directory; looking for the parent tells them
    // apart.
    return ::access(posix::DirectoryOf(path).c_str(), F_OK) == 0 ? io::kFileNotFound
                                                                 : io::kPathNotFound;
  }
  if (S_ISDIR(st.st_mode)) return io::kAccessDenied;
  if (::unlink(path.c_str()) != 0) return posix::OpenResult(errno);
  // The file is already gone here, so a failure means only that the deletion was not kept.
  return KeepErasure(path);
}

std::optional<Device> Dos::DeviceOf(std::string_view name) {
  // Only one colon is dropped: "lpt1:" is a device, "lpt1::" is not.
  if (!name.empty() && name.back() == ':') name.remove_suffix(1);
  static constexpr std::pair<std::string_view, Device> kNames[] = {{"LPT1", Device::Lpt1},
                                                                   {"LPT2", Device::Lpt2},
                                                                   {"COM1", Device::Com1},
                                                                   {"COM2", Device::Com2}};
  for (const auto& [text, device] : kNames)
    if (SameIgnoringCase(name, text)) return device;
  return std::nullopt;
}

const std::string& Dos::GivenTarget(Device device) const {
  switch (device) {
    case Device::Lpt1: return targets_.lpt1;
    case Device::Lpt2: return targets_.lpt2;
    case Device::Com1: return targets_.com1;
    case Device::Com2: break;
  }
  return targets_.com2;
}

std::string Dos::DeviceTarget(Device device) const {
  if (const std::string& given = GivenTarget(device); !given.empty()) return given;
  return DefaultDeviceTarget(device);
}

bool Dos::UsableName(std::string_view name) {
  return !name.empty() && name.find('\0') == std::string_view::npos;
}

bool Dos::TargetGiven(Device device) const { return !GivenTarget(device).empty(); }

uint8_t Dos::PrinterStatus(int printer) const {
  if (printer != 0 && printer != 1) return printer::kNotReady;
  const Device device = printer == 0 ? Device::Lpt1 : Device::Lpt2;
  // The copy is needed because PdfDestination returns a view into a temporary string that dies
  // with this statement.
  const std::string target(PdfDestination(DeviceTarget(device)));
  if (!target.empty() && target[0] == '|')
    return posix::kHasProcesses && target.size() > 1 && ::access("/bin/sh", X_OK) == 0
               ? printer::kReady
               : printer::kNotReady;
  struct stat st;
  if (::stat(target.c_str(), &st) != 0) {
    // A file the user named is ready when it can be created.
    if (!TargetGiven(device) || errno != ENOENT) return printer::kNotReady;
    // Creating a file takes both write and search permission on its directory.
    return ::access(posix::DirectoryOf(target).c_str(), W_OK | X_OK) == 0 ? printer::kReady
                                                                          : printer::kNotReady;
  }
  if (S_ISDIR(st.st_mode)) return printer::kNotReady;
  // O_NONBLOCK keeps the open from waiting for a serial line's carrier.
  if (S_ISCHR(st.st_mode)) {
    // A device node may be there with nothing behind it: try to open it.
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return printer::kNotReady;
    ::close(fd);
    return printer::kReady;
  }
  return ::access(target.c_str(), W_OK) == 0 ? printer::kReady : printer::kNotReady;
}

uint8_t Dos::GetDta(SearchRec*& dta) {
  dta = dta_;
  return io::kOk;
}

// Only the pointer is kept, so the caller's record must live as long as it is the transfer area; a
// refused null leaves the previous one set.
uint8_t Dos::SetDta(SearchRec* dta) {
  if (!dta) return 9;  // invalid memory block address
  dta_ = dta;
  return io::kOk;
}

}  // namespace pc
