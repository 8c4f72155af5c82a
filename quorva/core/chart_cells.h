#pragma once
// Cells of the chart by what they hold: the type, the titles, and the data
// (the values of the six sets, the value names and the set labels) laid out
// as the data screen's grid shows it. Kept to the document alone, so that
// whatever reads or writes the data (the input data form, the CSV exchange)
// needs nothing else.
#include "quorva/core/chart_document.h"

namespace quorva {

constexpr int kDataSets = 6;
constexpr int kDataValues = 60;
// Every value, name and label is a 9-character cell.
constexpr std::size_t kDataCellWidth = 9;

// The chart type letter, "A".."M".
inline rtl::ShortString<1>& ChartType(ChartDocument& doc) { return doc.Cell1[170]; }
// Title t: 1..3 the titles, 4 and 5 the axis titles.
inline rtl::ShortString<40>& Title(ChartDocument& doc, int t) { return doc.Cell40[t]; }

// The grid of the data screen: column 1 the value names, columns 2..7 the
// sets 1..6; row 0 the set labels, rows 1..60 the values. The index in Cell9
// of a field; the corner (column 1, row 0) is no field.
constexpr int DataGridIndex(int column, int row) {
  if (column == 1) return 360 + row;
  if (row == 0) return 419 + column;
  return kDataValues * (column - 2) + row;
}
inline rtl::ShortString<9>& DataGridCell(ChartDocument& doc, int column, int row) {
  return doc.Cell9[DataGridIndex(column, row)];
}
inline const rtl::ShortString<9>& DataGridCell(const ChartDocument& doc, int column, int row) {
  return doc.Cell9[DataGridIndex(column, row)];
}

// Whether a grid field holds a number (a value) rather than text.
inline bool IsValueField(int column, int row) { return column > 1 && row > 0; }

// Value i of set s.
inline const rtl::ShortString<9>& Value(const ChartDocument& doc, int s, int i) {
  return DataGridCell(doc, s + 1, i);
}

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
