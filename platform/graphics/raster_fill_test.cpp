/*
 * Draws bars, 3D bars and polygons through the graphics fixture and checks the resulting pixels,
 * then tests raster::FillPainter directly on a buffer of its own. The fixture tests set colours
 * and a fill style, draw, and read the surface back; Start() gives a further case within a test a
 * blank surface, which the counts rely on. Expected values are worked out from the coordinates or
 * written as small pictures. The painter test compares every pixel of random spans and rectangles
 * with a plain per-pixel rule, covering clipping and pattern phase together.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/graphics/graphics_test_fixture.h"
#include "platform/graphics/raster.h"

namespace pc {
namespace {

using FillTest = testing::GraphicsTest;

TEST_F(FillTest, BarFillsItsRectangleOnlyInEitherCornerOrder) {
  g.setcolor(4);
  g.setfillstyle(gfx::SolidFill, 2);
  g.bar(10, 20, 13, 22);
  g.bar(23, 22, 20, 20);
  // Both corners are included, so each bar is 4 by 3 pixels: 12 + 12 = 24.
  EXPECT_EQ(Count(2), 24);
  EXPECT_EQ(Count(4), 0);  // no outline
  EXPECT_EQ(Picture(9, 19, 14, 23), "......\n.2222.\n.2222.\n.2222.\n......\n");
  EXPECT_EQ(Picture(20, 20, 23, 22), "2222\n2222\n2222\n");
}

TEST_F(FillTest, Bar3dCoversItsFaceOutlineAndDepth) {
  g.setcolor(4);
  g.setfillstyle(gfx::SolidFill, 2);
  // The face spans 10..14 both ways, and a depth of 2 moves the back edges two pixels right and
  // up. The picture therefore runs to column 16 and starts at row 8, with an empty margin of one
  // pixel around it.
  g.bar3d(10, 10, 14, 14, 2, true);
  const std::string withTop =
      ".........\n"
      "...44444.\n"
      "..4...44.\n"
      ".44444.4.\n"
      ".42224.4.\n"
      ".42224.4.\n"
      ".422244..\n"
      ".44444...\n"
      ".........\n";
  EXPECT_EQ(Picture(9, 7, 17, 15), withTop);
  EXPECT_EQ(Count(2) + Count(4), 37);  // nothing else drawn

  Start();
  g.setcolor(4);
  g.setfillstyle(gfx::SolidFill, 2);
  g.bar3d(14, 14, 10, 10, 2, true);  // corners in the other order
  EXPECT_EQ(Picture(9, 7, 17, 15), withTop);

  Start();
  g.setcolor(4);
  g.setfillstyle(gfx::SolidFill, 2);
  g.bar3d(10, 10, 14, 14, 2, false);  // open at the top, for stacking
  EXPECT_EQ(Picture(9, 7, 17, 15),
            ".........\n"
            ".......4.\n"
            ".......4.\n"
            ".44444.4.\n"
            ".42224.4.\n"
            ".42224.4.\n"
            ".422244..\n"
            ".44444...\n"
            ".........\n");
}

TEST_F(FillTest, Bar3dFacesCanBeShadedByFloodFill) {
  // As the 3D bars are shaded: the top and side faces are closed by the
  // outline colour, so fills seeded in them stay there.
  g.setcolor(5);
  g.setfillstyle(gfx::SolidFill, 5);
  g.bar3d(100, 100, 140, 200, 12, true);
  // Taken before the flood fills, so that the later comparison shows they added pixels of their
  // own.
  const int drawn = Count(5);
  g.setfillpattern({0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, 5);
  g.floodfill(139, 98, 5);   // top face
  g.floodfill(141, 101, 5);  // side face
  // The depth of 12 takes the outline to x = 140 + 12 = 152 and y = 100 - 12 = 88. A fill that
  // leaked out of either face would enlarge this box.
  const testing::Box box = InkBox();
  EXPECT_EQ(box.x1, 100);
  EXPECT_EQ(box.y1, 88);
  EXPECT_EQ(box.x2, 152);
  EXPECT_EQ(box.y2, 200);
  EXPECT_GT(Count(5), drawn);
  // Both points lie on even columns of rows with y & 7 = 6, where the pattern byte is 0xAA and its
  // even columns are set.
  EXPECT_EQ(At(120, 94) | At(146, 150), 5u);
}

TEST_F(FillTest, PatternsAreAlignedToTheSurface) {
  const std::pair<int, std::string> cases[] = {
      {gfx::LineFill,
       "33333333\n33333333\n........\n........\n33333333\n33333333\n........\n........\n"},
      {gfx::HatchFill,
       "33333333\n3...3...\n3...3...\n3...3...\n33333333\n3...3...\n3...3...\n3...3...\n"},
      {gfx::XHatchFill,
       "3......3\n.3....3.\n..3..3..\n...33...\n...33...\n..3..3..\n.3....3.\n3......3\n"},
      {gfx::InterleaveFill,
       "33..33..\n..33..33\n33..33..\n..33..33\n33..33..\n..33..33\n33..33..\n..33..33\n"},
      {gfx::WideDotFill,
       "3.......\n........\n....3...\n........\n3.......\n........\n....3...\n........\n"},
      {gfx::CloseDotFill,
       "3...3...\n........\n..3...3.\n........\n3...3...\n........\n..3...3.\n........\n"},
  };
  for (const auto& [style, picture] : cases) {
    Start();
    g.setfillstyle(style, 3);
    g.setviewport(3, 5, 639, 349, true);  // the viewport does not move the pattern
    // With the origin at (3, 5) the bar runs from surface (0, 0) to (23, 25) and is clipped to the
    // viewport. The picture starts at (8, 16), both multiples of 8, so its first character is
    // column 0 of pattern row 0.
    g.bar(-3, -5, 20, 20);
    EXPECT_EQ(Picture(8, 16, 15, 23), picture) << style;
  }
}

TEST_F(FillTest, SlashesLeanTheirWayAndEveryPatternRepeatsEveryEightPixels) {
  // True when each set pixel has a set neighbour one column right and dy rows down. A dy of -1
  // follows strokes that rise to the right, 1 those that fall. The bar reaches 40, so neighbours
  // at column or row 24 are still inside it.
  const auto followsDiagonal = [this](int dy) {
    for (int y = 8; y < 24; ++y)
      for (int x = 0; x < 24; ++x)
        if (At(x, y) && !At(x + 1, y + dy)) return false;
    return true;
  };
  for (int style = gfx::EmptyFill; style <= gfx::CloseDotFill; ++style) {
    Start();
    g.setfillstyle(style, 6);
    g.bar(0, 0, 40, 40);
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) {
        ASSERT_EQ(At(x, y), At(x + 8, y)) << style;
        ASSERT_EQ(At(x, y), At(x, y + 8)) << style;
        ASSERT_TRUE(At(x, y) == 0 || At(x, y) == 6) << style;
      }
    if (style == gfx::LtSlashFill || style == gfx::SlashFill) {
      EXPECT_TRUE(followsDiagonal(-1)) << style;
    }
    if (style == gfx::BkSlashFill || style == gfx::LtBkSlashFill) {
      EXPECT_TRUE(followsDiagonal(1)) << style;
    }
  }
  Start();
  g.setfillstyle(gfx::SolidFill, 6);
  g.bar(0, 0, 7, 7);
  EXPECT_EQ(Count(6), 64);
  g.setfillstyle(gfx::EmptyFill, 6);  // the background colour, whatever the colour
  g.bar(0, 0, 3, 7);
  // The empty fill writes colour 0 over four of the eight columns, leaving 4 * 8 = 32 pixels.
  EXPECT_EQ(Count(6), 32);
}

TEST_F(FillTest, UserPatternByFillPatternAndByStyle) {
  g.setfillpattern({0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, 8);
  g.bar(0, 0, 9, 9);
  // 0xAA sets the even columns on even rows and 0x55 the odd columns on odd rows, hence the parity
  // test. Going to 9 also crosses the point where the pattern repeats.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(At(x, y), (x + y) % 2 == 0 ? 8u : 0u) << x << "," << y;
  // Selecting another style in between shows that the user pattern is kept for a later UserFill.
  g.setfillstyle(gfx::SolidFill, 1);
  g.setfillstyle(gfx::UserFill, 9);  // the pattern set last, in the new colour
  g.bar(20, 0, 21, 1);
  EXPECT_EQ(Picture(20, 0, 21, 1), "9.\n.9\n");
}

TEST_F(FillTest, FillpolyFillsInsideAndOutlines) {
  g.setcolor(4);
  g.setfillstyle(gfx::SolidFill, 2);
  // The first point is not repeated at the end; the expected outline includes the closing edge
  // from (10, 20) back to (10, 10).
  const PointType triangle[] = {{10, 10}, {20, 10}, {10, 20}};
  g.fillpoly(3, triangle);
  int inside = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      // The sloping edge joins (20, 10) and (10, 20), where x + y = 30. The rows hold 11, 10, down
      // to 1 pixels, 66 in all.
      const bool in = x >= 10 && y >= 10 && x + y <= 30;
      if (in) ++inside;
      EXPECT_EQ(At(x, y) != 0, in) << x << "," << y;
      if (in && (x == 10 || y == 10 || x + y == 30)) {
        EXPECT_EQ(At(x, y), 4u) << x << "," << y;
      }
    }
  // The loop above sees only the 40 by 40 corner; the totals for the whole surface show that
  // nothing was drawn beyond it.
  EXPECT_EQ(Count(2) + Count(4), inside);
  EXPECT_GT(Count(2), 0);
}

TEST_F(FillTest, FillpolyConcaveAndDegenerate) {
  g.setcolor(4);
  g.setfillstyle(gfx::SolidFill, 2);
  // A U: the notch between its arms stays empty.
  const PointType u[] = {{0, 0}, {4, 0}, {4, 6}, {8, 6}, {8, 0}, {12, 0}, {12, 10}, {0, 10}};
  g.fillpoly(8, u);
  EXPECT_EQ(At(6, 3), 0u);
  EXPECT_EQ(At(2, 3), 2u);
  EXPECT_EQ(At(10, 3), 2u);
  EXPECT_EQ(At(6, 8), 2u);

  Start();
  const PointType two[] = {{5, 5}, {9, 5}};
  // After Start() the outline is expected in colour 15, and columns 5..9 of one row make 5 pixels.
  // The two calls that follow, with no points and with a null array, must leave that count alone.
  g.fillpoly(2, two);  // no area: its outline only
  EXPECT_EQ(Count(15), 5);
  g.fillpoly(0, two);
  g.fillpoly(3, nullptr);
  EXPECT_EQ(Count(15), 5);
}

TEST_F(FillTest, BarsBeyondTheLastIntDrawNothing) {
  // With the viewport's offset the corners pass the largest int.
  g.setviewport(10, 10, 600, 300, false);
  g.setfillstyle(gfx::HatchFill, 3);
  // The corner INT_MAX plus the offset 10 does not fit an int. If the sum wrapped, the bar could
  // land at negative coordinates or stretch across the surface.
  g.bar(INT_MAX - 5, 20, INT_MAX, 40);
  g.bar3d(INT_MAX - 5, 20, INT_MAX, 40, 4, true);
  g.bar(20, INT_MAX - 5, 40, INT_MAX);
  EXPECT_EQ(InkBox().Empty(), true);
}

TEST(FillPainterTest, SpansAndRectanglesTakeTheirPatternBitByColumnAndRow) {
  constexpr int kWidth = 40, kHeight = 24;
  std::mt19937 rng(3);
  for (int n = 0; n < 300; ++n) {
    raster::Pattern pattern;
    // Every fourth round uses only 0x00 and 0xFF rows, which take PaintRow's memset path; the
    // others draw any byte.
    for (uint8_t& row : pattern) row = static_cast<uint8_t>(n % 4 ? rng() : (rng() % 2 ? 0xFF : 0));
    const raster::Fill fill{pattern, static_cast<uint8_t>(1 + rng() % 15)};
    // 99 is outside the colours 0..15, so an untouched pixel can be told from one painted with 0.
    std::vector<uint8_t> pixels(kWidth * kHeight, 99);
    raster::Canvas c{pixels.data(), kWidth, kHeight, {3, 2, 35, 20}};
    // Columns run from -5 to 44 and rows from -3 to 26, so shapes can cross the clip rectangle,
    // leave the canvas, or miss both.
    const int x1 = static_cast<int>(rng() % 50) - 5, x2 = static_cast<int>(rng() % 50) - 5;
    const int y1 = static_cast<int>(rng() % 30) - 3, y2 = static_cast<int>(rng() % 30) - 3;
    const raster::FillPainter painter(fill);
    if (n % 2) {
      painter.Rect(c, x1, y1, x2, y2);
    } else {
      painter.Span(c, y1, x1, x2);
    }
    const auto covered = [&](int x, int y) {
      if (n % 2 == 0) return y == y1 && x1 <= x && x <= x2;  // a span needs its ends in order
      return std::min(x1, x2) <= x && x <= std::max(x1, x2) && std::min(y1, y2) <= y &&
             y <= std::max(y1, y2);
    };
    // Works from the original pattern bits instead of the painter's expanded cells, so a mistake
    // in the expansion would show up.
    const auto patterned = [&](int x, int y) -> unsigned {
      return (pattern[static_cast<std::size_t>(y & 7)] >> (7 - (x & 7))) & 1 ? fill.colour : 0;
    };
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const unsigned want = covered(x, y) && c.clip.Contains(x, y) ? patterned(x, y) : 99u;
        ASSERT_EQ(pixels[static_cast<std::size_t>(y * kWidth + x)], want)
            << n << " at " << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace pc
