// Pattern fills: spans and rectangles.
#include <algorithm>
#include <cstring>

#include "platform/graphics/raster.h"

namespace pc::raster {

// An out-of-range style is clamped: -1 gives the empty pattern, 12 the last one. The table is
// static, so the returned reference stays valid.
const Pattern& StandardPattern(int style) {
  static constexpr std::array<Pattern, 12> kPatterns{{
      {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // empty
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
      {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // line
      {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},  // ltslash: thin ///
      {0xF0, 0xE1, 0xC3, 0x87, 0x0F, 0x1E, 0x3C, 0x78},  // slash: thick ///
      {0x0F, 0x87, 0xC3, 0xE1, 0xF0, 0x78, 0x3C, 0x1E},  // bkslash: thick backslashes
      {0x07, 0x83, 0xC1, 0xE0, 0x70, 0x38, 0x1C, 0x0E},  // ltbkslash: thin backslashes
      {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // hatch
      {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // xhatch
      {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // interleave
      {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // widedot
      {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // closedot
  }};
  return kPatterns[static_cast<std::size_t>(std::clamp(style, 0, 11))];
}

// Turns each pattern row into 16 cells, the same eight twice, so eight cells can be taken from any
// offset 0 to 7 without wrapping.
FillPainter::FillPainter(const Fill& fill) {
  for (std::size_t r = 0; r < 8; ++r) {
    const uint8_t bits = fill.pattern[r];
    std::array<uint8_t, 16>& cells = rows_[r];
    plain_[r] = bits == 0xFF || bits == 0x00;
    if (plain_[r]) {
      cells.fill(bits ? fill.colour : 0);
      continue;
    }
    // The highest bit is the leftmost pixel: 0xE0 colours cells 0 to 2 and leaves 3 to 7 at colour
    // 0.
    for (std::size_t k = 0; k < 8; ++k) cells[k] = (bits >> (7 - k)) & 1 ? fill.colour : 0;
    std::memcpy(cells.data() + 8, cells.data(), 8);
  }
}

// Corners are inclusive and may come in any order. Clipping is done in 64 bits, so the casts to
// int below only see values within the clip rectangle.
void FillPainter::Rect(Canvas& c, int64_t x1, int64_t y1, int64_t x2, int64_t y2) const {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int64_t left = std::max<int64_t>(x1, c.clip.x1), right = std::min<int64_t>(x2, c.clip.x2);
  const int64_t top = std::max<int64_t>(y1, c.clip.y1), bottom = std::min<int64_t>(y2, c.clip.y2);
  // Must come before count, which is unsigned and would wrap for an empty range.
  if (left > right || top > bottom) return;
  const std::size_t count = static_cast<std::size_t>(right - left) + 1;
  uint8_t* row = &c.At(static_cast<int>(left), static_cast<int>(top));
  for (int64_t y = top; y <= bottom; ++y, row += c.width)
    PaintRow(row, static_cast<int>(y), static_cast<int>(left), count);
}

// Builds a painter for one rectangle; for many spans, keep one painter as FloodFill does.
void FillRect(Canvas& c, int64_t x1, int64_t y1, int64_t x2, int64_t y2, const Fill& fill) {
  FillPainter(fill).Rect(c, x1, y1, x2, y2);
}

}  // namespace pc::raster
