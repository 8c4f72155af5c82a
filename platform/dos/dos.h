#pragma once
// DOS as the programs see it: text files with I/O results, directory search,
// the current directory, deletion, and the devices with their targets.
//
// On this system a "drive" is the file system: names are paths, relative
// names are taken from the machine's own current directory (it never changes
// the process's), and the devices LPT1, LPT2, COM1 and COM2 are sent to the
// targets of the command line.
#include <sys/types.h>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dos/file_replacement.h"

namespace pc {

// Where the devices go: a file path, a device path, or "|command" (the
// stream is piped to /bin/sh -c command). Empty means the default. A
// target "pdf:T" takes each print as a PDF page, written to T (a file or
// "|command"); the program that prints makes the page.
struct DeviceTargets {
  std::string lpt1, lpt2, com1, com2;
};

// Whether a target takes PDF pages ("pdf:T"), and T.
bool IsPdfTarget(std::string_view target);
std::string_view PdfDestination(std::string_view target);

enum class Device { Lpt1, Lpt2, Com1, Com2 };

// I/O result codes, as DOS and the run-time library report them.
namespace io {
constexpr int kOk = 0;
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kNoMoreFiles = 18;
constexpr int kDiskReadError = 100;
constexpr int kDiskWriteError = 101;
constexpr int kFileNotOpen = 103;
constexpr int kNotOpenForInput = 104;
constexpr int kNotOpenForOutput = 105;
constexpr int kDeviceWriteFault = 160;  // a device that took no data, or the wait was given up
}  // namespace io

// Printer status bytes of the BIOS printer service.
namespace printer {
constexpr uint8_t kReady = 0x90;     // not busy, selected
constexpr uint8_t kNotReady = 0x08;  // busy, I/O error: the target cannot be written
}  // namespace printer

// File attributes of the directory search.
namespace attr {
constexpr uint8_t kReadOnly = 0x01;
constexpr uint8_t kHidden = 0x02;
constexpr uint8_t kSystem = 0x04;
constexpr uint8_t kDirectory = 0x10;
constexpr uint8_t kArchive = 0x20;
}  // namespace attr

// The 43-byte record of find-first/find-next: 21 reserved bytes that carry
// the search from one call to the next, then the attribute (21), time (22),
// date (24), size (26) and the zero-terminated name (30, 13 bytes).
struct SearchRec {
  static constexpr std::size_t kSize = 43;
  static constexpr std::size_t kAttrOffset = 21;
  static constexpr std::size_t kTimeOffset = 22;
  static constexpr std::size_t kDateOffset = 24;
  static constexpr std::size_t kSizeOffset = 26;
  static constexpr std::size_t kNameOffset = 30;
  static constexpr std::size_t kNameBytes = 13;

  std::array<uint8_t, kSize> Bytes{};

  uint8_t Attr() const { return Bytes[kAttrOffset]; }
  uint16_t Time() const;
  uint16_t Date() const;
  uint32_t Size() const;
  // The name field up to its zero byte.
  std::string Name() const;
};

class Dos;

// A text or byte file as a DOS program holds it: assigned a name, then
// opened for reading or created for writing. Every operation gives an I/O
// result (io::kOk on success) instead of stopping the program. Reading needs
// no more memory than one buffer, whatever the size of the file.
class TextFile {
 public:
  explicit TextFile(Dos& dos) : dos_(dos) {}
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Names the file the next open or create uses; closes an open one first.
  void Assign(std::string_view name);
  const std::string& Name() const { return name_; }

  // Opens the assigned file for reading. Only plain files open; a name missing
  // as spelled is found case-insensitively in its directory.
  int Reset();
  // Creates the assigned file for writing, emptying it when it exists; the
  // names LPT1, LPT2, COM1 and COM2 (any case, with or without ":") open
  // the devices. A device whose target is a plain file replaces that file
  // as RewriteReplacing does, so that a print that fails keeps the old one.
  int Rewrite();
  // Creates a replacement for the assigned file: the text goes to a new file
  // in the same directory (NAME.saving-PID-XXXXXX), which Close puts in place of
  // the old one only when every write and the close succeeded; until then,
  // and on any failure or ending signal, the old file stays as it was and the
  // new one is removed. The new file keeps the old one's permission bits.
  // Devices and other files that are not regular files open as with Rewrite,
  // but the file of a device's "pdf:FILE" target is replaced so too.
  int RewriteReplacing();

  bool IsOpen() const { return fd_ >= 0; }

  // The name a print spooler shows for what is written to a device, such
  // as the chart and the printer mode ("SALES-epson").
  void SetJobName(std::string name) { jobName_ = std::move(name); }

  // True at the end of the data or at an end-of-file byte (26).
  bool Eof();
  // Reads the rest of the current line and moves to the start of the next.
  // A line ends with CR LF or LF; a CR before another byte, a NUL and every
  // other byte stay characters. At most `max` characters are kept, the rest
  // of a longer line is skipped. At the end of the file the text is empty.
  int ReadLine(std::string& line, std::size_t max);
  // Reads the next bytes as they are, at most `max` of them, byte 26 too; at
  // the end of the data the bytes are empty.
  int Read(std::string& bytes, std::size_t max);
  // Reading stops after this many more bytes of the open file: what lies
  // beyond counts as the end of the file. A reader that knows how long its
  // files can be sets it, so that any file reads in bounded time.
  void LimitReading(std::uint64_t bytes);

  // Writes bytes as they are (to a device at once, to a file buffered);
  // after the first failure nothing more is written and every call gives
  // that failure.
  int Write(std::string_view bytes);
  // Writes the text and CR LF.
  int WriteLine(std::string_view text);

