#include "platform/frontends/terminal_writer.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

class TerminalWriterTest : public ::testing::Test {
 protected:
  TerminalWriterTest() : frame(80, 25) {}

  std::string Render(const TermCursor& cursor = {}) {
    std::string out;
    writer.Render(frame, cursor, out);
    return out;
  }

  TerminalWriter writer{TermOutputCaps{}};
  TermFrame frame;
};

TEST_F(TerminalWriterTest, FirstRenderClearsAndPaintsEveryCell) {
  frame.At(1, 1).glyph = U'A';
  frame.At(80, 25).glyph = U'Z';
  const std::string out = Render();
  EXPECT_EQ(out.rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u);
  EXPECT_NE(out.find('A'), std::string::npos);
  EXPECT_NE(out.find('Z'), std::string::npos);
  // 2000 cells, 25 row starts and the colours once.
  EXPECT_LT(out.size(), 2000u + 25 * 8 + 32);
}

TEST_F(TerminalWriterTest, NothingWhenNothingChanged) {
  Render({true, 5, 5});
  EXPECT_EQ(Render({true, 5, 5}), "");
  EXPECT_EQ(Render({true, 5, 5}), "");
}

TEST_F(TerminalWriterTest, OneChangedCellIsAMoveAndAGlyph) {
  Render();
  frame.At(10, 5).glyph = U'X';
  EXPECT_EQ(Render(), "\x1b[5;10HX");
  // Row 1, column 1 and a column on the same row take the short forms.
  frame.At(1, 1).glyph = U'a';
  frame.At(30, 1).glyph = U'b';
  EXPECT_EQ(Render(), "\x1b[Ha\x1b[28Cb");
}

TEST_F(TerminalWriterTest, ShortGapsAreRewrittenInsteadOfMoved) {
  frame.At(11, 3).glyph = U'-';
  Render();
  frame.At(10, 3).glyph = U'a';
  frame.At(12, 3).glyph = U'b';
  EXPECT_EQ(Render(), "\x1b[3;10Ha-b");
}

TEST_F(TerminalWriterTest, OnlyTheColourParametersThatChange) {
  Render();
  // Yellow on blue, then the same background with a red foreground, then
  // blinking.
  frame.At(1, 2) = {U'a', 14, 1, false};
  frame.At(2, 2) = {U'b', 4, 1, false};
  frame.At(3, 2) = {U'c', 4, 1, true};
  EXPECT_EQ(Render(), "\x1b[2H\x1b[93;44ma\x1b[31mb\x1b[5mc");
}

TEST(TerminalWriterColours, PcColoursAsSgr) {
  struct Case {
    uint8_t fg, bg;
    bool bright;
    const char* sgr;
  };
  const Case cases[] = {
      {0, 0, true, "\x1b[30;40m"},  {1, 0, true, "\x1b[34;40m"},  {2, 0, true, "\x1b[32;40m"},
      {3, 0, true, "\x1b[36;40m"},  {4, 0, true, "\x1b[31;40m"},  {5, 0, true, "\x1b[35;40m"},
      {6, 0, true, "\x1b[33;40m"},  {7, 0, true, "\x1b[37;40m"},  {8, 0, true, "\x1b[90;40m"},
      {9, 7, true, "\x1b[94;47m"},  {14, 6, true, "\x1b[93;43m"}, {15, 4, true, "\x1b[97;41m"},
      {10, 12, true, "\x1b[92;101m"},
      // Eight colours: a bright foreground is bold, a bright background dark.
      {14, 1, false, "\x1b[1;33;44m"}, {6, 9, false, "\x1b[33;44m"},
  };
  for (const Case& c : cases) {
    TermOutputCaps caps;
    caps.brightColours = c.bright;
    TerminalWriter writer(caps);
    TermFrame frame(1, 1);
    frame.At(1, 1) = {U'x', c.fg, c.bg, false};
    std::string out;
    writer.Render(frame, {}, out);
    EXPECT_NE(out.find(std::string(c.sgr) + "x"), std::string::npos)
        << int{c.fg} << "/" << int{c.bg} << ": " << ::testing::PrintToString(out);
  }
}

TEST_F(TerminalWriterTest, CursorFollowsPositionVisibilityAndShape) {
  const std::string first = Render({true, 3, 4, CursorShape::Underline});
  EXPECT_NE(first.find("\x1b[3 q"), std::string::npos);
  EXPECT_EQ(first.substr(first.size() - 12), "\x1b[4;3H\x1b[?25h");
  EXPECT_EQ(Render({true, 7, 4, CursorShape::Underline}), "\x1b[4C");
  EXPECT_EQ(Render({true, 7, 4, CursorShape::Block}), "\x1b[1 q");
  EXPECT_EQ(Render({false, 7, 4}), "\x1b[?25l");
  // A hidden cursor goes nowhere.
  EXPECT_EQ(Render({false, 1, 1}), "");
  // Off the screen counts as hidden.
  EXPECT_EQ(Render({true, 1, 26}), "");
}

TEST_F(TerminalWriterTest, AfterTheLastColumnTheCursorIsPlacedAgain) {
  Render();
  frame.At(80, 2).glyph = U'e';
  frame.At(1, 3).glyph = U'f';
  // The terminal may hold a pending wrap at column 80: row 3 is reached by
  // an absolute move, never by the wrap.
  EXPECT_EQ(Render(), "\x1b[2;80He\x1b[3Hf");
}

TEST_F(TerminalWriterTest, InvalidatePaintsAllAgain) {
  Render({true, 1, 1});
  writer.Invalidate();
  const std::string out = Render({true, 1, 1});
  EXPECT_EQ(out.rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u);
  EXPECT_NE(out.find("\x1b[?25h"), std::string::npos);
  // A frame of another size is a full paint too.
  frame = TermFrame(100, 30);
  EXPECT_EQ(Render({true, 1, 1}).rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u);
}

}  // namespace
}  // namespace pc
