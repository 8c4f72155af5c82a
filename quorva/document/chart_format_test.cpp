#include "quorva/document/chart_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorva {
namespace {

constexpr int kFirstCell9Line = 443;  // lines of 9 characters follow

std::string EmptyLines(int n) {
  std::string bytes;
  for (int i = 0; i < n; ++i) bytes += "\r\n";
  return bytes;
}

// The cells of the first lines of 9 characters after the bytes are read.
std::vector<std::string> Cell9Lines(const ChartDocument& doc, int count) {
  std::vector<std::string> lines;
  for (int n = 0; n < count; ++n) lines.emplace_back(CellOfLine(doc, kFirstCell9Line + n));
  return lines;
}

TEST(ChartFormat, ReadsEveryLineEndAndKeepsOtherBytes) {
  const std::string nul("a\0b", 3);
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"one\r\ntwo\r\n", {"one", "two", ""}},
      {"one\ntwo\n", {"one", "two", ""}},
      {"one\r\ntwo", {"one", "two", ""}},  // no end on the last line
      {"a\rb\r\n", {"a\rb", "", ""}},      // a CR before another byte is a character
      {"a\r\r\nb", {"a\r", "b", ""}},
      {"end\r", {"end", "", ""}},               // a CR at the very end ends the line
      {"tw\x1ao\r\nnext\r\n", {"tw", "", ""}},  // byte 26 ends the file
      {"one\r\x1amore", {"one", "", ""}},
      {nul + "\r\n\x7f\xff\r\n", {nul, "\x7f\xff", ""}},
      {"0123456789AB\r\nnext", {"012345678", "next", ""}},  // cut to the cell
      {"12345678\r\r\nx", {"12345678\r", "x", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    const ChartDocument doc = ParseChart(EmptyLines(kFirstCell9Line - 1) + c.bytes);
    EXPECT_EQ(Cell9Lines(doc, 3), c.lines);
    // Byte by byte, as a file might come, the same document.
    ChartReader reader;
    for (const char b : EmptyLines(kFirstCell9Line - 1) + c.bytes)
      reader.Feed(std::string_view(&b, 1));
    EXPECT_EQ(reader.Finish(), doc);
  }
}

TEST(ChartFormat, EachLineFillsTheCellOfItsPlaceAndTheRestStayEmpty) {
  // Line n holds the text "n", cut to the width of its cell.
  std::string bytes;
  for (int n = 1; n <= kChartLines + 5; ++n) bytes += std::to_string(n) + "\r\n";
  ChartReader reader;
  reader.Feed(bytes);
  EXPECT_TRUE(reader.Done());  // after 885 lines nothing more is read
  const ChartDocument doc = reader.Finish();
  EXPECT_EQ(doc.Cell1[1], "1");
  EXPECT_EQ(doc.Cell1[170], "1");  // line 170, cut to one character
  EXPECT_EQ(doc.Cell2[1], "17");   // line 171
  EXPECT_EQ(doc.Cell3[72], "442");
  EXPECT_EQ(doc.Cell9[1], "443");
  EXPECT_EQ(doc.Cell40[14], "885");
  EXPECT_EQ(ParseChart(bytes.substr(0, bytes.find("886"))), doc);

  const ChartDocument few = ParseChart("A\r\nB\r\n");
  EXPECT_EQ(few.Cell1[2], "B");
  EXPECT_EQ(few.Cell1[3], "");
  EXPECT_EQ(few.Cell40[14], "");
  EXPECT_EQ(ParseChart(""), ChartDocument{});
}

TEST(ChartFormat, AFormattedDocumentIsItsCellsEachEndingInCrLfAndReadsBack) {
  ChartDocument doc;
  ResetCells(doc);
  doc.Cell9[5] = std::string("a\0\r", 3);
  doc.Cell40[14] = "the last note";
  const std::string bytes = FormatChart(doc);
  EXPECT_EQ(bytes.substr(0, 6), "0\r\n0\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 15), "the last note\r\n");
  std::size_t ends = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
       at = bytes.find("\r\n", at + 1))
    ++ends;
  EXPECT_EQ(ends, static_cast<std::size_t>(kChartLines));
  EXPECT_EQ(ParseChart(bytes), doc);
}

}  // namespace
}  // namespace quorva
