#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/graphics/raster.h"

namespace pc::raster {
namespace {

// Whether the pixel centre (x, y) is filled, decided on its own: among the
// edges that cover row y (from the upper end to just above the lower end),
// an odd number cross the row left of x, or one crosses exactly at x.
bool Inside(const std::vector<Point>& polygon, int64_t x, int64_t y) {
  int left = 0;
  bool on = false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    if (a.y > b.y) std::swap(a, b);
    if (!(a.y <= y && y < b.y)) continue;
    // The crossing's x minus x, times the edge's height.
    const __int128 side =
        static_cast<__int128>(a.x - x) * (b.y - a.y) + static_cast<__int128>(y - a.y) * (b.x - a.x);
    if (side < 0) ++left;
    on = on || side == 0;
  }
  return left % 2 == 1 || on;
}

class PolygonTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 72, kHeight = 40;
  int64_t Pick(int64_t lo, int64_t hi) {
    return lo + static_cast<int64_t>(rng_() % static_cast<uint64_t>(hi - lo + 1));
  }
  // A corner near the surface, far off it, or beyond any int.
  Point Corner(int kind) {
    if (kind == 0)
      return {Pick(-(int64_t{1} << 40), int64_t{1} << 40),
              Pick(-(int64_t{1} << 40), int64_t{1} << 40)};
    if (kind == 1) return {Pick(-3000000, 3000000), Pick(-3000000, 3000000)};
    return {Pick(-12, kWidth + 12), Pick(-12, kHeight + 12)};
  }
  std::mt19937_64 rng_{77};
};

TEST_F(PolygonTest, RandomPolygonsFillExactlyThePixelsInside) {
  std::vector<uint8_t> pixels(kWidth * kHeight);
  const Fill fill{StandardPattern(1), 1};
  for (int n = 0; n < 2500; ++n) {
    std::fill(pixels.begin(), pixels.end(), 0);
    const Rect clip{static_cast<int>(Pick(0, 20)), static_cast<int>(Pick(0, 12)),
                    static_cast<int>(Pick(30, kWidth - 1)),
                    static_cast<int>(Pick(20, kHeight - 1))};
    Canvas c{pixels.data(), kWidth, kHeight, clip};
    std::vector<Point> polygon(static_cast<std::size_t>(Pick(3, 12)));
    for (Point& p : polygon) p = Corner(n % 5 == 0 ? static_cast<int>(Pick(0, 2)) : 2);
    FillPolygon(c, polygon, fill);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const bool want = c.clip.Contains(x, y) && Inside(polygon, x, y);
        ASSERT_EQ(pixels[static_cast<std::size_t>(y * kWidth + x)] == 1, want)
            << "polygon " << n << " at " << x << "," << y;
      }
  }
}

TEST_F(PolygonTest, CollinearCornersCrossingsAndFlatShapes) {
  struct Case {
    std::vector<Point> polygon;
    int filled;
  };
  const Case cases[] = {
      // A rectangle with corners along its edges: its bottom row is left to
      // the outline.
      {{{2, 2}, {6, 2}, {10, 2}, {10, 6}, {6, 6}, {2, 6}}, 9 * 4},
      // A bow tie: its halves meet in one pixel, filled once.
      {{{2, 2}, {10, 10}, {10, 2}, {2, 10}}, 2 + 4 + 6 + 8 + 9 + 8 + 6 + 4},
      {{{5, 5}, {5, 5}, {5, 5}}, 0},  // a point
      {{{3, 3}, {9, 3}, {6, 3}}, 0},  // flat
  };
  for (const Case& k : cases) {
    std::vector<uint8_t> pixels(kWidth * kHeight, 0);
    Canvas c{pixels.data(), kWidth, kHeight, {0, 0, kWidth - 1, kHeight - 1}};
    FillPolygon(c, k.polygon, {StandardPattern(1), 1});
    int filled = 0, inside = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        filled += pixels[static_cast<std::size_t>(y * kWidth + x)];
        inside += Inside(k.polygon, x, y);
      }
    EXPECT_EQ(filled, k.filled);
    EXPECT_EQ(inside, k.filled);
  }
}

// Pie slices as the pie chart draws them (many short edges), tall shapes,
// zigzags of many corners, and rows with no crossing between two parts.
TEST(PolygonShapesTest, PieSlicesAndManyCornersFillExactlyThePixelsInside) {
  constexpr int kWidth = 260, kHeight = 200;
  std::vector<std::vector<Point>> shapes;
  for (const int start : {0, 37, 90, 200, 333}) {
    for (const int sweep : {1, 6, 45, 179, 181, 300}) {
      std::vector<Point> slice{{130, 100}};
      const std::vector<Point> arc = ArcPoints({130, 100}, start, sweep, 120, 95);
      slice.insert(slice.end(), arc.begin(), arc.end());
      shapes.push_back(slice);
    }
  }
  for (const int tall : {63, 64, 65, 128, 129, 199})
    shapes.push_back({{10, 0}, {250, tall / 2}, {40, tall}});
  for (const int teeth : {300, 9000}) {
    std::vector<Point> zigzag;
    for (int k = 0; k < teeth; ++k)
      zigzag.push_back({5 + k * 250 / teeth, k % 2 ? 190 : 10 + (k * 7) % 60});
    zigzag.push_back({255, 195});
    zigzag.push_back({5, 195});
    shapes.push_back(zigzag);
  }
  // Two triangles joined at a corner: rows in between have no crossing.
  shapes.push_back(
      {{20, 10}, {60, 10}, {40, 40}, {40, 150}, {80, 180}, {0, 180}, {40, 150}, {40, 40}});
  std::vector<uint8_t> pixels(kWidth * kHeight);
  for (std::size_t n = 0; n < shapes.size(); ++n) {
    std::fill(pixels.begin(), pixels.end(), 0);
    // The zigzag of 9,000 corners is checked in part: the check is slow.
    const Rect clip = shapes[n].size() > 9000 ? Rect{0, 0, 99, 39}
                      : n % 3                 ? Rect{0, 0, kWidth - 1, kHeight - 1}
                                              : Rect{7, 30, 200, 170};
    Canvas c{pixels.data(), kWidth, kHeight, clip};
    FillPolygon(c, shapes[n], {StandardPattern(1), 1});
    Rect box{kWidth, kHeight, -1, -1};  // nothing outside it is inside
    for (const Point& p : shapes[n])
      box = {std::min(box.x1, static_cast<int>(p.x)), std::min(box.y1, static_cast<int>(p.y)),
             std::max(box.x2, static_cast<int>(p.x)), std::max(box.y2, static_cast<int>(p.y))};
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const bool want = c.clip.Contains(x, y) && box.Contains(x, y) && Inside(shapes[n], x, y);
        ASSERT_EQ(pixels[static_cast<std::size_t>(y * kWidth + x)] == 1, want)
            << "shape " << n << " at " << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace pc::raster
