/*
 * Tests the saving and restoring of rectangles: the reported image size, a save and restore that
 * must leave the picture unchanged, the combining operations, and the behaviour at the edges of
 * surface and viewport. Most tests first fill a corner of the surface with a known pattern and
 * then compare pixels after the copy.
 */
#include <gtest/gtest.h>

#include "platform/graphics/graphics_test_fixture.h"

namespace pc {
namespace {

using ImageTest = testing::GraphicsTest;

// Neighbours differ by 7 across and 3 down, modulo 16, so a copy that is off by one pixel in
// either direction does not match.
void Scribble(Graphics& g) {
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) g.putpixel(x, y, (x * 7 + y * 3) % 16);
}

TEST_F(ImageTest, SizeIsThatOfFourBitPlanes) {
  // 49 pixels need 7 whole bytes, so four planes of 10 rows plus the 6-byte header make 286.
  // Swapped corners give the same size.
  EXPECT_EQ(g.imagesize(2, 2, 50, 11), 6u + 4 * 7 * 10);
  EXPECT_EQ(g.imagesize(50, 11, 2, 2), 6u + 4 * 7 * 10);
  EXPECT_EQ(g.imagesize(0, 0, 0, 0), 6u + 4);
  EXPECT_EQ(g.imagesize(0, 0, 639, 349), 6u + 4 * 80 * 350);
  // The true size does not fit an unsigned, so the result is held at UINT_MAX instead of wrapping
  // round.
  EXPECT_EQ(g.imagesize(INT_MIN, INT_MIN, INT_MAX, INT_MAX), UINT_MAX);
}

TEST_F(ImageTest, CopyRoundTrips) {
  Scribble(g);
  const std::vector<uint8_t> before = g.Pixels();
  GraphImage saved;
  g.getimage(2, 2, 50, 11, saved);
  EXPECT_EQ(saved.width, 49);
  EXPECT_EQ(saved.height, 10);
  g.setfillstyle(gfx::SolidFill, 4);
  g.bar(2, 2, 50, 11);  // the counter's red box
  g.putimage(2, 2, saved, gfx::CopyPut);
  EXPECT_EQ(g.Pixels(), before);
}

TEST_F(ImageTest, PutimageElsewhereAndTheOtherOperations) {
  Scribble(g);
  GraphImage saved;
  g.getimage(0, 0, 9, 9, saved);
  g.putimage(100, 100, saved, gfx::CopyPut);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(At(100 + x, 100 + y), At(x, y));
  // Each operation works on what the previous one left, so their order matters. For a source p,
  // xor over its own copy gives 0, the inverse stores 15 - p, and with p then gives 0, and or with
  // p brings p back.
  g.putimage(100, 100, saved, gfx::XorPut);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(At(100 + x, 100 + y), 0u);
  g.putimage(100, 100, saved, gfx::NotPut);
  EXPECT_EQ(At(100, 100), 15u - At(0, 0));
  g.putimage(100, 100, saved, gfx::AndPut);
  EXPECT_EQ(At(101, 100), (15u - At(1, 0)) & At(1, 0));
  g.putimage(100, 100, saved, gfx::OrPut);
  EXPECT_EQ(At(101, 100), At(1, 0));
}

TEST_F(ImageTest, EdgesOfTheSurfaceAndOfTheViewport) {
  Scribble(g);
  GraphImage saved;
  g.getimage(-5, -5, 4, 4, saved);  // off the surface reads as colour 0
  ASSERT_EQ(saved.width, 10);
  EXPECT_EQ(saved.pixels[0], 0u);
  // The image starts at -5, so its pixel (5, 5) is the surface's (0, 0).
  EXPECT_EQ(saved.pixels[5 * 10 + 5], At(0, 0));
  Start();
  g.setviewport(200, 200, 209, 209, true);
  // Ten pixels from 202 would reach 211; the viewport cuts them at 209.
  g.putimage(2, 2, saved, gfx::CopyPut);  // clipped to the viewport
  EXPECT_EQ(InkBox().x2, 209);
  EXPECT_EQ(InkBox().y2, 209);
  g.getimage(INT_MIN, 0, INT_MAX, 0, saved);  // too large to save
  EXPECT_EQ(saved.width, 0);
  EXPECT_TRUE(saved.pixels.empty());
  // An empty image has sizes that agree (0 pixels, 0 x 0), so it passes the size check and draws
  // nothing.
  g.putimage(0, 0, saved, gfx::CopyPut);
}

}  // namespace
}  // namespace pc
