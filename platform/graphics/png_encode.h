#pragma once
// The PNG container of a 4-bit palette image. The Linux build encodes with
// libpng; the web build, which has no libpng, with its own stored (not
// compressed) deflate blocks: larger files, the same image.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics/graphics.h"

namespace pc {

// `rows` holds `height` rows of (width + 1) / 2 bytes, two pixels a byte,
// high nibble first. Empty when the image cannot be encoded.
std::vector<uint8_t> EncodePalettePng(int width, int height, const std::vector<uint8_t>& rows,
                                      const std::array<Rgb, 16>& palette);

}  // namespace pc
