/*
 * Builds a 4-bit palette PNG in memory without compressing anything, so it needs no zlib.
 * EncodePalettePng puts a filter byte before each packed row, StoredZlib wraps those bytes as
 * stored blocks, and Chunk frames the pieces with length and CRC. The caller supplies rows already
 * packed two pixels to a byte, height * ((width + 1) / 2) bytes of them.
 */
#include <algorithm>
#include <cstddef>

#include "platform/graphics/png_encode.h"

namespace pc {

namespace {

// Inverting on entry and exit lets an earlier result be passed as `crc` to carry on over more
// data; zero bytes return `crc` unchanged.
uint32_t Crc32(const uint8_t* data, std::size_t size, uint32_t crc = 0) {
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // 0 - (crc & 1) is all ones or zero, so the polynomial is applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  // Taken after the length is written: the CRC covers type and data but not the length.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored deflate blocks (at most 65535 bytes each).
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> z{0x78, 0x01};
  std::size_t pos = 0;
  // Runs at least once, so empty input still yields the final block a deflate stream must end
  // with.
  do {
    const std::size_t n = std::min<std::size_t>(raw.size() - pos, 65535);
    z.push_back(pos + n == raw.size() ? 1 : 0);
    z.push_back(static_cast<uint8_t>(n));
    z.push_back(static_cast<uint8_t>(n >> 8));
    z.push_back(static_cast<uint8_t>(~n));
    z.push_back(static_cast<uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
             raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < raw.size());
  // Adler-32 of the uncompressed bytes, which closes the zlib stream.
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  Put32(z, b << 16 | a);
  return z;
}

}  // namespace

std::vector<uint8_t> EncodePalettePng(int width, int height, const std::vector<uint8_t>& rows,
                                      const std::array<Rgb, 16>& palette) {
  // An odd width takes a padded last byte: 7 pixels need 4 bytes.
  const std::size_t rowBytes = (static_cast<std::size_t>(width) + 1) / 2;
  // Each row behind its filter byte 0 (none).
  std::vector<uint8_t> raw;
  raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    const auto row = rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * rowBytes);
    raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
  }
  std::vector<uint8_t> header;
  Put32(header, static_cast<uint32_t>(width));
  Put32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {4, 3, 0, 0, 0});  // 4 bits, palette, deflate, no filter, no interlace
  std::vector<uint8_t> colours;
  for (const Rgb& c : palette) colours.insert(colours.end(), {c.r, c.g, c.b});

  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Chunk(out, "IHDR", header);
  Chunk(out, "PLTE", colours);
  Chunk(out, "IDAT", StoredZlib(raw));
  Chunk(out, "IEND", {});
  return out;
}

}  // namespace pc
