/*
 * Checks the font tables that text drawing reads. One parameterised suite runs over the three
 * bitmap fonts, each paired with its expected cell height, and reads single glyph rows through
 * Row. A second runs over stroked fonts 1 to 6 and walks the slice of the shared move list that a
 * glyph names by first and count. A last plain test ties the font numbers to their names and
 * checks which fonts use the same strokes.
 */
#include "platform/graphics/fonts/font_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace pc::fonts {
namespace {

struct BitmapCase {
  const char* name;
  // A function rather than a reference, so the font is fetched when a test asks for it and not
  // while the parameter list is built.
  const BitmapFont& (*font)();
  int height;
};

class BitmapFontTest : public testing::TestWithParam<BitmapCase> {
 protected:
  const BitmapFont& Font() const { return GetParam().font(); }
  // Glyphs lie one after another, `height` bytes each, one byte per row with the leftmost pixel in
  // the top bit. Row 3 of code 0xDB in the 14-line font is byte 219 * 14 + 3 = 3069.
  uint8_t Row(int code, int row) const { return Font().glyphs[code * Font().height + row]; }
};

TEST_P(BitmapFontTest, HasTheCellOfItsScreen) {
  EXPECT_EQ(Font().width, 8);
  EXPECT_EQ(Font().height, GetParam().height);
}

// The block and line glyphs pin down where a glyph sits in its cell: a cell
// off by a row shows at once in the half blocks and the vertical line.
TEST_P(BitmapFontTest, BlockGlyphsFillTheirPartOfTheCell) {
  const int h = Font().height;
  for (int r = 0; r < h; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    EXPECT_EQ(Row(0xDB, r), 0xFF);  // full block
    // The halves split the cell between them (the 16-line font splits 7/9).
    EXPECT_EQ(Row(0xDF, r) | Row(0xDC, r), 0xFF);
    EXPECT_EQ(Row(0xDF, r) & Row(0xDC, r), 0x00);
    // Row h / 2 - 1 is compared with itself, which leaves it free, since the fonts may split on
    // either side of it. For h = 16, rows 0 to 6 must be full and rows 8 to 15 empty, while row 7
    // may be either.
    EXPECT_EQ(Row(0xDF, r), r < h / 2 - 1 ? 0xFF : r >= h / 2 ? 0x00 : Row(0xDF, r));
    EXPECT_EQ(Row(0xDD, r), 0xF0);  // left half
    EXPECT_EQ(Row(0xDE, r), 0x0F);  // right half
    EXPECT_NE(Row(0xB3, r), 0x00);  // vertical line, top to bottom
    EXPECT_EQ(Row(0xB3, r), Row(0xB3, 0));
  }
}

TEST_P(BitmapFontTest, EveryCodeButTheBlanksHasPixels) {
  for (int code = 0; code < 256; ++code) {
    bool any = false;
    for (int r = 0; r < Font().height; ++r) any = any || Row(code, r) != 0;
    // The comparison works both ways: a blank glyph among the other codes fails, and so does a
    // stray pixel in one of these three.
    const bool blank = code == 0x00 || code == 0x20 || code == 0xFF;
    EXPECT_EQ(any, !blank) << "code " << code;
  }
}

TEST_P(BitmapFontTest, HorizontalLineRunsTheWholeWidth) {
  int full = 0;
  for (int r = 0; r < Font().height; ++r) {
    // A row is all or nothing, because a partly set row would leave gaps where neighbouring cells
    // meet.
    if (Row(0xC4, r) == 0xFF)
      ++full;
    else
      EXPECT_EQ(Row(0xC4, r), 0x00);
  }
  EXPECT_GE(full, 1);
}

INSTANTIATE_TEST_SUITE_P(Fonts, BitmapFontTest,
                         testing::Values(BitmapCase{"Cga8x8", &Cga8x8, 8},
                                         BitmapCase{"Ega8x14", &Ega8x14, 14},
                                         BitmapCase{"Vga8x16", &Vga8x16, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

class StrokeFontTest : public testing::TestWithParam<int> {
 protected:
  const StrokeFont& Font() const { return StrokedFont(GetParam()); }
};

TEST_P(StrokeFontTest, MeasuresAreThoseOfItsCapitalsAndDescenders) {
  const StrokeFont& f = Font();
  EXPECT_GT(f.capHeight, 0);
  EXPECT_GT(f.descent, 0);
  const StrokeGlyph& h = f.glyphs[static_cast<unsigned char>('H')];
  // y is 0 on the baseline and negative above it, so an H must span -capHeight to 0. Starting
  // bottom at -100 makes an H without moves fail the check below instead of passing as 0.
  int top = 0, bottom = -100;
  for (int i = h.first; i < h.first + h.count; ++i) {
    top = std::min<int>(top, f.moves[i].y);
    bottom = std::max<int>(bottom, f.moves[i].y);
  }
  EXPECT_EQ(top, -f.capHeight);
  EXPECT_EQ(bottom, 0);
}

TEST_P(StrokeFontTest, PrintableAsciiGlyphsStartWithThePenUpInsideTheirWidth) {
  const StrokeFont& f = Font();
  for (int code = 32; code <= 126; ++code) {
    SCOPED_TRACE("code " + std::to_string(code));
    const StrokeGlyph& g = f.glyphs[code];
    ASSERT_GT(g.width, 0);
    if (code == ' ') {
      EXPECT_EQ(g.count, 0);
      continue;
    }
    // Stops here for an empty glyph, since the next check reads its first move, which would belong
    // to some other glyph.
    ASSERT_GT(g.count, 0);
    EXPECT_EQ(f.moves[g.first].draw, 0);
    // Strokes centre on their advance; swashes of the script reach over it.
    int lo = 127, hi = -128;
    for (int i = g.first; i < g.first + g.count; ++i) {
      lo = std::min<int>(lo, f.moves[i].x);
      hi = std::max<int>(hi, f.moves[i].x);
    }
    // lo + hi is twice the middle of the strokes and width is twice the middle of the advance, so
    // the two middles may lie less than half a width apart. Strokes from -2 to 24 with width 20
    // give |22 - 20| = 2, which passes.
    EXPECT_LT(std::abs(lo + hi - g.width), g.width);
  }
}

TEST_P(StrokeFontTest, AccentedLettersBorrowTheirBaseLetterOthersAreMissing) {
  const StrokeFont& f = Font();
  // Compares the position of the strokes as well as their count and width, so an accented code
  // must point at its base letter's own moves, not at a copy.
  const auto same = [&](int code, char base) {
    return f.glyphs[code].first == f.glyphs[static_cast<int>(base)].first &&
           f.glyphs[code].count == f.glyphs[static_cast<int>(base)].count &&
           f.glyphs[code].width == f.glyphs[static_cast<int>(base)].width;
  };
  EXPECT_TRUE(same(0x80, 'C'));
  EXPECT_TRUE(same(0x82, 'e'));
  EXPECT_TRUE(same(0x9A, 'U'));
  EXPECT_TRUE(same(0xA4, 'n'));
  EXPECT_TRUE(same(0xFF, ' '));
  // With neither width nor moves, these codes draw nothing and leave no gap in a text.
  for (int code : {0x00, 0x01, 0x1F, 0x7F, 0x91, 0x9B, 0xB3, 0xDB, 0xE0}) {
    EXPECT_EQ(f.glyphs[code].width, 0) << "code " << code;
    EXPECT_EQ(f.glyphs[code].count, 0) << "code " << code;
  }
}

// Range leaves out its end, so this covers fonts 1 to 6. The font names become test names, so they
// must be distinct and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Fonts, StrokeFontTest, testing::Range(1, 7), [](const auto& info) {
  return std::string(StrokedFont(info.param).name);
});

TEST(StrokedFont, NamesAndSharedSimplexGlyphs) {
  const std::vector<std::string> names = {"Triplex", "Small",  "SansSerif",
                                          "Gothic",  "Script", "Simplex"};
  for (int font = 1; font <= 6; ++font) EXPECT_EQ(StrokedFont(font).name, names[font - 1]);
  // The same strokes serve fonts 2 and 6; their different size on screen comes from the scale that
  // graph_text.cpp applies.
  EXPECT_EQ(StrokedFont(2).moves, StrokedFont(6).moves);
  EXPECT_NE(StrokedFont(1).moves, StrokedFont(6).moves);
}

}  // namespace
}  // namespace pc::fonts
