/*
 * Checks BuildStrokeTables on a small made-up font, which each test takes from Font() and may
 * alter in one glyph. The tests cover the conversion to baseline-relative moves, the codes above
 * ASCII that borrow a glyph, the extent made up for a glyph without one, and the fonts that are
 * refused.
 */
#include "tools/stroke_tables.h"

#include <gtest/gtest.h>

namespace tools {
namespace {

// ASCII 32..126 as blanks, with 'H' from y -12 to 9, 'g' and 'p' down to 16.
std::vector<HersheyGlyph> Font() {
  // 95 glyphs is the least the builder accepts, and index 0 is the space.
  std::vector<HersheyGlyph> glyphs(95, HersheyGlyph{-5, 5, {}});
  const auto set = [&](char c, HersheyGlyph g) { glyphs[c - 32] = std::move(g); };
  set('H', {-11, 11, {{-7, -12, false}, {-7, 9, true}, {7, -12, false}, {7, 9, true}}});
  set('g', {-9, 10, {{6, -5, false}, {6, 16, true}}});
  set('p', {-10, 9, {{-6, -5, false}, {-6, 14, true}}});
  return glyphs;
}

TEST(BuildStrokeTables, MovesAreRelativeToLeftEdgeAndBaseline) {
  std::string error;
  const auto t = BuildStrokeTables(Font(), error);
  ASSERT_TRUE(t) << error;
  // The baseline is the bottom of 'H', y 9, so the capital height is 9 - (-12) = 21. The descent
  // takes the deeper of 'g' and 'p': 16 - 9 = 7.
  EXPECT_EQ(t->capHeight, 21);
  EXPECT_EQ(t->descent, 7);
  const auto& h = t->glyphs['H'];
  EXPECT_EQ(h.width, 22);
  ASSERT_EQ(h.count, 4);
  const auto& m = t->moves[h.first];
  // The first point of 'H' is (-7, -12); less the left edge -11 and the baseline 9 it becomes (4,
  // -21).
  EXPECT_EQ(m.x, 4);
  EXPECT_EQ(m.y, -21);
  EXPECT_EQ(m.draw, 0);
  EXPECT_EQ(t->moves[h.first + 1].y, 0);
  EXPECT_EQ(t->moves[h.first + 1].draw, 1);
  EXPECT_EQ(t->glyphs[' '].width, 10);
  EXPECT_EQ(t->glyphs[' '].count, 0);
}

TEST(BuildStrokeTables, HighCodesBorrowOnlyAsciiLookalikes) {
  std::string error;
  const auto t = BuildStrokeTables(Font(), error);
  ASSERT_TRUE(t) << error;
  const auto& g = t->glyphs['g'];
  EXPECT_EQ(AsciiFallback(0x87), 'c');
  EXPECT_EQ(AsciiFallback(0x8E), 'A');
  EXPECT_EQ(AsciiFallback(0x91), 0);  // ae has no single letter
  EXPECT_EQ(AsciiFallback(0xA5), 'N');
  EXPECT_EQ(AsciiFallback(0xA6), 0);
  EXPECT_EQ(AsciiFallback(0xFF), ' ');
  EXPECT_EQ(t->glyphs[0x80].first, t->glyphs['C'].first);
  // Codes with no source glyph keep the zero entry the table starts with.
  for (int code : {0, 31, 127, 0x91, 0xB0, 0xFE}) {
    EXPECT_EQ(t->glyphs[code].width, 0) << code;
    EXPECT_EQ(t->glyphs[code].count, 0) << code;
  }
  EXPECT_EQ(g.count, 2);
}

TEST(BuildStrokeTables, GlyphWithoutExtentGetsOneAroundItsStrokes) {
  auto font = Font();
  font['J' - 32] = {0, 0, {{-6, -12, false}, {6, -12, true}}};
  std::string error;
  const auto t = BuildStrokeTables(font, error);
  ASSERT_TRUE(t) << error;
  // The strokes run from x -6 to 6; with 2 added on either side the extent is -8 to 8, and the
  // first move lands at -6 + 8 = 2.
  EXPECT_EQ(t->glyphs['J'].width, 16);
  EXPECT_EQ(t->moves[t->glyphs['J'].first].x, 2);
}

TEST(BuildStrokeTables, RefusesFontsItCannotMeasureOrStore) {
  std::string error;
  EXPECT_FALSE(BuildStrokeTables(std::vector<HersheyGlyph>(94), error));
  EXPECT_NE(error.find("fewer than ASCII"), std::string::npos);

  auto noH = Font();
  noH['H' - 32].points.clear();
  EXPECT_FALSE(BuildStrokeTables(noH, error));

  auto far = Font();
  // 200 less the left edge -5 is 205, beyond the 127 an int8_t holds. 'x' is code 120, the number
  // expected in the message.
  far['x' - 32] = {-5, 5, {{200, 0, false}}};
  EXPECT_FALSE(BuildStrokeTables(far, error));
  EXPECT_NE(error.find("glyph 120"), std::string::npos);
}

}  // namespace
}  // namespace tools
