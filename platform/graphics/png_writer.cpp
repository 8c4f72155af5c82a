/*
 * Turns pictures of one colour number a byte into 4-bit palette PNGs, in memory or on disk. The
 * graphics surface and the text screen first become such a picture, enlarged if asked, and then go
 * through EncodeIndexedPng, which checks the size and packs the rows, and PngFile, which
 * compresses and frames them. An empty vector carries a failure from step to step until WriteBytes
 * turns it into false. WithPngTexts works apart from this path, on the bytes of a finished PNG.
 */
#include "platform/graphics/png_writer.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/graphics/chart_deflate.h"
#include "platform/graphics/fonts/font_tables.h"
#include "platform/graphics/zlib_stream.h"

namespace pc {

namespace {

// PNG stores integers most significant byte first, whatever the machine's own order: 640 goes out
// as 00 00 02 80.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// A chunk: its length, type, data and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, std::string_view type, const uint8_t* data,
              std::size_t size) {
  // The length counts the data alone, not the type or the CRC, so IEND has length 0.
  PutBigEndian(out, static_cast<uint32_t>(size));
  // An offset and not a pointer, because the inserts below may move the vector's storage.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data, data + size);
  PutBigEndian(out, Crc32(out.data() + typeAt, type.size() + size));
}

// The PNG of 4-bit rows of `rowBytes` bytes, each led by its filter byte
// (0, none: a chart's rows filtered compress worse); empty when the
// compressor cannot be had.
std::vector<uint8_t> PngFile(uint32_t width, uint32_t height, const std::vector<uint8_t>& rows,
                             std::size_t rowBytes, const std::array<Rgb, 16>& palette,
                             PngCompression compression) {
  // Where ZlibStream does not compress, Small takes the chart coder too, so the caller still gets
  // a compressed picture.
  const std::vector<uint8_t> idat = compression == PngCompression::Small && kZlibStreamCompresses
                                        ? ZlibStream(rows)
                                        : ChartZlibStream(rows, rowBytes);
  // Even the zlib stream of no data has a header and a checksum, so empty can only mean failure.
  if (idat.empty()) return {};

  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Each of the four chunks has 12 bytes around its data (length, type, CRC), and 13 is the
  // header's data. The sum only saves reallocations; the result does not depend on it.
  out.reserve(out.size() + 3 * 12 + 13 + sizeof(palette) + idat.size() + 12);
  std::vector<uint8_t> header;
  PutBigEndian(header, width);
  PutBigEndian(header, height);
  header.insert(header.end(),
                {4, 3, 0, 0, 0});  // 4 bits, palette, deflate, no filters, not interlaced
  // The order is fixed by PNG: IHDR first, the palette before the image data, IEND last.
  // WithPngTexts relies on it too when it inserts before IDAT.
  PutChunk(out, "IHDR", header.data(), header.size());
  // All sixteen entries are written even if the picture uses fewer, copied field by field so that
  // the layout of Rgb does not matter.
  uint8_t colours[16 * 3];
  for (std::size_t i = 0; i < 16; ++i) {
    colours[3 * i] = palette[i].r;
    colours[3 * i + 1] = palette[i].g;
    colours[3 * i + 2] = palette[i].b;
  }
  PutChunk(out, "PLTE", colours, sizeof colours);
  PutChunk(out, "IDAT", idat.data(), idat.size());
  PutChunk(out, "IEND", nullptr, 0);
  return out;
}

// Two colour numbers a byte, the first in the high half: sixteen pixels at
// a time as eight lanes of two, then eight at a time as one little-endian
// word, so that there is no branch per pixel.
void PackRow(const uint8_t* src, int width, uint8_t* dst) {
  using Pairs = uint16_t __attribute__((vector_size(16)));
  using Packed = uint8_t __attribute__((vector_size(8)));
  // The loops share x, each taking up where the wider one stopped: a width of 31 goes as 16, 8,
  // three pairs and one last pixel.
  int x = 0;
  for (; x + 16 <= width; x += 16, src += 16, dst += 8) {
    Pairs pairs;
    std::memcpy(&pairs, src, sizeof pairs);
    if constexpr (std::endian::native == std::endian::little) {
      // The first pixel of a pair is the lane's low byte here: pixels 0x0A and 0x05 load as 0x050A
      // and become 0xA5.
      pairs = (pairs & 0x0F) << 4 | (pairs >> 8 & 0x0F);
    } else {
      pairs = (pairs >> 8 & 0x0F) << 4 | (pairs & 0x0F);
    }
    // Each lane now holds at most 0xFF, so narrowing it to a byte loses nothing.
    const Packed packed = __builtin_convertvector(pairs, Packed);
    std::memcpy(dst, &packed, sizeof packed);
  }
  for (; x + 8 <= width; x += 8, src += 8, dst += 4) {
    uint64_t word;
    std::memcpy(&word, src, sizeof word);
    // Swapped so that the first pixel is the lowest byte on either kind of machine, as the shifts
    // below expect.
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    // Without this mask the high bits of one pixel would run into its neighbour's half of the
    // byte.
    word &= 0x0F0F0F0F0F0F0F0F;
    // Each even byte: its pixel in the high half, the next one in the low;
    // then the even bytes side by side.
    uint64_t pairs = ((word << 4) | (word >> 8)) & 0x00FF00FF00FF00FF;
    // Pixels 1 to 8 have given 0x0078005600340012; this step makes it 0x0000785600003412 and the
    // next 0x78563412, stored lowest byte first as 12 34 56 78.
    pairs = (pairs | pairs >> 8) & 0x0000FFFF0000FFFF;
    auto packed = static_cast<uint32_t>(pairs | pairs >> 16);
    if constexpr (std::endian::native == std::endian::big) packed = __builtin_bswap32(packed);
    std::memcpy(dst, &packed, sizeof packed);
  }
  for (; x + 2 <= width; x += 2, src += 2)
    *dst++ = static_cast<uint8_t>((src[0] & 0x0F) << 4 | (src[1] & 0x0F));
  // The last pixel of an odd width takes the high half; the low half is padding and stays 0.
  if (x < width) *dst = static_cast<uint8_t>((src[0] & 0x0F) << 4);
}

}  // namespace