  // A "|command" that takes no data never holds the program: its writes, and
  // Close while it takes what is left, wait in short slices and ask this
  // between them (false gives up the stream with io::kDeviceWriteFault); so
  // does a command that takes nothing for a few seconds. Close then waits a
  // second for the command to end; one that has every byte and still runs is
  // left to finish on its own, one that has not is ended.
  void WhileStalled(std::function<bool()> keepWaiting);

  // Closes the file; gives the first failure of the writes or of the close.
  // A replacement is put in place here. Closing a closed file gives
  // io::kFileNotOpen.
  int Close();
  // Closes a replacement without putting it in place (the old file stays),
  // or any other file as Close does, ignoring failures; a "|command" is not
  // waited on.
  void Discard();

 private:
  enum class Mode { Closed, Read, Write };
  int OpenForWriting(bool replacing);
  int OpenReplacement(const std::string& path, bool durable);
  int Flush();
  bool FillBuffer();
  int CloseWriting(bool patient);
  int FinishChild(bool patient);

  Dos& dos_;
  std::string name_;
  Mode mode_ = Mode::Closed;
  int fd_ = -1;
  pid_t child_ = -1;  // the shell of a "|command" target
  std::function<bool()> keepWaiting_;
  posix::Replacement replacement_;  // the new file of a replacement
  std::string writtenPath_;         // the file or device target being written
  std::string jobName_;
  int error_ = io::kOk;  // the first failure while writing
  bool device_ = false;  // writes go out at once
  bool eof_ = false;
  static constexpr std::uint64_t kNoReadLimit = ~std::uint64_t{0};
  std::uint64_t readLeft_ = kNoReadLimit;  // bytes reading may still take
  std::array<char, 4096> buffer_{};
  std::size_t pos_ = 0, len_ = 0;
};

class Dos {
 public:
  explicit Dos(DeviceTargets targets = {});
  ~Dos();
  Dos(const Dos&) = delete;
  Dos& operator=(const Dos&) = delete;

  const DeviceTargets& Targets() const { return targets_; }

  // BIOS printer service int 17h fn 02h for printer 0 (LPT1) or 1 (LPT2):
  // printer::kReady when the target can be opened for writing (for a
  // "|command", when /bin/sh can be run), else printer::kNotReady. Opens
  // and creates nothing.
  uint8_t PrinterStatus(int printer) const;

  // The device a name stands for: LPT1, LPT2, COM1, COM2 in any case, with
  // or without a trailing ":", "lpt1" included.
  static std::optional<Device> DeviceOf(std::string_view name);
  // Where a device's output goes: its target, or the default.
  std::string DeviceTarget(Device device) const;
  // Whether the command line named the device's target (which may then be
  // created as a file; a default device path never is).
  bool TargetGiven(Device device) const;
  // Whether a name opens a device whose target takes PDF pages.
  bool PrintsPdf(std::string_view name) const;

  // Whether a name can name a file at all: not empty, no NUL byte (which
  // would cut the name short on its way to the file system).
  static bool UsableName(std::string_view name);

  // The current directory, an absolute path; relative names are taken from it.
  const std::string& CurrentDirectory() const { return currentDir_; }
  int ChangeDirectory(std::string_view path);
  // The absolute path of a name.
  std::string FullPath(std::string_view name) const;
  // The absolute path of an existing file of that name: the name as spelled,
  // or else the one entry of its directory that equals it ignoring case (the
  // first in byte order when several do). When none exists, FullPath(name).
  std::string ExistingPath(std::string_view name) const;

  // A printer command left to finish on its own: reaped once it has ended
  // (at the latest by the system once the program has).
  void Detach(pid_t child);

  // Deletes a file (never a directory).
  int Erase(std::string_view name);

  // The disk transfer area: the search record find-first and find-next fill.
  // At start it is the machine's own record. Setting a null record fails.
  uint8_t GetDta(SearchRec*& dta);
  uint8_t SetDta(SearchRec* dta);
  // Searches the directory of the mask (its file part may hold "*" and "?",
  // matched as 8.3 names ignoring case) for entries of the attribute: plain
  // and read-only files always, directories, hidden and system files only
  // when asked. Only names that fit 8.3 are found, in byte order of their
  // names. Fills the record in the DTA; io::kNoMoreFiles when nothing (more)
  // matches, io::kPathNotFound for a directory that cannot be read.
  uint8_t FindFirst(std::string_view mask, uint8_t attribute);
  uint8_t FindNext();

  // Whether a name fits 8.3: a base of 1..8 and an extension of 0..3
  // characters that DOS allows in file names.
  static bool Fits83(std::string_view name);
  // Whether DOS allows the character in a base or an extension: printable
  // ASCII but the blank and "*+,./:;<=>?[\]|.
  static bool AllowedInName(unsigned char c);
  // Whether a name fits an 8.3 mask with "*" and "?", ignoring case.
  static bool MatchesMask(std::string_view name, std::string_view mask);

 private:
  struct Found {
    std::string name;
    uint8_t attribute = 0;
    uint16_t time = 0, date = 0;
    uint32_t size = 0;
  };
  struct Search {
    uint32_t id = 0;
    std::vector<Found> entries;
  };
  static constexpr std::size_t kSearches = 8;

  uint8_t FillRecord(uint32_t id, uint16_t index);
  // The target the command line gave the device, empty for none.
  const std::string& GivenTarget(Device device) const;

  DeviceTargets targets_;
  std::string currentDir_;
  SearchRec ownDta_{};
  SearchRec* dta_ = &ownDta_;
  std::deque<Search> searches_;  // the latest few, newest last
  std::vector<pid_t> detached_;
  uint32_t nextSearchId_ = 1;
};

}  // namespace pc
