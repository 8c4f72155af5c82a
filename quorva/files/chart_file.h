#pragma once
// The chart file: the 885 cells one a line, read and written through
// ChartFile.
#include <string>
#include <string_view>

#include "quorva/files/file_context.h"

namespace quorva {

// Added to a chart name that does not end in it.
inline constexpr std::string_view kChartExtension = ".QVX";

// The chart name of the command line taken apart: the directory to make
// current (empty for none) and the file to open, with ".QVX" added unless
// the name already ends in it (any case).
struct ChartName {
  std::string directory;
  std::string file;
};
ChartName SplitChartName(std::string_view argument);

// Whether `name` can be written: its replacement is created and dropped
// again, so a file that is there stays untouched.
bool CanBeWritten(pc::TextFile& file, std::string_view name);

// Opens ChartFile for reading; true when that worked and name is not empty.
// ChartFile then stays open for ReadChartFile or to be closed.
bool OpenIfExists(pc::TextFile& file, std::string_view name);
// Reads the open ChartFile into the document and closes it.
void ReadChartFile(FileContext& q);
// Whether the file `name` reads as a chart file: the reader finds all 885
// lines in it (any bytes are characters of a cell).
bool HoldsAChart(pc::TextFile& file, std::string_view name);
// Whether a chart can be saved under `name`: Invalid when the name is empty,
// holds a blank, names a directory or a directory that is not there;
// Unwritable when the place refuses the file (a read-only directory or
// file, a full disk); else Accepted.
enum class SaveName { Accepted, Invalid, Unwritable };
SaveName CheckSaveName(pc::TextFile& file, const pc::Dos& dos, std::string_view name);
// Writes the cells to the file `name` in place of the one there, which stays
// as it was unless every line and the close succeeded; the I/O result.
int SaveChartFile(const ChartDocument& doc, pc::TextFile& file, std::string_view name);

}  // namespace quorva
