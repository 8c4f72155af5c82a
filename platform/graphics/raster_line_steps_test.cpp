#include "platform/graphics/raster_line_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace pc::raster {
namespace {

using Pixels = std::vector<std::pair<int64_t, int64_t>>;

// The line stepped the plain way: every step from the end with the smaller
// main coordinate, the minor coordinate rounded from its exact position by
// a division of its own, and only then cut to the bounds.
Pixels ReferenceLine(Point a, Point b, uint16_t pattern, bool thick, const Rect& bounds) {
  const bool xMajor = std::llabs(b.x - a.x) >= std::llabs(b.y - a.y);
  const bool reversed = xMajor ? a.x > b.x : a.y > b.y;
  const Point from = reversed ? b : a, to = reversed ? a : b;
  const int64_t steps = std::max(std::llabs(to.x - from.x), std::llabs(to.y - from.y));
  const int64_t minor = xMajor ? to.y - from.y : to.x - from.x;
  Pixels pixels;
  for (int64_t k = 0; k <= steps; ++k) {
    const int64_t bit = reversed ? steps - k : k;  // the pattern counts from `a`
    if (!((pattern >> (15 - bit % 16)) & 1)) continue;
    const int64_t offset = steps == 0 ? 0 : (2 * k * std::llabs(minor) + steps) / (2 * steps);
    const int64_t m = (xMajor ? from.y : from.x) + (minor < 0 ? -offset : offset);
    for (int64_t across = m - thick; across <= m + thick; ++across) {
      const Point p = xMajor ? Point{from.x + k, across} : Point{across, from.y + k};
      if (bounds.Contains(p.x, p.y)) pixels.emplace_back(p.x, p.y);
    }
  }
  std::sort(pixels.begin(), pixels.end());
  return pixels;
}

Pixels Stepped(Point a, Point b, uint16_t pattern, bool thick, const Rect& bounds) {
  Pixels pixels;
  ForEachLinePixel(a, b, pattern, thick, bounds,
                   [&pixels](int64_t x, int64_t y) { pixels.emplace_back(x, y); });
  std::sort(pixels.begin(), pixels.end());
  return pixels;
}

TEST(LineStepsTest, RandomSegmentsCoverTheReferencePixelsOnceEach) {
  std::mt19937_64 rng(20240611);
  const auto pick = [&rng](int64_t lo, int64_t hi) {
    return lo + static_cast<int64_t>(rng() % static_cast<uint64_t>(hi - lo + 1));
  };
  const uint16_t patterns[] = {0xFFFF, 0xCCCC, 0xF8F8, 0xE4E4, 0x8001, 0};
  for (int n = 0; n < 4000; ++n) {
    const Rect bounds{static_cast<int>(pick(0, 60)), static_cast<int>(pick(0, 40)),
                      static_cast<int>(pick(60, 130)), static_cast<int>(pick(40, 90))};
    // Short lines near the bounds, and long ones from far outside them.
    const int64_t reach = n % 4 == 0 ? 3000 : 150;
    const Point a{pick(-reach, reach), pick(-reach, reach)};
    Point b = n % 7 == 0 ? a : Point{pick(-reach, reach), pick(-reach, reach)};
    if (n % 5 == 1) b = {a.x + pick(-1, 1), a.y + pick(-1, 1)};  // a step to a neighbour
    const uint16_t pattern = n % 5 == 1 && n % 4 < 2
                                 ? 0xFFFF  // solid steps to neighbours, thin and thick
                             : n % 3 ? patterns[n % 6]
                                     : static_cast<uint16_t>(rng());
    const bool thick = n % 2 == 0;
    const Pixels got = Stepped(a, b, pattern, thick, bounds);
    ASSERT_EQ(got, ReferenceLine(a, b, pattern, thick, bounds))
        << "(" << a.x << "," << a.y << ")-(" << b.x << "," << b.y << ") pattern " << pattern
        << " thick " << thick;
    ASSERT_TRUE(std::adjacent_find(got.begin(), got.end()) == got.end()) << "a pixel visited twice";
  }
}

TEST(LineStepsTest, FarLinesStepOnlyThroughTheBounds) {
  // Ends far beyond any int, as viewport offsets never reach: the visible
  // steps still land where the plain stepping puts them.
  const Rect bounds{0, 0, 639, 349};
  const int64_t far = int64_t{1} << 40;
  struct Case {
    Point a, b;
  };
  const Case cases[] = {
      {{-far, -far}, {far, far}},          // the diagonal through the corner
      {{-far, 100}, {far, 101}},           // nearly flat: halfway at x = 0
      {{320, -far}, {321, far}},           // nearly upright
      {{-far, 3 * far}, {far, -far}},      // steep, leaving through the top
      {{-far, far}, {-far + 1, far + 2}},  // wholly off the bounds
  };
  for (const Case& c : cases) {
    Pixels got = Stepped(c.a, c.b, 0xFFFF, false, bounds);
    for (const auto& [x, y] : got) ASSERT_TRUE(bounds.Contains(x, y)) << x << "," << y;
    Pixels reversed = Stepped(c.b, c.a, 0xFFFF, false, bounds);
    EXPECT_EQ(got, reversed);
  }
  EXPECT_EQ(Stepped(cases[0].a, cases[0].b, 0xFFFF, false, bounds).size(), 350u);
  const Pixels flat = Stepped(cases[1].a, cases[1].b, 0xFFFF, false, bounds);
  ASSERT_EQ(flat.size(), 640u);
  EXPECT_TRUE(std::all_of(flat.begin(), flat.end(), [](const auto& p) { return p.second == 101; }));
  EXPECT_TRUE(Stepped(cases[4].a, cases[4].b, 0xFFFF, true, bounds).empty());
}

}  // namespace
}  // namespace pc::raster
