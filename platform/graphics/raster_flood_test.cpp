/*
 * Checks flood fills in two ways: small drawings with known pixel counts, and comparison with a
 * simple pixel-by-pixel fill. The drawings go through the graphics object, while the comparisons
 * work on bare byte arrays wrapped in a Canvas. There the same picture is copied, one copy goes to
 * the code under test and the other to ReferenceFlood, and the results must agree. The named
 * shapes are chosen to reach the special paths of the run search, and random pictures cover
 * mixtures of them.
 */
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

#include "platform/graphics/graphics_test_fixture.h"
#include "platform/graphics/raster.h"

namespace pc {
namespace {

using FloodTest = testing::GraphicsTest;

// The rectangle is 21 by 11 pixels, so 19 * 9 lie inside and the outline has 2 * 21 + 2 * 9. The
// line in colour 2 is no border, so none of it may remain.
TEST_F(FloodTest, StopsAtItsBorderColourOnly) {
  g.setcolor(4);
  g.rectangle(10, 10, 30, 20);
  g.setcolor(2);
  g.line(15, 12, 25, 12);  // another colour inside is filled over
  g.setfillstyle(gfx::SolidFill, 1);
  g.floodfill(20, 15, 4);
  EXPECT_EQ(Count(1), 19 * 9);
  EXPECT_EQ(Count(2), 0);
  EXPECT_EQ(Count(4), 2 * 21 + 2 * 9);
  EXPECT_EQ(At(9, 15) | At(31, 15), 0u);
}

// Pixels of a diagonal line touch only at their corners. The search moves to pixels straight above
// or below a run, so it cannot pass there; a leak would push the ink box beyond 10 to 90.
TEST_F(FloodTest, DiagonalBordersHoldIt) {
  // A diamond of one-pixel diagonal lines: the fill does not slip between
  // its diagonal steps.
  g.setcolor(4);
  g.moveto(50, 10);
  g.lineto(90, 50);
  g.lineto(50, 90);
  g.lineto(10, 50);
  g.lineto(50, 10);
  g.setfillstyle(gfx::SolidFill, 3);
  g.floodfill(50, 50, 4);
  const testing::Box box = InkBox();
  EXPECT_EQ(box.x1, 10);
  EXPECT_EQ(box.y1, 10);
  EXPECT_EQ(box.x2, 90);
  EXPECT_EQ(box.y2, 90);
  EXPECT_EQ(At(50, 50), 3u);
  EXPECT_EQ(At(12, 12), 0u);
}

TEST_F(FloodTest, WholeScreensWithoutRunningOutOfStack) {
  for (const int driver : {gfx::EGA, gfx::Detect}) {
    Start(driver, gfx::EGAHi);
    g.setfillstyle(gfx::SolidFill, 7);
    // No pixel has the border colour 15, so only the screen edges stop the fill.
    g.floodfill(320, 100, 15);
    EXPECT_EQ(Count(7), g.Width() * g.Height()) << driver;
  }
  // A maze of single-pixel walls with gaps: many spans, one region.
  Start();
  g.setcolor(15);
  // Walls at x = 2, 6, 10 and so on leave a gap in row 349, those at 4, 8, 12 in row 0. The way
  // through therefore goes down one column and up the next across the whole screen.
  for (int x = 2; x < 640; x += 2) g.line(x, x % 4 ? 0 : 1, x, x % 4 ? 348 : 349);
  g.setfillstyle(gfx::SolidFill, 9);
  g.floodfill(1, 1, 15);
  // Each pixel must be wall or fill; a corridor that was missed would lower the sum.
  EXPECT_EQ(Count(9) + Count(15), 640 * 350);
}

TEST_F(FloodTest, PatternInTheBorderColourStillFillsTheWholeRegion) {
  g.setcolor(5);
  g.rectangle(0, 0, 9, 9);
  // Even rows set even columns and odd rows set odd ones, so colour 5 belongs where x + y is even.
  // If painting began during the search, these pixels would act as new borders.
  g.setfillpattern({0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, 5);
  g.floodfill(4, 4, 5);
  for (int y = 1; y < 9; ++y)
    for (int x = 1; x < 9; ++x) ASSERT_EQ(At(x, y), (x + y) % 2 == 0 ? 5u : 0u) << x << "," << y;
  EXPECT_EQ(At(10, 4), 0u);
}

TEST_F(FloodTest, SeedOnTheBorderOrOutsideTheClipFillsNothing) {
  g.setcolor(4);
  g.rectangle(10, 10, 20, 20);
  g.setfillstyle(gfx::SolidFill, 1);
  g.floodfill(10, 15, 4);
  EXPECT_EQ(Count(1), 0);
  // From here coordinates count from the viewport's corner: (-50, 5) is screen pixel (50, 105), on
  // the screen but outside the clip rectangle.
  g.setviewport(100, 100, 199, 199, true);
  g.floodfill(-50, 5, 4);
  // FloodRegion takes 64-bit coordinates and tests them against the clip rectangle before it
  // narrows them to int.
  g.floodfill(INT_MAX, INT_MIN, 4);
  EXPECT_EQ(Count(1), 0);
  g.floodfill(5, 5, 4);  // clipped to the viewport
  EXPECT_EQ(Count(1), 100 * 100);
  // The rectangle drawn earlier still marks the left end of the ink, so nothing was painted left
  // of it.
  EXPECT_EQ(InkBox().x1, 10);
  EXPECT_EQ(At(99, 150) | At(200, 150), 0u);
}

// The region found pixel by pixel, breadth first, then painted.
void ReferenceFlood(raster::Canvas& c, int x, int y, uint8_t border, const raster::Fill& fill) {
  if (!c.clip.Contains(x, y) || c.At(x, y) == border) return;
  std::vector<bool> in(static_cast<std::size_t>(c.width * c.height));
  std::deque<std::pair<int, int>> todo{{x, y}};
  in[static_cast<std::size_t>(y * c.width + x)] = true;
  while (!todo.empty()) {
    const auto [px, py] = todo.front();
    todo.pop_front();
    // Only the four direct neighbours count, to match runs that join through shared columns.
    for (const auto& [nx, ny] : {std::pair{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}}) {
      const std::size_t i = static_cast<std::size_t>(ny * c.width + nx);
      // The clip test must come first: for a pixel off the canvas, i may be out of range, and the
      // short circuit keeps it from being used.
      if (!c.clip.Contains(nx, ny) || in[i] || c.At(nx, ny) == border) continue;
      in[i] = true;
      todo.emplace_back(nx, ny);
    }
  }
  for (int py = 0; py < c.height; ++py)
    for (int px = 0; px < c.width; ++px)
      if (in[static_cast<std::size_t>(py * c.width + px)]) {
        // The pattern is tied to canvas coordinates, not to the region: row y & 7, with the
        // highest bit at columns divisible by 8. Clear bits paint colour 0.
        c.At(px, py) = (fill.pattern[static_cast<std::size_t>(py & 7)] >> (7 - (px & 7))) & 1
                           ? fill.colour
                           : 0;
      }
}

// A width of 200 needs four 64-bit words a row, so long runs cross word boundaries in the visited
// bitmap.
constexpr int kShapeWidth = 200, kShapeHeight = 70;
constexpr uint8_t kBorder = 15;

// Does no bounds check, so shapes must stay inside the picture; a column past the right edge would
// land in the next row.
void Wall(std::vector<uint8_t>& picture, int x, int y) {
  picture[static_cast<std::size_t>(y * kShapeWidth + x)] = kBorder;
}

// Shapes that charts and programs fill: the region found as runs is the
// region found pixel by pixel, each pixel once, every run whole.
TEST(FloodRegionTest, ShapesGiveThePixelByPixelRegionInWholeRuns) {
  // One picture to fill: draw adds the walls, and the seed is in picture coordinates, as is the
  // clip rectangle.
  struct Case {
    const char* name;
    raster::Rect clip;
    int seedX, seedY;
    void (*draw)(std::vector<uint8_t>&);
  };
  const Case cases[] = {
      {"open picture",
       {0, 0, kShapeWidth - 1, kShapeHeight - 1},
       100,
       30,
       [](std::vector<uint8_t>&) {}},
      {"one-pixel clip", {7, 9, 7, 9}, 7, 9, [](std::vector<uint8_t>&) {}},
      {"clip of one word", {64, 0, 127, kShapeHeight - 1}, 70, 5, [](std::vector<uint8_t>&) {}},
      {"clip one past a word", {3, 2, 67, 60}, 67, 60, [](std::vector<uint8_t>&) {}},
      {"3D lanes: slanted faces a few pixels wide",
       {0, 0, kShapeWidth - 1, kShapeHeight - 1},
       12,
       40,
       [](std::vector<uint8_t>& p) {
         for (int y = 5; y < 65; ++y)
           for (int k = 0; k < 6; ++k) {
             // The y / 3 moves the wall one column right every third row, so a run beside it keeps
             // its columns for three rows and then changes.
             Wall(p, 10 + k * 30 + y / 3, y);  // left edge of lane k
             Wall(p, 14 + k * 30 + y / 3 + (k % 3), y);
           }
         for (int x = 0; x < kShapeWidth; ++x) Wall(p, x, 4), Wall(p, x, 65);
       }},
      {"upright faces one to seven pixels wide, row after row the same run",
       {0, 0, kShapeWidth - 1, kShapeHeight - 1},
       1,
       30,
       [](std::vector<uint8_t>& p) {
         // Faces of widths 1..7 side by side, joined at the top; the last
         // ends at the picture's right edge, beyond a word's reach.
         int x = 1;
         // SameRunAhead handles runs of up to six pixels with one word; the face seven pixels wide
         // has to go through Scan. Rows 0 and 1 stay open and join the faces.
         for (int width = 1; width <= 7; ++width, x += width + 1)
           for (int y = 2; y < kShapeHeight; ++y) Wall(p, x - 1, y);
         for (int y = 2; y < kShapeHeight; ++y) Wall(p, kShapeWidth - 3, y);
         // A border pixel within the run makes SameRunAhead refuse the row, although both side
         // walls are in place.
         for (int y = 2; y < 60; y += 7) Wall(p, 20, y);  // a face broken now and then
       }},
      {"faces against the clip rectangle's edges",
       {3, 0, 12, kShapeHeight - 1},
       4,
       20,
       [](std::vector<uint8_t>& p) {
         // The seed's face is columns 3 to 5. It touches the left edge of the clip rectangle, so
         // SameRunAhead declines it and Scan follows it down to the wall in row 50.
         for (int y = 0; y < kShapeHeight; ++y) Wall(p, 6, y), Wall(p, 9, y);
         for (int x = 0; x < kShapeWidth; ++x) Wall(p, x, 50);
         Wall(p, 6, 30), Wall(p, 7, 30), Wall(p, 8, 30);
       }},
      {"faces at the right edge of the picture",
       {0, 0, kShapeWidth - 1, kShapeHeight - 1},
       kShapeWidth - 2,
       10,
       [](std::vector<uint8_t>& p) {
         // The face is columns 196 to 198. A word read from column 195 would end past column 199,
         // so the one-word test must not be used here.
         for (int y = 0; y < kShapeHeight; ++y)
           Wall(p, kShapeWidth - 5, y), Wall(p, kShapeWidth - 1, y);
       }},
      {"comb: many runs a row, joined at the bottom",
       {0, 0, kShapeWidth - 1, kShapeHeight - 1},
       1,
       1,
       [](std::vector<uint8_t>& p) {
         // Row 60 is the first open one. Its single run meets 99 new one-pixel runs in row 59, and
         // these go onto the waiting list.
         for (int x = 2; x < kShapeWidth; x += 2)
           for (int y = 0; y < 60; ++y) Wall(p, x, y);
       }},
      {"comb hanging from the top, filled from the bottom",
       {0, 0, kShapeWidth - 1, kShapeHeight - 1},
       5,
       68,
       [](std::vector<uint8_t>& p) {
         for (int x = 1; x < kShapeWidth; x += 3)
           for (int y = 10; y < kShapeHeight; ++y) Wall(p, x, y);
         // Row 66 is solid wall, so the seed at (5, 68) can reach only columns 5 and 6 of rows 67
         // to 69.
         for (int x = 0; x < kShapeWidth; ++x) Wall(p, x, 66);
       }},
      {"spiral",
       {0, 0, kShapeWidth - 1, kShapeHeight - 1},
       100,
       35,
       [](std::vector<uint8_t>& p) {
         for (int r = 2; r < 34; r += 4) {
           for (int x = 100 - r; x <= 100 + r; ++x) Wall(p, x, 35 - r), Wall(p, x, 35 + r);
           // Each square ring is open on both sides in the row just below its top edge, which lets
           // the fill pass from ring to ring.
           for (int y = 35 - r; y <= 35 + r; ++y)
             if (y != 35 - r + 1) Wall(p, 100 - r, y), Wall(p, 100 + r, y);
         }
       }},
      {"runs of exactly one and two words",
       {0, 0, 127, kShapeHeight - 1},
       10,
       10,
       [](std::vector<uint8_t>& p) {
         // Row 0 has one run of 128 pixels, row 1 has a run of exactly 64 (0 to 63), and row 2 has
         // one at 64 to 127. Full words are the case where a mask shift by 64 must be avoided.
         for (int y = 0; y < kShapeHeight; ++y) {
           if (y % 3 == 1) Wall(p, 64, y);
           if (y % 5 == 2) Wall(p, 63, y);
         }
       }},
      {"seed beside the clip edge, region cut by the clip",
       {20, 10, 150, 50},
       150,
       50,
       [](std::vector<uint8_t>& p) {
         // The clip rectangle cuts the region to columns 141 to 150 and rows 31 to 50, with the
         // seed in its corner.
         for (int y = 0; y < kShapeHeight; ++y) Wall(p, 140, y);
         for (int x = 140; x < kShapeWidth; ++x) Wall(p, x, 30);
       }},
  };
  for (const Case& tc : cases) {
    std::vector<uint8_t> picture(kShapeWidth * kShapeHeight);
    // The background cycles through colours 0 to 2, so a search that stopped at a change of colour
    // would fail. Neither 15 nor 9 occurs in it.
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i % 3);
    tc.draw(picture);
    std::vector<uint8_t> want = picture;
    raster::Canvas canvas{picture.data(), kShapeWidth, kShapeHeight, tc.clip},
        expected{want.data(), kShapeWidth, kShapeHeight, tc.clip};
    const std::vector<raster::Span> spans =
        raster::FloodRegion(canvas, tc.seedX, tc.seedY, kBorder);
    // A solid fill in 9, a colour found nowhere else, turns the painted copy into an exact map of
    // the region.
    ReferenceFlood(expected, tc.seedX, tc.seedY, kBorder, {raster::StandardPattern(1), 9});
    std::vector<int> hits(picture.size());
    for (const raster::Span& s : spans) {
      ASSERT_LE(s.x1, s.x2) << tc.name;
      for (int x = s.x1; x <= s.x2; ++x) ++hits[static_cast<std::size_t>(s.y * kShapeWidth + x)];
      const auto ends = [&](int x) {
        // FloodRegion does not paint, so the canvas still shows the walls. The clip tests come
        // first to keep At within the row.
        return x < tc.clip.x1 || x > tc.clip.x2 || canvas.At(x, s.y) == kBorder;
      };
      EXPECT_TRUE(ends(s.x1 - 1) && ends(s.x2 + 1)) << tc.name << ": run at row " << s.y;
    }
    // Outside the region the count must be 0, inside exactly 1, so overlapping runs fail as well
    // as missed pixels.
    for (std::size_t i = 0; i < picture.size(); ++i)
      ASSERT_EQ(hits[i], want[i] == 9 ? 1 : 0)
          << tc.name << ": pixel " << i % kShapeWidth << "," << i / kShapeWidth;
  }
}

TEST(FloodRegionTest, RandomPicturesFillAsPixelByPixel) {
  // Scattered border pixels and border lines, regions wider than a 64-pixel
  // word, any seed, clip rectangle and pattern.
  constexpr int kWidth = 150, kHeight = 60;
  // The fixed seed and the plain remainder, in place of a library distribution, give the same
  // pictures on each run, so a reported number can be replayed.
  std::mt19937 rng(99);
  const auto pick = [&rng](int lo, int hi) {
    return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1));
  };
  for (int n = 0; n < 400; ++n) {
    std::vector<uint8_t> picture(kWidth * kHeight);
    const int density = pick(0, 40);
    for (uint8_t& p : picture) p = static_cast<uint8_t>(pick(0, 99) < density ? 4 : pick(0, 3));
    for (int k = pick(0, 6); k > 0; --k) {
      // Each line reaches the middle of the picture, and together they cut it into large areas.
      const int row = pick(0, kHeight - 1), left = pick(0, kWidth / 2),
                right = pick(kWidth / 2, kWidth - 1);
      for (int x = left; x <= right; ++x) picture[static_cast<std::size_t>(row * kWidth + x)] = 4;
      const int column = pick(0, kWidth - 1), top = pick(0, kHeight / 2),
                bottom = pick(kHeight / 2, kHeight - 1);
      for (int y = top; y <= bottom; ++y)
        picture[static_cast<std::size_t>(y * kWidth + column)] = 4;
    }
    std::vector<uint8_t> want = picture;
    // The ranges keep the clip rectangle at least 51 columns by 21 rows, so it cannot be empty.
    const raster::Rect clip{pick(0, 30), pick(0, 10), pick(80, kWidth - 1), pick(30, kHeight - 1)};
    raster::Canvas got{picture.data(), kWidth, kHeight, clip},
        expected{want.data(), kWidth, kHeight, clip};
    raster::Pattern pattern;
    for (uint8_t& row : pattern) row = static_cast<uint8_t>(rng());
    // Every third picture gets the solid pattern. The colour may be 4, the border colour itself.
    const raster::Fill fill{n % 3 ? pattern : raster::StandardPattern(1),
                            static_cast<uint8_t>(pick(1, 15))};
    // The seed may fall on a border pixel or outside the clip rectangle; then neither fill may
    // change anything.
    const int x = pick(0, kWidth - 1), y = pick(0, kHeight - 1);
    raster::FloodFill(got, x, y, 4, fill);
    ReferenceFlood(expected, x, y, 4, fill);
    // Compares whole pictures, so paint outside the region or the clip rectangle is caught too.
    ASSERT_EQ(picture, want) << "picture " << n << " seed " << x << "," << y;
  }
}

}  // namespace
}  // namespace pc
