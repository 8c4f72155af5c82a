/*
 * Checks the scaler on small pictures whose averages can be worked out by hand. Each test paints a
 * Filled picture, runs ScaleToIcon or MakeTransparent on it and compares exact pixels, so rounding
 * is checked along with the geometry.
 */
#include "packaging/icons/icon_scale.h"

#include <gtest/gtest.h>

namespace icons {
namespace {

// Equality compares the colour bytes too, so a pixel with alpha 0 but some colour left in it does
// not pass as clear.
constexpr Rgba kClear{};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

Image Filled(int width, int height, Rgba colour) {
  return {width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height, colour)};
}

TEST(IconScale, TallPixelsAreShownAsOnTheirScreen) {
  // 4x2 pixels twice as high as wide look square: each icon pixel of a 2x2
  // icon is two pixels side by side.
  Image picture = Filled(4, 2, kBlack);
  picture.at(0, 0) = {200, 0, 0, 255};
  picture.at(1, 0) = {100, 0, 0, 255};
  picture.at(2, 1) = {0, 0, 60, 255};
  picture.at(3, 1) = {0, 0, 20, 255};
  // The reds 200 and 100 average to 150, the blues 60 and 20 to 40.
  const Image icon = ScaleToIcon(picture, {0, 0, 4, 2, 2.0}, 2);
  EXPECT_EQ(icon.at(0, 0), (Rgba{150, 0, 0, 255}));
  EXPECT_EQ(icon.at(1, 0), kBlack);
  EXPECT_EQ(icon.at(0, 1), kBlack);
  EXPECT_EQ(icon.at(1, 1), (Rgba{0, 0, 40, 255}));
}

TEST(IconScale, AWideCropIsCentredOnAClearSquare) {
  const Image picture = Filled(8, 8, kWhite);
  // The scale is 1, so the crop fills two of four rows and (4 - 2) / 2 leaves one clear row above
  // it.
  const Image icon = ScaleToIcon(picture, {2, 2, 4, 2, 1.0}, 4);
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(icon.at(x, 0), kClear) << x;
    EXPECT_EQ(icon.at(x, 1), kWhite) << x;
    EXPECT_EQ(icon.at(x, 2), kWhite) << x;
    EXPECT_EQ(icon.at(x, 3), kClear) << x;
  }
}

TEST(IconScale, AOnePixelLineFadesButStays) {
  Image picture = Filled(64, 64, kClear);
  for (int y = 0; y < 64; ++y) picture.at(10, y) = kBlack;
  const Image icon = ScaleToIcon(picture, {0, 0, 64, 64, 1.0}, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // Icon column 2 covers picture columns 8 to 11. The line at 10 is a quarter of that, and 255
      // / 4 = 63.75 rounds to 64.
      const Rgba expected = x == 2 ? Rgba{0, 0, 0, 64} : kClear;
      ASSERT_EQ(icon.at(x, y), expected) << x << "," << y;
    }
  }
}

TEST(IconScale, ClearPixelsAddNoColour) {
  Image picture = Filled(2, 1, kWhite);
  picture.at(1, 0) = kClear;
  // Half the area is opaque, so alpha is 127.5, rounded to 128, while the white stays at 255.
  EXPECT_EQ(ScaleToIcon(picture, {0, 0, 2, 1, 2.0}, 1).at(0, 0), (Rgba{255, 255, 255, 128}));
}

TEST(IconScale, TheGroundColourBecomesClear) {
  Image picture = Filled(2, 1, Rgba{0, 0, 170, 255});
  picture.at(1, 0) = kWhite;
  MakeTransparent(picture, {0, 0, 170, 255});
  EXPECT_EQ(picture.at(0, 0), kClear);
  EXPECT_EQ(picture.at(1, 0), kWhite);
}

}  // namespace
}  // namespace icons
