/*
 * Runs the program on scripted keys and compares the screen before, during and after help.
 * ExpectPanel works out from the descriptor's line count where a panel must stand and checks it in
 * a snapshot. The tests add what must be back after closing: text, status line, cursor and the
 * number of open windows.
 */
#include "quorva/menus/help.h"

#include <gtest/gtest.h>

#include <string>

#include "quorva/app/program_test_support.h"

namespace quorva {
namespace {

class HelpRun : public testing::QuorvaRun {
 protected:
  // The panel in snapshot `s`: its frame, title, lines, colours and shadow.
  void ExpectPanel(const testing::Shot& s, int panel, const std::string& name) {
    const HelpDescriptor& d = q.Menus.HelpDescriptors[panel];
    // Panels of different heights share this bottom row: 4 lines give top 21 - 4 - 1 = 16.
    const int bottom = 21;
    const int top = bottom - d.LineCount - 1;
    EXPECT_EQ(s.Char(top, 14), 0xD5);
    EXPECT_EQ(s.Char(bottom, 67), 0xBE);
    EXPECT_EQ(s.Attr(top, 14), 0x70);
    // ShowHelp puts one blank at either end of the title; the screen is expected to show two.
    const std::string title = "  Help for \"" + name + "\"  ";
    EXPECT_EQ(s.Text(top, 16, static_cast<int>(title.size())), title);
    EXPECT_TRUE(s.AttrsAre(top, 16, static_cast<int>(title.size()), 0x70));
    for (int i = d.FirstLine; i <= d.LastLine; ++i) {
      const std::string line = q.Help.HelpLines[i].str();
      const int row = top + i - d.FirstLine + 1;
      EXPECT_EQ(s.Text(row, 16, static_cast<int>(line.size())), line) << "line " << i;
      // Columns 15 to 66 are the inside, the frame being at 14 and 67.
      EXPECT_TRUE(s.AttrsAre(row, 15, 52, 0x20)) << "line " << i;
    }
    EXPECT_EQ(s.Attr(top + 1, 68), 0x08);     // shadow on the right
    EXPECT_EQ(s.Attr(bottom + 1, 67), 0x08);  // and below
    EXPECT_EQ(s.Text(24, 2, 78), q.Engine.StatusLines[7].str());
    EXPECT_FALSE(s.CursorVisible);
  }
};

TEST_F(HelpRun, DataScreenPanelOnRowsSixteenToTwentyOne) {
  Run("<Esc><Esc><shot:before><F1><shot:help><Esc><shot:after><F1><F1><shot:f1>");
  const auto& help = At("help");
  ExpectPanel(help, 1, "Data Screen");
  EXPECT_EQ(help.Text(17, 16, 11), "This is the");
  const auto& before = At("before");
  const auto& after = At("after");
  EXPECT_EQ(after.OpenWindows, 1);
  for (int row = 1; row <= 25; ++row)
    EXPECT_EQ(after.Text(row, 1, 80), before.Text(row, 1, 80)) << row;
  // Colours are compared on the panel's top row, over its 54 columns from 14 to 67.
  EXPECT_TRUE(after.AttrsAre(16, 14, 54, before.Attr(16, 14)));
  // F1 closes the panel as Esc does.
  EXPECT_EQ(At("f1").OpenWindows, 1);
}

struct PanelCase {
  const char* keys;
  int panel;
  const char* name;
  int statusAfter;
};

class HelpPanels : public HelpRun, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(HelpPanels, TitleLinesAndStatusAfter) {
  const PanelCase& c = GetParam();
  Run(std::string("<Esc><Esc>") + c.keys + "<F1><shot:help><Esc><shot:after>");
  ExpectPanel(At("help"), c.panel, c.name);
  // The whole status line: a number area's NumLock mark went with the panel's.
  EXPECT_EQ(At("after").Text(24, 2, 78), q.Engine.StatusLines[c.statusAfter].str());
  // The panel must add exactly one window to those already open.
  EXPECT_EQ(At("after").OpenWindows + 1, At("help").OpenWindows);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfPlace, HelpPanels,
    ::testing::Values(PanelCase{"/", 2, "Main (Top) Menu", 2}, PanelCase{"/c", 3, "ChartType", 3},
                      PanelCase{"/d", 4, "Data", 3}, PanelCase{"/e", 5, "Enhancements", 3},
                      PanelCase{"/v", 6, "View", 3}, PanelCase{"/eo", 8, "Outline", 4},
                      PanelCase{"/ec", 8, "Chart Limits", 4}, PanelCase{"/ea", 4, "Annotation", 4},
                      PanelCase{"/eav", 3, "Values", 4}, PanelCase{"/n9c", 7, "Color", 5},
                      PanelCase{"/tft", 7, "Text", 6}));

TEST_F(HelpRun, TypedTextSurvivesHelpInAnInputArea) {
  Run("<Esc><Esc>/tftHello<F1><shot:help><Esc><shot:after>");
  ExpectPanel(At("help"), 7, "Text");
  const auto& after = At("after");
  // Five characters from column 27 put the cursor on column 32, right behind the text. Unlike a
  // multiple-entry form, an input area keeps what was typed over help.
  EXPECT_EQ(after.Text(21, 27, 5), "Hello");
  EXPECT_TRUE(after.CursorVisible);
  EXPECT_EQ(after.CursorRow, 21);
  EXPECT_EQ(after.CursorCol, 32);
  EXPECT_EQ(after.OpenWindows, 4);
}

}  // namespace
}  // namespace quorva
