/*
 * Builds screens, a console and BIOS data by hand and checks the frames and cursor made from them,
 * with no terminal involved. The text screen is checked cell by cell at its corners and for every
 * character code; the notice is read back as text, since its wrapping depends on the width.
 */
#include "platform/frontends/terminal_frames.h"

#include <gtest/gtest.h>

#include "platform/console/bios_data.h"
#include "platform/console/console.h"
#include "platform/console/text_screen.h"

namespace pc {
namespace {

TEST(TextScreenFrame, CellsFromVideoMemory) {
  TextScreen screen;
  screen.Put(1, 1, 0x01, 0x1E);    // smiley, yellow on blue
  screen.Put(80, 25, 0xC9, 0xCF);  // double corner, white on red, blinking
  // Video memory has this row, but the frame must stop at 25.
  screen.Put(5, 26, 'x', 0x07);    // below the shown rows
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
  // Codes run 80 to a row, so 255 lands at column 16 of row 4.
  for (int b = 0; b < 256; ++b) screen.Put(b % 80 + 1, b / 80 + 1, static_cast<uint8_t>(b), 0x07);
  const TermFrame frame = TextScreenFrame(screen);
  for (const TermCell& cell : frame.cells) {
    // These are the C0 controls, DEL and the C1 controls, which a terminal may obey instead of
    // drawing.
    EXPECT_FALSE(cell.glyph < 0x20 || (cell.glyph >= 0x7F && cell.glyph < 0xA0))
        << uint32_t{cell.glyph};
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

TEST(TooSmallFrame, SaysWhatIsNeededWithinTheTerminal) {
  const TermFrame frame = TooSmallFrame(30, 6, 80, 25);
  std::string text;
  for (int row = 1; row <= frame.rows; ++row) {
    for (int col = 1; col <= frame.cols; ++col) text += static_cast<char>(frame.At(col, row).glyph);
    // Marks the row's end, so a phrase is found only when it stands whole on one row.
    text += '|';
  }
  // At 30 columns the first three rows begin "The terminal is 30 x 6", "characters; this screen
  // needs" and "80 x 25.".
  EXPECT_NE(text.find("The terminal is 30 x 6"), std::string::npos) << text;
  EXPECT_NE(text.find("this screen needs"), std::string::npos) << text;
  EXPECT_NE(text.find("80 x 25."), std::string::npos) << text;
  // Even a terminal of one cell gets a frame of its size.
  EXPECT_EQ(TooSmallFrame(1, 1, 80, 25).cells.size(), 1u);
}

}  // namespace
}  // namespace pc
