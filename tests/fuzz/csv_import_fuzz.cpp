// Random CSV files: reading and importing never fail or overrun a cell, no
// cell gets a byte that would break the chart file's lines, the text read
// in pieces reads as the text whole, and the data of a chart with values
// exports and imports again to the same table.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "quorva/app/outside_text.h"
#include "quorva/csv/chart_data_csv.h"
#include "quorva/csv/csv_writer.h"
#include "quorva/document/chart_cells.h"

namespace {

using quorva::CsvLayout;

quorva::CsvRead Read(const std::string& text, CsvLayout layout) {
  return quorva::ReadCsv(text, quorva::CsvRowsOf(layout), quorva::CsvColumnsOf(layout));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const CsvLayout layout : {CsvLayout::SetsInColumns, CsvLayout::SetsInRows}) {
    const std::string text = quorva::TextAsCp437(bytes);
    const quorva::CsvRead csv = Read(text, layout);
    quorva::CsvReader reader(quorva::CsvRowsOf(layout), quorva::CsvColumnsOf(layout));
    const std::size_t piece = size > 0 ? data[0] % 7 + 1 : 1;
    for (std::size_t at = 0; at < text.size(); at += piece)
      if (!reader.Feed(std::string_view(text).substr(at, piece))) break;
    const quorva::CsvRead pieces = reader.Finish();
    if (pieces.fault != csv.fault || pieces.rows != csv.rows || pieces.row != csv.row ||
        pieces.column != csv.column || pieces.rowsLeftOut.last != csv.rowsLeftOut.last ||
        pieces.columnsLeftOut.last != csv.columnsLeftOut.last)
      std::abort();
    if (csv.fault != quorva::CsvFault::None) continue;
    quorva::ChartDocument doc;
    quorva::ImportChartData(doc, csv, layout);
    for (int column = 1; column <= quorva::kDataSets + 1; ++column)
      for (int row = column == 1 ? 1 : 0; row <= quorva::kDataValues; ++row)
        for (const char c : quorva::DataGridCell(doc, column, row).view())
          if (static_cast<unsigned char>(c) < 0x20) std::abort();

    // A chart without a first value shows no data to export.
    if (quorva::ValuesInUse(doc) == 0) continue;
    const quorva::CsvTable table = quorva::ExportChartData(doc, layout);
    const quorva::CsvRead again = Read(quorva::WriteCsv(table), layout);
    if (again.fault != quorva::CsvFault::None) std::abort();
    quorva::ChartDocument copy;
    quorva::ImportChartData(copy, again, layout);
    if (quorva::ExportChartData(copy, layout) != table) std::abort();
  }
  return 0;
}
