/*
 * Two ways of checking the writer share this code. The first tests compare the exact escape
 * sequences that one render adds to the output, most of them after an earlier render, since the
 * writer sends only what differs from what it sent before. The last test feeds the output of many
 * random frames to a small model of a terminal and compares the model's cells with the frame.
 * Positions are column then row, counted from 1, while the sequences name the row first.
 */
#include "platform/frontends/terminal_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/frontends/cp437.h"

namespace pc {
namespace {

// One writer and one frame last through a test, so the order of its renders matters: each output
// is the difference from the render before. The framework makes a new fixture for each test, which
// therefore starts with a writer that has painted nothing.
class TerminalWriterTest : public ::testing::Test {
 protected:
  TerminalWriterTest() : frame(80, 25) {}

  // Returns only the bytes of this call. The default cursor adds no sequence to the later renders,
  // which is why tests of the cells can compare whole strings.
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
  // Finding the text at 0 with a search limited to position 0 means that the output starts with
  // it: colours reset, cursor home, screen erased.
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
  // The cell at column 10, row 5 is addressed as 5;10.
  EXPECT_EQ(Render(), "\x1b[5;10HX");
  // Row 1, column 1 and a column on the same row take the short forms.
  frame.At(1, 1).glyph = U'a';
  frame.At(30, 1).glyph = U'b';
  // After the a the cursor stands in column 2, so 28 columns to the right reach column 30.
  EXPECT_EQ(Render(), "\x1b[Ha\x1b[28Cb");
}

TEST_F(TerminalWriterTest, ShortGapsAreRewrittenInsteadOfMoved) {
  frame.At(11, 3).glyph = U'-';
  Render();
  frame.At(10, 3).glyph = U'a';
  frame.At(12, 3).glyph = U'b';
  // Column 11 has not changed, but sending its one character again is shorter than any sequence
  // that would step over it.
  EXPECT_EQ(Render(), "\x1b[3;10Ha-b");
}

TEST_F(TerminalWriterTest, OnlyTheColourParametersThatChange) {
  Render();
  // Yellow on blue, then the same background with a red foreground, then
  // blinking.
  frame.At(1, 2) = {U'a', 14, 1, false};
  frame.At(2, 2) = {U'b', 4, 1, false};
  frame.At(3, 2) = {U'c', 4, 1, true};
  // Each cell differs from the one before in one attribute after the first, and only that
  // attribute's parameter is sent: 31 for the foreground, then 5 for blinking.
  EXPECT_EQ(Render(), "\x1b[2H\x1b[93;44ma\x1b[31mb\x1b[5mc");
}

TEST(TerminalWriterColours, PcColoursAsSgr) {
  struct Case {
    uint8_t fg, bg;
    bool bright;
    const char* sgr;
  };
  // PC colours have blue in bit 0 and red in bit 2, SGR colours the other way round, so 1 becomes
  // 34 and 4 becomes 31. Colours from 8 up start at 90 and 100: foreground 14 is 8 + 6, which
  // gives 93, and background 12 gives 101.
  const Case cases[] = {
      {0, 0, true, "\x1b[30;40m"},
      {1, 0, true, "\x1b[34;40m"},
      {2, 0, true, "\x1b[32;40m"},
      {3, 0, true, "\x1b[36;40m"},
      {4, 0, true, "\x1b[31;40m"},
      {5, 0, true, "\x1b[35;40m"},
      {6, 0, true, "\x1b[33;40m"},
      {7, 0, true, "\x1b[37;40m"},
      {8, 0, true, "\x1b[90;40m"},
      {9, 7, true, "\x1b[94;47m"},
      {14, 6, true, "\x1b[93;43m"},
      {15, 4, true, "\x1b[97;41m"},
      {10, 12, true, "\x1b[92;101m"},
      // Eight colours: a bright foreground is bold, a bright background dark.
      {14, 1, false, "\x1b[1;33;44m"},
      {6, 9, false, "\x1b[33;44m"},
  };
  for (const Case& c : cases) {
    TermOutputCaps caps;
    caps.brightColours = c.bright;
    TerminalWriter writer(caps);
    TermFrame frame(1, 1);
    frame.At(1, 1) = {U'x', c.fg, c.bg, false};
    std::string out;
    writer.Render(frame, {}, out);
    // The glyph must follow its colours directly. Even 7 on 0 is expected to be spelled out after
    // the reset that opens a first render.
    EXPECT_NE(out.find(std::string(c.sgr) + "x"), std::string::npos)
        << int{c.fg} << "/" << int{c.bg} << ": " << ::testing::PrintToString(out);
  }
}

TEST(TerminalWriterColours, PicturesOfThePaletteAsIndexedSgr) {
  TerminalWriter writer(TermOutputCaps{});
  TermFrame frame(3, 1);
  // With this set the cell's colours are palette indexes, sent as 38;5;n and 48;5;n, and not PC
  // colours to be reordered.
  frame.palette256 = true;
  frame.At(1, 1) = {U'x', 227, 130, false};
  frame.At(2, 1) = {U'y', 227, 19, false};
  frame.At(3, 1) = {U'z', 231, 19, false};
  std::string out;
  writer.Render(frame, {}, out);
  EXPECT_NE(out.find("\x1b[38;5;227;48;5;130mx\x1b[48;5;19my\x1b[38;5;231mz"), std::string::npos)
      << ::testing::PrintToString(out);
}

// Eight colours show no bright background: a picture's bright colour goes
// into the (bold) foreground where the glyph lets it, and text stays
// readable on a background made dark.
TEST(TerminalWriterColours, EightColoursKeepBrightPicturesBright) {
  struct Case {
    TermCell cell;
    const char* shown;
  };
  // U+2580 fills the upper half of a cell and U+2584 the lower. Exchanging the two colours along
  // with the halves leaves the picture the same, and puts the bright one where bold can show it.
  const Case cases[] = {
      {{U' ', 7, 12, false}, "\x1b[1;31;41m\u2588"},       // a bright red area: a full block
      {{U'\u2580', 1, 12, false}, "\x1b[1;31;44m\u2584"},  // blue over bright red: turned
      {{U'\u2580', 12, 1, false}, "\x1b[1;31;44m\u2580"},  // bright red over blue: as it is
      {{U'/', 0, 8, false}, "\x1b[37;40m/"},               // black on dark grey: grey on black
  };
  for (const Case& c : cases) {
    TermOutputCaps caps;
    caps.brightColours = false;
    TerminalWriter writer(caps);
    TermFrame frame(1, 1);
    frame.At(1, 1) = c.cell;
    std::string out;
    writer.Render(frame, {}, out);
    EXPECT_NE(out.find(c.shown), std::string::npos) << ::testing::PrintToString(out);
  }
}

TEST_F(TerminalWriterTest, CursorFollowsPositionVisibilityAndShape) {
  const std::string first = Render({true, 3, 4, CursorShape::Underline});
  EXPECT_NE(first.find("\x1b[3 q"), std::string::npos);
  // Both sequences are 6 bytes long. The cursor is placed and shown at the very end, after the
  // cells are painted.
  EXPECT_EQ(first.substr(first.size() - 12), "\x1b[4;3H\x1b[?25h");
  // From column 3 to 7 on the same row is a move of 4.
  EXPECT_EQ(Render({true, 7, 4, CursorShape::Underline}), "\x1b[4C");
  EXPECT_EQ(Render({true, 7, 4, CursorShape::Block}), "\x1b[1 q");
  EXPECT_EQ(Render({false, 7, 4}), "\x1b[?25l");
  // A hidden cursor goes nowhere.
  EXPECT_EQ(Render({false, 1, 1}), "");
  // Off the screen counts as hidden.
  EXPECT_EQ(Render({true, 1, 26}), "");
}

// Rows are 80 columns wide here, so the e lands in the last one.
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
  // Without this call the second render would be empty, as the frame and cursor are the same.
  writer.Invalidate();
  const std::string out = Render({true, 1, 1});
  EXPECT_EQ(out.rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u);
  // The cursor was visible already, but after an invalidation that state is sent again too.
  EXPECT_NE(out.find("\x1b[?25h"), std::string::npos);
  // A frame of another size is a full paint too.
  frame = TermFrame(100, 30);
  EXPECT_EQ(Render({true, 1, 1}).rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u);
}

}  // namespace
}  // namespace pc

