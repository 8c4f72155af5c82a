/*
 * Checks the window stack cell by cell against an in-memory machine: which characters and
 * attributes a window draws, what the console's active window, cursor and colour become, and that
 * closing puts back the shown bytes. The fixture paints a patterned screen and then calls
 * InitWindows, so its tests start at depth 1 with known contents. Many tests copy the screen, open
 * windows through either layer, and compare after the matching closes. The tests of the free
 * functions and of exploding windows run without the fixture.
 */
#include "quorva/screen/text_windows.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "platform/machine/test_frontend.h"

namespace quorva {
namespace {

using Shown = std::array<uint8_t, pc::TextScreen::kShownBytes>;

// What the console makes of the window on top: its rectangle, cursor and colour.
auto ConsoleState(const pc::Console& c) {
  return std::make_tuple(c.ActiveWindow(), c.wherex(), c.wherey(), c.TextAttr);
}

class TextWindowsTest : public ::testing::Test {
 protected:
  TextWindowsTest() {
    // A screen where every cell differs, so a restore that is off by one
    // cell shows.
    for (int i = 0; i < pc::TextScreen::kBytes; i += 2) {
      // Letters repeat after 26 cells and attributes after 127, so a pair first repeats after 26 *
      // 127 = 3302 cells, more than the 2000 shown. Attributes run from 1 to 127 and leave bit 7
      // clear.
      screen().Memory[i] = static_cast<uint8_t>('A' + (i / 2) % 26);
      screen().Memory[i + 1] = static_cast<uint8_t>((i / 2) % 127 + 1);
    }
    // Colour and cursor are set before InitWindows because it captures them; the nesting test
    // expects 0x07 and 5, 7 back once its windows are closed.
    console().TextAttr = 0x07;
    console().gotoxy(5, 7);
    windows.InitWindows(MakeAttr(14, 0));
  }

  pc::TextScreen& screen() { return t.machine.Screen; }
  pc::Console& console() { return t.machine.console; }
  Shown ShownBytes() {
    Shown s;
    std::copy_n(screen().Memory.begin(), s.size(), s.begin());
    return s;
  }
  std::string RowText(int col, int row, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(screen().Char(col + i, row)));
    return s;
  }
  bool BlankInside(const pc::TextRect& r, uint8_t attr) {
    for (int row = r.y1; row <= r.y2; ++row)
      for (int col = r.x1; col <= r.x2; ++col)
        if (screen().Char(col, row) != ' ' || screen().Attr(col, row) != attr) return false;
    return true;
  }

