/*
 * Moves a chart's data between a CSV table and the cells of the data grid, in both directions and
 * in both layouts. Import and export both place their fields through GridOf, so they agree on the
 * layout. The import first empties the old data, then stores field by field while noting what was
 * cut or is no number, and last compares the set labels, which needs all of them stored.
 */
#include "quorva/csv/chart_data_csv.h"

#include <algorithm>

#include "platform/rtl/number_text.h"
#include "quorva/document/chart_cells.h"

namespace quorva {

namespace {

// The data grid's column and row of a table field (both 1-based), or of a
// grid field the table's row and column: turned for sets in rows.
struct GridPlace {
  int column, row;
};
// Table row 3, column 5 is grid column 5, row 2 (set 4, value 2) with sets in columns, and grid
// column 3, row 4 (set 2, value 4) with sets in rows.
GridPlace GridOf(CsvLayout layout, int tableRow, int tableColumn) {
  return layout == CsvLayout::SetsInColumns ? GridPlace{tableColumn, tableRow - 1}
                                            : GridPlace{tableRow, tableColumn - 1};
}

std::string WithBlanksForBreaks(std::string_view field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const char c = field[i];
    // Of a CR LF pair only the LF becomes a blank, so one line end gives one blank and not two.
    if (c == '\r' && i + 1 < field.size() && field[i + 1] == '\n') continue;
    text += c == '\r' || c == '\n' || c == '\t' ? ' ' : c;
  }
  return text;
}

std::string_view WithoutBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "1,5" as "1.5", when the comma is the only mark in a number.
std::string WithDecimalPoint(std::string text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos || text.find_first_of(",.", comma + 1) != std::string::npos ||
      text.find('.') != std::string::npos)
    return text;
  std::string pointed = text;
  pointed[comma] = '.';
  // The swap is kept only when it makes a number: "1,5" becomes "1.5", while "a,b" comes back as
  // it was.
  return rtl::IsReal(pointed) ? pointed : text;
}

}  // namespace

// The one added is the head row or column: 61 rows by 7 columns with sets in columns, 7 by 61
// turned.
int CsvRowsOf(CsvLayout layout) {
  return layout == CsvLayout::SetsInColumns ? kDataValues + 1 : kDataSets + 1;
}
int CsvColumnsOf(CsvLayout layout) {
  return layout == CsvLayout::SetsInColumns ? kDataSets + 1 : kDataValues + 1;
}

std::vector<CsvNote> ImportChartData(ChartDocument& doc, const CsvRead& csv, CsvLayout layout) {
  int lastColumn = 1;
  for (int r = 1; r <= static_cast<int>(csv.rows.size()); ++r) {
    const auto& row = csv.rows[static_cast<std::size_t>(r - 1)];
    for (int c = 1; c <= static_cast<int>(row.size()); ++c)
      if (!IsBlankField(row[static_cast<std::size_t>(c - 1)]))
        lastColumn = std::max(lastColumn, GridOf(layout, r, c).column);
  }
  // Row 0 is emptied only up to lastColumn: a table of four sets gives 5, so columns 6 and 7 lose
  // their values but keep their labels.
  for (int column = 1; column <= kDataSets + 1; ++column)
    for (int row = column <= lastColumn ? 0 : 1; row <= kDataValues; ++row)
      if (column > 1 || row > 0) DataGridCell(doc, column, row) = "";

  std::vector<CsvNote> notes;
  std::vector<CsvNote> labels;  // of the sets, as SameLabels notes of one
  for (int r = 1; r <= static_cast<int>(csv.rows.size()); ++r) {
    const auto& row = csv.rows[static_cast<std::size_t>(r - 1)];
    for (int c = 1; c <= static_cast<int>(row.size()); ++c) {
      const GridPlace at = GridOf(layout, r, c);
      if (at.column == 1 && at.row == 0) continue;  // the corner names nothing
      const std::string& field = row[static_cast<std::size_t>(c - 1)];
      std::string text = WithBlanksForBreaks(field);
      bool number = true;
      if (IsValueField(at.column, at.row)) {
        text = std::string(WithoutBlanks(text));
        if (csv.separator != ',') text = WithDecimalPoint(text);
        number = text.empty() || rtl::IsReal(text);
      }
      auto& cell = DataGridCell(doc, at.column, at.row);
      cell = text;
      // A value cut inside its text keeps no blank at its end.
      if (IsValueField(at.column, at.row)) cell = WithoutBlanks(cell);
      if (!number) notes.push_back({CsvNote::Kind::NotANumber, r, c, field, cell.str(), {}});
      // The length is taken after a value's blanks are trimmed, so "  42 " gives no note, while
      // "see note 12" (11 characters) is stored as "see note" (8) and does.
      if (text.size() > cell.size())
        notes.push_back({CsvNote::Kind::Cut, r, c, field, cell.str(), {}});
      if (at.row == 0) labels.push_back({CsvNote::Kind::SameLabels, r, c, text, cell.str(), {}});
    }
  }
  // Labels that the legend would show alike, though the table tells them apart.
  for (std::size_t i = 0; i < labels.size(); ++i) {
    CsvNote& label = labels[i];
    // Table rows start at 1, so row 0 is free to mark a label already listed in an earlier note.
    if (label.row == 0) continue;  // in an earlier one's note
    bool differ = false;
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      CsvNote& other = labels[j];
      if (other.row == 0 || other.stored != label.stored) continue;
      differ = differ || other.field != label.field;
      label.alike.push_back({other.row, other.column, other.field});
      other.row = 0;
    }
    if (differ) notes.push_back(std::move(label));
  }
  return notes;
}

CsvTable ExportChartData(const ChartDocument& doc, CsvLayout layout) {
  const int sets = SetsInUse(doc), values = ValuesInUse(doc);
  const bool turned = layout == CsvLayout::SetsInRows;
  CsvTable table(
      static_cast<std::size_t>(turned ? sets + 1 : values + 1),
      std::vector<std::string>(static_cast<std::size_t>(turned ? values + 1 : sets + 1)));
  // SetsInUse is at least 1 and the head row is always there, so table[0] exists even for an empty
  // document.
  for (int r = 1; r <= static_cast<int>(table.size()); ++r)
    for (int c = 1; c <= static_cast<int>(table[0].size()); ++c) {
      const GridPlace at = GridOf(layout, r, c);
      if (at.column > 1 || at.row > 0)
        table[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] =
            DataGridCell(doc, at.column, at.row).str();
    }
  return table;
}

}  // namespace quorva