namespace pc {
namespace {

// A small terminal that understands what the writer sends, to check that
// what it shows after each render is the frame.
class ModelTerminal {
 public:
  ModelTerminal(int cols, int rows)
      : cols_(cols), rows_(rows), cells_(static_cast<std::size_t>(cols * rows)) {}

  // Position and colours carry over from one call to the next, as in a real terminal. The writer
  // counts on that when it leaves out what has not changed.
  void Apply(std::string_view out) {
    for (std::size_t i = 0; i < out.size();) {
      if (out[i] == 0x1B) {
        i = Sequence(out, i);
        continue;
      }
      std::string_view rest = out.substr(i);
      const std::size_t before = rest.size();
      const char32_t glyph = PopUtf8(rest);
      i += before - rest.size();
      // A fatal assertion can only return from a void function, so this leaves Apply and the rest
      // of the output is dropped.
      ASSERT_TRUE(col_ >= 1 && col_ <= cols_ && row_ >= 1 && row_ <= rows_) << col_ << "," << row_;
      // Bold stands for the bright half of the foregrounds: with eight colours, 1;33 arrives as 6
      // + 8 = 14, the colour the frame asked for.
      At(col_, row_) = {glyph, static_cast<uint8_t>(fg_ + (bold_ ? 8 : 0)), bg_, blink_};
      if (col_ < cols_) ++col_;  // no wrap at the margin
    }
  }

