#pragma once
// The whole chart: 885 short strings in five 1-based arrays, in file order.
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

}  // namespace quorva
