/*
 * Turns a glyph's strokes into pixels and keeps them, so that a glyph asked for again is only
 * looked up. One vector holds, for each glyph, the pixels as stepped and then the same ones sorted
 * without repeats. Map entries refer to them by index because the vector may move as it grows; the
 * spans returned point into it.
 */
#include "platform/graphics/stroked_glyphs.h"

#include <algorithm>
#include <climits>

#include "platform/graphics/raster.h"
#include "platform/graphics/raster_line_steps.h"

namespace pc {

namespace {

// Rounds down for a positive d: -7 / 2, divided as -3 remainder -1, becomes -4.
int64_t FloorDivide(__int128 n, int64_t d) {
  int64_t quotient = 0, remainder = 0;
  raster::DivideWide(n, d, quotient, remainder);
  return remainder < 0 ? quotient - 1 : quotient;
}

}  // namespace

int64_t StrokeScale::Pixel(int64_t units) const {
  return FloorDivide(static_cast<__int128>(units) * num, den);
}

StrokedGlyphs::Glyph StrokedGlyphs::Of(const fonts::StrokeFont& font, int fontNumber, int size,
                                       const StrokeScale& scale, uint8_t ch, int64_t phase) {
  // Each part has its own bits: a phase of 2^32 or a size of 256 would run into its neighbour and
  // find another glyph's entry.
  const uint64_t key = static_cast<uint64_t>(phase) | uint64_t{ch} << 32 |
                       static_cast<uint64_t>(size) << 40 | static_cast<uint64_t>(fontNumber) << 48;
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    if (pixels_.size() > kMostPixels) {
      // Both go together: an entry's index means nothing without its pixels.
      entries_.clear();
      pixels_.clear();
    }
    // The box starts inside out, so the first pixel sets all four sides and a glyph without
    // strokes keeps u1 > u2.
    Entry entry{
        static_cast<uint32_t>(pixels_.size()), 0, 0, INT16_MAX, INT16_MAX, INT16_MIN, INT16_MIN};
    const raster::Rect everywhere{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    const auto put = [this, &entry](int64_t u, int64_t v) {
      const Pixel p{static_cast<int16_t>(u), static_cast<int16_t>(v)};
      pixels_.push_back(p);
      entry.u1 = std::min(entry.u1, p.u);
      entry.v1 = std::min(entry.v1, p.v);
      entry.u2 = std::max(entry.u2, p.u);
      entry.v2 = std::max(entry.v2, p.v);
    };
    const fonts::StrokeGlyph& glyph = font.glyphs[ch];
    raster::Point last{};
    for (int m = 0; m < glyph.count; ++m) {
      const fonts::StrokeMove& move = font.moves[glyph.first + m];
      // The glyph's left edge is `phase` / den past a pixel's left edge.
      const raster::Point p{FloorDivide(phase + int64_t{move.x} * scale.num, scale.den),
                            scale.Pixel(font.capHeight + move.y)};
      if (move.draw && m > 0) raster::ForEachLinePixel(last, p, 0xFFFF, false, everywhere, put);
      last = p;
    }
    entry.count = static_cast<uint32_t>(pixels_.size()) - entry.first;
    std::vector<Pixel> once(pixels_.end() - entry.count, pixels_.end());
    const auto order = [](const Pixel& a, const Pixel& b) {
      return a.v != b.v ? a.v < b.v : a.u < b.u;
    };
    // Sorting by row, then column, puts repeats side by side, as std::unique needs.
    std::sort(once.begin(), once.end(), order);
    once.erase(std::unique(once.begin(), once.end(),
                           [](const Pixel& a, const Pixel& b) { return a.u == b.u && a.v == b.v; }),
               once.end());
    pixels_.insert(pixels_.end(), once.begin(), once.end());
    entry.distinct = static_cast<uint32_t>(once.size());
    found = entries_.emplace(key, entry).first;
  }
  const Entry& e = found->second;
  const Pixel* stepped = pixels_.data() + e.first;
  return {{stepped, e.count}, {stepped + e.count, e.distinct}, e.u1, e.v1, e.u2, e.v2};
}

}  // namespace pc
