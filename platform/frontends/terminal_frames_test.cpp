#include "platform/frontends/terminal_frames.h"

#include <gtest/gtest.h>

#include "platform/console/bios_data.h"
#include "platform/console/console.h"
#include "platform/console/text_screen.h"
#include "platform/graphics/graphics.h"

namespace pc {
namespace {

TEST(TextScreenFrame, CellsFromVideoMemory) {
  TextScreen screen;
  screen.Put(1, 1, 0x01, 0x1E);   // smiley, yellow on blue
  screen.Put(80, 25, 0xC9, 0xCF); // double corner, white on red, blinking
  screen.Put(5, 26, 'x', 0x07);   // below the shown rows
  const TermFrame frame = TextScreenFrame(screen);
  ASSERT_EQ(frame.cols, 80);
  ASSERT_EQ(frame.rows, 25);
  EXPECT_EQ(frame.At(1, 1), (TermCell{U'\u263A', 14, 1, false}));
  EXPECT_EQ(frame.At(80, 25), (TermCell{U'\u2554', 15, 4, true}));
  // Never-written memory is a blank in black.
  EXPECT_EQ(frame.At(40, 12), (TermCell{U' ', 0, 0, false}));
}

TEST(TextScreenFrame, NoCellHoldsAControlCharacter) {
  TextScreen screen;
  for (int b = 0; b < 256; ++b) screen.Put(b % 80 + 1, b / 80 + 1, static_cast<uint8_t>(b), 0x07);
  const TermFrame frame = TextScreenFrame(screen);
  for (const TermCell& cell : frame.cells) {
    EXPECT_FALSE(cell.glyph < 0x20 || (cell.glyph >= 0x7F && cell.glyph < 0xA0)) << uint32_t{cell.glyph};
  }
}

TEST(TextCursor, FollowsTheConsoleAndTheBiosShape) {
  TextScreen screen;
  Console console(screen);
  BiosData bios;
  console.gotoxy(12, 7);
  TermCursor cursor = TextCursor(console, bios);
  EXPECT_TRUE(cursor.visible);
  EXPECT_EQ(cursor.col, 12);
  EXPECT_EQ(cursor.row, 7);
  EXPECT_EQ(cursor.shape, CursorShape::Underline);
  bios.CursorStart = 0;
  bios.CursorEnd = 13;
  EXPECT_EQ(TextCursor(console, bios).shape, CursorShape::Block);
  bios.CursorStart = 0x20;  // bit 5 hides it
  EXPECT_FALSE(TextCursor(console, bios).visible);
}

TEST(HalfBlockFrame, TwoPixelsACellInTheNearestTextColours) {
  Graphics graphics;
  graphics.registerbgidriver(LinkedDriver::EgaVga);
  int driver = gfx::EGA, mode = gfx::EGAHi;
  graphics.initgraph(driver, mode, "");
  // Upper half red, lower half blue, a green band on the left.
  graphics.setfillstyle(gfx::SolidFill, 4);
  graphics.bar(0, 0, 639, 174);
  graphics.setfillstyle(gfx::SolidFill, 1);
  graphics.bar(0, 175, 639, 349);
  graphics.setfillstyle(gfx::SolidFill, 2);
  graphics.bar(0, 0, 63, 349);
  const TermFrame frame = HalfBlockFrame(graphics, 10, 5);
  ASSERT_EQ(frame.cols, 10);
  ASSERT_EQ(frame.rows, 5);
  EXPECT_EQ(frame.At(5, 1), (TermCell{U' ', 7, 4, false}));
  EXPECT_EQ(frame.At(5, 3), (TermCell{U'\u2580', 4, 1, false}));  // the border row
  EXPECT_EQ(frame.At(5, 5), (TermCell{U' ', 7, 1, false}));
  EXPECT_EQ(frame.At(1, 1).bg, 2);
  // A palette change shows in the nearest text colour.
  graphics.setpalette(4, 62);  // light yellow
  EXPECT_EQ(HalfBlockFrame(graphics, 10, 5).At(5, 1).bg, 14);
}

TEST(HalfBlockFrame, ThinLinesOnTheBackgroundStillShow) {
  Graphics graphics;
  graphics.registerbgidriver(LinkedDriver::EgaVga);
  int driver = gfx::EGA, mode = gfx::EGAHi;
  graphics.initgraph(driver, mode, "");
  graphics.setcolor(15);
  graphics.line(0, 100, 639, 100);
  graphics.line(0, 101, 639, 101);
  // 80 x 25: each half cell is 8 x 7 pixels, two of its rows white.
  const TermFrame frame = HalfBlockFrame(graphics, 80, 25);
  const TermCell& cell = frame.At(40, 8);  // pixel rows 98..104 are its upper half
  EXPECT_EQ(cell.glyph, U'\u2580');
  EXPECT_EQ(cell.fg, 15);
}

TEST(TooSmallFrame, SaysWhatIsNeededWithinTheTerminal) {
  const TermFrame frame = TooSmallFrame(30, 6, 80, 25);
  std::string text;
  for (int row = 1; row <= frame.rows; ++row) {
    for (int col = 1; col <= frame.cols; ++col) text += static_cast<char>(frame.At(col, row).glyph);
    text += '|';
  }
  EXPECT_NE(text.find("The terminal is 30 x 6"), std::string::npos) << text;
  EXPECT_NE(text.find("this screen needs"), std::string::npos) << text;
  EXPECT_NE(text.find("80 x 25."), std::string::npos) << text;
  // Even a terminal of one cell gets a frame of its size.
  EXPECT_EQ(TooSmallFrame(1, 1, 80, 25).cells.size(), 1u);
}

}  // namespace
}  // namespace pc
