#pragma once
// The pixels of stroked glyphs, stepped once and kept: a chart draws the
// same few letters in the same few styles again and again.
//
// A stroked font is scaled by a fraction num / den. A glyph's pixels depend
// on where its left edge falls within a pixel, which for a pen position of
// p font units is (p * num) mod den: so each glyph is stepped once for each
// font, size and such phase, in the text's own frame (u along the text,
// v down from the top of its box).
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/graphics/fonts/font_tables.h"

namespace pc {

// A font's scale, pixels per font unit, as a fraction.
struct StrokeScale {
  int64_t num = 1, den = 1;
  // floor(units * num / den): the pixel of a position in font units.
  int64_t Pixel(int64_t units) const;
};

class StrokedGlyphs {
 public:
  struct Pixel {
    int16_t u, v;  // u from the pixel of the glyph's left edge
  };
  struct Glyph {
    std::span<const Pixel> stepped;  // as stepped: where strokes meet, twice
    std::span<const Pixel> pixels;   // each pixel once, row by row
    int u1, v1, u2, v2;              // the box around them (empty: u1 > u2)
  };

  // The pixels of glyph `ch` of `font` (font number `fontNumber`, at size
  // `size`, scaled by `scale`) with its left edge at phase `phase` (0 <=
  // phase < scale.den); valid until the next call.
  Glyph Of(const fonts::StrokeFont& font, int fontNumber, int size, const StrokeScale& scale,
           uint8_t ch, int64_t phase);

 private:
  struct Entry {
    uint32_t first, count, distinct;  // stepped from `first`, then each once
    int16_t u1, v1, u2, v2;
  };
  // Beyond this many pixels the glyphs kept are let go (a run through
  // every size and position of every font), so that memory stays small.
  static constexpr std::size_t kMostPixels = 1 << 14;

  std::unordered_map<uint64_t, Entry> entries_;
  std::vector<Pixel> pixels_;
};

}  // namespace pc
