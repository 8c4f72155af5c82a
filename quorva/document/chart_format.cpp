#include "quorva/document/chart_format.h"

namespace quorva {

namespace {

constexpr char kEofByte = 26;

}  // namespace

void ChartReader::Feed(std::string_view bytes) {
  for (const char c : bytes) {
    if (done_) return;
    Take(c);
  }
}

void ChartReader::Take(char c) {
  if (crPending_) {
    crPending_ = false;
    if (c == '\n' || c == kEofByte) {
      EndLine();
      done_ = done_ || c == kEofByte;
      return;
    }
    Keep('\r');
  }
  switch (c) {
    case kEofByte:
      EndLine();
      done_ = true;
      break;
    case '\n': EndLine(); break;
    case '\r': crPending_ = true; break;
    default: Keep(c); break;
  }
}

void ChartReader::Keep(char c) {
  if (text_.size() < CellWidthOfLine(line_)) text_.push_back(c);
}

void ChartReader::EndLine() {
  SetCellOfLine(doc_, line_, text_);
  text_.clear();
  if (++line_ > kChartLines) done_ = true;
}

ChartDocument ChartReader::Finish() {
  if (!done_ && (crPending_ || !text_.empty())) EndLine();
  crPending_ = false;
  done_ = true;
  return doc_;
}

ChartDocument ParseChart(std::string_view bytes) {
  ChartReader reader;
  reader.Feed(bytes);
  return reader.Finish();
}

std::string FormatChart(const ChartDocument& doc) {
  std::string bytes;
  for (int line = 1; line <= kChartLines; ++line) {
    bytes += CellOfLine(doc, line);
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace quorva
