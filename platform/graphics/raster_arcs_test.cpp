/*
 * Draws arcs, ellipses and pies through the graphics object, then reads pixels back and compares
 * them with plain geometry. Outline and fill get different colours, so a break in an edge and a
 * hole in the inside show up as different failures. Where ink from an earlier shape would spoil a
 * check, the screen is started again first. The rounding that places arc points is tested on its
 * own, against std::llround.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

#include "platform/graphics/graphics_test_fixture.h"
#include "platform/graphics/raster.h"

namespace pc {
namespace {

// One centre serves the pies, so expected pixels can be written as offsets from kCx and kCy.
class ArcTest : public testing::GraphicsTest {
 protected:
  static constexpr int kCx = 320, kCy = 175;
  // Sets both colours on each call, so it does not depend on earlier drawing: 15 marks the
  // outline, 2 the inside.
  void Pie(int start, int end, int radius) {
    g.setcolor(15);
    g.setfillstyle(gfx::SolidFill, 2);
    g.pieslice(kCx, kCy, start, end, radius);
  }
};

TEST(RoundHalfAwayTest, RoundsAsTheLibraryDoes) {
  // Halves and the reals either side of them, zeros, the edges of exact
  // fractions, and what arcs compute.
  std::vector<double> values = {0.0,
                                -0.0,
                                0.5,
                                -0.5,
                                1.5,
                                -1.5,
                                2.5,
                                -2.5,
                                1e15 + 0.5,
                                4503599627370495.5,
                                4503599627370497.0,
                                9007199254740993.0,
                                -4503599627370495.5,
                                1e18,
                                -1e18,
                                4e18,
                                -4e18};
  for (const double half : {0.5, 1.5, 2.5, 100.5, 12345.5, 2147483647.5}) {
    for (const double v : {half, -half}) {
      // The neighbour just below 0.5 must give 0. Adding 0.5 and truncating would give 1, because
      // that sum itself rounds up to 1.0.
      values.push_back(std::nextafter(v, 0.0));
      values.push_back(std::nextafter(v, v * 2));
    }
  }
  // Half-degree steps round the circle. Every third value is moved by 0.5 to land on or near a
  // half: r = 1, k = 0 gives 1.5, which must become 2.
  for (int r = 1; r < 3000; r += 37)
    for (int k = 0; k <= 720; ++k)
      values.push_back(r * std::cos(k * std::numbers::pi / 360) + (k % 3 ? 0 : 0.5));
  // Hexfloat shows every bit, so neighbouring doubles can be told apart in a failure message.
  for (const double v : values)
    EXPECT_EQ(raster::RoundHalfAway(v), std::llround(v)) << std::hexfloat << v;
}

TEST_F(ArcTest, QuarterPieFillsOnlyTheFirstQuadrantAndItsEdgesMeetTheCentre) {
  Pie(0, 90, 100);
  const int ry = 78;  // 100 * 7750 / 10000, rounded
  const testing::Box box = InkBox();
  EXPECT_EQ(box.x1, kCx);
  EXPECT_EQ(box.x2, kCx + 100);
  EXPECT_EQ(box.y1, kCy - ry);
  EXPECT_EQ(box.y2, kCy);
  for (int x = kCx; x <= kCx + 100; ++x) EXPECT_EQ(At(x, kCy), 15u) << x;  // edge at 0 degrees
  for (int y = kCy - ry; y <= kCy; ++y) EXPECT_EQ(At(kCx, y), 15u) << y;   // edge at 90 degrees
  for (int y = kCy - ry; y < kCy; ++y)
    for (int x = kCx + 1; x <= kCx + 100; ++x) {
      // Dividing by the two radii turns the ellipse into a unit circle, so d is 1 on the curve.
      // The band from 0.9 to 1.1 is left unchecked, since outline pixels fall there.
      const double dx = (x - kCx) / 100.0, dy = (kCy - y) / static_cast<double>(ry);
      const double d = dx * dx + dy * dy;
      if (d < 0.9) {
        ASSERT_EQ(At(x, y), 2u) << x << "," << y;  // no holes
      } else if (d > 1.1) {
        ASSERT_EQ(At(x, y), 0u) << x << "," << y;
      }
    }
}

// The same radius gives 2 * 78 + 1 = 157 rows on the first screen and 2 * 100 + 1 = 201 on the
// second, while the width stays 201.
TEST_F(ArcTest, PiesAreRoundOnBothScreens) {
  Pie(0, 360, 100);
  testing::Box box = InkBox();
  EXPECT_EQ(box.x2 - box.x1 + 1, 201);
  EXPECT_EQ(box.y2 - box.y1 + 1, 157);
  EXPECT_EQ(At(kCx + 50, kCy), 2u);  // a whole pie has no edge from the centre
  Start(gfx::Detect, 0);
  Pie(0, 360, 100);
  box = InkBox();
  EXPECT_EQ(box.x2 - box.x1 + 1, 201);
  EXPECT_EQ(box.y2 - box.y1 + 1, 201);
}

// Angles are reduced modulo 360 and the sweep runs upwards from the start: 90 to 0 becomes 90 to
// 360, a sweep of 270. A difference of 360 or more is a whole turn, as in 0 to 720.
TEST_F(ArcTest, AnglesWrapAndRunCounterClockwise) {
  struct Case {
    int start, end;
    bool rightUp, leftUp, leftDown, rightDown;
  };
  const Case cases[] = {
      {0, 90, true, false, false, false},    {90, 0, false, true, true, true},
      {-90, 0, false, false, false, true},   {315, 45, true, false, false, true},
      {450, 540, false, true, false, false}, {0, 720, true, true, true, true},
      {180, 270, false, false, true, false}, {-720, -630, true, false, false, false},
  };
  for (const Case& c : cases) {
    // A fresh screen for each case, or the last pie's pixels would count as this one's.
    Start();
    Pie(c.start, c.end, 60);
    // With the vertical scale undone, this point lies at about 44 degrees, so the slice from 315
    // to 45 only just takes it in.
    EXPECT_EQ(At(kCx + 20, kCy - 15) != 0, c.rightUp) << c.start << ".." << c.end;
    EXPECT_EQ(At(kCx - 20, kCy - 15) != 0, c.leftUp) << c.start << ".." << c.end;
    EXPECT_EQ(At(kCx - 20, kCy + 15) != 0, c.leftDown) << c.start << ".." << c.end;
    EXPECT_EQ(At(kCx + 20, kCy + 15) != 0, c.rightDown) << c.start << ".." << c.end;
  }
}

// Radius 0 leaves a single point, since equal neighbours in the chain are dropped. A negative
// radius draws nothing, so the count stays at 1.
TEST_F(ArcTest, ZeroAndNegativeRadii) {
  Pie(10, 80, 0);
  EXPECT_EQ(Count(15), 1);
  EXPECT_EQ(At(kCx, kCy), 15u);
  Pie(10, 80, -5);
  g.ellipse(100, 100, 0, 360, -3, 10);
  EXPECT_EQ(Count(15), 1);
  g.ellipse(100, 100, 0, 360, 0, 0);
  EXPECT_EQ(At(100, 100), 15u);
}

// Pixels of colour `colour` 8-connected to (x, y).
std::set<std::pair<int, int>> Connected(const Graphics& g, int x, int y, unsigned colour) {
  // The start pixel goes in without a colour check, so the caller must pass one that has the
  // colour.
  std::set<std::pair<int, int>> seen{{x, y}};
  std::vector<std::pair<int, int>> todo{{x, y}};
  while (!todo.empty()) {
    const auto [px, py] = todo.back();
    todo.pop_back();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = px + dx, ny = py + dy;
        if (nx < 0 || ny < 0 || nx >= g.Width() || ny >= g.Height()) continue;
        // The insert reports whether the pixel is new, so each is queued once and the loop ends.
        if (g.getpixel(nx, ny) == colour && seen.insert({nx, ny}).second) todo.push_back({nx, ny});
      }
  }
  return seen;
}

TEST_F(ArcTest, EllipseArcIsAConnectedOutline) {
  g.setcolor(6);
  g.ellipse(200, 150, 0, 90, 50, 30);
  EXPECT_EQ(At(250, 150), 6u);
  EXPECT_EQ(At(200, 120), 6u);
  const testing::Box box = InkBox();
  EXPECT_EQ(box.x1, 200);
  EXPECT_EQ(box.y2, 150);
  // Equal counts mean that the arc has no gap and that there is no stray pixel of its colour
  // elsewhere.
  EXPECT_EQ(static_cast<int>(Connected(g, 250, 150, 6).size()), Count(6));
  EXPECT_EQ(At(230, 140), 0u);  // an outline, not filled
}

TEST_F(ArcTest, ArcLinesAndFloodFillCloseASlice) {
  // A slice built as the printer modes build it: the arc one degree past
  // the end, the two edges to the rounded polar points, a fill inside.
  const int r = 80, start = 30, end = 100;
  const auto polar = [](int angle, int distance) {
    // The offsets have y pointing up; callers subtract it because screen rows grow downwards.
    const double a = angle * std::numbers::pi / 180;
    return std::pair<int, int>{static_cast<int>(std::lround(distance * std::cos(a))),
                               static_cast<int>(std::lround(distance * std::sin(a)))};
  };
  g.setcolor(15);
  g.ellipse(kCx, kCy, start, end + 1, r, r);
  for (const int angle : {start, end}) {
    const auto [dx, dy] = polar(angle, r);
    g.line(kCx, kCy, kCx + dx, kCy - dy);
  }
  g.setfillstyle(gfx::SolidFill, 3);
  // The seed is on the middle angle, 65 degrees, at half the radius: offset (17, 36). If arc and
  // edges left a gap, the fill would leak out and break the bounds below.
  const auto [mx, my] = polar((start + end) / 2, r / 2);
  g.floodfill(kCx + mx, kCy - my, 15);
  int filled = 0;
  for (int y = 0; y < g.Height(); ++y)
    for (int x = 0; x < g.Width(); ++x) {
      if (At(x, y) != 3) continue;
      ++filled;
      const double angle = std::atan2(kCy - y, x - kCx) * 180 / std::numbers::pi;
      ASSERT_GE(angle, start - 1) << x << "," << y;
      ASSERT_LE(angle, end + 2) << x << "," << y;
      ASSERT_LE(std::hypot(x - kCx, y - kCy), r + 1) << x << "," << y;
    }
  // The full slice is about 3910 pixels (pi * 80 * 80 * 70 / 360). The lower limit allows for the
  // outline but catches a fill that stops early.
  EXPECT_GT(filled, 3000);
}

}  // namespace
}  // namespace pc
