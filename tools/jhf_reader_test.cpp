/*
 * Feeds short literal records to ReadJhf and checks the glyphs or the error text that come back.
 * The cases cover decoding of pairs, records wrapped over lines, and refusal of malformed fields.
 */
#include "tools/jhf_reader.h"

#include <gtest/gtest.h>

namespace tools {
namespace {

TEST(ReadJhf, ExtentPointsAndPenUps) {
  std::string error;
  // A blank, then "!" : a stroke, the pen up, a dot.
  const auto glyphs = ReadJhf("  699  1JZ\n  714  6MWRFRT RRYQZ\n", error);
  ASSERT_TRUE(glyphs) << error;
  ASSERT_EQ(glyphs->size(), 2u);
  EXPECT_EQ((*glyphs)[0].left, -8);
  EXPECT_EQ((*glyphs)[0].right, 8);
  EXPECT_TRUE((*glyphs)[0].points.empty());
  // "MW" is the extent: 'M' lies 5 before 'R' and 'W' 5 after it. The remaining five pairs hold
  // one pen lift, which leaves four points.
  const auto& bang = (*glyphs)[1];
  EXPECT_EQ(bang.left, -5);
  EXPECT_EQ(bang.right, 5);
  ASSERT_EQ(bang.points.size(), 4u);
  const HersheyPoint expected[] = {{0, -12, false}, {0, 2, true}, {0, 7, false}, {-1, 8, true}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(bang.points[i].x, expected[i].x) << i;
    EXPECT_EQ(bang.points[i].y, expected[i].y) << i;
    EXPECT_EQ(bang.points[i].draw, expected[i].draw) << i;
  }
}

TEST(ReadJhf, RecordsWrappedOverLinesAndPlaceholderIds) {
  std::string error;
  // The wrap falls between pairs at a CR LF, and the last record has no line end at all.
  const auto glyphs = ReadJhf("12345  5JZRF\r\nRT RRY\n12345  1JZ", error);
  ASSERT_TRUE(glyphs) << error;
  ASSERT_EQ(glyphs->size(), 2u);
  ASSERT_EQ((*glyphs)[0].points.size(), 3u);
  EXPECT_EQ((*glyphs)[0].points[2].y, 7);
  EXPECT_FALSE((*glyphs)[0].points[2].draw);
}

TEST(ReadJhf, BrokenRecordsAreRefusedWithTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"  699  1JZ\n  7x4  2JZRF\n", "line 2: bad glyph id"},
      {"  699  0JZ\n", "line 1: bad coordinate count"},
      {"  699   JZ\n", "line 1: bad coordinate count"},
      {"  699  3JZRF\n", "line 1: record ends early"},
  };
  // In the last case the count promises three pairs, but only the line end follows the second.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadJhf(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

}  // namespace
}  // namespace tools
