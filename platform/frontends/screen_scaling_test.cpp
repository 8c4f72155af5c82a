/*
 * Checks the scaling arithmetic and the pixels it yields, with no window involved. Tables pin
 * exact rectangles, factors, window sizes and clicks, while a sweep over many rooms holds the
 * rules that a few cases could miss. The sharp and pixel picture tests get a scaling from
 * ScaleScreen, hand it to ScalePicture and compare each room pixel with source pixels whose
 * position they work out themselves, so a slip in rounding or centring shows up as a wrong colour.
 */
#include "platform/frontends/screen_scaling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/graphics/graphics.h"

namespace pc {
namespace {

// Spells a scaling out for the failure message, since gtest prints a struct it has no printer for
// as raw bytes.
std::string Shown(const ScreenScaling& s) {
  return std::to_string(s.dest.x) + "," + std::to_string(s.dest.y) + " " +
         std::to_string(s.dest.w) + "x" + std::to_string(s.dest.h) + " by " +
         std::to_string(s.wholeX) + "," + std::to_string(s.wholeY);
}

// Sides are rounded to the nearest pixel and margins down: 500 high gives 500 * 4 / 3 = 666.67, so
// 667 wide, and (1200 - 667) / 2 = 266 on the left. In the sharp cases the factors are whole
// divisions of the result: 933 / 640 gives 1 and 700 / 350 gives 2.
TEST(ScaleScreen, FillsTheRoomAtFourThirds) {
  struct Case {
    int roomW, roomH, sourceW, sourceH;
    ScaleMode mode;
    ScreenScaling want;
  };
  // In pixel mode the 933 x 700 room takes 1,1 although 1,2 fits too: 640 x 350 is 1.37 times too
  // wide, but 640 x 700 is 1.46 times too tall. A zero side, in the room or in the screen, gives
  // an empty rectangle with factors of 1.
  const Case cases[] = {
      {933, 700, 640, 350, ScaleMode::Sharp, {{0, 0, 933, 700}, 1, 2}},
      {1200, 500, 640, 350, ScaleMode::Sharp, {{266, 0, 667, 500}, 1, 1}},  // letterboxed at the
                                                                            // sides
      {500, 600, 640, 350, ScaleMode::Sharp, {{0, 112, 500, 375}, 1, 1}},   // shrunk, bands above
                                                                            // and below
      {1400, 1050, 640, 350, ScaleMode::Sharp, {{0, 0, 1400, 1050}, 2, 3}},
      {932, 700, 640, 350, ScaleMode::Sharp, {{0, 0, 932, 699}, 1, 1}},  // a pixel short of twice:
                                                                         // fills all the same
      {1920, 1080, 640, 480, ScaleMode::Sharp, {{240, 0, 1440, 1080}, 2, 2}},
      {1400, 1050, 640, 350, ScaleMode::Smooth, {{0, 0, 1400, 1050}, 1, 1}},
      // Pixel: whole factors, the pair nearest to 4:3 that fits.
      {1400, 1050, 640, 350, ScaleMode::Pixel, {{60, 0, 1280, 1050}, 2, 3}},
      {1920, 1400, 640, 350, ScaleMode::Pixel, {{0, 0, 1920, 1400}, 3, 4}},
      {933, 700, 640, 350, ScaleMode::Pixel, {{146, 175, 640, 350}, 1, 1}},
      {1920, 1080, 640, 480, ScaleMode::Pixel, {{320, 60, 1280, 960}, 2, 2}},
      {500, 600, 640, 350, ScaleMode::Pixel, {{0, 112, 500, 375}, 1, 1}},  // no room for once: the
                                                                           // sharp rule
      {0, 700, 640, 350, ScaleMode::Sharp, {{}, 1, 1}},
      {700, 700, 0, 350, ScaleMode::Sharp, {{}, 1, 1}},
  };
  for (const auto& c : cases) {
    const ScreenScaling got = ScaleScreen(c.roomW, c.roomH, c.sourceW, c.sourceH, c.mode);
    EXPECT_EQ(got, c.want) << c.roomW << "x" << c.roomH << " " << c.sourceW << "x" << c.sourceH
                           << " mode " << static_cast<int>(c.mode) << ": got " << Shown(got);
  }
}

TEST(ScaleScreen, AlwaysInsideTheRoomAndTouchingTwoOfItsSides) {
  for (int w = 1; w < 1500; w += 37) {
    for (int h = 1; h < 1200; h += 29) {
      for (int lines : {350, 480}) {
        for (ScaleMode mode : {ScaleMode::Sharp, ScaleMode::Smooth, ScaleMode::Pixel}) {
          const ScreenRect r = ScaleScreen(w, h, 640, lines, mode).dest;
          ASSERT_GE(r.x, 0);
          ASSERT_GE(r.y, 0);
          ASSERT_GT(r.w, 0);
          ASSERT_GT(r.h, 0);
          ASSERT_LE(r.x + r.w, w);
          ASSERT_LE(r.y + r.h, h);
          // Whole factors can leave black on all four sides, as 1280 x 960 does in 1920 x 1080, so
          // the two checks below hold for the other modes only.
          if (mode == ScaleMode::Pixel) continue;
          ASSERT_TRUE(r.w == w || r.h == h) << w << "x" << h;
          // A pixel of height counts 4 here and a pixel of width 3, so the limit allows for
          // rounding but not for a height two pixels out.
          ASSERT_LE(std::abs(r.w * 3 - r.h * 4), 4) << w << "x" << h;  // 4:3 to the pixel
        }
      }
    }
  }
}

// A 640 x 350 picture of random EGA colours, some runs of one colour.
std::vector<uint32_t> Patchwork(int w, int h) {
  std::vector<uint32_t> pixels(static_cast<std::size_t>(w) * h);
  unsigned seed = 12345;
  for (auto& p : pixels) {
    // Unsigned overflow wraps, so the fixed seed gives the same picture on every run.
    seed = seed * 1103515245 + 12345;
    // Takes the colour from the higher bits, because the lowest bits of a generator like this
    // repeat after a few steps.
    const Rgb rgb = EgaRgb(DefaultEgaPalette()[(seed >> 16) % 16]);
    p = uint32_t{rgb.r} << 16 | uint32_t{rgb.g} << 8 | rgb.b;
  }
  return pixels;
}

// With 0x00RRGGBB, shift 0 is blue, 8 green and 16 red; the loops over c below go in that order.
int Channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// The source pixel under the centre of room pixel d of n along an axis.
int Under(int d, int n, int source) { return static_cast<int>((2LL * d + 1) * source / (2LL * n)); }

TEST(ScalePicture, SharpBlendsOnlyWithinOnePixelOfAnEdge) {
  const int sw = 640, sh = 350;
  const std::vector<uint32_t> source = Patchwork(sw, sh);
  // The rooms differ in what is left to stretch: 933 x 700 is exactly twice the height, 1400 x
  // 1050 three times, while the other two need a linear stretch both ways.
  for (const auto& [roomW, roomH] : {std::pair{933, 700}, {1400, 1050}, {1200, 500}, {1000, 751}}) {
    const ScreenScaling s = ScaleScreen(roomW, roomH, sw, sh, ScaleMode::Sharp);
    std::vector<uint32_t> out;
    ScalePicture(source, sw, sh, s, out);
    ASSERT_EQ(out.size(), static_cast<std::size_t>(s.dest.w) * s.dest.h);
    // The source colour under a room pixel's centre. For 933 across, x = 932 gives 1865 * 640 /
    // 1866 = 639, the last column, so the index stays inside the row.
    const auto at = [&](int x, int y) {
      return source[static_cast<std::size_t>(Under(y, s.dest.h, sh)) * sw + Under(x, s.dest.w, sw)];
    };
    for (int y = 0; y < s.dest.h; ++y) {
      for (int x = 0; x < s.dest.w; ++x) {
        const uint32_t got = out[static_cast<std::size_t>(y) * s.dest.w + x];
        // The screen pixels whose blocks lie within one room pixel.
        const uint32_t own = at(x, y);
        // Stays true while all nine room pixels around this one lie on the same colour.
        // Neighbouring blocks of equal colour count as one, since blending them changes nothing.
        bool alone = true;
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            // At the picture's border the clamp repeats the edge pixel, so the black around the
            // picture never counts as a neighbour.
            const int nx = std::clamp(x + dx, 0, s.dest.w - 1),
                      ny = std::clamp(y + dy, 0, s.dest.h - 1);
            const uint32_t n = at(nx, ny);
            alone = alone && n == own;
            for (int c = 0; c < 3; ++c) {
              lo[c] = std::min(lo[c], Channel(n, 8 * c));
              hi[c] = std::max(hi[c], Channel(n, 8 * c));
            }
          }
        }
        if (alone) {
          ASSERT_EQ(got, own) << roomW << "x" << roomH << " at " << x << "," << y;
          continue;
        }
        // Near an edge only the bounds are checked: a blend of neighbours cannot leave the range
        // they span in any channel.
        for (int c = 0; c < 3; ++c) {
          ASSERT_GE(Channel(got, 8 * c), lo[c]) << roomW << "x" << roomH << " at " << x << "," << y;
          ASSERT_LE(Channel(got, 8 * c), hi[c]) << roomW << "x" << roomH << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(ScalePicture, PixelModeGivesSolidBlocksOfThePictureColours) {
  const int sw = 640, sh = 350;
  const std::vector<uint32_t> source = Patchwork(sw, sh);
  const ScreenScaling s = ScaleScreen(1400, 1050, sw, sh, ScaleMode::Pixel);
  ASSERT_EQ(s.dest.w, 2 * sw);
  ASSERT_EQ(s.dest.h, 3 * sh);
  std::vector<uint32_t> out;
  ScalePicture(source, sw, sh, s, out);
  for (int y = 0; y < s.dest.h; ++y) {
    for (int x = 0; x < s.dest.w; ++x) {
      // The factors here are 2 across and 3 down, so room pixel (5, 7) must be exactly source
      // pixel (2, 2), with no blending even at the block's edge.
      ASSERT_EQ(out[static_cast<std::size_t>(y) * s.dest.w + x],
                source[static_cast<std::size_t>(y / 3) * sw + x / 2])
          << x << "," << y;
    }
  }
}

TEST(ScalePicture, SmoothBlendsAcrossAndDown) {
  // Two columns, black and white, stretched: a ramp between them.
  const std::vector<uint32_t> source = {0x000000, 0xFFFFFF};
  std::vector<uint32_t> out;
  // The scaling is written by hand: factors of 1 skip the blow-up, leaving a purely linear stretch
  // from 2 pixels to 8.
  ScalePicture(source, 2, 1, {{0, 0, 8, 1}, 1, 1}, out);
  ASSERT_EQ(out.size(), 8u);
  EXPECT_EQ(out.front(), 0x000000u);
  EXPECT_EQ(out.back(), 0xFFFFFFu);
  for (std::size_t i = 1; i < out.size(); ++i) EXPECT_GE(out[i] & 0xFF, out[i - 1] & 0xFF);
  // Pixel 3 is the last one left of the middle. Nearest neighbour would leave it pure black, so a
  // value strictly between shows real blending.
  EXPECT_NE(out[3] & 0xFF, 0u);
  EXPECT_NE(out[3] & 0xFF, 0xFFu);
  // The vector still holds the eight pixels of the first call; an empty target must clear it.
  ScalePicture(source, 2, 1, {{0, 0, 0, 0}, 1, 1}, out);
  EXPECT_TRUE(out.empty());
}

TEST(OpeningWindow, WholeVerticalScaleThatFitsTheDesktop) {
  struct Case {
    int lines, deskW, deskH;
    ScreenRect want;
  };
  // The width follows from the height: 2 * 350 = 700 lines give 933 across. Three times would be
  // 1050 high, which leaves only 30 of 1080 lines for the frame.
  const Case cases[] = {
      {350, 1920, 1080, {0, 0, 933, 700}},   {480, 1920, 1080, {0, 0, 1280, 960}},
      {480, 1280, 1024, {0, 0, 640, 480}},  // twice would not leave room for the frame
      {350, 2560, 1440, {0, 0, 1400, 1050}}, {480, 800, 600, {0, 0, 640, 480}},
      {350, 0, 0, {0, 0, 467, 350}},      // desktop not known: once
      {480, 600, 400, {0, 0, 640, 480}},  // never below once
  };
  for (const auto& c : cases)
    EXPECT_EQ(OpeningWindow(c.lines, c.deskW, c.deskH), c.want)
        << c.lines << " " << c.deskW << "x" << c.deskH;
}

TEST(ScreenScaling, ClicksMapBackThroughTheBlackAround) {
  // 640 x 350 in a 1000 x 700 room: 933 x 700 from x 33.
  const ScreenRect dest = ScaleScreen(1000, 700, 640, 350, ScaleMode::Sharp).dest;
  ASSERT_EQ(dest, (ScreenRect{33, 0, 933, 700}));
  struct Case {
    int x, y;
    std::optional<Pointer> click;
  };
  // Positions inside the picture are scaled and rounded down: 466 * 640 / 933 = 319.7 gives column
  // 319. The picture covers x from 33 to 965, so 32 and 966 are the first points outside it.
  const Case cases[] = {
      {33, 0, Pointer{Pointer::Kind::Click, 0, 0}},
      {965, 699, Pointer{Pointer::Kind::Click, 639, 349}},
      {33 + 466, 350, Pointer{Pointer::Kind::Click, 319, 175}},
      {32, 10, std::nullopt},   // the bar on the left
      {966, 10, std::nullopt},  // the bar on the right
      {500, 700, std::nullopt},
      {-5, -5, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClickAt(dest, 640, 350, c.x, c.y), c.click) << c.x << "," << c.y;
  // An empty rectangle contains no point, not even its own corner.
  EXPECT_EQ(ClickAt(ScreenRect{}, 640, 350, 0, 0), std::nullopt);
  EXPECT_EQ(ClickAt(ScreenRect{0, 0, 640, 480}, 640, 480, 639, 479),
            (Pointer{Pointer::Kind::Click, 639, 479}));
}

}  // namespace
}  // namespace pc
