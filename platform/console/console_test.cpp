#include "platform/console/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pc {
namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  // The characters of row `row` from column x1 to x2.
  std::string Row(int row, int x1 = 1, int x2 = 80) const {
    std::string s;
    for (int col = x1; col <= x2; ++col) s.push_back(static_cast<char>(screen.Char(col, row)));
    return s;
  }
  void Fill(char ch, uint8_t attr) {
    for (int row = 1; row <= TextScreen::kShownRows; ++row)
      for (int col = 1; col <= TextScreen::kColumns; ++col) screen.Put(col, row, ch, attr);
  }

  TextScreen screen;
  Console console{screen};
};

TEST_F(ConsoleTest, WritesWithTextAttrAndMovesTheCursor) {
  console.TextAttr = 0x1E;
  console.gotoxy(10, 3);
  console.Write("Hi");
  EXPECT_EQ(Row(3, 10, 11), "Hi");
  EXPECT_EQ(screen.Attr(10, 3), 0x1E);
  EXPECT_EQ(screen.Attr(11, 3), 0x1E);
  EXPECT_EQ(console.wherex(), 12);
  EXPECT_EQ(console.wherey(), 3);
}

TEST_F(ConsoleTest, ControlCharacters) {
  int bells = 0;
  console.Bell = [&] { ++bells; };
  console.Write("abc\bX");  // BS moves back without erasing
  EXPECT_EQ(Row(1, 1, 3), "abX");
  console.Write("\n");  // LF keeps the column
  EXPECT_EQ(console.wherex(), 4);
  EXPECT_EQ(console.wherey(), 2);
  console.Write("\r\a");  // CR to column 1, BEL only rings
  EXPECT_EQ(console.wherex(), 1);
  EXPECT_EQ(bells, 1);
  EXPECT_EQ(screen.Char(1, 2), 0);
  console.Write("\b");  // BS stops at the left edge
  EXPECT_EQ(console.wherex(), 1);
  console.WriteLn("z");
  EXPECT_EQ(console.wherex(), 1);
  EXPECT_EQ(console.wherey(), 3);
  // Other control bytes are glyphs.
  console.Write(std::string("\x01\x00\x1b", 3));
  EXPECT_EQ(screen.Char(1, 3), 1);
  EXPECT_EQ(screen.Char(2, 3), 0);
  EXPECT_EQ(screen.Char(3, 3), 27);
  EXPECT_EQ(console.wherex(), 4);
}

TEST_F(ConsoleTest, WrapsAndScrollsInsideTheWindowOnly) {
  Fill('.', 0x07);
  console.window(11, 6, 15, 8);  // 5 x 3
  console.TextAttr = 0x4F;
  console.Write("abcdefghijklmno");  // exactly fills the window, last char scrolls
  EXPECT_EQ(Row(6, 11, 15), "fghij");
  EXPECT_EQ(Row(7, 11, 15), "klmno");
  EXPECT_EQ(Row(8, 11, 15), "     ");
  EXPECT_EQ(screen.Attr(11, 8), 0x4F);
  EXPECT_EQ(console.wherex(), 1);
  EXPECT_EQ(console.wherey(), 3);
  // Nothing outside the window moved.
  EXPECT_EQ(Row(5, 10, 16), ".......");
  EXPECT_EQ(Row(9, 10, 16), ".......");
  EXPECT_EQ(screen.Char(10, 6), '.');
  EXPECT_EQ(screen.Char(16, 7), '.');
  console.Write("pq\r\n");  // LF at the bottom scrolls too
  EXPECT_EQ(Row(6, 11, 15), "klmno");
  EXPECT_EQ(Row(7, 11, 15), "pq   ");
  EXPECT_EQ(Row(8, 11, 15), "     ");
  EXPECT_EQ(console.CursorColumn(), 11);
  EXPECT_EQ(console.CursorRow(), 8);
}

