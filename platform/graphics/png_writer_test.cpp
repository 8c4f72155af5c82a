/*
 * Checks the PNG writer by reading its output back with libpng and comparing size and RGB pixels
 * with what went in, so the checks do not rest on the writer's own packing and chunk code.
 * DecodeFile and DecodeMemory start the read and Decode finishes it; a failed read gives a picture
 * of width 0. EnlargePixels and DrawTextScreen are also checked directly on their colour numbers,
 * with no PNG between.
 */
#include "platform/graphics/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace pc {
namespace {

// A picture as read back: three bytes a pixel, rows from the top with no padding between them. A
// failed read leaves it all zero and empty.
struct Decoded {
  int width = 0, height = 0;
  int colourMapEntries = 0;
  std::vector<uint8_t> rgb;
};

// The second half of libpng's two-step read: `ok` is the result of the begin call, which has
// already put the size and palette count into `image`.
Decoded Decode(png_image& image, bool ok) {
  Decoded d;
  if (!ok) return d;
  d.colourMapEntries = static_cast<int>(image.colormap_entries);
  // Set before the size is asked for, because PNG_IMAGE_SIZE works from the format: 640 x 350 in
  // RGB needs 672000 bytes.
  image.format = PNG_FORMAT_RGB;
  d.rgb.resize(PNG_IMAGE_SIZE(image));
  // A fresh Decoded drops the half-filled buffer, so a broken file cannot pass for a picture.
  if (!png_image_finish_read(&image, nullptr, d.rgb.data(), 0, nullptr)) return {};
  d.width = static_cast<int>(image.width);
  d.height = static_cast<int>(image.height);
  return d;
}

Decoded DecodeFile(const std::string& path) {
  // libpng wants the struct zeroed and its version set before the begin call, and otherwise
  // refuses to read.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  return Decode(image, png_image_begin_read_from_file(&image, path.c_str()) != 0);
}

Decoded DecodeMemory(const std::vector<uint8_t>& bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // libpng reads from the caller's bytes until Decode returns, so they must live that long; a
  // temporary passed as the argument does.
  return Decode(image, png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) != 0);
}

class PngWriterTest : public testing::Test {
 protected:
  // Removing a file that is not there is no error, so tests that write none may use the fixture
  // too.
  void TearDown() override { std::filesystem::remove(path_); }
  // One file per test and process: ctest runs the tests side by side.
  std::string path_ = testing::TempDir() + "png_writer_" +
                      testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                      std::to_string(::getpid()) + ".png";
};

TEST_F(PngWriterTest, IndexedPngRoundTripsEveryColourAtOddWidth) {
  std::array<Rgb, 16> palette{};
  // No two entries share a red, a green or a blue value, so a wrong colour number shows in all
  // three channels.
  for (int i = 0; i < 16; ++i) palette[i] = {uint8_t(i * 16), uint8_t(255 - i), uint8_t(i * 3)};
  // Rows packed eight pixels at a time and the rest one pair at a time; at
  // an odd width the last nibble of each row is padding.
  for (const int width : {17, 1, 2, 7, 8, 9, 16, 31}) {
    const int height = 3;
    // As 7 and 16 have no common factor, sixteen pixels in a row take all sixteen colours. The
    // second term fills the high bits, which must be dropped: pixel 3 is 5 + 48 = 53 and must come
    // out as colour 5.
    std::vector<uint8_t> pixels(width * height);
    // Colour numbers keep their low four bits.
    for (std::size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = static_cast<uint8_t>((i * 7) % 16 + 16 * (i % 5));

    ASSERT_TRUE(WriteIndexedPng(path_, width, height, pixels, palette));
    const Decoded d = DecodeFile(path_);
    // The size is asserted before the pixels are compared, as the indexes below would otherwise
    // run past a failed read's empty buffer.
    ASSERT_EQ(d.width, width);
    ASSERT_EQ(d.height, height);
    // Sixteen even at width 1, where only three pixels, and so three colours, are used.
    EXPECT_EQ(d.colourMapEntries, 16);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const Rgb& want = palette[pixels[i] & 0x0F];
      ASSERT_EQ(d.rgb[i * 3], want.r) << width << " " << i;
      ASSERT_EQ(d.rgb[i * 3 + 1], want.g) << width << " " << i;
      ASSERT_EQ(d.rgb[i * 3 + 2], want.b) << width << " " << i;
    }
  }
}

