// The EGA palette: 16 entries, each one of 64 EGA colours (bits rgbRGB: the
// upper-case bits two thirds of a primary, the lower-case bits one third).
#include "platform/graphics/graphics.h"

namespace pc {

Rgb EgaRgb(int egaColour) {
  const auto level = [egaColour](int strong, int weak) {
    return static_cast<uint8_t>(((egaColour >> strong) & 1) * 0xAA +
                                ((egaColour >> weak) & 1) * 0x55);
  };
  return Rgb{level(2, 5), level(1, 4), level(0, 3)};
}

const std::array<uint8_t, 16>& DefaultEgaPalette() {
  // Entry 6 is brown: EGA colour 20, red with a third of green.
  static constexpr std::array<uint8_t, 16> kDefault{0,  1,  2,  3,  4,  5,  20, 7,
                                                    56, 57, 58, 59, 60, 61, 62, 63};
  return kDefault;
}

void Graphics::setpalette(int entry, int colour) {
  if (entry < 0 || entry > 15) {
    result_ = gfx::grError;
    return;
  }
  palette_[static_cast<std::size_t>(entry)] = static_cast<uint8_t>(colour & 0x3F);
  Changed();
}

// The background is palette entry 0, set to the EGA colour of the given
// standard colour; pixels keep their colour numbers.
void Graphics::setbkcolor(int colour) {
  bkcolour_ = colour & 15;
  palette_[0] = DefaultEgaPalette()[static_cast<std::size_t>(bkcolour_)];
  Changed();
}

int Graphics::getbkcolor() const { return bkcolour_; }

}  // namespace pc