TEST_F(ConsoleTest, WindowIsCheckedAndHomesTheCursor) {
  struct Case {
    int x1, y1, x2, y2;
    bool taken;
  };
  for (const Case& c : std::initializer_list<Case>{{1, 1, 80, 25, true},
                                                   {5, 5, 5, 5, true},
                                                   {0, 1, 10, 10, false},
                                                   {1, 0, 10, 10, false},
                                                   {10, 1, 9, 10, false},
                                                   {1, 10, 10, 9, false},
                                                   {1, 1, 81, 25, false},
                                                   {1, 1, 80, 26, false}}) {
    console.window(20, 10, 30, 12);
    console.gotoxy(3, 2);
    console.window(c.x1, c.y1, c.x2, c.y2);
    const TextRect expected = c.taken ? TextRect{c.x1, c.y1, c.x2, c.y2} : TextRect{20, 10, 30, 12};
    EXPECT_EQ(console.ActiveWindow(), expected)
        << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2;
    EXPECT_EQ(console.wherex(), c.taken ? 1 : 3);
    EXPECT_EQ(console.wherey(), c.taken ? 1 : 2);
  }
}

TEST_F(ConsoleTest, GotoxyIsRelativeAndIgnoredOutsideTheWindow) {
  console.window(10, 5, 19, 9);
  console.gotoxy(10, 5);
  EXPECT_EQ(console.CursorColumn(), 19);
  EXPECT_EQ(console.CursorRow(), 9);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {11, 1}, {1, 6}}) {
    console.gotoxy(x, y);
    EXPECT_EQ(console.wherex(), 10);
    EXPECT_EQ(console.wherey(), 5);
  }
}

TEST_F(ConsoleTest, AnAbsoluteCursorMayLieOutsideTheWindow) {
  Fill('.', 0x07);
  console.window(10, 5, 19, 9);
  console.SetCursorAbsolute(3, 20);
  EXPECT_EQ(console.ActiveWindow(), (TextRect{10, 5, 19, 9}));
  EXPECT_EQ(console.CursorColumn(), 3);
  EXPECT_EQ(console.CursorRow(), 20);
  EXPECT_EQ(console.wherex(), -6);  // relative to the window, as ever
  EXPECT_EQ(console.wherey(), 16);
  // Off the screen: ignored.
  for (auto [col, row] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {81, 1}, {1, 26}}) {
    console.SetCursorAbsolute(col, row);
    EXPECT_EQ(console.CursorColumn(), 3);
    EXPECT_EQ(console.CursorRow(), 20);
  }
  // Lines are inserted and deleted only on the window's rows.
  const auto before = screen.Memory;
  console.insline();
  console.delline();
  EXPECT_EQ(screen.Memory, before);

  // Text goes where the cursor is; wrapping and scrolling keep to the
  // window's edges.
  console.SetCursorAbsolute(20, 3);
  console.Write("ab");  // beyond the right edge: on at the window's left
  EXPECT_EQ(Row(3, 19, 21), ".a.");
  EXPECT_EQ(screen.Char(10, 4), 'b');
  EXPECT_EQ(console.CursorColumn(), 11);
  EXPECT_EQ(console.CursorRow(), 4);
  console.SetCursorAbsolute(12, 22);
  console.Write("\b\r");  // BS and CR act within the window's columns
  EXPECT_EQ(console.CursorColumn(), 10);
  console.Write("\b");
  EXPECT_EQ(console.CursorColumn(), 10);
  console.SetCursorAbsolute(70, 22);
  console.Write("e");  // below the bottom: written, then the window scrolls
  EXPECT_EQ(screen.Char(70, 22), 'e');
  EXPECT_EQ(console.CursorColumn(), 10);
  EXPECT_EQ(console.CursorRow(), 9);
  EXPECT_EQ(Row(9, 10, 19), "          ");
  // gotoxy brings it back inside.
  console.gotoxy(2, 3);
  EXPECT_EQ(console.CursorColumn(), 11);
  EXPECT_EQ(console.CursorRow(), 7);
}

