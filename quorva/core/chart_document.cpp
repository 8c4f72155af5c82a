/*
 * Maps the numbered lines of a chart file to the five cell arrays of the document and gives the
 * document its defaults. The line constants are shared by reading, writing and width lookup, so
 * the three agree on where an array begins. ResetCells touches the cells alone; ResetDocument adds
 * the file name, scroll position, print settings and form state.
 */
#include "quorva/core/chart_document.h"

#include "platform/rtl/number_text.h"
#include "quorva/core/quorva.h"
#include "quorva/entry/input_data_form.h"

namespace quorva {

namespace {

// The first file line of each array after Cell1.
constexpr int kCell2Line = 171, kCell3Line = 371, kCell9Line = 443, kCell40Line = 872;

}  // namespace

std::string_view CellOfLine(const ChartDocument& doc, int line) {
  if (line < 1 || line > kChartLines) return {};
  if (line < kCell2Line) return doc.Cell1[line];
  if (line < kCell3Line) return doc.Cell2[line - kCell2Line + 1];
  if (line < kCell9Line) return doc.Cell3[line - kCell3Line + 1];
  if (line < kCell40Line) return doc.Cell9[line - kCell9Line + 1];
  return doc.Cell40[line - kCell40Line + 1];
}

std::size_t CellWidthOfLine(int line) {
  if (line < 1 || line > kChartLines) return 0;
  if (line < kCell2Line) return 1;
  if (line < kCell3Line) return 2;
  if (line < kCell9Line) return 3;
  if (line < kCell40Line) return 9;
  return 40;
}

// A line out of range is ignored and leaves the document as it was.
void SetCellOfLine(ChartDocument& doc, int line, std::string_view text) {
  if (line < 1 || line > kChartLines) return;
  if (line < kCell2Line)
    doc.Cell1[line] = text;
  else if (line < kCell3Line)
    doc.Cell2[line - kCell2Line + 1] = text;
  else if (line < kCell9Line)
    doc.Cell3[line - kCell3Line + 1] = text;
  else if (line < kCell40Line)
    doc.Cell9[line - kCell9Line + 1] = text;
  else
    doc.Cell40[line - kCell40Line + 1] = text;
}

// Starts from a fresh document, so cells not named below, such as the 360 values, keep nothing of
// the old chart.
void ResetCells(ChartDocument& doc) {
  doc = ChartDocument{};
  doc.Cell1[170] = "A";
  for (int s = 1; s <= 6; ++s) doc.Cell9[420 + s] = "Label #" + std::to_string(s);
  doc.Cell3[35] = "60";
  doc.Cell9[427] = "0";
  doc.Cell9[428] = "0";
  doc.Cell9[429] = "0";
  doc.Cell3[36] = "100";
  doc.Cell1[139] = "N";
  doc.Cell1[140] = "S";
  // Four rounds of 1 to 15 fill cells 1 to 60: cell 17 is 15 * 1 + 2 and gets 2.
  for (int j = 0; j <= 3; ++j)
    for (int i = 1; i <= 15; ++i) doc.Cell2[15 * j + i] = rtl::StrInt(i, 2);
  for (int i = 1; i <= 60; ++i) {
    doc.Cell2[60 + i] = "1";
    doc.Cell2[120 + i] = "15";
    doc.Cell1[i] = "0";
    doc.Cell1[60 + i] = "0";
  }
  for (int i = 1; i <= 14; ++i) {
    doc.Cell2[180 + i] = "15";
    doc.Cell1[120 + i] = "0";
    doc.Cell1[140 + i] = "1";
  }
  doc.Cell2[200] = "0";
  // Five groups of three cells, 155 to 157 up to 167 to 169, ending just before the chart type in
  // cell 170.
  for (int g = 1; g <= 5; ++g) {
    doc.Cell1[155 + 3 * (g - 1)] = g <= 3 ? "Y" : "N";
    doc.Cell2[194 + g] = "15";
    doc.Cell1[156 + 3 * (g - 1)] = "1";
    doc.Cell1[157 + 3 * (g - 1)] = "0";
  }
  for (int k = 135; k <= 138; ++k) doc.Cell1[k] = "3";
  doc.Cell3[31] = "45";
  doc.Cell3[32] = "45";
  doc.Cell3[33] = "60";
  doc.Cell3[34] = "70";
}

void ResetDocument(Quorva& q) {
  ResetCells(q.Document);
  q.Shared.CurrentFileName = "";
  q.Shared.RowOffset = 0;
  q.Print.PrintMode = '1';  // EPSON PORTRAIT
  q.Print.PrintPort = '1';  // LPT1
  ResetInputDataForm(q);
}

}  // namespace quorva