  // Whether the model shows the frame (a blank shows only its background).
  bool Shows(const TermFrame& frame, std::string& where) const {
    for (int row = 1; row <= rows_; ++row) {
      for (int col = 1; col <= cols_; ++col) {
        const TermCell& want = frame.At(col, row);
        const TermCell& have = cells_[static_cast<std::size_t>((row - 1) * cols_ + col - 1)];
        const bool same = want.glyph == have.glyph && want.bg == have.bg &&
                          (want.glyph == U' ' || (want.fg == have.fg && want.blink == have.blink));
        if (!same) {
          where = std::to_string(col) + "," + std::to_string(row);
          return false;
        }
      }
    }
    return true;
  }

  // Public so that the test can compare them with the cursor it asked for.
  int col_ = 1, row_ = 1;

 private:
  TermCell& At(int col, int row) {
    return cells_[static_cast<std::size_t>((row - 1) * cols_ + col - 1)];
  }

  // Exchanges bits 0 and 2, so 3 becomes 6 and 6 becomes 3.
  static int FromAnsi(int n) {
    static constexpr int kPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return kPc[n];
  }

  // Carries out the sequence whose escape character is at the given index and returns the index
  // after its final byte, where Apply goes on.
  std::size_t Sequence(std::string_view out, std::size_t at) {
    EXPECT_EQ(out[at + 1], '[');
    std::size_t i = at + 2;
    std::string params;
    while (i < out.size() && !(out[i] >= 0x40 && out[i] <= 0x7E)) params += out[i++];
    const char final = out[i];
    std::vector<int> n;
    // A parameter without digits stays -1, and p then gives the default: 3H has one parameter and
    // means row 3, column 1.
    int current = -1;
    for (char c : params) {
      if (c >= '0' && c <= '9') {
        current = (current < 0 ? 0 : current) * 10 + (c - '0');
      } else if (c == ';') {
        n.push_back(current);
        current = -1;
      }
    }
    n.push_back(current);
    const auto p = [&](std::size_t k, int fallback) {
      return k < n.size() && n[k] >= 0 ? n[k] : fallback;
    };
    if (params.starts_with('?') || params.ends_with(' '))
      return i + 1;  // cursor visibility and shape
    switch (final) {
      case 'H':
        row_ = p(0, 1);
        col_ = p(1, 1);
        break;
      case 'C': col_ = std::min(cols_, col_ + p(0, 1)); break;
      case 'G': col_ = p(0, 1); break;
      case 'J':
        for (TermCell& cell : cells_) cell = {U' ', 7, 0, false};
        break;
      case 'X':
        // Erasing characters takes the current background, stops at the right edge and leaves the
        // cursor where it is. A writer that took it for moved would put the next glyph in the
        // wrong column.
        for (int c = col_; c < col_ + p(0, 1) && c <= cols_; ++c)
          At(c, row_) = {U' ', fg_, bg_, false};
        break;
      case 'm':
        for (int v : n) {
          // An empty parameter counts as 0, the full reset.
          if (v <= 0) {
            fg_ = 7;
            bg_ = 0;
            blink_ = false;
            bold_ = false;
          } else if (v == 1)
            bold_ = true;
          else if (v == 22)
            bold_ = false;
          else if (v == 5)
            blink_ = true;
          else if (v == 25)
            blink_ = false;
          else if (v >= 30 && v <= 37)
            fg_ = static_cast<uint8_t>(FromAnsi(v - 30));
          else if (v >= 90 && v <= 97)
            fg_ = static_cast<uint8_t>(FromAnsi(v - 90) + 8);
          else if (v >= 40 && v <= 47)
            bg_ = static_cast<uint8_t>(FromAnsi(v - 40));
          else if (v >= 100 && v <= 107)
            bg_ = static_cast<uint8_t>(FromAnsi(v - 100) + 8);
        }
        break;
      default: ADD_FAILURE() << "unexpected sequence " << params << final; break;
    }
    return i + 1;
  }

