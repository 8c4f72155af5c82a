#pragma once
// A plain file replaced whole: what is written goes to a new file beside it
// (see unfinished_files.h), which takes the old one's place only once every
// write and the close succeeded. Until then, and on any failure, the old
// file stays as it was. A link stays a link: the file it points to is the
// one replaced.
#include <string>
#include <string_view>

namespace pc::posix {

struct Replacement {
  int fd = -1;
  std::string finalPath;  // the file replaced (a link's target)
  std::string tempPath;   // the new file
  int note = -1;          // its note for the signal handlers
  bool durable = true;    // put in place only once it reached the disk
};

// Creates the new file for `path`, which is missing or a plain file that
// may be written; it gets the old file's owner (where it may) and
// permission bits. A `durable` replacement (a chart, a print) is put in
// place only once it reached the disk, and first removes what earlier
// replacements of the same file left behind when their writers were
// killed; pictures and other files that can be made again need neither.
// The I/O result.
int BeginReplacement(const std::string& path, Replacement& r, bool durable);

// Ends the replacement: when `error` is io::kOk the new file is closed and
// put in place; else, or when that fails, it is removed. The first failure,
// as an I/O result.
int EndReplacement(Replacement& r, int error);

// Writes the bytes in place of the file at `path`: a plain file or a name
// not there yet is replaced as above; a device or a FIFO is written
// straight. The I/O result; on a failure errno tells its cause.
int WriteReplacing(const std::string& path, std::string_view bytes, bool durable);

}  // namespace pc::posix