  // utils refers to t and windows refers to utils, and members are built in declaration order, so
  // this order must stay.
  pc::testing::TestMachine t;
  ConsoleUtils utils{t.machine};
  TextWindows windows{utils};
};

TEST(MakeAttrTest, KeepsTheBlinkBitClear) {
  EXPECT_EQ(MakeAttr(15, 12), 0x4F);
  EXPECT_EQ(MakeAttr(14, 0), 0x0E);
  EXPECT_EQ(MakeAttr(15, 1), 0x1F);
  // 7 + 16 * 15 is 247, or 0xF7; without bit 7 that is 0x77.
  EXPECT_EQ(MakeAttr(7, 15), 0x77);
  EXPECT_EQ(MakeAttr(0, 0), 0x00);
}

TEST(FrameStyleOfKindTest, MapsEveryKind) {
  const int styles[] = {0, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (int kind = 0; kind < 12; ++kind) EXPECT_EQ(FrameStyleOfKind(kind), styles[kind]) << kind;
  EXPECT_EQ(FrameStyleOfKind(12), 0);
  EXPECT_EQ(FrameStyleOfKind(-1), 0);
}

TEST_F(TextWindowsTest, InitWindowsSetsTheBareScreen) {
  EXPECT_EQ(windows.Depth(), 1);
  EXPECT_EQ(windows.OpenCount(), 0);
  EXPECT_EQ(console().TextAttr, 0x0E);
  const WindowRecord& r = windows.Record(0);
  EXPECT_EQ(r.Row, 1);
  EXPECT_EQ(r.Col, 1);
  EXPECT_EQ(r.Height, 25);
  EXPECT_EQ(r.Width, 80);
  EXPECT_EQ(r.TextAttr, 0x0E);
  EXPECT_EQ(r.FrameKind, 0);
  EXPECT_EQ(r.CursorX, 5);
  EXPECT_EQ(r.CursorY, 7);
}

TEST_F(TextWindowsTest, OpenWindowFramesAndClearsItsInside) {
  // The arguments are row, column, height, width, so the frame covers columns 10..39 and rows
  // 5..10, and kind 3 draws style 2.
  windows.OpenWindow(5, 10, 6, 30, 0x1E, 0x1F, 3, "");
  EXPECT_EQ(windows.OpenCount(), 1);
  EXPECT_EQ(windows.Depth(), 2);
  EXPECT_EQ(screen().Char(10, 5), 0xC9);
  EXPECT_EQ(screen().Char(39, 5), 0xBB);
  EXPECT_EQ(screen().Char(10, 10), 0xC8);
  EXPECT_EQ(screen().Char(39, 10), 0xBC);
  EXPECT_EQ(screen().Attr(39, 10), 0x1F);
  EXPECT_EQ(screen().Char(40, 5), 'A' + (4 * 80 + 39) % 26);  // just outside: untouched
  EXPECT_EQ(console().ActiveWindow(), (pc::TextRect{11, 6, 38, 9}));
  EXPECT_TRUE(BlankInside({11, 6, 38, 9}, 0x1E));
  EXPECT_EQ(console().TextAttr, 0x1E);
  EXPECT_EQ(console().wherex(), 1);
  EXPECT_EQ(console().wherey(), 1);
  const WindowRecord& r = windows.Record(1);
  EXPECT_EQ(r.Row, 5);
  EXPECT_EQ(r.Col, 10);
  EXPECT_EQ(r.Height, 6);
  EXPECT_EQ(r.Width, 30);
  EXPECT_EQ(r.FrameAttr, 0x1F);
  EXPECT_EQ(r.FrameKind, 3);
}

TEST_F(TextWindowsTest, FrameKindOneDrawsBarsAndGivesTheSidesToTheInside) {
  windows.OpenWindow(5, 10, 6, 30, 0x1E, 0x1F, 1, "");
  EXPECT_EQ(RowText(10, 5, 30), std::string(30, '\xDB'));
  EXPECT_EQ(RowText(10, 10, 30), std::string(30, '\xDB'));
  // Only the rows shrink: the inside keeps columns 10..39 of the frame and loses rows 5 and 10 to
  // the bars.
  EXPECT_EQ(console().ActiveWindow(), (pc::TextRect{10, 6, 39, 9}));
  EXPECT_TRUE(BlankInside({10, 6, 39, 9}, 0x1E));
}

TEST_F(TextWindowsTest, DrawsEveryFrameStyle) {
  // TL, top, TR, left, right, BL, bottom, BR; 0 where style 10 draws nothing.
  const std::array<std::array<uint8_t, 8>, 11> pieces = {{
      {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
      {0xDA, 0xC4, 0xBF, 0xB3, 0xB3, 0xC0, 0xC4, 0xD9},
      {0xC9, 0xCD, 0xBB, 0xBA, 0xBA, 0xC8, 0xCD, 0xBC},
      {0xD5, 0xCD, 0xB8, 0xB3, 0xB3, 0xD4, 0xCD, 0xBE},
      {0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB},
      {0xDB, 0xDF, 0xDB, 0xDB, 0xDB, 0xDB, 0xDC, 0xDB},
      {0xDE, 0xDF, 0xDD, 0xDE, 0xDD, 0xDE, 0xDC, 0xDD},
      {0xB0, 0xB0, 0xB0, 0xB0, 0xB0, 0xB0, 0xB0, 0xB0},
      {0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xB1},
      {0xB2, 0xB2, 0xB2, 0xB2, 0xB2, 0xB2, 0xB2, 0xB2},
      {0xDB, 0xDB, 0xDB, 0, 0, 0xDB, 0xDB, 0xDB},
  }};
  const int x1 = 20, y1 = 4, x2 = 30, y2 = 9;
  for (int style = 0; style < 11; ++style) {
    // Copied anew for each style, so a style that failed to restore the screen is reported once
    // and does not fail those after it.
    const Shown before = ShownBytes();
    windows.PushWindow(x1, y1, x2, y2, 0x17, 0x71, style, 0, 0, "");
    const auto& p = pieces[static_cast<std::size_t>(style)];
    // One cell per piece, in the order of the table above. Edge cells are picked off the corners,
    // so a corner piece cannot pass for an edge.
    const uint8_t cells[8] = {screen().Char(x1, y1),     screen().Char(x1 + 4, y1),
                              screen().Char(x2, y1),     screen().Char(x1, y1 + 2),
                              screen().Char(x2, y1 + 3), screen().Char(x1, y2),
                              screen().Char(x2 - 1, y2), screen().Char(x2, y2)};
    for (int i = 0; i < 8; ++i) {
      // Style 10's sides are inside the window, cleared to blanks.
      const uint8_t expected =
          p[static_cast<std::size_t>(i)] == 0 ? ' ' : p[static_cast<std::size_t>(i)];
      EXPECT_EQ(cells[i], expected) << "style " << style << " piece " << i;
    }
    EXPECT_EQ(screen().Attr(x1, y1), 0x71);
    // With style 10 the left column belongs to the inside, so it shows the text attribute 0x17
    // instead of the frame's 0x71.
    EXPECT_EQ(screen().Attr(x1, y1 + 2), style == 10 ? 0x17 : 0x71) << style;
    windows.PopWindow();
    EXPECT_EQ(ShownBytes(), before) << style;
  }
}

TEST_F(TextWindowsTest, SixWindowsNestAndTheirClosingRestoresEveryByte) {
  const Shown original = ShownBytes();
  // Each window sits two rows down and five columns right of the last; the sixth starts at row 12,
  // column 28, so its inside is columns 29..56, rows 13..18.
  for (int i = 0; i < 6; ++i)
    windows.OpenWindow(2 + i * 2, 3 + i * 5, 8, 30, static_cast<uint8_t>(0x10 + i),
                       static_cast<uint8_t>(0x20 + i), 2 + i, "W" + std::to_string(i));
  EXPECT_EQ(windows.OpenCount(), 6);
  EXPECT_EQ(windows.Depth(), 7);
  const pc::TextRect top = console().ActiveWindow();
  EXPECT_EQ(top, (pc::TextRect{29, 13, 56, 18}));

  const Shown sixOpen = ShownBytes();
  // OpenWindow refuses this one before it counts it, so neither number moves and six closes are
  // enough below.
  windows.OpenWindow(1, 1, 5, 5, 0x4F, 0x4F, 2, "");
  EXPECT_EQ(windows.OpenCount(), 6);
  EXPECT_EQ(windows.Depth(), 7);
  EXPECT_EQ(RowText(29, 13, 17), "Too many Windows!");  // at the cursor of the top window
  EXPECT_EQ(console().wherey(), 2);                     // and a line end
  EXPECT_EQ(t.frontend.tones, (std::vector<int>{800, 0, 800, 0}));  // two bells
  // The 17 characters of the message fill columns 29..45, and the rest of that row must still be
  // blank.
  for (int col = 46; col <= 56; ++col) EXPECT_EQ(screen().Char(col, 13), ' ');
  EXPECT_NE(ShownBytes(), sixOpen);

  for (int i = 0; i < 6; ++i) windows.CloseWindow();
  EXPECT_EQ(ShownBytes(), original);
  EXPECT_EQ(windows.OpenCount(), 0);
  EXPECT_EQ(windows.Depth(), 1);
  EXPECT_EQ(console().ActiveWindow(), (pc::TextRect{1, 1, 80, 25}));
  EXPECT_EQ(console().wherex(), 5);
  EXPECT_EQ(console().wherey(), 7);
  EXPECT_EQ(console().TextAttr, 0x07);  // the attribute before InitWindows

  t.frontend.tones.clear();
  // With nothing open the message is printed on the bare screen at the restored cursor 5, 7, and
  // the line end moves on to column 1, row 8.
  windows.CloseWindow();
  EXPECT_EQ(windows.OpenCount(), 0);
  EXPECT_EQ(windows.Depth(), 1);
  EXPECT_EQ(RowText(5, 7, 20), "No Window To Remove!");
  EXPECT_EQ(console().wherex(), 1);
  EXPECT_EQ(console().wherey(), 8);
  EXPECT_EQ(t.frontend.tones, (std::vector<int>{800, 0, 800, 0}));
}

TEST_F(TextWindowsTest, ClosingGivesTheWindowBelowItsColoursAndCursor) {
  windows.OpenWindow(3, 3, 10, 40, 0x1E, 0x1F, 2, "");
  // Moved away from the home position so that a restored cursor differs from a merely reset one;
  // it counts from the window's corner at 4, 4.
  console().gotoxy(4, 3);
  windows.OpenWindow(6, 20, 6, 30, 0x4F, 0x4F, 3, "");
  console().Write("scribble");
  utils.PutText("outside", 70, 24, 0x07);  // drawn outside the window: undone too
  windows.CloseWindow();
  EXPECT_EQ(console().ActiveWindow(), (pc::TextRect{4, 4, 41, 11}));
  EXPECT_EQ(console().TextAttr, 0x1E);
  EXPECT_EQ(console().wherex(), 4);
  EXPECT_EQ(console().wherey(), 3);
  EXPECT_NE(RowText(70, 24, 7), "outside");
  EXPECT_TRUE(BlankInside({4, 4, 41, 11}, 0x1E));
}

TEST_F(TextWindowsTest, TitleSitsOnTheTopEdgeBetweenBlanks) {
  windows.OpenWindow(4, 3, 5, 20, 0x70, 0x74, 3, "GET");
  // Column 3 is the corner, 4 an edge piece, 5 the leading blank, 6..8 the title, 9 the closing
  // blank and 10 the edge again.
  EXPECT_EQ(RowText(3, 4, 8), "\xC9\xCD GET \xCD");
  EXPECT_EQ(screen().Attr(5, 4), 0x74);
  EXPECT_EQ(screen().Attr(9, 4), 0x74);
}

TEST_F(TextWindowsTest, ShadowDarkensRightAndBelowAndCloseUndoesIt) {
  const Shown original = ShownBytes();
  windows.WindowShadow = 9;
  windows.OpenWindow(5, 10, 6, 30, 0x1E, 0x1F, 2, "");  // frame 10..39 x 5..10
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col) {
      // The right part starts one row below the frame's top and the part underneath starts two
      // columns in, which makes the shadow look offset. The corner cells in row 11 belong to the
      // right part.
      const bool right = (col == 40 || col == 41) && row >= 6 && row <= 11;
      const bool below = row == 11 && col >= 12 && col <= 39;
      const bool inFrame = col >= 10 && col <= 39 && row >= 5 && row <= 10;
      // Two bytes per cell: the character is at this index and its attribute at the next.
      const std::size_t at = static_cast<std::size_t>(((row - 1) * 80 + col - 1) * 2);
      if (right || below) {
        EXPECT_EQ(screen().Attr(col, row), 0x08) << col << ',' << row;
        EXPECT_EQ(screen().Char(col, row), original[at]) << col << ',' << row;
      } else if (!inFrame) {
        EXPECT_EQ(screen().Attr(col, row), original[at + 1]) << col << ',' << row;
      }
    }
  windows.CloseWindow();
  EXPECT_EQ(ShownBytes(), original);
}

TEST_F(TextWindowsTest, ShadowStaysOnTheScreen) {
  windows.WindowShadow = 9;
  const auto hidden = screen().Memory;
  // The shadow's right part would cover columns 80..81 and rows 21..26, of which only column 80 in
  // rows 21..25 is on the screen.
  windows.OpenWindow(20, 60, 6, 20, 0x1E, 0x1F, 2, "");  // frame 60..79 x 20..25
  EXPECT_EQ(screen().Attr(80, 21), 0x08);
  // Column 81 would be the next row's first cell and row 26 is not shown.
  for (int row = 21; row <= 25; ++row)
    EXPECT_EQ(screen().Attr(1, row + 1), hidden[((row)*80) * 2 + 1]);
  // Memory past the shown rows must stay as it was, which catches a shadow drawn on row 26.
  for (std::size_t i = pc::TextScreen::kShownBytes; i < hidden.size(); ++i)
    ASSERT_EQ(screen().Memory[i], hidden[i]);
}

TEST_F(TextWindowsTest, OnlyShadowValueNineCastsAShadow) {
  const Shown original = ShownBytes();
  windows.WindowShadow = 1;
  windows.OpenWindow(5, 10, 6, 30, 0x1E, 0x1F, 2, "");
  EXPECT_EQ(screen().Attr(40, 6), original[((5 * 80) + 39) * 2 + 1]);
  // The record keeps the raw setting, even though this value draws no shadow.
  EXPECT_EQ(windows.Record(1).Shadow, 1);
}

TEST(ExplodeFramesTest, GrowsFromTheCentreTwoColumnsAndOneRowAtATime) {
  const pc::TextRect target{11, 7, 70, 18};  // 60 x 12
  const auto frames = ExplodeFrames(target);
  // The centre is 40, 12. The left edge has 29 columns to go and the right edge 30, both needing
  // 15 steps of up to two; the rows arrive after 5 and 6 steps and then wait.
  ASSERT_EQ(frames.size(), 15u);
  EXPECT_EQ(frames.front(), (pc::TextRect{38, 11, 42, 13}));
  EXPECT_EQ(frames[1], (pc::TextRect{36, 10, 44, 14}));
  EXPECT_EQ(frames.back(), target);
  for (std::size_t i = 1; i < frames.size(); ++i) {
    EXPECT_LE(frames[i].x1, frames[i - 1].x1);
    EXPECT_GE(frames[i].x2, frames[i - 1].x2);
  }
}

TEST(ExplodeFramesTest, EndsForPointsAndCrossedCorners) {
  EXPECT_EQ(ExplodeFrames({5, 5, 5, 5}).size(), 1u);
  // Every edge is already past its target at the centre 25, 7, so the first pass sets all four and
  // ends the loop.
  EXPECT_EQ(ExplodeFrames({30, 10, 20, 5}), (std::vector<pc::TextRect>{{30, 10, 20, 5}}));
  EXPECT_EQ(ExplodeFrames({1, 1, 80, 25}).back(), (pc::TextRect{1, 1, 80, 25}));
}

TEST(TextWindowsExplodeTest, EndsIdenticalToAPlainWindow) {
  const auto open = [](bool explode, bool shadow) {
    pc::testing::TestMachine t;
    // Both runs start from the same pattern, with the product cut to a byte, so a difference at
    // the end can only come from the drawing.
    for (std::size_t i = 0; i < t.machine.Screen.Memory.size(); ++i)
      t.machine.Screen.Memory[i] = static_cast<uint8_t>(i * 7);
    ConsoleUtils utils(t.machine);
    TextWindows windows(utils);
    windows.InitWindows(0x0E);
    windows.WindowExplode = explode ? 1 : 0;
    windows.WindowShadow = shadow ? 9 : 0;
    windows.OpenWindow(7, 11, 12, 60, 0x1E, 0x1F, 2, "HELP");
    return std::make_pair(t.machine.Screen.Memory, ConsoleState(t.machine.console));
  };
  EXPECT_EQ(open(true, false), open(false, false));
  EXPECT_EQ(open(true, true), open(false, true));
}

TEST_F(TextWindowsTest, PushWindowTakesCornersAndGivesTheInsideToTheConsole) {
  const Shown original = ShownBytes();
  // Corners, not sizes: columns 10..65 and rows 6..15. Attribute 32 is 0x20, background 2 with
  // foreground 0.
  windows.PushWindow(10, 6, 65, 15, 32, 32, 2, 1, 0, "RESET");
  EXPECT_EQ(windows.Depth(), 2);
  EXPECT_EQ(windows.OpenCount(), 0);  // the records are the upper layer's
  EXPECT_EQ(screen().Char(10, 6), 0xC9);
  EXPECT_EQ(screen().Char(65, 15), 0xBC);
  EXPECT_EQ(RowText(12, 6, 7), " RESET ");
  EXPECT_EQ(screen().Attr(66, 7), 0x08);
  EXPECT_EQ(console().ActiveWindow(), (pc::TextRect{11, 7, 64, 14}));
  EXPECT_TRUE(BlankInside({11, 7, 64, 14}, 32));
  windows.PopWindow();
  EXPECT_EQ(ShownBytes(), original);
  EXPECT_EQ(windows.Depth(), 1);
}

TEST_F(TextWindowsTest, BothLayersNestInsideEachOther) {
  const Shown original = ShownBytes();
  windows.OpenWindow(2, 2, 10, 40, 0x1E, 0x1F, 2, "");
  // Uses a saved screen but no record, so the depth reaches 4 below while the count stops at 2.
  windows.PushWindow(10, 7, 45, 13, 79, 207, 2, 1, 1, "YOUR PRINTER IS NOT READY!");
  windows.OpenWindow(12, 12, 5, 20, 0x70, 0x70, 5, "");
  EXPECT_EQ(windows.Depth(), 4);
  EXPECT_EQ(windows.OpenCount(), 2);
  windows.CloseWindow();
  EXPECT_EQ(console().ActiveWindow(), (pc::TextRect{11, 8, 44, 12}));
  EXPECT_EQ(console().TextAttr, 79);
  windows.PopWindow();
  EXPECT_EQ(console().ActiveWindow(), (pc::TextRect{3, 3, 40, 10}));
  windows.CloseWindow();
  EXPECT_EQ(ShownBytes(), original);
}

TEST_F(TextWindowsTest, APushBeyondTheSavedScreensIsRefusedAndSoIsItsPop) {
  for (int i = 0; i < 6; ++i)
    windows.PushWindow(2 + i, 2 + i, 40 + i, 12 + i, 0x1E, 0x1F, 1, 0, 0, "");
  const Shown sixDeep = ShownBytes();
  const auto state = ConsoleState(console());
  windows.PushWindow(1, 1, 10, 5, 0x4F, 0x4F, 2, 0, 0, "");
  EXPECT_EQ(windows.Depth(), 7);
  EXPECT_NE(ShownBytes(), sixDeep);  // the message, inside the top window
  windows.PopWindow();               // pairs with the refused push
  EXPECT_EQ(windows.Depth(), 7);
  // Only the active window is compared, as the message has moved the cursor.
  EXPECT_EQ(std::get<0>(ConsoleState(console())), std::get<0>(state));
  windows.PopWindow();
  EXPECT_EQ(windows.Depth(), 6);
}

TEST_F(TextWindowsTest, PoppingTheBareScreenChangesNothing) {
  const auto before = screen().Memory;
  const auto state = ConsoleState(console());
  windows.PopWindow();
  EXPECT_EQ(windows.Depth(), 1);
  EXPECT_EQ(screen().Memory, before);
  EXPECT_EQ(ConsoleState(console()), state);
}

TEST_F(TextWindowsTest, CornersAreClampedToTheScreen) {
  windows.PushWindow(-5, 0, 100, 20, 0x1E, 0x1F, 1, 0, 0, "");
  EXPECT_EQ(screen().Char(1, 1), 0xDA);
  EXPECT_EQ(screen().Char(80, 1), 0xBF);
  EXPECT_EQ(screen().Char(80, 20), 0xD9);
  EXPECT_EQ(console().ActiveWindow(), (pc::TextRect{2, 2, 79, 19}));
}

TEST_F(TextWindowsTest, CrossedCornersDrawOnlyTheCorners) {
  const Shown original = ShownBytes();
  const auto state = ConsoleState(console());
  // Explode is on as well, which for crossed corners gives a single frame equal to the target. The
  // swapped corners put the top left piece at 30, 10 and the bottom right one at 20, 5.
  windows.PushWindow(30, 10, 20, 5, 0x1E, 0x1F, 1, 0, 1, "");
  EXPECT_EQ(windows.Depth(), 2);
  EXPECT_EQ(screen().Char(30, 10), 0xDA);
  EXPECT_EQ(screen().Char(20, 10), 0xBF);
  EXPECT_EQ(screen().Char(30, 5), 0xC0);
  EXPECT_EQ(screen().Char(20, 5), 0xD9);
  EXPECT_EQ(screen().Char(25, 10), original[((9 * 80) + 24) * 2]);
  // The colour is left out of the comparison: PushWindow sets TextAttr to 0x1E even when there is
  // no inside.
  EXPECT_EQ(std::get<0>(ConsoleState(console())), std::get<0>(state));  // no inside to activate
  windows.PopWindow();
  EXPECT_EQ(ShownBytes(), original);
}

TEST_F(TextWindowsTest, WriteAtTakesRowThenColumnAndResolvesAttributes) {
  struct Case {
    uint8_t textAttr;
    int attr;
    uint8_t written;
  };
  // With -2, 0x74 takes the special case and gains 5, while 0x1E gains 12 and carries into the
  // background as 0x2A.
  const Case cases[] = {
      {0x74, -2, 0x79}, {0x1E, -2, 0x2A}, {0x70, -2, 0x7C}, {0x1E, -1, 0x1E}, {0x1E, 0x4F, 0x4F},
  };
  for (const auto& c : cases) {
    console().TextAttr = c.textAttr;
    windows.WriteAt(3, 10, c.attr, "Hi");
    EXPECT_EQ(RowText(10, 3, 2), "Hi");
    EXPECT_EQ(screen().Attr(10, 3), c.written) << std::hex << +c.textAttr << ' ' << c.attr;
    EXPECT_EQ(screen().Attr(11, 3), c.written);
  }
}

TEST_F(TextWindowsTest, FillBlockAndPaintBlockCoverTheirRectangle) {
  windows.FillBlock(4, 6, 3, 5, 0x2F, '\xB1');
  // The scan goes past the block on each side to catch a fill that is too large; 0xB1 is not in
  // the fixture's pattern, which has only letters.
  for (int row = 3; row <= 8; ++row)
    for (int col = 5; col <= 11; ++col) {
      const bool in = row >= 4 && row <= 6 && col >= 6 && col <= 10;
      EXPECT_EQ(screen().Char(col, row) == 0xB1, in) << col << ',' << row;
      if (in) {
        EXPECT_EQ(screen().Attr(col, row), 0x2F);
      }
    }
  console().TextAttr = 0x5A;
  windows.FillBlock(4, 6, 1, 2, -1, 'x');
  EXPECT_EQ(screen().Attr(6, 4), 0x5A);

  const auto before = screen().Memory;
  windows.FillBlock(4, 6, 0, 5, 0x2F, 'z');
  windows.FillBlock(4, 6, 3, 0, 0x2F, 'z');
  windows.PaintBlock(4, 6, 0, 5, 0x11);
  EXPECT_EQ(screen().Memory, before);

  windows.PaintBlock(5, 7, 1, 3, 0x4E);
  EXPECT_EQ(RowText(7, 5, 3), "\xB1\xB1\xB1");
  for (int col = 7; col <= 9; ++col) EXPECT_EQ(screen().Attr(col, 5), 0x4E);
  EXPECT_EQ(screen().Attr(10, 5), 0x2F);
}

TEST_F(TextWindowsTest, CursorAtIsAbsoluteAndKeepsTheWindow) {
  windows.OpenWindow(5, 10, 10, 40, 0x1E, 0x1F, 2, "");
  const pc::TextRect active = console().ActiveWindow();
  ASSERT_EQ(active, (pc::TextRect{11, 6, 48, 13}));
  struct Case {
    int row, col;
  };
  // Inside the window, on its frame, beside it, above it, in the corners
  // of the screen.
  for (const Case c : {Case{8, 20}, Case{5, 10}, Case{9, 60}, Case{2, 30}, Case{1, 1}, Case{25, 80},
                       Case{21, 3}}) {
    windows.CursorAt(c.row, c.col);
    EXPECT_EQ(console().CursorColumn(), c.col) << c.row << "," << c.col;
    EXPECT_EQ(console().CursorRow(), c.row) << c.row << "," << c.col;
    EXPECT_EQ(console().ActiveWindow(), active);
  }
  // The window's own cursor keeps working after one set outside it.
  console().gotoxy(3, 2);
  // The active window starts at 11, 6, so 3, 2 in it is column 11 + 3 - 1 = 13 and row 6 + 2 - 1 =
  // 7.
  EXPECT_EQ(console().CursorColumn(), 13);
  EXPECT_EQ(console().CursorRow(), 7);
}

TEST_F(TextWindowsTest, CursorVisibleShowsOnlyForOne) {
  windows.CursorVisible(1, 0);
  EXPECT_TRUE(t.machine.Bios.CursorVisible());
  windows.CursorVisible(0, 1);
  EXPECT_FALSE(t.machine.Bios.CursorVisible());
  windows.CursorVisible(1);
  // The cursor is switched on just before, so the hidden state can only come from the 2.
  windows.CursorVisible(2);
  EXPECT_FALSE(t.machine.Bios.CursorVisible());
}

}  // namespace
}  // namespace quorva
