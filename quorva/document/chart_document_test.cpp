/*
 * Checks the defaults ResetCells leaves and the way file lines map to cells, reading the arrays
 * directly so that a wrong offset shows.
 */
#include "quorva/document/chart_document.h"

#include <gtest/gtest.h>

#include <string>

namespace quorva {
namespace {

TEST(ChartDocument, ResetGivesTheDefaults) {
  ChartDocument d;
  // A cell without a default is filled first, so the case for Cell9[1] below proves that the reset
  // empties it.
  d.Cell9[1] = "123";
  ResetCells(d);
  const struct {
    std::string_view cell, expected;
  } cases[] = {
      {d.Cell2[1], " 1"},         {d.Cell2[15], "15"}, {d.Cell2[16], " 1"},
      {d.Cell2[60], "15"},        {d.Cell2[61], "1"},  {d.Cell2[121], "15"},
      {d.Cell2[200], "0"},        {d.Cell1[155], "Y"}, {d.Cell1[158], "Y"},
      {d.Cell1[161], "Y"},        {d.Cell1[164], "N"}, {d.Cell1[167], "N"},
      {d.Cell1[135], "3"},        {d.Cell1[138], "3"}, {d.Cell1[139], "N"},
      {d.Cell1[140], "S"},        {d.Cell1[134], "0"}, {d.Cell1[141], "1"},
      {d.Cell1[154], "1"},        {d.Cell1[170], "A"}, {d.Cell3[31], "45"},
      {d.Cell3[34], "70"},        {d.Cell3[35], "60"}, {d.Cell3[36], "100"},
      {d.Cell3[1], ""},           {d.Cell9[1], ""},    {d.Cell9[421], "Label #1"},
      {d.Cell9[426], "Label #6"}, {d.Cell9[427], "0"}, {d.Cell9[429], "0"},
      {d.Cell40[1], ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.cell, c.expected);
}

TEST(ChartDocument, FileLinesNameTheCellsInArrayOrder) {
  ChartDocument d;
  // The first and last line of each array, then the two lines just outside 1 to 885, which have
  // width 0.
  const struct {
    int line;
    std::size_t width;
  } widths[] = {{1, 1},   {170, 1}, {171, 2},  {370, 2},  {371, 3}, {442, 3},
                {443, 9}, {871, 9}, {872, 40}, {885, 40}, {0, 0},   {886, 0}};
  for (const auto& w : widths) EXPECT_EQ(CellWidthOfLine(w.line), w.width) << w.line;
  for (int line = 1; line <= kChartLines; ++line)
    SetCellOfLine(d, line, std::to_string(line) + "........");
  EXPECT_EQ(d.Cell1[170], "1");
  EXPECT_EQ(d.Cell2[1], "17");
  EXPECT_EQ(d.Cell3[72], "442");
  EXPECT_EQ(d.Cell9[1], "443......");
  EXPECT_EQ(d.Cell9[429], "871......");
  EXPECT_EQ(d.Cell40[1], "872........");
  EXPECT_EQ(d.Cell40[14], "885........");
  EXPECT_EQ(CellOfLine(d, 443), "443......");
  EXPECT_EQ(CellOfLine(d, 886), "");
}

}  // namespace
}  // namespace quorva
