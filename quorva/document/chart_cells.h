#pragma once
// The document's cells by what they hold. The five arrays stay the storage
// (the chart file is their cells in array order); everything outside the
// file format reaches a cell through these names. Each gives the cell
// itself, to read or to write; a const document gives a const cell.
//
// s is a data set 1..6, i a value 1..60, t a title 1..5 (First, Second,
// Third, X axis, Y axis), n a note 1..9, p a pie 1..6, g a line group 1..5
// (outline, X axis, Y axis, horizontal grid, vertical grid) and k an
// annotation 1..4.
#include <concepts>
#include <cstddef>
#include <type_traits>

#include "quorva/document/chart_document.h"

namespace quorva {

template <typename D>
concept AnyDocument = std::same_as<std::remove_const_t<D>, ChartDocument>;

// One line a cell: the accessors read as a table.
// clang-format off
// Cell1: one-character codes, flags and letters.
template <AnyDocument D> auto& NameFont(D& d, int i) { return d.Cell1[i]; }
template <AnyDocument D> auto& NameSize(D& d, int i) { return d.Cell1[60 + i]; }
template <AnyDocument D> auto& TitleFont(D& d, int t) { return d.Cell1[120 + t]; }
template <AnyDocument D> auto& NoteFont(D& d, int n) { return d.Cell1[125 + n]; }
// "1" not shown, "2" inside, "3" outside, "4" both: k 1 values, 2 value
// names (pie) or labels, 3 percentages (pie), 4 labels (pie).
template <AnyDocument D> auto& Annotation(D& d, int k) { return d.Cell1[134 + k]; }
// Y or y: the pie radii follow the set totals.
template <AnyDocument D> auto& PieRelated(D& d) { return d.Cell1[139]; }
// S or s: a pie's outside value names at its side; B or b: at its bottom.
template <AnyDocument D> auto& PieNamesPlace(D& d) { return d.Cell1[140]; }
template <AnyDocument D> auto& TitleSize(D& d, int t) { return d.Cell1[140 + t]; }
template <AnyDocument D> auto& NoteSize(D& d, int n) { return d.Cell1[145 + n]; }
template <AnyDocument D> auto& LineGroupExist(D& d, int g) { return d.Cell1[155 + 3 * (g - 1)]; }
template <AnyDocument D> auto& LineGroupThick(D& d, int g) { return d.Cell1[156 + 3 * (g - 1)]; }
template <AnyDocument D> auto& LineGroupStyle(D& d, int g) { return d.Cell1[157 + 3 * (g - 1)]; }
// The chart type letter, "A".."M".
template <AnyDocument D> auto& ChartType(D& d) { return d.Cell1[170]; }

// Cell2: colours and fill patterns.
template <AnyDocument D> auto& ValueColor(D& d, int i) { return d.Cell2[i]; }
template <AnyDocument D> auto& ValuePattern(D& d, int i) { return d.Cell2[60 + i]; }
// "16": the colour of value i.
template <AnyDocument D> auto& NameColor(D& d, int i) { return d.Cell2[120 + i]; }
template <AnyDocument D> auto& TitleColor(D& d, int t) { return d.Cell2[180 + t]; }
template <AnyDocument D> auto& NoteColor(D& d, int n) { return d.Cell2[185 + n]; }
template <AnyDocument D> auto& LineGroupColor(D& d, int g) { return d.Cell2[194 + g]; }
template <AnyDocument D> auto& BackgroundColor(D& d) { return d.Cell2[200]; }

// Cell3: positions, rooms, depth and size, in pixels of the 640 x 350 screen.
template <AnyDocument D> auto& NoteX(D& d, int n) { return d.Cell3[2 * n - 1]; }
template <AnyDocument D> auto& NoteY(D& d, int n) { return d.Cell3[2 * n]; }
template <AnyDocument D> auto& PieCentreX(D& d, int p) { return d.Cell3[2 * p + 17]; }
template <AnyDocument D> auto& PieCentreY(D& d, int p) { return d.Cell3[2 * p + 18]; }
template <AnyDocument D> auto& TopRoom(D& d) { return d.Cell3[31]; }
template <AnyDocument D> auto& BottomRoom(D& d) { return d.Cell3[32]; }
template <AnyDocument D> auto& LeftRoom(D& d) { return d.Cell3[33]; }
template <AnyDocument D> auto& RightRoom(D& d) { return d.Cell3[34]; }
template <AnyDocument D> auto& PlatformDepth(D& d) { return d.Cell3[35]; }
// Per cent.
template <AnyDocument D> auto& PieSize(D& d) { return d.Cell3[36]; }
template <AnyDocument D> auto& NoteLineX1(D& d, int n) { return d.Cell3[4 * n + 33]; }
template <AnyDocument D> auto& NoteLineY1(D& d, int n) { return d.Cell3[4 * n + 34]; }
template <AnyDocument D> auto& NoteLineX2(D& d, int n) { return d.Cell3[4 * n + 35]; }
template <AnyDocument D> auto& NoteLineY2(D& d, int n) { return d.Cell3[4 * n + 36]; }

// Cell9: the data, the names and labels, the value-axis limits.
constexpr int kDataSets = 6;
constexpr int kDataValues = 60;
// Every value, name and label is a 9-character cell.
constexpr std::size_t kDataCellWidth = 9;
// The first value of set s is cell SetOffset(s) + 1.
constexpr int SetOffset(int s) { return kDataValues * (s - 1); }
template <AnyDocument D> auto& Value(D& d, int s, int i) { return d.Cell9[SetOffset(s) + i]; }
template <AnyDocument D> auto& ValueName(D& d, int i) { return d.Cell9[360 + i]; }
template <AnyDocument D> auto& SetLabel(D& d, int s) { return d.Cell9[420 + s]; }
// "0": automatic.
template <AnyDocument D> auto& AxisStep(D& d) { return d.Cell9[427]; }
template <AnyDocument D> auto& AxisLow(D& d) { return d.Cell9[428]; }
template <AnyDocument D> auto& AxisHigh(D& d) { return d.Cell9[429]; }

// Cell40: texts.
template <AnyDocument D> auto& Title(D& d, int t) { return d.Cell40[t]; }
template <AnyDocument D> auto& Note(D& d, int n) { return d.Cell40[5 + n]; }
// clang-format on

// The grid of the data screen: column 1 the value names, columns 2..7 the
// sets 1..6; row 0 the set labels, rows 1..60 the values. The index in Cell9
// of a field; the corner (column 1, row 0) is no field.
constexpr int DataGridIndex(int column, int row) {
  if (column == 1) return 360 + row;
  if (row == 0) return 419 + column;
  return kDataValues * (column - 2) + row;
}
template <AnyDocument D>
auto& DataGridCell(D& d, int column, int row) {
  return d.Cell9[DataGridIndex(column, row)];
}

// Whether a grid field holds a number (a value) rather than text.
constexpr bool IsValueField(int column, int row) { return column > 1 && row > 0; }

// The sets a chart shows: set 1 always, each further set while its first
// value is there and every set before it counts.
inline int SetsInUse(const ChartDocument& doc) {
  int sets = 1;
  while (sets < kDataSets && !Value(doc, sets + 1, 1).empty()) ++sets;
  return sets;
}

// The values a chart shows: those of set 1 up to its first empty one.
inline int ValuesInUse(const ChartDocument& doc) {
  int count = 0;
  while (count < kDataValues && !Value(doc, 1, count + 1).empty()) ++count;
  return count;
}

}  // namespace quorva
