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

// On 24 rows one row gives way: the frame's lower edge unless the user
// works there.
TEST(TextViewTop, KeepsTheRowWorkedOn) {
  const auto framed = [](uint8_t bottomLeft) {
    TextScreen screen;
    screen.Put(1, 1, 0xC9, 0x1F);  // the frame's upper edge with its menu bar
    screen.Put(3, 1, 'C', 0x1F);
    screen.Put(1, 25, bottomLeft, 0x1F);
    return screen;
  };
  struct Case {
    const char* what;
    TextScreen screen;
    TermCursor cursor;
    int rows, top;
  };
  TermCursor hidden;
  TermCursor onLast{true, 10, 25, CursorShape::Underline};
  TermCursor onFirst{true, 10, 1, CursorShape::Underline};
  TextScreen bare;
  bare.Put(5, 25, 'x', 0x07);  // something on row 25, nothing on row 1
  const Case cases[] = {
      {"all 25 fit", framed(0xC8), onLast, 25, 1},
      {"the lower edge gives way", framed(0xC8), hidden, 24, 1},
      {"a single-line edge too", framed(0xC0), hidden, 24, 1},
      {"the cursor on row 25", framed(0xC8), onLast, 24, 2},
      {"the cursor on row 1", framed('x'), onFirst, 24, 1},
      {"row 25 holds more than an edge and row 1 nothing", bare, hidden, 24, 2},
      {"row 25 holds more, row 1 too", framed('x'), hidden, 24, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(TextViewTop(c.screen, c.cursor, c.rows), c.top) << c.what;
  // The frame from the view's top.
  TextScreen screen = framed(0xC8);
  const TermFrame view = TextScreenFrame(screen, 2, 24);
  ASSERT_EQ(view.rows, 24);
  EXPECT_EQ(view.At(1, 24).glyph, U'\u255A');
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

std::vector<std::string> FrameRows(const TermFrame& frame) {
  std::vector<std::string> rows;
  for (int row = 1; row <= frame.rows; ++row) {
    std::string text;
    for (int col = 1; col <= frame.cols; ++col) text += static_cast<char>(frame.At(col, row).glyph);
    rows.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
  }
  return rows;
}

TEST(DescriptionFrame, LinesWrapTablesKeepTheirColumnsAndWhatFindsNoRoomIsCounted) {
  // A long sentence wraps at its words; a table line that fits keeps its
  // leading blanks; a word longer than a line is cut.
  EXPECT_EQ(FrameRows(DescriptionFrame({"one two three four", "   a  b", "abcdefghijkl"}, 10, 6)),
            (std::vector<std::string>{"one two", "three four", "   a  b", "abcdefghij", "kl", ""}));
  EXPECT_EQ(FrameRows(DescriptionFrame({"1", "2", "3", "4", "5"}, 30, 3)),
            (std::vector<std::string>{"1", "2", "(3 more lines do not fit)"}));
  EXPECT_EQ(FrameRows(DescriptionFrame({"1", "2", "3"}, 30, 3)),
            (std::vector<std::string>{"1", "2", "3"}));
}

}  // namespace
}  // namespace pc
