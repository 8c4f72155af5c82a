#pragma once
// The chart file's format: the 885 cells one a line, in array order (Cell1,
// Cell2, Cell3, Cell9, Cell40), each line ending in CR LF. Pure functions of
// bytes and cells; the files layer moves the bytes.
#include <string>
#include <string_view>

#include "quorva/document/chart_document.h"

namespace quorva {

// Reads a chart file's bytes, in as many pieces as they come, keeping no
// more than the cells: a line ends with CR LF or LF, and a CR at the end of
// the bytes ends its line too; a CR before another byte, a NUL and every
// other byte are characters. A line longer than its cell keeps its first
// characters. Byte 26 ends the file. Lines after the 885th are not read;
// cells without a line are empty.
class ChartReader {
 public:
  void Feed(std::string_view bytes);
  // True once the bytes still to come cannot change the document.
  bool Done() const { return done_; }
  // The end of the bytes: the document read.
  ChartDocument Finish();
  // After Finish: whether the bytes held every line of a chart (885).
  bool Whole() const { return line_ > kChartLines; }

 private:
  void Take(char c);
  void Keep(char c);
  void EndLine();

  ChartDocument doc_;
  int line_ = 1;
  std::string text_;
  bool crPending_ = false;
  bool done_ = false;
};

ChartDocument ParseChart(std::string_view bytes);
std::string FormatChart(const ChartDocument& doc);

}  // namespace quorva