  int cols_, rows_;
  std::vector<TermCell> cells_;
  uint8_t fg_ = 7, bg_ = 0;
  bool blink_ = false, bold_ = false;
};

TEST(TerminalWriterModel, EveryRenderLeavesTheTerminalShowingTheFrame) {
  for (const bool bright : {true, false}) {
    for (const bool erase : {true, false}) {
      TermOutputCaps caps;
      caps.brightColours = bright;
      caps.eraseChars = erase;
      TerminalWriter writer(caps);
      ModelTerminal terminal(80, 25);
      TermFrame frame(80, 25);
      // A fixed seed gives the same frames on each run, so a failing round can be repeated.
      unsigned seed = 12345;
      const auto random = [&seed](unsigned n) {
        // The unsigned product wraps round by design. The result comes from the upper bits because
        // the low bits of such a generator repeat after short periods.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
      };
      // Three of the eight are blanks, which makes runs of them common enough to try the erasing.
      static constexpr char32_t kGlyphs[] = {U' ', U' ',      U' ',      U'a',
                                             U'Z', U'\u2554', U'\u263A', U'\u2580'};
      for (int round = 0; round < 300; ++round) {
        // Windows of random cells, runs of blanks, scattered single cells.
        const int changes = 1 + static_cast<int>(random(4));
        for (int k = 0; k < changes; ++k) {
          const int left = 1 + static_cast<int>(random(80)), top = 1 + static_cast<int>(random(25));
          const int width = 1 + static_cast<int>(random(30)),
                    height = 1 + static_cast<int>(random(8));
          // Backgrounds stay below 8 without bright colours, as the terminal could not show the
          // others and the comparison would fail. The braces also fix the order of the random
          // calls.
          const TermCell fill{kGlyphs[random(8)], static_cast<uint8_t>(random(16)),
                              static_cast<uint8_t>(bright ? random(16) : random(8)),
                              random(5) == 0};
          for (int row = top; row < top + height && row <= 25; ++row) {
            for (int col = left; col < left + width && col <= 80; ++col) {
              TermCell cell = fill;
              if (random(3) == 0) cell.glyph = kGlyphs[random(8)];
              if (!bright) cell.fg = static_cast<uint8_t>(cell.fg);
              frame.At(col, row) = cell;
            }
          }
        }
        // Rounds 0, 97, 194 and 291 paint in full, so the changes after a repaint are tested too.
        if (round % 97 == 0) writer.Invalidate();
        std::string out;
        const TermCursor cursor{random(2) == 0, 1 + static_cast<int>(random(80)),
                                1 + static_cast<int>(random(25))};
        writer.Render(frame, cursor, out);
        terminal.Apply(out);
        std::string where;
        ASSERT_TRUE(terminal.Shows(frame, where))
            << "round " << round << " bright " << bright << " erase " << erase << " at " << where;
        // A hidden cursor may be left wherever the painting ended.
        if (cursor.visible) {
          EXPECT_EQ(terminal.col_, cursor.col);
          EXPECT_EQ(terminal.row_, cursor.row);
        }
      }
    }
  }
}

}  // namespace
}  // namespace pc
