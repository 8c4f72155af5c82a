#pragma once
// Searching runs of pixels for a colour, eight pixels at a time.
#include <bit>
#include <cstdint>
#include <cstring>

namespace pc::raster {

namespace detail {

constexpr uint64_t kEveryByte = 0x0101010101010101, kHighBits = 0x8080808080808080;

// The high bit of each byte of `word` that equals `value`, and no other bit.
inline uint64_t EqualBytes(uint64_t word, uint8_t value) {
  const uint64_t x = word ^ (kEveryByte * value);
  return ~(((x & ~kHighBits) + ~kHighBits) | x | ~kHighBits);
}

inline uint64_t LoadWord(const uint8_t* bytes) {
  uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// The place in memory order (0..7) of the first or last byte flagged.
inline int FirstFlagged(uint64_t flags) {
  if constexpr (std::endian::native == std::endian::little) return std::countr_zero(flags) / 8;
  return std::countl_zero(flags) / 8;
}
inline int LastFlagged(uint64_t flags) {
  if constexpr (std::endian::native == std::endian::little) return 7 - std::countl_zero(flags) / 8;
  return 7 - std::countr_zero(flags) / 8;
}

}  // namespace detail

// The first of pixels[0..count) that is `colour` (`same`) or is not; count
// when there is none.
inline int FindFirst(const uint8_t* pixels, int count, uint8_t colour, bool same) {
  const uint64_t flip = same ? 0 : detail::kHighBits;
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const uint64_t flags = detail::EqualBytes(detail::LoadWord(pixels + i), colour) ^ flip;
    if (flags) return i + detail::FirstFlagged(flags);
  }
  for (; i < count; ++i) {
    if ((pixels[i] == colour) == same) return i;
  }
  return count;
}

// The last of pixels[0..count) that is `colour`; -1 when there is none.
inline int FindLast(const uint8_t* pixels, int count, uint8_t colour) {
  int i = count;
  for (; i >= 8; i -= 8) {
    const uint64_t flags = detail::EqualBytes(detail::LoadWord(pixels + i - 8), colour);
    if (flags) return i - 8 + detail::LastFlagged(flags);
  }
  for (--i; i >= 0; --i) {
    if (pixels[i] == colour) return i;
  }
  return -1;
}

}  // namespace pc::raster