TEST_F(PngWriterTest, RefusesWhatItCannotWrite) {
  const std::array<Rgb, 16> palette{};
  // Sixteen pixels, enough for 4 x 4 but not for the 4 x 5 asked for below.
  const std::vector<uint8_t> pixels(4 * 4);
  EXPECT_FALSE(WriteIndexedPng(testing::TempDir() + "no/such/dir/x.png", 4, 4, pixels, palette));
  EXPECT_FALSE(WriteIndexedPng(path_, 4, 5, pixels, palette));  // too few pixels
  EXPECT_FALSE(WriteIndexedPng(path_, 0, 4, pixels, palette));
  // The refused pictures must fail before the file is opened, or an empty one would be left
  // behind.
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(PngWriterTest, GraphicsSurfaceIsWrittenInItsCurrentPalette) {
  Graphics graphics;
  // The surface is blank, every pixel number 0, so changing this one entry turns the whole picture
  // white without any drawing.
  graphics.setpalette(0, 0x3F);  // entry 0 white
  const std::vector<uint8_t> bytes = EncodeGraphicsPng(graphics);
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(png_sig_cmp(bytes.data(), 0, 8), 0);
  const Decoded d = DecodeMemory(bytes);
  ASSERT_EQ(d.width, graphics.Width());
  ASSERT_EQ(d.height, graphics.Height());
  EXPECT_EQ(d.rgb[0], 0xFF);
  EXPECT_EQ(d.rgb[d.rgb.size() - 1], 0xFF);

  // The file must hold the same picture as the bytes made in memory.
  ASSERT_TRUE(WriteGraphicsPng(graphics, path_));
  EXPECT_EQ(DecodeFile(path_).rgb, d.rgb);
}

TEST(EnlargePixels, EachPixelBecomesABlock) {
  const std::vector<uint8_t> pixels = {1, 2, 3, 4, 5, 6};
  // The two scales differ, so mixing up the axes would show: 3 x 2 pixels become 6 x 6, each a
  // block 2 wide and 3 high.
  EXPECT_EQ(EnlargePixels(pixels, 3, 2, 2, 3),
            (std::vector<uint8_t>{1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3, 3,
                                  4, 4, 5, 5, 6, 6, 4, 4, 5, 5, 6, 6, 4, 4, 5, 5, 6, 6}));
  EXPECT_EQ(EnlargePixels(pixels, 3, 2, 1, 1), pixels);
  EXPECT_TRUE(EnlargePixels(pixels, 3, 3, 2, 2).empty());  // too few pixels
  EXPECT_TRUE(EnlargePixels(pixels, 3, 2, 0, 2).empty());
}

TEST(EncodeGraphicsPng, AnEnlargedSurfaceIsTheSamePictureInBlocks) {
  Graphics graphics;
  graphics.setcolor(14);
  // The diagonal crosses the whole surface and the single pixel sits in the last column, so a
  // shifted row or column shows up.
  graphics.line(0, 0, 639, 349);
  graphics.putpixel(639, 0, 4);
  const Decoded one = DecodeMemory(EncodeGraphicsPng(graphics));
  const Decoded big = DecodeMemory(EncodeGraphicsPng(graphics, 3, 4));
  // Going back from the large picture is a division: pixel (7,9) lies in the block of (7 / 3, 9 /
  // 4) = (2,2).
  ASSERT_EQ(big.width, 3 * 640);
  ASSERT_EQ(big.height, 4 * 350);
  for (int y = 0; y < big.height; ++y)
    for (int x = 0; x < big.width; ++x)
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(big.rgb[(static_cast<std::size_t>(y) * big.width + x) * 3 + c],
                  one.rgb[(static_cast<std::size_t>(y / 4) * 640 + x / 3) * 3 + c])
            << x << "," << y;
  EXPECT_TRUE(EncodeGraphicsPng(graphics, 0, 1).empty());
}

// A surface of everything a chart draws: patterned bars, lines, arcs, text.
void DrawBusySurface(Graphics& graphics) {
  // Driver and font are registered first, so that they are there when initgraph and settextstyle
  // ask for them.
  graphics.registerbgidriver(LinkedDriver::EgaVga);
  graphics.registerbgifont(LinkedFont::Triplex);
  int driver = gfx::EGA, mode = gfx::EGAHi;
  graphics.initgraph(driver, mode, "");
  // Styles repeat after 12 bars and colours after 15, so the 60 bars show 60 different pairs. The
  // tops vary between 51 and 300.
  for (int i = 0; i < 60; ++i) {
    graphics.setfillstyle(i % 12, i % 15 + 1);
    graphics.bar3d(20 + i * 10, 300 - (i * 37) % 250, 26 + i * 10, 330, 3, true);
  }
  graphics.setcolor(14);
  graphics.pieslice(320, 120, 30, 250, 90);
  graphics.line(0, 0, 639, 349);
  graphics.settextstyle(gfx::TriplexFont, gfx::HorizDir, 3);
  graphics.outtextxy(40, 20, "Sales 1990");
}

TEST(EncodeGraphicsPng, BothCompressionsGiveThePixelsAtEveryScale) {
  Graphics graphics;
  DrawBusySurface(graphics);
  const std::vector<uint8_t>& pixels = graphics.Pixels();
  for (const PngCompression compression : {PngCompression::Fast, PngCompression::Small}) {
    for (int n = 1; n <= 8; ++n) {
      if (compression == PngCompression::Small && n % 3 != 1) continue;  // 1, 4 and 7
      // Each width here is a multiple of 16, so PackRow uses only its widest loop; the odd widths
      // of the round trip test cover the others.
      const Decoded d = DecodeMemory(EncodeGraphicsPng(graphics, n, n, compression));
      ASSERT_EQ(d.width, 640 * n) << n;
      ASSERT_EQ(d.height, 350 * n) << n;
      for (int y = 0; y < d.height; ++y) {
        for (int x = 0; x < d.width; ++x) {
          // The expected colour goes from the unscaled pixel through the palette to RGB, without
          // the enlarging code.
          const Rgb want = EgaRgb(graphics.Palette()[pixels[static_cast<std::size_t>(y / n) * 640 +
                                                            static_cast<std::size_t>(x / n)]]);
          const uint8_t* got = &d.rgb[(static_cast<std::size_t>(y) * d.width + x) * 3];
          ASSERT_TRUE(got[0] == want.r && got[1] == want.g && got[2] == want.b)
              << n << " " << x << "," << y;
        }
      }
    }
  }
}

TEST(EncodeGraphicsPng, TheChoiceIsNamedFastOrSmall) {
  // Starts as Small, so that "fast" is seen to change it.
  PngCompression c = PngCompression::Small;
  EXPECT_TRUE(PngCompressionNamed("fast", c));
  EXPECT_EQ(c, PngCompression::Fast);
  EXPECT_TRUE(PngCompressionNamed("small", c));
  EXPECT_EQ(c, PngCompression::Small);
  for (const char* other : {"", "Small", "smallest", "1"})
    EXPECT_FALSE(PngCompressionNamed(other, c));
  // The four refused names have left the last good choice in place.
  EXPECT_EQ(c, PngCompression::Small);
}

// Colour number of pixel (x,y) of cell (col,row), all 1-based cells.
uint8_t CellPixel(const std::vector<uint8_t>& image, int col, int row, int x, int y) {
  // x and y count from 0 within the cell: cell (80,25) at (7,13) gives 349 * 640 + 639 = 223999,
  // the last pixel.
  return image[static_cast<std::size_t>((row - 1) * 14 + y) * kTextImageWidth + (col - 1) * 8 + x];
}

TEST(DrawTextScreen, CellsInTheirColoursBlinkOnlyWhenAsked) {
  TextScreen screen;
  screen.Put(1, 1, 0xDB, 0x1E);    // full block: all foreground
  screen.Put(80, 25, 0x20, 0x4F);  // blank: all background
  screen.Put(2, 1, 0xDB, 0xF2);    // blinking, background bits 4..6 only
  screen.Put(1, 26, 0xDB, 0x0F);   // below the shown rows
  std::vector<uint8_t> steady, hidden;
  DrawTextScreen(screen, false, steady);
  DrawTextScreen(screen, true, hidden);
  ASSERT_EQ(steady.size(), static_cast<std::size_t>(kTextImageWidth * kTextImageHeight));
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(CellPixel(steady, 1, 1, x, y), 0x0E);
      EXPECT_EQ(CellPixel(steady, 80, 25, x, y), 0x04);
      EXPECT_EQ(CellPixel(steady, 2, 1, x, y), 0x02);
      // Attribute 0xF2 is foreground 2 on background 7 with blink, so the hidden phase shows 7 and
      // not the 15 that all four high bits would give.
      EXPECT_EQ(CellPixel(hidden, 2, 1, x, y), 0x07);
      // Without the blink bit a character stays visible in the hidden phase as well.
      EXPECT_EQ(CellPixel(hidden, 1, 1, x, y), 0x0E);
    }
  }
  EXPECT_EQ(CellPixel(steady, 3, 1, 0, 0), 0x00);
}

TEST_F(PngWriterTest, TextScreenIsWrittenInTheTextColours) {
  TextScreen screen;
  // A full block makes the picture's first pixel pure foreground, which the checks of d.rgb read.
  screen.Put(1, 1, 0xDB, 0x0E);
  ASSERT_TRUE(WriteTextScreenPng(screen, path_));
  const Decoded d = DecodeFile(path_);
  ASSERT_EQ(d.width, 640);
  ASSERT_EQ(d.height, 350);
  const Rgb yellow = TextColours()[14];
  EXPECT_EQ(yellow.r, 0xFF);
  EXPECT_EQ(yellow.g, 0xFF);
  EXPECT_EQ(yellow.b, 0x55);
  EXPECT_EQ(d.rgb[0], yellow.r);
  EXPECT_EQ(d.rgb[2], yellow.b);
  // Brown breaks the pattern of the other dark colours: its green is 0x55 where 0xAA would make a
  // dark yellow.
  const Rgb brown = TextColours()[6];
  EXPECT_EQ(brown.g, 0x55);
}

}  // namespace
}  // namespace pc
