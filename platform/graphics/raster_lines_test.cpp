#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

#include "platform/graphics/graphics_test_fixture.h"
#include "platform/graphics/raster_line_steps.h"

namespace pc {
namespace {

using LineTest = testing::GraphicsTest;

// `n` pixels of a horizontal line as '#' and '.'.
std::string PixelRun(const Graphics& g, int y, int x1, int n) {
  std::string s;
  for (int x = x1; x < x1 + n; ++x) s += g.getpixel(x, y) ? '#' : '.';
  return s;
}

TEST_F(LineTest, StylesGiveTheirPixelRuns) {
  struct Case {
    int style;
    uint16_t pattern;
    const char* run;
  };
  // The named styles are given pattern 0 and still draw, so the pattern counts for UserBitLn
  // alone. Its highest bit is the first pixel: 0xAAAA is 1010... in binary and starts with '#'.
  const Case cases[] = {
      {gfx::SolidLn, 0, "################"},        {gfx::DottedLn, 0, "##..##..##..##.."},
      {gfx::CenterLn, 0, "######...####..."},       {gfx::DashedLn, 0, "#####...#####..."},
      {gfx::UserBitLn, 0xAAAA, "#.#.#.#.#.#.#.#."}, {gfx::UserBitLn, 0x8001, "#..............#"},
      {gfx::UserBitLn, 0, "................"},
  };
  int y = 10;
  for (const Case& c : cases) {
    g.setlinestyle(c.style, c.pattern, gfx::NormWidth);
    g.line(20, y, 51, y);  // 32 pixels: the pattern twice
    EXPECT_EQ(PixelRun(g, y, 20, 16), c.run) << c.style;
    EXPECT_EQ(PixelRun(g, y, 36, 16), c.run) << c.style;
    EXPECT_EQ(g.getpixel(19, y) | g.getpixel(52, y), 0u);
    y += 5;
  }
}

// Clipped steps must use up the pattern too. With the viewport at 100, x = -5 is column 95, so
// column 100 is step 5 of "#####..." and both runs open with three gaps.
TEST_F(LineTest, PatternKeepsItsPhaseWhenClipped) {
  g.setlinestyle(gfx::DashedLn, 0, gfx::NormWidth);
  g.line(95, 20, 130, 20);
  const std::string whole = PixelRun(g, 20, 100, 31);
  Start();
  g.setlinestyle(gfx::DashedLn, 0, gfx::NormWidth);
  g.setviewport(100, 0, 639, 349, true);
  g.line(-5, 20, 30, 20);  // the same line, its first five steps clipped
  EXPECT_EQ(At(99, 20), 0u);
  // PixelRun reads in viewport coordinates, so the viewport goes back to the origin before the
  // runs are compared.
  g.setviewport(0, 0, 639, 349, true);
  EXPECT_EQ(PixelRun(g, 20, 100, 31), whole);
}

TEST_F(LineTest, ThicknessThreeIsThreePixelsAcross) {
  struct Case {
    int thickness;
    bool thick;
  };
  for (const Case c :
       {Case{1, false}, Case{0, false}, Case{2, false}, Case{3, true}, Case{4, true}}) {
    Start();
    g.setlinestyle(gfx::SolidLn, 0, c.thickness);
    g.line(10, 20, 30, 20);  // horizontal: widened up and down
    g.line(50, 10, 50, 30);  // vertical: widened left and right
    g.line(70, 10, 80, 40);  // steep: widened left and right
    const int perLine = c.thick ? 3 : 1;
    // 21 columns, 21 rows and 31 rows make 73 pixels thin and 219 thick; a line that also grew at
    // its ends would give more.
    EXPECT_EQ(Count(15), perLine * (21 + 21 + 31)) << c.thickness;
    EXPECT_EQ(g.getpixel(20, 19) != 0, c.thick);
    EXPECT_EQ(g.getpixel(20, 21) != 0, c.thick);
    EXPECT_EQ(g.getpixel(49, 20) != 0, c.thick);
    EXPECT_EQ(g.getpixel(51, 20) != 0, c.thick);
    EXPECT_EQ(g.getpixel(20, 22) | g.getpixel(52, 20), 0u);
  }
}

// The three rows share one pattern step per column, so a gap goes through the whole thickness.
TEST_F(LineTest, ThickDashesMoveTogether) {
  g.setlinestyle(gfx::DottedLn, 0, gfx::ThickWidth);
  g.line(10, 10, 25, 10);
  for (const int y : {9, 10, 11}) EXPECT_EQ(PixelRun(g, y, 10, 16), "##..##..##..##..") << y;
}

TEST_F(LineTest, EndPointsIncludedAndStepsRounded) {
  // The exact row is 0.5 at x = 1 and 1.5 at x = 3; rows 1 and 2 are wanted, from whichever end
  // the line is drawn.
  g.line(0, 0, 4, 2);
  const std::string forward = Picture(0, 0, 4, 2);
  EXPECT_EQ(forward, "F....\n.FF..\n...FF\n");
  Start();
  g.line(4, 2, 0, 0);  // the reverse covers the same pixels
  EXPECT_EQ(Picture(0, 0, 4, 2), forward);
  Start();
  g.line(4, 2, 4, 2);  // a point
  EXPECT_EQ(Count(15), 1);
  EXPECT_EQ(At(4, 2), 15u);
  Start();
  g.line(3, 0, 0, 6);  // steep, leftwards
  std::set<std::pair<int, int>> got;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (At(x, y)) got.insert({x, y});
  // On row 1 the exact column is 2.5 and column 2 is wanted: here the half goes left.
  const std::set<std::pair<int, int>> want{{3, 0}, {2, 1}, {2, 2}, {1, 3}, {1, 4}, {0, 5}, {0, 6}};
  EXPECT_EQ(got, want);
}

TEST_F(LineTest, LinetoMovesAndDrawsFromTheCurrentPosition) {
  g.setcolor(2);
  g.moveto(10, 10);
  g.lineto(12, 10);
  g.lineto(12, 12);
  EXPECT_EQ(g.getx(), 12);
  EXPECT_EQ(g.gety(), 12);
  EXPECT_EQ(Picture(10, 10, 12, 12), "222\n..2\n..2\n");
  g.line(0, 0, 1, 0);  // line leaves the current position alone
  EXPECT_EQ(g.getx(), 12);
}

TEST_F(LineTest, RectangleIsItsOutlineOnly) {
  g.setcolor(4);
  g.rectangle(12, 12, 10, 10);  // either corner order
  EXPECT_EQ(Picture(9, 9, 13, 13), ".....\n.444.\n.4.4.\n.444.\n.....\n");
  // Counting the whole surface rules out stray pixels beyond the picture: 3 x 3 less the centre is
  // 8.
  EXPECT_EQ(Count(4), 8);
}

TEST_F(LineTest, ExtremeCoordinatesDrawTheVisiblePart) {
  // The ends lie 2^32 - 1 apart, more than an int can hold.
  g.line(INT_MIN, 100, INT_MAX, 100);
  EXPECT_EQ(Count(15), 640);
  Start();
  g.line(-1000000000, -1000000000, 1000000000, 1000000000);  // the main diagonal
  EXPECT_EQ(Count(15), 350);
  for (int i = 0; i < 350; ++i) EXPECT_EQ(At(i, i), 15u) << i;
  Start();
  g.line(INT_MIN, INT_MIN, INT_MAX, INT_MIN);  // entirely off the surface
  EXPECT_EQ(Count(15), 0);
}

TEST(DrawLineTest, RandomLinesPaintWhatThePixelSteppingPaints) {
  // Rows, columns and points (which take the runs of bytes when solid) and
  // steps to a neighbouring pixel (its two ends when solid and thin) among
  // slanted lines, solid or patterned, thin or thick, clipped anywhere.
  constexpr int kWidth = 90, kHeight = 50;
  // The fixed seed and the plain remainder in `pick` repeat the same cases on each run, so a
  // failure can be reproduced.
  std::mt19937_64 rng(1414);
  const auto pick = [&rng](int64_t lo, int64_t hi) {
    return lo + static_cast<int64_t>(rng() % static_cast<uint64_t>(hi - lo + 1));
  };
  const uint16_t patterns[] = {0xFFFF, 0xFFFF, 0xFFFF, 0xCCCC, 0xFFFE, 0};
  for (int n = 0; n < 6000; ++n) {
    // x1 can exceed x2 (say 25 and 20), so empty clips occur as well.
    const raster::Rect clip{static_cast<int>(pick(0, 30)), static_cast<int>(pick(0, 20)),
                            static_cast<int>(pick(20, kWidth - 1)),
                            static_cast<int>(pick(15, kHeight - 1))};
    const int64_t reach = n % 5 == 0 ? int64_t{1} << 40 : 120;
    const raster::Point a{pick(-reach, reach) % 130, pick(-reach, reach) % 80};
    raster::Point b{pick(-reach, reach), pick(-reach, reach)};
    if (n % 4 == 0) b.x = a.x;  // a column (or a point)
    if (n % 4 == 1) b.y = a.y;  // a row
    if (n % 17 == 0) b = a;
    // Later assignments win: n = 34 first becomes a point (34 % 17 is 0), then a step to a
    // neighbour.
    if (n % 4 == 2 && n % 3 != 0)
      b = {a.x + pick(-1, 1), a.y + pick(-1, 1)};  // a step to a neighbour
    const raster::Pen pen{static_cast<uint8_t>(pick(1, 15)), patterns[n % 6], n % 3 == 0};
    std::vector<uint8_t> got(kWidth * kHeight, 0), want(kWidth * kHeight, 0);
    raster::Canvas canvas{got.data(), kWidth, kHeight, clip};
    raster::DrawLine(canvas, a, b, pen);
    raster::ForEachLinePixel(a, b, pen.pattern, pen.thick, clip, [&](int64_t x, int64_t y) {
      want[static_cast<std::size_t>(y * kWidth + x)] = pen.colour;
    });
    ASSERT_EQ(got, want) << "(" << a.x << "," << a.y << ")-(" << b.x << "," << b.y << ") pattern "
                         << pen.pattern << " thick " << pen.thick;
  }
}

TEST(DrawLineTest, ThinSolidLinesPaintWhatThePixelSteppingPaints) {
  // Every slope of every octant from a centre, lines from corner to corner
  // of the clip rectangle and along its edges, and lines with one end or
  // both off it: a thin solid line is drawn on its own path.
  constexpr int kWidth = 80, kHeight = 60;
  const raster::Rect clip{5, 4, 74, 55};
  std::vector<std::pair<raster::Point, raster::Point>> lines;
  for (int dx = -30; dx <= 30; ++dx)
    for (const int dy : {-25, -24, -13, -7, -1, 0, 1, 2, 9, 20, 25})
      lines.push_back({{40, 30}, {40 + dx, 30 + dy}}),
          lines.push_back({{40 + dy, 30 + dx}, {40, 30}});
  // Lines leaving the clip across their main direction or along it, as the
  // radii of a pie larger than the room for it.
  for (int dx = -30; dx <= 30; dx += 3)
    for (const int dy : {-25, -13, -1, 0, 2, 9, 25})
      lines.push_back({{40, 30}, {40 + 4 * dx, 30 + 4 * dy}}),
          lines.push_back({{40 + 5 * dy, 30 - 3 * dx}, {41, 29}});
  lines.push_back({{5, 4}, {74, 55}});
  lines.push_back({{74, 4}, {5, 55}});
  lines.push_back({{5, 55}, {74, 54}});
  lines.push_back({{4, 4}, {74, 55}});  // one end just off the clip
  lines.push_back({{5, 4}, {75, 56}});
  lines.push_back({{30, 3}, {31, 50}});
  for (const auto& [a, b] : lines) {
    const raster::Pen pen{9, 0xFFFF, false};
    std::vector<uint8_t> got(kWidth * kHeight, 0), want(kWidth * kHeight, 0);
    raster::Canvas canvas{got.data(), kWidth, kHeight, clip};
    raster::DrawLine(canvas, a, b, pen);
    raster::ForEachLinePixel(a, b, pen.pattern, pen.thick, clip, [&](int64_t x, int64_t y) {
      want[static_cast<std::size_t>(y * kWidth + x)] = pen.colour;
    });
    ASSERT_EQ(got, want) << "(" << a.x << "," << a.y << ")-(" << b.x << "," << b.y << ")";
  }
}

TEST(DrawPolylineTest, ChainsPaintWhatTheirLinesPaint) {
  // Chains of steps to neighbouring points with jumps between, as arcs are,
  // open and closed, solid or not, thin or thick, on and off the clip: the
  // pixels of each of their lines drawn on its own.
  constexpr int kWidth = 90, kHeight = 50;
  std::mt19937_64 rng(2718);
  const auto pick = [&rng](int64_t lo, int64_t hi) {
    return lo + static_cast<int64_t>(rng() % static_cast<uint64_t>(hi - lo + 1));
  };
  const uint16_t patterns[] = {0xFFFF, 0xFFFF, 0xF0F0};
  for (int n = 0; n < 600; ++n) {
    std::vector<raster::Point> chain{{pick(-10, kWidth + 10), pick(-10, kHeight + 10)}};
    for (int k = pick(0, 40); k > 0; --k) {
      const int64_t reach = pick(0, 9) == 0 ? 6 : 1;
      chain.push_back({chain.back().x + pick(-reach, reach), chain.back().y + pick(-reach, reach)});
    }
    const raster::Rect clip{static_cast<int>(pick(0, 20)), static_cast<int>(pick(0, 10)),
                            static_cast<int>(pick(40, kWidth - 1)),
                            static_cast<int>(pick(25, kHeight - 1))};
    const raster::Pen pen{static_cast<uint8_t>(pick(1, 15)), patterns[n % 3], n % 5 == 0};
    const bool closed = n % 2 == 0;
    std::vector<uint8_t> got(kWidth * kHeight, 0), want(kWidth * kHeight, 0);
    raster::Canvas canvas{got.data(), kWidth, kHeight, clip},
        lines{want.data(), kWidth, kHeight, clip};
    raster::DrawPolyline(canvas, chain, closed, pen);
    if (chain.size() == 1) raster::DrawLine(lines, chain[0], chain[0], pen);
    for (std::size_t i = 1; i < chain.size(); ++i)
      raster::DrawLine(lines, chain[i - 1], chain[i], pen);
    if (closed && chain.size() > 1) raster::DrawLine(lines, chain.back(), chain.front(), pen);
    ASSERT_EQ(got, want) << "chain " << n;
  }
}

}  // namespace
}  // namespace pc
