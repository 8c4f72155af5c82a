#pragma once
// A chart's data as a spreadsheet lays it out: a head row with the set
// labels after one corner field, the value names down the first column, the
// values in between, one set a column; or the same turned, one set a row.
#include <string>
#include <vector>

#include "quorva/csv/csv_reader.h"
#include "quorva/document/chart_document.h"

namespace quorva {

enum class CsvLayout { SetsInColumns, SetsInRows };

// The most rows and columns a chart's data fills in a layout.
int CsvRowsOf(CsvLayout layout);
int CsvColumnsOf(CsvLayout layout);

// A field of the table at its row and column.
struct CsvField {
  int row = 0, column = 0;
  std::string text;
};

// A field that did not go into its cell as it stood, at its row and column;
// or set labels that differ in the table and read the same in their cells.
struct CsvNote {
  enum class Kind { Cut, NotANumber, SameLabels } kind;
  int row = 0, column = 0;
  std::string field;            // as the table held it
  std::string stored;           // what the cell holds now
  std::vector<CsvField> alike;  // SameLabels: the later labels stored so too
};

// The table (read within the layout's rows and columns, without a fault)
// becomes the chart's data: every value and value name is replaced, empty
// where the table has none; the labels of the sets the table reaches are
// replaced, those of the others stay. Values are stored as the input data
// form stores what is typed, without blanks around them; a decimal comma
// is a point when the fields are not separated by commas; text that is not
// a number is stored as it stands. A line end or tab inside a field becomes
// a blank. Every field changed on its way, or cut to its cell, is noted,
// and so are set labels that the cut makes the same.
std::vector<CsvNote> ImportChartData(ChartDocument& doc, const CsvRead& csv, CsvLayout layout);

// The sets and values the chart shows, with their labels and names, in the
// layout; the corner field is empty.
CsvTable ExportChartData(const ChartDocument& doc, CsvLayout layout);

}  // namespace quorva
