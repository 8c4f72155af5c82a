#include "platform/graphics/png_writer.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include "platform/graphics/fonts/font_tables.h"

namespace pc {

namespace {

// Snapshots are written often and read by tests and people, not archived:
// fast compression, no row filters.
constexpr int kZlibLevel = 1;

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

// libpng reports its errors with a longjmp to here, so this frame holds
// nothing with a destructor.
bool RunPngWrite(std::vector<uint8_t>* out, png_uint_32 width, png_uint_32 height, png_bytep* rows,
                 const png_color* colours) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, AppendBytes, NoFlush);
  png_set_compression_level(png, kZlibLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, width, height, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_set_PLTE(png, info, colours, 16);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

// A 4-bit palette PNG in memory; empty when libpng fails.
std::vector<uint8_t> EncodeIndexed(int width, int height, const std::vector<uint8_t>& pixels,
                                   const std::array<Rgb, 16>& palette) {
  std::vector<uint8_t> out;
  if (width <= 0 || height <= 0 ||
      pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return out;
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
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) rows[y] = packed.data() + static_cast<std::size_t>(y) * rowBytes;
  png_color colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = {palette[i].r, palette[i].g, palette[i].b};

  if (!RunPngWrite(&out, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                   rows.data(), colours)) {
    out.clear();
  }
  return out;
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
  return WriteBytes(path, EncodeIndexed(width, height, pixels, palette));
}

std::vector<uint8_t> EncodeGraphicsPng(const Graphics& graphics) {
  return EncodeIndexed(graphics.Width(), graphics.Height(), graphics.Pixels(),
                       SurfaceColours(graphics));
}

std::vector<uint8_t> EncodeGraphicsPng(const Graphics& graphics, int scaleX, int scaleY) {
  if (scaleX < 1 || scaleY < 1) return {};
  if (scaleX == 1 && scaleY == 1) return EncodeGraphicsPng(graphics);
  const int w = graphics.Width(), h = graphics.Height();
  return EncodeIndexed(w * scaleX, h * scaleY, EnlargePixels(graphics.Pixels(), w, h, scaleX, scaleY),
                       SurfaceColours(graphics));
}

std::vector<uint8_t> EnlargePixels(const std::vector<uint8_t>& pixels, int width, int height,
                                   int scaleX, int scaleY) {
  if (width <= 0 || height <= 0 || scaleX < 1 || scaleY < 1 ||
      pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return {};
  const std::size_t outWidth = static_cast<std::size_t>(width) * static_cast<std::size_t>(scaleX);
  std::vector<uint8_t> out(outWidth * static_cast<std::size_t>(height) * static_cast<std::size_t>(scaleY));
  uint8_t* dst = out.data();
  for (int y = 0; y < height; ++y) {
    const uint8_t* src = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    uint8_t* row = dst;
    for (int x = 0; x < width; ++x, row += scaleX) std::fill(row, row + scaleX, src[x]);
    dst += outWidth;
    // The other lines of the block repeat the first.
    for (int k = 1; k < scaleY; ++k, dst += outWidth) std::copy(dst - outWidth, dst, dst);
  }
  return out;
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
