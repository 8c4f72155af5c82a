// The web build's PNG container, read back with libpng on Linux: the same
// image as the colour numbers it was made of, at every width parity and at
// sizes beyond one stored block.
#include <png.h>

#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/png_encode.h"

namespace pc {
namespace {

// Entries differ in all three channels, entry 15 being {240, 135, 75}, so a wrong index or swapped
// channels show up as a wrong colour.
std::array<Rgb, 16> Palette() {
  std::array<Rgb, 16> palette{};
  for (int i = 0; i < 16; ++i)
    palette[i] = {static_cast<uint8_t>(i * 16), static_cast<uint8_t>(255 - i * 8), static_cast<uint8_t>(i * 5)};
  return palette;
}

TEST(StoredPng, LibpngReadsBackTheImage) {
  const std::array<Rgb, 16> palette = Palette();
  // At 640 x 350 the stream holds 321 * 350 = 112350 bytes, two stored blocks; 640 x 480 gives
  // 154080, three.
  for (const auto [width, height] : {std::pair{1, 1}, {7, 3}, {640, 350}, {640, 480}}) {
    const std::size_t rowBytes = (static_cast<std::size_t>(width) + 1) / 2;
    std::vector<uint8_t> colours(static_cast<std::size_t>(width) * height);
    std::vector<uint8_t> rows(rowBytes * height, 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const auto c = static_cast<uint8_t>((x * 3 + y * 5) % 16);
        colours[static_cast<std::size_t>(y) * width + x] = c;
        // Or-ing two pixels into one byte relies on `rows` starting at zero. In row 0, pixels 0
        // and 1 have colours 0 and 3 and give 0x03.
        rows[y * rowBytes + x / 2] |= static_cast<uint8_t>(x % 2 == 0 ? c << 4 : c);
      }
    const std::vector<uint8_t> file = EncodePalettePng(width, height, rows, palette);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size())) << width;
    // Asking for RGB makes libpng apply the palette, so the check covers PLTE as well as the
    // pixels.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) << image.message;
    ASSERT_EQ(static_cast<int>(image.width), width);
    ASSERT_EQ(static_cast<int>(image.height), height);
    // Counting gives one failure per size rather than one per pixel.
    int wrong = 0;
    for (std::size_t i = 0; i < colours.size(); ++i) {
      const Rgb& want = palette[colours[i]];
      wrong += rgb[i * 3] != want.r || rgb[i * 3 + 1] != want.g || rgb[i * 3 + 2] != want.b;
    }
    EXPECT_EQ(wrong, 0) << width << "x" << height;
  }
}

}  // namespace
}  // namespace pc
