#include "quorva/menus/menu_engine.h"

#include <gtest/gtest.h>

#include <string>

#include "quorva/app/program_test_support.h"

namespace quorva {
namespace {

// The data screen, after the "Files" menu that opens at start is closed.
constexpr const char* kDataScreen = "<Esc><Esc>";

class MenuEngineRun : public testing::QuorvaRun {
 protected:
  // Rows 2..23 of two snapshots are the same: no menu window between them.
  static bool SameBody(const testing::Shot& a, const testing::Shot& b) {
    for (int row = 2; row <= 23; ++row)
      for (int col = 1; col <= 80; ++col)
        if (a.Char(row, col) != b.Char(row, col) || a.Attr(row, col) != b.Attr(row, col))
          return false;
    return true;
  }
  std::string StatusLine(int k) { return q.Engine.StatusLines[k].str(); }
};

TEST_F(MenuEngineRun, StartOpensTheFilesMenuByItself) {
  Run("<shot:start>");
  const auto& s = At("start");
  EXPECT_EQ(s.OpenWindows, 2);
  EXPECT_EQ(s.Text(3, 65, 3), "Get");
  EXPECT_EQ(s.Text(24, 2, 78), StatusLine(3));
}

TEST_F(MenuEngineRun, TopBarTitlesAndTheirHilite) {
  Run(std::string(kDataScreen) + "/<shot:bar>");
  const auto& s = At("bar");
  const int columns[] = {6, 18, 25, 34, 42, 57, 64, 72};
  const char* titles[] = {"ChartType",    "Data", "Titles", "Notes",
                          "Enhancements", "View", "Files",  "Quit"};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(s.Text(1, columns[i], static_cast<int>(std::string(titles[i]).size())), titles[i]);
  // The "Files" menu was the last one open: its title is hilited, the first
  // two columns of the hilite brighter; the other hot letters are cyan.
  EXPECT_EQ(s.Attr(1, 63), 0x79);
  EXPECT_EQ(s.Attr(1, 64), 0x79);
  EXPECT_TRUE(s.AttrsAre(1, 65, 5, 0x74));
  EXPECT_EQ(s.Attr(1, 70), 0x4F);
  EXPECT_EQ(s.Attr(1, 6), 0x43);
  EXPECT_EQ(s.Attr(1, 7), 0x4F);
  EXPECT_EQ(s.Attr(1, 72), 0x43);
  EXPECT_EQ(s.Text(24, 2, 78), StatusLine(2));
  EXPECT_TRUE(s.AttrsAre(24, 2, 78, 0x70));
  EXPECT_EQ(s.OpenWindows, 1);
}

TEST_F(MenuEngineRun, SlashOpensTheTopBarAlone) {
  Run(std::string(kDataScreen) + "/ec<F2><shot:data>/<shot:bar>");
  const auto& data = At("data");
  const auto& bar = At("bar");
  EXPECT_EQ(data.OpenWindows, 1);
  EXPECT_EQ(data.Text(24, 2, 78), StatusLine(1));
  EXPECT_EQ(bar.OpenWindows, 1);
  EXPECT_TRUE(SameBody(data, bar));
  EXPECT_EQ(bar.Attr(1, 41), 0x79);  // "Enhancements" still the current title
  EXPECT_EQ(q.Engine.MenuPath, "");
}

TEST_F(MenuEngineRun, QuitWindowIsMovedInToColumnSixtyNine) {
  Run(std::string(kDataScreen) + "/q<shot:quit>");
  const auto& s = At("quit");
  EXPECT_EQ(s.Char(2, 69), 0xD5);
  EXPECT_EQ(s.Char(2, 78), 0xB8);
  EXPECT_EQ(s.Char(5, 69), 0xD4);
  EXPECT_EQ(s.Text(3, 72, 4), "Stay");
  EXPECT_EQ(s.Text(4, 72, 4), "Quit");
  // The bar on "Stay" with its hot letter; "Quit" with a highlighted hot letter.
  EXPECT_TRUE(s.AttrsAre(3, 70, 2, 0x4F));
  EXPECT_EQ(s.Attr(3, 72), 0x4B);
  EXPECT_TRUE(s.AttrsAre(3, 73, 5, 0x4F));
  EXPECT_EQ(s.Attr(4, 72), 0x79);
  EXPECT_TRUE(s.AttrsAre(4, 73, 3, 0x74));
  // Its shadow, two columns to the right and a row below.
  EXPECT_EQ(s.Attr(3, 79), 0x08);
  EXPECT_EQ(s.Attr(6, 71), 0x08);
  EXPECT_EQ(s.Text(24, 2, 78), StatusLine(3));
}

TEST_F(MenuEngineRun, StayIsHilitedOnEveryOpening) {
  const int status = Run(std::string(kDataScreen) +
                         "/q<Down><shot:down><Esc>q<shot:again><Enter><Down><F2><Esc><shot:third>");
  EXPECT_EQ(At("down").Attr(4, 73), 0x4F);
  EXPECT_EQ(At("again").Attr(3, 73), 0x4F);
  EXPECT_EQ(At("again").Attr(4, 73), 0x74);
  // "Stay" chosen: nothing happens and the menu stays open.
  EXPECT_EQ(At("third").Attr(3, 73), 0x4F);
  EXPECT_EQ(status, 3);  // the keys ran out: no quit
}

TEST_F(MenuEngineRun, QuitEndsTheRun) {
  EXPECT_EQ(Run(std::string(kDataScreen) + "/qq"), 0);  // returned after Quit
  EXPECT_EQ(q.Windows.OpenCount(), 0);
}

TEST_F(MenuEngineRun, LeftAndRightWrapBetweenChartTypeAndQuit) {
  Run(std::string(kDataScreen) + "/c<shot:ct><Left><shot:left><Right><shot:right>");
  EXPECT_EQ(At("ct").Char(2, 4), 0xD5);
  const auto& left = At("left");
  EXPECT_EQ(left.Char(2, 69), 0xD5);
  EXPECT_EQ(left.Text(3, 72, 4), "Stay");
  EXPECT_NE(left.Char(2, 4), 0xD5);  // "ChartType" closed
  EXPECT_EQ(left.Attr(1, 71), 0x79);
  EXPECT_EQ(left.Attr(1, 5), 0x4F);
  EXPECT_EQ(left.OpenWindows, 2);
  const auto& right = At("right");
  EXPECT_EQ(right.Char(2, 4), 0xD5);
  EXPECT_EQ(right.Text(3, 7, 15), "A. Vertical Bar");
  EXPECT_EQ(right.Attr(1, 5), 0x79);
  EXPECT_EQ(right.OpenWindows, 2);
}

TEST_F(MenuEngineRun, EThenCOpensChartLimits) {
  Run(std::string(kDataScreen) + "/ec<shot:limits>");
  const auto& s = At("limits");
  EXPECT_EQ(s.OpenWindows, 3);
  EXPECT_EQ(s.Char(10, 21), 0xDA);  // its top edge on the row of "Chart Limits"
  EXPECT_EQ(s.Text(11, 24, 3), "Low");
  EXPECT_EQ(s.Text(15, 24, 14), "Platform Depth");
  EXPECT_EQ(s.Text(16, 24, 15), " (Platform used");
  EXPECT_EQ(s.Text(17, 24, 13), "  on 3D only)");
  // Bar on "Low", its hot letter by an arrow's colour; input items marked.
  EXPECT_TRUE(s.AttrsAre(11, 22, 2, 0x02));
  EXPECT_EQ(s.Attr(11, 24), 0x06);
  EXPECT_EQ(s.Attr(12, 24), 0x2C);
  EXPECT_EQ(s.Char(11, 40), 0x8C);
  EXPECT_EQ(s.Char(14, 40), ' ');  // "Room" opens a menu
  // "Enhancements" opens to the left: its open item is marked on both sides.
  EXPECT_EQ(s.Char(10, 42), 0xAE);
  EXPECT_EQ(s.Char(10, 59), 0xAE);
  EXPECT_EQ(s.Attr(10, 42), 0x4F);
  EXPECT_EQ(s.Text(24, 2, 78), StatusLine(4));
  EXPECT_EQ(q.Engine.MenuPath, "EC");
}

TEST_F(MenuEngineRun, NoteLinesAreNeverHilited) {
  Run(std::string(kDataScreen) +
      "/ec<Up><shot:up><Down><shot:down><End><shot:end><Home><shot:home>");
  EXPECT_EQ(At("up").Attr(15, 23), 0x02);    // "Platform Depth"
  EXPECT_EQ(At("down").Attr(11, 23), 0x02);  // back to "Low"
  EXPECT_EQ(At("end").Attr(15, 23), 0x02);
  EXPECT_EQ(At("home").Attr(11, 23), 0x02);
  for (const char* name : {"up", "down", "end", "home"}) {
    for (int row : {16, 17}) {
      EXPECT_TRUE(At(name).AttrsAre(row, 22, 2, 0x20)) << name;
      EXPECT_TRUE(At(name).AttrsAre(row, 25, 16, 0x20)) << name;
    }
  }
}

TEST_F(MenuEngineRun, TypedLetterHilitesWithItsOwnHotColour) {
  Run(std::string(kDataScreen) + "/ecr<shot:room><Esc>s<shot:step>");
  const auto& room = At("room");
  EXPECT_EQ(room.Attr(14, 24), 0x0C);
  EXPECT_EQ(room.OpenWindows, 4);
  EXPECT_EQ(room.Char(14, 22), 0xAF);  // "Room" is open to the right
  EXPECT_EQ(room.Char(14, 39), 0xAF);
  EXPECT_EQ(room.Text(15, 43, 3), "Top");  // the cyan "Room" menu, "Top" hilited
  EXPECT_EQ(room.Attr(15, 42), 0x03);
  EXPECT_EQ(room.Attr(15, 43), 0x06);
  EXPECT_EQ(room.Attr(16, 43), 0x3C);
  const auto& step = At("step");
  EXPECT_EQ(step.OpenWindows, 4);
  EXPECT_EQ(step.Text(14, 42, 10), "Currently:");
  EXPECT_EQ(step.Text(15, 42, 7), "Number:");
  EXPECT_EQ(step.Text(14, 54, 17), "        0.0000000");
}

TEST_F(MenuEngineRun, F2AndEscReopenTheSameSubMenuAndItem) {
  Run(std::string(kDataScreen) + "/ec<Down><Down><F2><shot:data><Esc><shot:again>");
  EXPECT_EQ(At("data").OpenWindows, 1);
  const auto& s = At("again");
  EXPECT_EQ(s.OpenWindows, 3);
  EXPECT_EQ(s.Text(13, 24, 9), "Step Size");
  EXPECT_EQ(s.Attr(13, 23), 0x02);
  EXPECT_EQ(s.Attr(11, 23), 0x20);
  EXPECT_EQ(q.Engine.CurrentSubMenu, kChartLimitsMenu);
}

TEST_F(MenuEngineRun, EscClosesOneLevelAndShortensThePath) {
  Run(std::string(kDataScreen) +
      "/ec<Esc><shot:enh><Esc><shot:bar><Esc><shot:data><Esc><shot:replay>");
  EXPECT_EQ(At("enh").OpenWindows, 2);
  EXPECT_EQ(At("enh").Text(24, 2, 78), StatusLine(3));
  EXPECT_EQ(At("enh").Char(10, 42), ' ');  // the open mark is gone
  EXPECT_EQ(At("bar").OpenWindows, 1);
  EXPECT_EQ(At("bar").Text(24, 2, 78), StatusLine(2));
  EXPECT_EQ(At("data").Text(24, 2, 78), StatusLine(1));
  // The path was emptied on the top bar: Esc now opens the top bar only.
  EXPECT_EQ(At("replay").OpenWindows, 1);
  EXPECT_EQ(At("replay").Text(24, 2, 78), StatusLine(2));
}

TEST_F(MenuEngineRun, ChoosingTheChosenTypeDoesNothing) {
  Run(std::string(kDataScreen) + "/c<Enter><shot:same>");
  const auto& s = At("same");
  EXPECT_EQ(s.OpenWindows, 2);
  EXPECT_EQ(s.Char(3, 6), 0x10);
  EXPECT_EQ(q.Document.Cell1[170], "A");
}

TEST_F(MenuEngineRun, PieRebuildsTheMenusBeforeTheNextOpens) {
  ChartDocument before;
  frontend.actions["start"] = [&] { before = q.Document; };
  Run(std::string(kDataScreen) +
      "<shot:start>/ci<shot:view><Esc>e<shot:pie>a<shot:annotation><Esc><Esc><Esc>" +
      "/c<PgUp><Enter><shot:back>");
  // Choosing a type closes the menus; the next pass opens "View".
  const auto& view = At("view");
  EXPECT_EQ(view.OpenWindows, 2);
  EXPECT_EQ(view.Text(3, 58, 5), "Graph");
  const auto& pie = At("pie");
  EXPECT_EQ(pie.Text(10, 43, 4), "Size");
  EXPECT_EQ(pie.Text(11, 43, 12), "Relationship");
  EXPECT_EQ(pie.Text(12, 43, 9), "Center(s)");
  EXPECT_EQ(pie.Char(13, 40), 0xD4);  // ten items: the bottom edge on row 13
  const auto& ann = At("annotation");
  EXPECT_EQ(ann.Text(10, 28, 6), "Values");
  EXPECT_EQ(ann.Text(11, 28, 5), "Names");
  EXPECT_EQ(ann.Text(12, 28, 11), "Percentages");
  EXPECT_EQ(ann.Text(13, 28, 6), "Labels");
  // Back to "A": every cell as it was.
  EXPECT_EQ(At("back").Text(3, 58, 5), "Graph");
  EXPECT_TRUE(q.Document == before);
}

TEST_F(MenuEngineRun, HelpInMenusKeepsTheMenuOpen) {
  Run(std::string(kDataScreen) + "/e<F1><Esc><shot:after>");
  const auto& s = At("after");
  EXPECT_EQ(s.OpenWindows, 2);
  EXPECT_EQ(s.Text(24, 2, 78), StatusLine(3));
}

TEST_F(MenuEngineRun, SlashInASubMenuGoesBackToTheTopBar) {
  Run(std::string(kDataScreen) + "/ec/<shot:bar>");
  const auto& s = At("bar");
  EXPECT_EQ(s.OpenWindows, 1);
  EXPECT_EQ(s.Text(24, 2, 78), StatusLine(2));
  EXPECT_EQ(q.Engine.MenuPath, "");
}

TEST_F(MenuEngineRun, AnnotationChoiceMovesTheMark) {
  Run(std::string(kDataScreen) + "/eal<shot:labels>b<shot:both>");
  const auto& labels = At("labels");
  EXPECT_EQ(labels.Char(14, 14), 0x10);  // "External", the default "3"
  const auto& both = At("both");
  EXPECT_EQ(both.Char(14, 14), ' ');
  EXPECT_EQ(both.Char(15, 14), 0x10);
  EXPECT_EQ(both.Attr(15, 14), 0x03);
  EXPECT_EQ(q.Document.Cell1[136], "4");
}

TEST_F(MenuEngineRun, AReplayedLetterThatMatchesNothingEndsTheReplay) {
  frontend.actions["data"] = [&] { q.Engine.MenuPath = "eq"; };
  Run(std::string(kDataScreen) + "<shot:data><Esc><shot:menu>");
  const auto& s = At("menu");
  EXPECT_EQ(s.OpenWindows, 2);  // "Enhancements", waiting for a key
  EXPECT_FALSE(q.Engine.ReplayActive);
  EXPECT_EQ(q.Engine.MenuPath, "E");
}

}  // namespace
}  // namespace quorva