std::vector<uint8_t> EncodeIndexedPng(int width, int height, const std::vector<uint8_t>& pixels,
                                      const std::array<Rgb, 16>& palette,
                                      PngCompression compression) {
  // The signs are tested first, so the casts see positive numbers only, and the product is taken
  // in size_t, not int. Surplus pixels are allowed and ignored.
  if (width <= 0 || height <= 0 ||
      pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return {};
  }
  // An odd width rounds up to a whole byte: 17 pixels take 1 + 9 = 10 bytes.
  const std::size_t rowBytes =
      1 + (static_cast<std::size_t>(width) + 1) / 2;  // the filter byte first
  std::vector<uint8_t> rows(rowBytes * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    uint8_t* row = rows.data() + static_cast<std::size_t>(y) * rowBytes;
    row[0] = 0;
    PackRow(pixels.data() + static_cast<std::size_t>(y) * width, width, row + 1);
  }
  return PngFile(static_cast<uint32_t>(width), static_cast<uint32_t>(height), rows, rowBytes,
                 palette, compression);
}

namespace {

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  // Returning before fopen matters: mode "wb" would empty an existing file of that name although
  // there is nothing to put in it.
  if (bytes.empty()) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  // Buffered bytes may reach the disk only on closing, so the result of fclose counts as well. It
  // stands before `written` so that the file is closed even after a short write, and release()
  // keeps the unique_ptr from closing it again.
  return std::fclose(file.release()) == 0 && written;
}

// Pixels hold palette entry numbers, not colours, so a changed palette recolours the whole picture
// without a pixel being touched.
std::array<Rgb, 16> SurfaceColours(const Graphics& graphics) {
  std::array<Rgb, 16> colours{};
  for (int i = 0; i < 16; ++i) colours[i] = EgaRgb(graphics.Palette()[i]);
  return colours;
}

}  // namespace

std::vector<uint8_t> WithPngTexts(const std::vector<uint8_t>& png,
                                  const std::vector<PngText>& texts) {
  // After the signature, the header and the palette: the chunks walked to
  // the first image data.
  std::size_t at = 8;
  // No chunk is shorter than 12 bytes, so the test covers the reads of length and type. In a PNG
  // from EncodeIndexedPng the walk goes from 8 to 33 (after IHDR) to 93 (after PLTE), where IDAT
  // begins.
  while (at + 12 <= png.size() && std::memcmp(png.data() + at + 4, "IDAT", 4) != 0) {
    const uint32_t length = uint32_t{png[at]} << 24 | uint32_t{png[at + 1]} << 16 |
                            uint32_t{png[at + 2]} << 8 | png[at + 3];
    at += 12 + std::size_t{length};
  }
  if (at + 12 > png.size()) return {};
  std::vector<uint8_t> out(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(at));
  for (const PngText& text : texts) {
    // Keyword, no compression, no language, no translated keyword, text.
    std::vector<uint8_t> data(text.keyword.begin(), text.keyword.end());
    // The first zero ends the keyword, the next two are the compression flag and method, and the
    // last two end the empty language and translated keyword. The text needs no end mark, as the
    // chunk's length gives it.
    data.insert(data.end(), {0, 0, 0, 0, 0});
    data.insert(data.end(), text.utf8.begin(), text.utf8.end());
    PutChunk(out, "iTXt", data.data(), data.size());
  }
  // The old chunks are copied as they are; their CRCs stay right because none covers anything
  // outside its own chunk.
  out.insert(out.end(), png.begin() + static_cast<std::ptrdiff_t>(at), png.end());
  return out;
}

// Names are matched exactly, in lower case, and an unknown one leaves `compression` as it was, so
// a caller's default survives.
bool PngCompressionNamed(std::string_view name, PngCompression& compression) {
  if (name == "fast") {
    compression = PngCompression::Fast;
  } else if (name == "small") {
    compression = PngCompression::Small;
  } else {
    return false;
  }
  return true;
}

