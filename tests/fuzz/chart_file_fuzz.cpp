// Random chart files: reading never fails or overruns a cell, reading the
// bytes in two pieces gives the same document, and a document read from any
// file is written and read back cell for cell.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "quorva/document/chart_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const quorva::ChartDocument read = quorva::ParseChart(bytes);
  for (int line = 1; line <= quorva::kChartLines; ++line) {
    const std::string_view cell = quorva::CellOfLine(read, line);
    if (cell.size() > quorva::CellWidthOfLine(line)) std::abort();
    if (cell.find('\n') != std::string_view::npos || cell.find('\x1a') != std::string_view::npos)
      std::abort();
  }
  quorva::ChartReader pieces;
  const std::size_t cut = size == 0 ? 0 : data[0] % size;
  pieces.Feed(bytes.substr(0, cut));
  pieces.Feed(bytes.substr(cut));
  if (!(pieces.Finish() == read)) std::abort();
  if (!(quorva::ParseChart(quorva::FormatChart(read)) == read)) std::abort();
  return 0;
}
