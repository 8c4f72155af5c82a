#include "platform/graphics/png_writer.h"

#include <cstdio>
#include <memory>

#include "platform/graphics/fonts/font_tables.h"
#include "platform/graphics/png_encode.h"

namespace pc {

namespace {

// Two colour numbers a byte, high nibble first; empty when the pixels do
// not fill the image.
std::vector<uint8_t> EncodeIndexedPng(int width, int height, const std::vector<uint8_t>& pixels,
                                      const std::array<Rgb, 16>& palette) {
  if (width <= 0 || height <= 0 ||
      pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return {};
  }
  const std::size_t rowBytes = (static_cast<std::size_t>(width) + 1) / 2;
  std::vector<uint8_t> packed(rowBytes * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const uint8_t* src = pixels.data() + static_cast<std::size_t>(y) * width;
    uint8_t* dst = packed.data() + static_cast<std::size_t>(y) * rowBytes;
    for (int x = 0; x < width; x += 2) {
      const uint8_t hi = src[x] & 0x0F;
      const uint8_t lo = x + 1 < width ? (src[x + 1] & 0x0F) : 0;
      dst[x / 2] = static_cast<uint8_t>(hi << 4 | lo);
    }
  }
  return EncodePalettePng(width, height, packed, palette);
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  return std::fclose(file.release()) == 0 && written;
}

std::array<Rgb, 16> SurfaceColours(const Graphics& graphics) {
  std::array<Rgb, 16> colours{};
  for (int i = 0; i < 16; ++i) colours[i] = EgaRgb(graphics.Palette()[i]);
  return colours;
}

}  // namespace

bool WriteIndexedPng(const std::string& path, int width, int height,
                     const std::vector<uint8_t>& pixels, const std::array<Rgb, 16>& palette) {
  return WriteBytes(path, EncodeIndexedPng(width, height, pixels, palette));
}

std::vector<uint8_t> EncodeGraphicsPng(const Graphics& graphics) {
  return EncodeIndexedPng(graphics.Width(), graphics.Height(), graphics.Pixels(),
                          SurfaceColours(graphics));
}

bool WriteGraphicsPng(const Graphics& graphics, const std::string& path) {
  return WriteBytes(path, EncodeGraphicsPng(graphics));
}

const std::array<Rgb, 16>& TextColours() {
  static const std::array<Rgb, 16> kColours = [] {
    std::array<Rgb, 16> colours{};
    for (int i = 0; i < 16; ++i) colours[i] = EgaRgb(DefaultEgaPalette()[i]);
    return colours;
  }();
  return kColours;
}

void DrawTextScreen(const TextScreen& screen, bool blinkHidden, std::vector<uint8_t>& pixels) {
  const fonts::BitmapFont& font = fonts::Ega8x14();
  pixels.resize(static_cast<std::size_t>(kTextImageWidth) * kTextImageHeight);
  for (int row = 0; row < TextScreen::kShownRows; ++row) {
    for (int col = 0; col < TextScreen::kColumns; ++col) {
      const std::size_t cell = (static_cast<std::size_t>(row) * TextScreen::kColumns + col) * 2;
      const uint8_t ch = screen.Memory[cell];
      const uint8_t attr = screen.Memory[cell + 1];
      const uint8_t fg = attr & 0x0F;
      const uint8_t bg = (attr >> 4) & 0x07;
      const bool hidden = blinkHidden && (attr & 0x80) != 0;
      const uint8_t* glyph = font.glyphs + static_cast<std::size_t>(ch) * font.height;
      for (int y = 0; y < font.height; ++y) {
        const uint8_t bits = hidden ? 0 : glyph[y];
        uint8_t* dst = pixels.data() +
                       static_cast<std::size_t>(row * font.height + y) * kTextImageWidth + col * 8;
        for (int x = 0; x < 8; ++x) dst[x] = (bits & (0x80 >> x)) ? fg : bg;
      }
    }
  }
}

bool WriteTextScreenPng(const TextScreen& screen, const std::string& path) {
  std::vector<uint8_t> pixels;
  DrawTextScreen(screen, false, pixels);
  return WriteIndexedPng(path, kTextImageWidth, kTextImageHeight, pixels, TextColours());
}

}  // namespace pc
