// Console text on the graphics screen, as the video BIOS writes it in a
// graphics mode: the character's foreground pixels in the attribute's
// foreground colour over what is there (the background colour is not
// painted); with bit 7 of the attribute set they are combined by xor.
// Cells are 8 x 14 on the 350-line screen and 8 x 16 on the 480-line one,
// at absolute positions, whatever the viewport.
#include "platform/graphics/fonts/font_tables.h"
#include "platform/graphics/graphics.h"

namespace pc {

void Graphics::OverlayPutChar(int col, int row, uint8_t ch, uint8_t attr) {
  if (!shown_) return;
  const fonts::BitmapFont& font = height_ == 350 ? fonts::Ega8x14() : fonts::Vga8x16();
  const int64_t x0 = (static_cast<int64_t>(col) - 1) * font.width;
  const int64_t y0 = (static_cast<int64_t>(row) - 1) * font.height;
  const uint8_t colour = attr & 15;
  const bool combine = attr & 0x80;
  const uint8_t* rows = font.glyphs + static_cast<std::size_t>(ch) * font.height;
  std::vector<uint32_t> set;
  for (int r = 0; r < font.height; ++r) {
    const int64_t y = y0 + r;
    if (y < 0 || y >= height_) continue;
    for (int c = 0; c < font.width; ++c) {
      const int64_t x = x0 + c;
      if (x < 0 || x >= width_ || !((rows[r] >> (7 - c)) & 1)) continue;
      uint8_t& pixel = pixels_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)];
      pixel = combine ? (pixel ^ colour) : colour;
      if (keepTexts_) set.push_back(static_cast<uint32_t>(y * width_ + x));
    }
  }
  // Characters combined with what is there have no one colour to read.
  if (keepTexts_ && !combine) {
    texts_.AddCharacter(ch, static_cast<int>(x0), static_cast<int>(y0), font.width, font.height,
                        colour, std::move(set), pixels_, width_);
  }
  if (record_) {
    const RecordedText shown{
        std::string(1, static_cast<char>(ch)), -1, x0, y0, font.width, font.height, false, 1, 0};
    record_->AddText({0, 0, width_ - 1, height_ - 1}, shown, colour);
  }
  Changed();
}

}  // namespace pc
