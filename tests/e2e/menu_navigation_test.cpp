// The menus in whole-program runs: the top bar, main menus and sub-menus,
// their hilites and colours, the path that reopens them, and the rebuilt
// tree of the pie.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::Snapshot;

class MenuNavigation : public ::testing::Test {
 protected:
  // Copied for each test, but loaded just where the arguments name SALES: such a run starts in the
  // "View" menu, one without a chart in "Files".
  void SetUp() override { session.CopyExample("SALES.QVX"); }
  e2e::Session session;
};

TEST_F(MenuNavigation, TopBarAndQuitWindowThenQuit) {
  // The first q opens the "Quit" window and the second picks its "Quit" item. The run ends there
  // with 0; a script that ran out would give 3.
  const auto run = session.Run({}, "<shot:start><Esc><Esc>/<shot:bar>q<shot:quit>q");
  EXPECT_EQ(run.status, 0) << run.err;
  const Snapshot start = session.Shot("start");
  EXPECT_EQ(start.Text(2, 62, 1), "\xD5");  // the "Files" menu opens by itself
  EXPECT_EQ(start.Text(3, 65, 3), "Get");
  const Snapshot bar = session.Shot("bar");
  EXPECT_EQ(bar.Text(1, 3, 73),
            "   ChartType   Data   Titles   Notes   Enhancements   View   Files   Quit");
  // The first letter of each title: the bar's text starts at column 3 with three blanks, so the C
  // is at 6. "Files", open before, is the hilited one.
  const int columns[] = {6, 18, 25, 34, 42, 57, 64, 72};
  for (int col : columns) EXPECT_EQ(bar.Attr(1, col), col == 64 ? 0x79 : 0x43) << col;
  EXPECT_TRUE(bar.AttrsAre(1, 65, 5, 0x74));
  EXPECT_EQ(bar.Text(24, 2, 30), " F1-help\xB3 F2-pop \xB3 ESC-return\xB3");
  const Snapshot quit = session.Shot("quit");
  EXPECT_EQ(quit.Text(2, 69, 10), "\xD5" + std::string(8, '\xCD') + "\xB8");
  EXPECT_EQ(quit.Text(3, 69, 10), "\xB3  Stay  \xB3");
  EXPECT_EQ(quit.Text(4, 69, 10), "\xB3  Quit  \xB3");
  // The hilited "Stay" row is 0x4F with its S, at column 72, in 0x4B; the Q of the item not
  // hilited is 0x79.
  EXPECT_TRUE(quit.AttrsAre(3, 70, 2, 0x4F));
  EXPECT_EQ(quit.Attr(3, 72), 0x4B);
  EXPECT_EQ(quit.Attr(4, 72), 0x79);
}

TEST_F(MenuNavigation, ChartLimitsAndItsNoteLines) {
  const auto run =
      session.Run({"SALES"}, "<shot:view><Esc>ec<shot:limits><Up><shot:up><Down><shot:down>");
  EXPECT_EQ(run.status, 3) << run.err;
  const Snapshot view = session.Shot("view");
  EXPECT_EQ(view.Text(3, 58, 5), "Graph");
  EXPECT_TRUE(view.AttrsAre(3, 56, 2, 0x4F));
  const Snapshot limits = session.Shot("limits");
  EXPECT_EQ(limits.Text(10, 21, 1), "\xDA");
  EXPECT_EQ(limits.Text(11, 22, 19), "  Low" + std::string(13, ' ') + "\x8C");
  EXPECT_EQ(limits.Text(16, 22, 19), "   (Platform used  ");
  EXPECT_TRUE(limits.AttrsAre(11, 22, 2, 0x02));
  EXPECT_EQ(limits.Attr(11, 24), 0x06);
  EXPECT_EQ(limits.Text(10, 42, 1), "\xAE");
  // Up from the first item, row 11, wraps to the last, row 15, passing over the note lines on rows
  // 16 and 17, which keep 0x20; Down wraps back to 11.
  EXPECT_EQ(session.Shot("up").Attr(15, 23), 0x02);
  EXPECT_EQ(session.Shot("up").Attr(16, 23), 0x20);
  EXPECT_EQ(session.Shot("up").Attr(17, 23), 0x20);
  EXPECT_EQ(session.Shot("down").Attr(11, 23), 0x02);
}

TEST_F(MenuNavigation, LeftAndRightWrapAround) {
  // Esc closes the "View" menu and c opens "ChartType", the first title; Left from it opens
  // "Quit", the last, and Right returns.
  const auto run = session.Run({"SALES"}, "<Esc>c<Left><shot:left><Right><shot:right>");
  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_EQ(session.Shot("left").Text(3, 72, 4), "Stay");
  EXPECT_EQ(session.Shot("left").Attr(1, 71), 0x79);
  EXPECT_EQ(session.Shot("right").Text(3, 7, 15), "A. Vertical Bar");
  EXPECT_EQ(session.Shot("right").Text(3, 6, 1), "\x10");
}

TEST_F(MenuNavigation, F2ThenEscReopensTheSameItem) {
  const auto run =
      session.Run({"SALES"}, "<Esc>ec<Down><Down><F2><shot:data><Esc><shot:again>/<shot:bar>");
  EXPECT_EQ(run.status, 3) << run.err;
  const Snapshot data = session.Shot("data");
  EXPECT_EQ(data.Text(24, 2, 8), " F1-help");
  EXPECT_EQ(data.Text(24, 10, 9), "\xB3 F2-pull");
  const Snapshot again = session.Shot("again");
  // Two Down from "Low" on row 11 had hilited row 13; Esc on the data screen opens the same menus
  // again with the same row hilited.
  EXPECT_EQ(again.Text(13, 24, 9), "Step Size");
  EXPECT_EQ(again.Attr(13, 23), 0x02);
  // "/" in the sub-menu: back to the top bar alone, the grid as it was.
  const Snapshot bar = session.Shot("bar");
  // Rows 1 and 24 are left out, since the top bar and the status row differ between the two
  // screens. Characters are compared here, not colours.
  for (int row = 2; row <= 23; ++row) EXPECT_EQ(bar.Row(row), data.Row(row)) << row;
}

TEST_F(MenuNavigation, PieRebuildsEnhancementsAndAnnotation) {
  // The choice of the pie changes which items the later menus offer, so both are opened after it
  // in the same run.
  const auto run = session.Run({"SALES"}, "<Esc>/ci<shot:view><Esc>e<shot:pie>a<shot:ann>");
  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_EQ(session.Shot("view").Text(22, 4, 17), "Chart Type :  Pie");
  const Snapshot pie = session.Shot("pie");
  EXPECT_EQ(pie.Text(10, 43, 4), "Size");
  EXPECT_EQ(pie.Text(11, 43, 12), "Relationship");
  EXPECT_EQ(pie.Text(12, 43, 9), "Center(s)");
  const Snapshot ann = session.Shot("ann");
  EXPECT_EQ(ann.Text(12, 28, 11), "Percentages");
  EXPECT_EQ(ann.Text(13, 28, 6), "Labels");
}

}  // namespace
