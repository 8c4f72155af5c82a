/*
 * Checks the escape strings that put the PC screen on a terminal. The kitty test takes the output
 * apart into its chunks and compares the joined payload with Base64, which has known vectors of
 * its own. A table fixes where the picture goes for three terminal shapes. The sixel test goes the
 * whole way round: it draws on a Graphics, encodes, decodes with libsixel and samples pixels.
 */
#include "platform/frontends/terminal_graphics.h"

#include <gtest/gtest.h>
#include <sixel.h>

#include <cstdlib>

#include "platform/frontends/sixel_api.h"
#include "platform/graphics/graphics.h"

namespace pc {
namespace {

// The lengths 0 to 6 give each remainder modulo 3, so two, one or no padding signs. FF FE splits
// into the six-bit groups 63, 63 and 56, that is '/', '/' and '4'; sign-extended bytes would show
// here.
TEST(Base64, KnownVectors) {
  const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                       {"f", "Zg=="},
                                                       {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},
                                                       {"foob", "Zm9vYg=="},
                                                       {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"},
                                                       {"\xff\xfe", "//4="}};
  for (const auto& [plain, coded] : cases) {
    EXPECT_EQ(Base64(std::vector<uint8_t>(plain.begin(), plain.end())), coded);
  }
}

TEST(KittyImage, PngInChunksWithNoReplies) {
  // 10000 bytes make 3334 groups of three, the last one padded, so 13336 Base64 characters. At the
  // protocol's limit of 4096 a chunk they take four chunks.
  std::vector<uint8_t> png(10000);
  for (std::size_t i = 0; i < png.size(); ++i) png[i] = static_cast<uint8_t>(i * 7);
  ImagePlacement place;
  place.col = 7;
  place.row = 1;
  place.cols = 67;
  place.rows = 25;
  const std::string out = KittyImage(png, place);
  // The old image goes first, then the cursor moves, since kitty draws at the cursor. The move
  // names the row before the column.
  EXPECT_EQ(out.rfind("\x1b_Ga=d,d=I,i=1,q=2\x1b\\\x1b[1;7H", 0), 0u);
  // Every escape asks for no reply; the payload is the PNG.
  std::string payload;
  int chunks = 0;
  bool last = false;
  // Starting at 1 passes over the delete command at the front, which has no payload.
  for (std::size_t at = out.find("\x1b_G", 1); at != std::string::npos;
       at = out.find("\x1b_G", at + 1)) {
    const std::size_t semicolon = out.find(';', at);
    const std::size_t end = out.find("\x1b\\", at);
    const std::string keys = out.substr(at + 3, semicolon - at - 3);
    EXPECT_NE(keys.find("q=2"), std::string::npos) << keys;
    // The first chunk carries the format and the cells to cover; m=1 says that more chunks follow,
    // m=0 ends the image.
    if (chunks == 0) {
      EXPECT_EQ(keys, "a=T,f=100,i=1,c=67,r=25,C=1,q=2,m=1");
    }
    EXPECT_FALSE(last);
    last = keys.find("m=0") != std::string::npos;
    payload += out.substr(semicolon + 1, end - semicolon - 1);
    ++chunks;
  }
  EXPECT_TRUE(last);
  EXPECT_EQ(chunks, 4);
  EXPECT_EQ(payload, Base64(png));
}

TEST(ImagePlacements, FourByThreeCentredInWholeCells) {
  struct Case {
    TermGeometry geometry;
    ImagePlacement kitty;  // col, row, cols, rows
    ImagePlacement sixel;  // col, row, width, height
  };
  // In the first row 25 cells twice as high as wide measure 50 widths, and 50 x 4 / 3 rounds to 67
  // columns; half of the 13 left over puts the picture in column 7. In the last, sixel covers 64 x
  // 24 cells; of the 39 rows it may use 15 are left over, 7 of them above, hence row 8.
  const Case cases[] = {
      // No pixel sizes told: cells twice as high as wide; sixel at 640 x 480.
      {{80, 25, 0, 0}, {7, 1, 67, 25, 0, 0}, {1, 1, 0, 0, 640, 480}},
      // 8 x 16 cells: 640 x 400 pixels, one row kept free for sixel.
      {{80, 25, 640, 400}, {7, 1, 67, 25, 0, 0}, {9, 1, 0, 0, 512, 384}},
      // A wide terminal of 10 x 20 cells, limited by its width for kitty.
      {{100, 40, 1000, 800}, {1, 2, 100, 38, 0, 0}, {19, 8, 0, 0, 640, 480}},
  };
  for (const Case& c : cases) {
    const ImagePlacement kitty = KittyPlacement(c.geometry);
    EXPECT_EQ(kitty.col, c.kitty.col);
    EXPECT_EQ(kitty.row, c.kitty.row);
    EXPECT_EQ(kitty.cols, c.kitty.cols);
    EXPECT_EQ(kitty.rows, c.kitty.rows);
    const ImagePlacement sixel = SixelPlacement(c.geometry);
    EXPECT_EQ(sixel.col, c.sixel.col);
    EXPECT_EQ(sixel.row, c.sixel.row);
    EXPECT_EQ(sixel.width, c.sixel.width);
    EXPECT_EQ(sixel.height, c.sixel.height);
  }
}

TEST(SixelImage, TheSurfaceInSquarePixelsWithItsPalette) {
  Graphics graphics;
  graphics.registerbgidriver(LinkedDriver::EgaVga);
  int driver = gfx::EGA, mode = gfx::EGAHi;
  graphics.initgraph(driver, mode, "");
  // Red in the upper left quarter and yellow in the lower right: a picture flipped or not scaled
  // would fail at the samples below.
  graphics.setfillstyle(gfx::SolidFill, 4);
  graphics.bar(0, 0, 319, 174);
  graphics.setfillstyle(gfx::SolidFill, 14);
  graphics.bar(320, 175, 639, 349);
  ImagePlacement place;
  place.width = 640;
  place.height = 480;
  std::string error;
  const std::optional<LoadedApi<SixelApi>> sixel = LoadSixel(error);
  ASSERT_TRUE(sixel) << error;
  const std::string out = SixelImage(sixel->api, graphics, place);
  ASSERT_EQ(out.rfind("\x1b[1;1H", 0), 0u);
  // The cursor move ESC [ 1 ; 1 H is six bytes; the decoder wants the sixel string without it.
  const std::string image = out.substr(6);
  EXPECT_EQ(image.rfind("\x1bP", 0), 0u);

  unsigned char* pixels = nullptr;
  unsigned char* palette = nullptr;
  int width = 0, height = 0, colours = 0;
  // With a null allocator the library's default one makes both buffers, and the test has to free
  // them.
  ASSERT_TRUE(SIXEL_SUCCEEDED(sixel_decode_raw(
      reinterpret_cast<unsigned char*>(const_cast<char*>(image.data())),
      static_cast<int>(image.size()), &pixels, &width, &height, &palette, &colours, nullptr)));
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  EXPECT_LE(colours, 16);
  const auto rgbAt = [&](int x, int y) {
    const unsigned char* p = &palette[pixels[y * width + x] * 3];
    return Rgb{p[0], p[1], p[2]};
  };
  // Sixel colours are percentages: a channel comes back within 2 of itself.
  const auto same = [](Rgb a, Rgb b) {
    const auto near = [](int x, int y) { return x - y <= 2 && y - x <= 2; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b);
  };
  const Rgb red = EgaRgb(graphics.Palette()[4]);
  const Rgb yellow = EgaRgb(graphics.Palette()[14]);
  const Rgb black = EgaRgb(graphics.Palette()[0]);
  EXPECT_TRUE(same(rgbAt(10, 10), red))
      << int{rgbAt(10, 10).r} << "," << int{rgbAt(10, 10).g} << "," << int{rgbAt(10, 10).b};
  EXPECT_TRUE(same(rgbAt(10, 237), red));    // row 237 of 480 is row 172 of 350
  EXPECT_TRUE(same(rgbAt(10, 242), black));  // row 242 is row 176
  EXPECT_TRUE(same(rgbAt(630, 470), yellow));
  std::free(pixels);
  std::free(palette);
}

}  // namespace
}  // namespace pc
