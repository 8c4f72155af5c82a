#pragma once
// The whole chart: 885 short strings in five 1-based arrays, in file order,
// and the working values several parts of the program share.
#include <cstdint>
#include <string_view>

#include "platform/rtl/array1.h"
#include "platform/rtl/short_string.h"

namespace quorva {

struct ChartDocument {
  rtl::Array1<rtl::ShortString<1>, 1, 170> Cell1;
  rtl::Array1<rtl::ShortString<2>, 1, 200> Cell2;
  rtl::Array1<rtl::ShortString<3>, 1, 72> Cell3;
  rtl::Array1<rtl::ShortString<9>, 1, 429> Cell9;
  rtl::Array1<rtl::ShortString<40>, 1, 14> Cell40;

  friend bool operator==(const ChartDocument&, const ChartDocument&) = default;
};

struct SharedValues {
  rtl::ShortString<12> CurrentFileName;
  rtl::ShortString<12> FileNameEntry;
  rtl::ShortString<12> StartupFileName;
  int16_t RowOffset = 0;
  bool QuitRequested = false;
  bool GraphRequested = false;
  bool PrintRequested = false;
  bool LeaveDataScreen = false;
  uint8_t LastKey = 0;
  bool LastKeyExtended = false;
};

// The chart file holds the cells one a line, in this order: Cell1, Cell2,
// Cell3, Cell9, Cell40.
constexpr int kChartLines = 885;

// Cell i of the array of the given width (1, 2, 3, 9 or 40).
std::string_view CellText(const ChartDocument& doc, int width, int i);
void SetCell(ChartDocument& doc, int width, int i, std::string_view text);

// The cell of file line n (1..885) and its maximum length.
std::string_view CellOfLine(const ChartDocument& doc, int line);
std::size_t CellWidthOfLine(int line);
void SetCellOfLine(ChartDocument& doc, int line, std::string_view text);

// Every cell to its default.
void ResetCells(ChartDocument& doc);

// The document to its defaults, and with it the shared values that belong
// to a document: no current file, the grid scrolled to the top.
void ResetDocument(ChartDocument& doc, SharedValues& shared);

}  // namespace quorva