bool WriteIndexedPng(const std::string& path, int width, int height,
                     const std::vector<uint8_t>& pixels, const std::array<Rgb, 16>& palette,
                     PngCompression compression) {
  return WriteBytes(path, EncodeIndexedPng(width, height, pixels, palette, compression));
}

std::vector<uint8_t> EncodeGraphicsPng(const Graphics& graphics) {
  return EncodeGraphicsPng(graphics, 1, 1);
}

std::vector<uint8_t> EncodeGraphicsPng(const Graphics& graphics, int scaleX, int scaleY,
                                       PngCompression compression) {
  if (scaleX < 1 || scaleY < 1) return {};
  const int w = graphics.Width(), h = graphics.Height();
  if (scaleX == 1 && scaleY == 1)
    return EncodeIndexedPng(w, h, graphics.Pixels(), SurfaceColours(graphics), compression);
  // If EnlargePixels refuses, its empty result has too few pixels for this size, and
  // EncodeIndexedPng returns empty in turn.
  return EncodeIndexedPng(w * scaleX, h * scaleY,
                          EnlargePixels(graphics.Pixels(), w, h, scaleX, scaleY),
                          SurfaceColours(graphics), compression);
}

std::vector<uint8_t> EnlargePixels(const std::vector<uint8_t>& pixels, int width, int height,
                                   int scaleX, int scaleY) {
  if (width <= 0 || height <= 0 || scaleX < 1 || scaleY < 1 ||
      pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return {};
  const std::size_t outWidth = static_cast<std::size_t>(width) * static_cast<std::size_t>(scaleX);
  std::vector<uint8_t> out(outWidth * static_cast<std::size_t>(height) *
                           static_cast<std::size_t>(scaleY));
  uint8_t* dst = out.data();
  for (int y = 0; y < height; ++y) {
    const uint8_t* src =
        pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    uint8_t* row = dst;
    for (int x = 0; x < width; ++x, row += scaleX) std::fill(row, row + scaleX, src[x]);
    // dst now stands one line past the line just filled, which the copies below read from. At
    // scaleY 3 they run twice and leave dst at the next block.
    dst += outWidth;
    // The other lines of the block repeat the first.
    for (int k = 1; k < scaleY; ++k, dst += outWidth) std::copy(dst - outWidth, dst, dst);
  }
  return out;
}

bool WriteGraphicsPng(const Graphics& graphics, const std::string& path) {
  return WriteGraphicsPng(graphics, path, 1, 1);
}

bool WriteGraphicsPng(const Graphics& graphics, const std::string& path, int scaleX, int scaleY,
                      PngCompression compression) {
  return WriteBytes(path, EncodeGraphicsPng(graphics, scaleX, scaleY, compression));
}

// Built on the first call and kept for the life of the program, so the reference may be held.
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
  // Resized but not cleared: 80 cells of 8 by 25 of 14 cover every pixel, so a caller can reuse
  // one buffer from frame to frame.
  pixels.resize(static_cast<std::size_t>(kTextImageWidth) * kTextImageHeight);
  for (int row = 0; row < TextScreen::kShownRows; ++row) {
    for (int col = 0; col < TextScreen::kColumns; ++col) {
      // Two bytes a cell, character then attribute: row 1, column 2 (from 0) starts at (80 + 2) *
      // 2 = 164.
      const std::size_t cell = (static_cast<std::size_t>(row) * TextScreen::kColumns + col) * 2;
      const uint8_t ch = screen.Memory[cell];
      const uint8_t attr = screen.Memory[cell + 1];
      const uint8_t fg = attr & 0x0F;
      const uint8_t bg = (attr >> 4) & 0x07;
      const bool hidden = blinkHidden && (attr & 0x80) != 0;
      // One byte a glyph line, glyphs in order of character code: with 14 lines each, 'A' (65)
      // starts at byte 910.
      const uint8_t* glyph = font.glyphs + static_cast<std::size_t>(ch) * font.height;
      for (int y = 0; y < font.height; ++y) {
        // A hidden character still paints its cell, all in background, so nothing of the previous
        // frame remains in a reused buffer.
        const uint8_t bits = hidden ? 0 : glyph[y];
        uint8_t* dst = pixels.data() +
                       static_cast<std::size_t>(row * font.height + y) * kTextImageWidth + col * 8;
        for (int x = 0; x < 8; ++x) dst[x] = (bits & (0x80 >> x)) ? fg : bg;
      }
    }
  }
}

std::vector<uint8_t> EncodeTextScreenPng(const TextScreen& screen) {
  std::vector<uint8_t> pixels;
  DrawTextScreen(screen, false, pixels);
  return EncodeIndexedPng(kTextImageWidth, kTextImageHeight, pixels, TextColours());
}

bool WriteTextScreenPng(const TextScreen& screen, const std::string& path) {
  return WriteBytes(path, EncodeTextScreenPng(screen));
}

}  // namespace pc
