#include <gtest/gtest.h>

#include "platform/graphics/graphics_test_fixture.h"

namespace pc {
namespace {

using FloodTest = testing::GraphicsTest;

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
    g.floodfill(320, 100, 15);
    EXPECT_EQ(Count(7), g.Width() * g.Height()) << driver;
  }
  // A maze of single-pixel walls with gaps: many spans, one region.
  Start();
  g.setcolor(15);
  for (int x = 2; x < 640; x += 2) g.line(x, x % 4 ? 0 : 1, x, x % 4 ? 348 : 349);
  g.setfillstyle(gfx::SolidFill, 9);
  g.floodfill(1, 1, 15);
  EXPECT_EQ(Count(9) + Count(15), 640 * 350);
}

TEST_F(FloodTest, PatternInTheBorderColourStillFillsTheWholeRegion) {
  g.setcolor(5);
  g.rectangle(0, 0, 9, 9);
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
  g.setviewport(100, 100, 199, 199, true);
  g.floodfill(-50, 5, 4);
  g.floodfill(INT_MAX, INT_MIN, 4);
  EXPECT_EQ(Count(1), 0);
  g.floodfill(5, 5, 4);  // clipped to the viewport
  EXPECT_EQ(Count(1), 100 * 100);
  EXPECT_EQ(InkBox().x1, 10);
  EXPECT_EQ(At(99, 150) | At(200, 150), 0u);
}

}  // namespace
}  // namespace pc
