// Every drawing operation, with arguments of every kind a caller can pass,
// writes nothing outside the viewport when clipping is on, and nothing
// outside the surface when it is off.
#include <gtest/gtest.h>

#include "platform/graphics/graphics_test_fixture.h"

namespace pc {
namespace {

using ClipTest = testing::GraphicsTest;

// 99 and 100 are the last coordinate inside the tests' 100-pixel viewport and the first past it;
// the int limits push coordinate arithmetic to its ends.
constexpr int kWild[] = {INT_MIN, -100000, -1, 0, 1, 50, 99, 100, 1000000, INT_MAX};

// Expects the viewport to be set already, as the coordinates count from its corner. Colour, line,
// fill and text settings are left changed.
void DrawEverything(Graphics& g) {
  const PointType star[] = {{INT_MIN, 50}, {50, INT_MAX}, {INT_MAX, INT_MIN}, {-20, 300}, {50, 50}};
  GraphImage image;
  image.width = image.height = 120;
  // At 120 by 120 the image is larger than the viewport, so even placed at (0,0) it runs past the
  // right and bottom edges.
  image.pixels.assign(120 * 120, 9);
  for (const int a : kWild) {
    for (const int b : kWild) {
      g.setcolor((a ^ b) & 15);
      g.setlinestyle(gfx::SolidLn, 0, (a & 1) ? gfx::ThickWidth : gfx::NormWidth);
      g.setfillstyle(gfx::HatchFill, 6);
      g.line(a, b, b, a);
      g.moveto(a, a);
      g.lineto(b, -b / 2);
      g.rectangle(a, b, -a / 3, b / 2);
      g.bar(a, b, 50, 50);
      g.bar3d(a, b, 60, 70, a / 7, true);
      g.putpixel(a, b, 12);
      g.ellipse(a, b, a, b, 30, 200);
      g.pieslice(50, 50, a, b, 70);
      g.pieslice(a, b, 0, 300, 40);
      // The cast comes before the remainder so that a negative value still gives a font from 0 to
      // 6: -1 becomes 4294967295, and % 7 gives 3, where the signed remainder would be -1.
      g.settextstyle(static_cast<int>(static_cast<unsigned>(a) % 7), static_cast<unsigned>(b) % 2,
                     5);
      g.settextjustify(static_cast<unsigned>(a) % 3, static_cast<unsigned>(b) % 3);
      g.outtextxy(a, b, "Clip me");
      g.moveto(a, b);
      g.outtext("Clip me");
      g.putimage(a, b, image, gfx::CopyPut);
    }
  }
  g.fillpoly(5, star);
  g.pieslice(50, 50, 0, 360, 1000000);
  g.ellipse(50, 50, 0, 360, INT_MAX, INT_MAX);
  g.setfillstyle(gfx::SolidFill, 13);
  g.floodfill(10, 10, 14);
}

TEST_F(ClipTest, NothingOutsideTheViewportWhenClipping) {
  g.setviewport(200, 100, 299, 199, true);
  DrawEverything(g);
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x)
      if (x < 200 || x > 299 || y < 100 || y > 199) {
        ASSERT_EQ(At(x, y), 0u) << x << "," << y;
      }
  // Guards against passing because nothing was drawn: more than 1000 of the 224000 pixels must
  // have left colour 0.
  EXPECT_GT(640 * 350 - Count(0), 1000);
}

TEST_F(ClipTest, TheSurfaceBoundsDrawingWithoutClipping) {
  // With clipping off the viewport still moves the origin but no longer cuts the drawing.
  g.setviewport(200, 100, 299, 199, false);
  DrawEverything(g);
  const testing::Box ink = InkBox();
  EXPECT_LT(ink.x1, 200);  // drawn outside the viewport, within the surface
  EXPECT_GT(ink.y2, 199);
}

}  // namespace
}  // namespace pc
