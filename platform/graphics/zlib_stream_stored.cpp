/*
 * Wraps data as a zlib stream without compressing it: a two-byte header, stored blocks of up to
 * 65535 bytes, then the Adler-32 of the data. The CRC-32 stands apart from the stream and is
 * worked out a byte at a time from a table.
 */
#include <algorithm>
#include <array>

#include "platform/graphics/zlib_stream.h"

namespace pc {

namespace {

constexpr std::size_t kStoredMax = 65535;  // the most a stored block holds

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

}  // namespace

const bool kZlibStreamCompresses = false;

// The sums are reduced once in every 5552 bytes, the most before they can
// overflow 32 bits.
uint32_t Adler32(const uint8_t* data, std::size_t size) {
  constexpr uint32_t kBase = 65521;
  constexpr std::size_t kChunk = 5552;
  uint32_t a = 1, b = 0;
  for (std::size_t at = 0; at < size; at += kChunk) {
    const std::size_t end = std::min(size, at + kChunk);
    for (std::size_t i = at; i < end; ++i) {
      a += data[i];
      b += a;
    }
    a %= kBase;
    b %= kBase;
  }
  // Both sums are below 65521 here, so each fits its 16 bits; no data gives 1.
  return b << 16 | a;
}

std::vector<uint8_t> ZlibStream(const std::vector<uint8_t>& data) {
  std::vector<uint8_t> out{0x78, 0x01};  // deflate, 32 KB window, no dictionary
  out.reserve(2 + data.size() + 5 * (data.size() / kStoredMax + 1) + 4);
  std::size_t at = 0;
  // The body runs at least once, so empty data still gets its one final block, 11 bytes in all.
  do {
    const std::size_t n = std::min(data.size() - at, kStoredMax);
    const bool last = at + n == data.size();
    // The final-block flag, then the length and its complement, low byte first: a length of 1
    // gives 01 00 FE FF.
    out.insert(out.end(), {static_cast<uint8_t>(last ? 1 : 0), static_cast<uint8_t>(n),
                           static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(~n),
                           static_cast<uint8_t>(~n >> 8)});
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
               data.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  } while (at < data.size());
  PutBigEndian(out, Adler32(data.data(), data.size()));
  return out;
}

uint32_t Crc32(const uint8_t* data, std::size_t size) {
  static constexpr std::array<uint32_t, 256> kTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t crc = n;
      // The subtraction gives all ones when the low bit is set and 0 otherwise, so the polynomial
      // is applied without a branch.
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
      table[n] = crc;
    }
    return table;
  }();
  uint32_t crc = ~0u;
  for (std::size_t i = 0; i < size; ++i) crc = kTable[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

}  // namespace pc
