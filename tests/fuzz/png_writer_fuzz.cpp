// Random pictures, written as PNGs both ways: libpng reads every one back
// to its pixels. Each input byte is a run of one colour (its low four bits)
// of 1 to 16 pixels (its high four), so that runs and rows like the ones
// above come as often as noise; the first byte gives the width.
#include <png.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/graphics/png_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int width = data[0] + 1;
  std::vector<uint8_t> pixels;
  for (size_t i = 1; i < size; ++i) pixels.insert(pixels.end(), (data[i] >> 4) + 1u, data[i]);
  const int height = static_cast<int>(pixels.size() / static_cast<size_t>(width));
  if (height == 0) return 0;
  std::array<pc::Rgb, 16> palette{};
  for (int c = 0; c < 16; ++c)
    palette[static_cast<size_t>(c)] = {static_cast<uint8_t>(c * 17), static_cast<uint8_t>(255 - c),
                                       static_cast<uint8_t>(c * 5)};
  for (const pc::PngCompression how : {pc::PngCompression::Fast, pc::PngCompression::Small}) {
    const std::vector<uint8_t> file = pc::EncodeIndexedPng(width, height, pixels, palette, how);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) std::abort();
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) std::abort();
    if (image.width != static_cast<unsigned>(width) ||
        image.height != static_cast<unsigned>(height))
      std::abort();
    for (size_t i = 0; i < static_cast<size_t>(width) * static_cast<size_t>(height); ++i) {
      const pc::Rgb& want = palette[pixels[i] & 15];
      if (rgb[3 * i] != want.r || rgb[3 * i + 1] != want.g || rgb[3 * i + 2] != want.b)
        std::abort();
    }
  }
  return 0;
}