TEST_F(ConsoleTest, ClearingInsertingAndDeletingLines) {
  Fill('.', 0x07);
  console.window(3, 3, 6, 6);
  console.TextAttr = 0x20;
  for (int row = 3; row <= 6; ++row)
    for (int col = 3; col <= 6; ++col) screen.Put(col, row, static_cast<char>('a' + row - 3), 0x07);
  console.gotoxy(3, 2);
  console.clreol();
  EXPECT_EQ(Row(4, 2, 7), ".bb  .");
  EXPECT_EQ(console.wherex(), 3);

  console.gotoxy(2, 2);
  console.delline();  // row 2 of the window goes, the rest moves up
  EXPECT_EQ(Row(3, 3, 6), "aaaa");
  EXPECT_EQ(Row(4, 3, 6), "cccc");
  EXPECT_EQ(Row(5, 3, 6), "dddd");
  EXPECT_EQ(Row(6, 3, 6), "    ");
  EXPECT_EQ(screen.Attr(3, 6), 0x20);

  console.gotoxy(1, 1);
  console.insline();  // a blank row 1, the bottom row is lost
  EXPECT_EQ(Row(3, 3, 6), "    ");
  EXPECT_EQ(Row(4, 3, 6), "aaaa");
  EXPECT_EQ(Row(6, 3, 6), "dddd");
  EXPECT_EQ(Row(7, 2, 7), "......");
  EXPECT_EQ(Row(2, 2, 7), "......");
  EXPECT_EQ(console.wherey(), 1);

  console.clrscr();
  for (int row = 3; row <= 6; ++row) EXPECT_EQ(Row(row, 2, 7), ".    .");
  EXPECT_EQ(screen.Attr(6, 6), 0x20);
  EXPECT_EQ(console.wherex(), 1);
  EXPECT_EQ(console.wherey(), 1);
}

class RecordingOverlay : public ConsoleOverlay {
 public:
  bool active = true;
  std::vector<std::tuple<int, int, uint8_t, uint8_t>> cells;
  bool OverlayActive() const override { return active; }
  void OverlayPutChar(int col, int row, uint8_t ch, uint8_t attr) override {
    cells.emplace_back(col, row, ch, attr);
  }
};

TEST_F(ConsoleTest, DirectVideoOffSendsTextToTheActiveOverlay) {
  RecordingOverlay overlay;
  console.SetOverlay(&overlay);
  console.TextAttr = 0x0C;
  console.Write("A");  // DirectVideo on: video memory
  EXPECT_EQ(screen.Char(1, 1), 'A');
  EXPECT_TRUE(overlay.cells.empty());

  console.DirectVideo = false;
  console.Write("B");
  ASSERT_EQ(overlay.cells.size(), 1u);
  EXPECT_EQ(overlay.cells[0], std::make_tuple(2, 1, uint8_t{'B'}, uint8_t{0x0C}));
  EXPECT_EQ(screen.Char(2, 1), 0);

  // At the bottom of the graphics screen the cursor stays on the last row.
  console.gotoxy(80, 25);
  console.Write("CD");
  EXPECT_EQ(console.wherey(), 25);
  EXPECT_EQ(overlay.cells.back(), std::make_tuple(1, 25, uint8_t{'D'}, uint8_t{0x0C}));

  // Runs of text on one row are reported as they are drawn.
  std::vector<std::tuple<int, int, std::string>> runs;
  console.OverlayText = [&](int col, int row, std::string_view text) {
    runs.emplace_back(col, row, std::string(text));
  };
  console.window(1, 1, 80, 25);
  console.gotoxy(77, 3);
  console.Write("xyz\r\nuv\bw");
  console.WriteChar('!');
  EXPECT_EQ(runs, (std::vector<std::tuple<int, int, std::string>>{
                      {77, 3, "xyz"}, {1, 4, "uv"}, {2, 4, "w"}, {3, 4, "!"}}));

  overlay.active = false;  // back in text mode, the BIOS writes video memory
  console.gotoxy(1, 1);
  console.Write("E");
  EXPECT_EQ(screen.Char(1, 1), 'E');
}

TEST(TextScreenTest, FiftyRowsAddressableAndOutsideIgnored) {
  TextScreen screen;
  screen.Put(80, 50, 'x', 0x17);
  EXPECT_EQ(screen.Char(80, 50), 'x');
  EXPECT_EQ(screen.Memory[TextScreen::kBytes - 2], 'x');
  EXPECT_EQ(screen.Memory[TextScreen::kBytes - 1], 0x17);
  screen.Put(3, 2, 'y', 0x70);
  EXPECT_EQ(screen.Memory[(80 + 2) * 2], 'y');
  for (auto [col, row] : std::vector<std::pair<int, int>>{{0, 1}, {81, 1}, {1, 0}, {1, 51}}) {
    screen.Put(col, row, 'z', 1);
    screen.SetAttr(col, row, 1);
    EXPECT_EQ(screen.Char(col, row), 0);
    EXPECT_EQ(screen.Attr(col, row), 0);
  }
  screen.SetAttr(3, 2, 0x1F);
  EXPECT_EQ(screen.Char(3, 2), 'y');
  EXPECT_EQ(screen.Attr(3, 2), 0x1F);
}

}  // namespace
}  // namespace pc
