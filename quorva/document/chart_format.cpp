/*
 * Turns chart file bytes into a document and back. Feed skips through runs of plain characters and
 * hands each line end or byte 26 to Take, which decides whether the line is over; EndLine then
 * stores the text and moves on. All state lives in the reader, so a piece may end anywhere, even
 * between CR and LF.
 */
#include "quorva/document/chart_format.h"

#include <algorithm>

namespace quorva {

namespace {

constexpr char kEofByte = 26;

}  // namespace

void ChartReader::Feed(std::string_view bytes) {
  while (!bytes.empty() && !done_) {
    // The bytes up to the next line end or byte 26 are kept, or passed over
    // beyond the cell's width, in one step.
    if (!crPending_) {
      const auto stop = std::find_if(bytes.begin(), bytes.end(), [](char c) {
        return c == '\n' || c == '\r' || c == kEofByte;
      });
      const auto run = static_cast<std::size_t>(stop - bytes.begin());
      // With 4 characters kept of a 9-character cell there is room for 5; the rest of the run is
      // dropped.
      const std::size_t room =
          CellWidthOfLine(line_) - std::min(CellWidthOfLine(line_), text_.size());
      text_.append(bytes.substr(0, std::min(run, room)));
      bytes.remove_prefix(run);
      if (bytes.empty()) return;
    }
    Take(bytes.front());
    bytes.remove_prefix(1);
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
    // The held CR was a character after all. The byte after it still goes through the switch, so
    // in "a\r\r\n" the second CR is held in turn and the line reads "a\r".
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
