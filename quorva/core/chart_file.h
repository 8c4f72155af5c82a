#pragma once
// The chart file: the 885 cells one a line, read and written through
// ChartFile, and the start-up load of the chart named on the command line.
#include <string>
#include <string_view>

#include "quorva/core/quorva.h"

namespace quorva {

// The chart name of the command line taken apart: the directory to make
// current (empty for none) and the file to open, with ".QVX" added unless
// the name already ends in it (any case).
struct ChartName {
  std::string directory;
  std::string file;
};
ChartName SplitChartName(std::string_view argument);

// Opens ChartFile for reading; true when that worked and name is not empty.
// ChartFile then stays open for ReadChartFile or to be closed.
bool OpenIfExists(Quorva& q, std::string_view name);
// Reads the open ChartFile into the document and closes it.
void ReadChartFile(Quorva& q);
// Writes the document to FileNameEntry, with its messages in the dialog
// window; LastKey "Y" when it was written, Esc when it was not. A failed save
// leaves the file on disk as it was.
void WriteChartFile(Quorva& q);
// A file dialog's refusal: the beep, the message at column 4 of row 3 of
// the dialog window and the prompt two rows below it, then a key; LastKey Esc.
void RefuseInDialog(Quorva& q, std::string_view message, std::string_view prompt);
// The refusal of a name: "That is an invalid filename!".
void RefuseFileName(Quorva& q);
// Writes the cells to the file `name` in place of the one there, which stays
// as it was unless every line and the close succeeded; the I/O result.
int SaveChartFile(const ChartDocument& doc, pc::TextFile& file, std::string_view name);
// Resets the document and reads the chart named on the command line when it
// exists; MenuPath "v" when it was read, "f" when not. True when read.
bool LoadStartupFile(Quorva& q, std::string_view argument);

}  // namespace quorva
