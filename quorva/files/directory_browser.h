#pragma once
// The directory browser inside the DIRECTORY window: the chart files of the
// current directory in three columns, a highlight to move over them, sorting
// by name or extension, deletion after a question, and a short help.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos/dos.h"
#include "platform/rtl/array1.h"
#include "platform/rtl/short_string.h"
#include "quorva/files/file_context.h"

namespace quorva {

constexpr uint8_t kPicked = 0, kNothingPicked = 255;

struct BrowseResult {
  uint8_t Result = kNothingPicked;
  std::string PickedName;  // the highlighted entry without its blanks
};

// Runs in the open DIRECTORY window, whose inside is the active window; the
// window is left open for the caller.
BrowseResult BrowseDirectory(FileContext& q);

// A found name as a 12-character entry with its "." at position 9.
using DirectoryEntry = rtl::ShortString<12>;
DirectoryEntry FormEntry(const pc::SearchRec& record);

constexpr int kDirectoryEntries = 300;
using DirectoryEntries = rtl::Array1<DirectoryEntry, 1, kDirectoryEntries>;
// Sorts entries lo..hi in byte order: a bubble sort for up to six entries,
// else a partition around the median of three.
void SortRange(DirectoryEntries& entries, int lo, int hi);

}  // namespace quorva
