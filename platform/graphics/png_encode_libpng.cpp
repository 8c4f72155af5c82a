#include <png.h>

#include <csetjmp>

#include "platform/graphics/png_encode.h"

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

}  // namespace

std::vector<uint8_t> EncodePalettePng(int width, int height, const std::vector<uint8_t>& rows,
                                      const std::array<Rgb, 16>& palette) {
  std::vector<uint8_t> out;
  const std::size_t rowBytes = (static_cast<std::size_t>(width) + 1) / 2;
  std::vector<png_bytep> rowPointers(static_cast<std::size_t>(height));
  std::vector<uint8_t> copy(rows);  // libpng takes rows it may write to
  for (int y = 0; y < height; ++y) rowPointers[y] = copy.data() + static_cast<std::size_t>(y) * rowBytes;
  png_color colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = {palette[i].r, palette[i].g, palette[i].b};
  if (!RunPngWrite(&out, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                   rowPointers.data(), colours)) {
    out.clear();
  }
  return out;
}

}  // namespace pc
