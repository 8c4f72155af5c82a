/*
 * Turns a line number of the chart file into a cell of one of the five arrays, and fills a
 * document with its defaults. CellWidthOfLine picks the array by its width, IndexOfLine counts
 * from that array's first line, and CellText or SetCell then reaches the cell. A width of 0 marks
 * a line outside the chart: CellOfLine then gives empty text and SetCellOfLine leaves the document
 * alone.
 */
#include "quorva/document/chart_document.h"

#include "platform/rtl/number_text.h"
#include "quorva/document/chart_cells.h"

namespace quorva {

namespace {

// The first file line of each array after Cell1.
constexpr int kCell2Line = 171, kCell3Line = 371, kCell9Line = 443, kCell40Line = 872;

// The index within its array of file line n, given the array's width.
int IndexOfLine(int width, int line) {
  switch (width) {
    case 1: return line;
    case 2: return line - kCell2Line + 1;
    case 3: return line - kCell3Line + 1;
    case 9: return line - kCell9Line + 1;
    default: return line - kCell40Line + 1;
  }
}

}  // namespace

std::string_view CellText(const ChartDocument& doc, int width, int i) {
  // A width other than 1, 2, 3 or 9 selects Cell40, even 0, so a caller with a computed width
  // tests for 0 first.
  switch (width) {
    case 1: return doc.Cell1[i];
    case 2: return doc.Cell2[i];
    case 3: return doc.Cell3[i];
    case 9: return doc.Cell9[i];
    default: return doc.Cell40[i];
  }
}

void SetCell(ChartDocument& doc, int width, int i, std::string_view text) {
  switch (width) {
    case 1: doc.Cell1[i] = text; break;
    case 2: doc.Cell2[i] = text; break;
    case 3: doc.Cell3[i] = text; break;
    case 9: doc.Cell9[i] = text; break;
    default: doc.Cell40[i] = text; break;
  }
}

std::size_t CellWidthOfLine(int line) {
  if (line < 1 || line > kChartLines) return 0;
  if (line < kCell2Line) return 1;
  if (line < kCell3Line) return 2;
  if (line < kCell9Line) return 3;
  if (line < kCell40Line) return 9;
  return 40;
}

std::string_view CellOfLine(const ChartDocument& doc, int line) {
  const auto width = static_cast<int>(CellWidthOfLine(line));
  if (width == 0) return {};
  return CellText(doc, width, IndexOfLine(width, line));
}

void SetCellOfLine(ChartDocument& doc, int line, std::string_view text) {
  const auto width = static_cast<int>(CellWidthOfLine(line));
  if (width != 0) SetCell(doc, width, IndexOfLine(width, line), text);
}

void ResetCells(ChartDocument& doc) {
  // This empties the cells that get no default below, so it has to come before the assignments.
  doc = ChartDocument{};
  ChartType(doc) = "A";
  for (int s = 1; s <= 6; ++s) SetLabel(doc, s) = "Label #" + std::to_string(s);
  PlatformDepth(doc) = "60";
  AxisStep(doc) = "0";
  AxisLow(doc) = "0";
  AxisHigh(doc) = "0";
  PieSize(doc) = "100";
  PieRelated(doc) = "N";
  PieNamesPlace(doc) = "S";
  // Four runs of the colors 1 to 15, padded to two characters: j = 1, i = 1 gives value 16 the
  // text " 1".
  for (int j = 0; j <= 3; ++j)
    for (int i = 1; i <= 15; ++i) ValueColor(doc, 15 * j + i) = rtl::StrInt(i, 2);
  for (int i = 1; i <= 60; ++i) {
    ValuePattern(doc, i) = "1";
    NameColor(doc, i) = "15";
    NameFont(doc, i) = "0";
    NameSize(doc, i) = "0";
  }
  for (int t = 1; t <= 5; ++t) {
    TitleColor(doc, t) = "15";
    TitleFont(doc, t) = "0";
    TitleSize(doc, t) = "1";
  }
  for (int n = 1; n <= 9; ++n) {
    NoteColor(doc, n) = "15";
    NoteFont(doc, n) = "0";
    NoteSize(doc, n) = "1";
  }
  BackgroundColor(doc) = "0";
  for (int g = 1; g <= 5; ++g) {
    LineGroupExist(doc, g) = g <= 3 ? "Y" : "N";
    LineGroupColor(doc, g) = "15";
    LineGroupThick(doc, g) = "1";
    LineGroupStyle(doc, g) = "0";
  }
  for (int k = 1; k <= 4; ++k) Annotation(doc, k) = "3";
  TopRoom(doc) = "45";
  BottomRoom(doc) = "45";
  LeftRoom(doc) = "60";
  RightRoom(doc) = "70";
}

}  // namespace quorva
