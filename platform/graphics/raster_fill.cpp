// Pattern fills: spans, rectangles and polygons.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/graphics/raster.h"

namespace pc::raster {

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

void FillSpan(Canvas& c, int64_t y, int64_t x1, int64_t x2, const Fill& fill) {
  if (y < c.clip.y1 || y > c.clip.y2) return;
  const int from = static_cast<int>(std::max<int64_t>(x1, c.clip.x1));
  const int to = static_cast<int>(std::min<int64_t>(x2, c.clip.x2));
  if (from > to) return;
  uint8_t* row = &c.At(from, static_cast<int>(y));
  const uint8_t bits = fill.pattern[static_cast<std::size_t>(y & 7)];
  const std::size_t count = static_cast<std::size_t>(to - from) + 1;
  if (bits == 0xFF || bits == 0x00) {
    std::memset(row, bits ? fill.colour : 0, count);
    return;
  }
  std::array<uint8_t, 8> cells;
  for (int k = 0; k < 8; ++k) cells[static_cast<std::size_t>(k)] = (bits >> (7 - k)) & 1 ? fill.colour : 0;
  for (std::size_t i = 0; i < count; ++i) row[i] = cells[(static_cast<std::size_t>(from) + i) & 7];
}

void FillRect(Canvas& c, int64_t x1, int64_t y1, int64_t x2, int64_t y2, const Fill& fill) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int64_t top = std::max<int64_t>(y1, c.clip.y1), bottom = std::min<int64_t>(y2, c.clip.y2);
  for (int64_t y = top; y <= bottom; ++y) FillSpan(c, y, x1, x2, fill);
}

void FillPolygon(Canvas& c, std::span<const Point> points, const Fill& fill) {
  if (points.size() < 3 || c.clip.Empty()) return;
  int64_t minY = points[0].y, maxY = points[0].y;
  for (const Point& p : points) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  minY = std::max<int64_t>(minY, c.clip.y1);
  maxY = std::min<int64_t>(maxY, c.clip.y2);
  const long double lo = c.clip.x1 - 1, hi = c.clip.x2 + 1;
  std::vector<long double> crossings;
  for (int64_t y = minY; y <= maxY; ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % points.size()];
      // Each edge covers the rows from its upper end to just above its lower end.
      if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y)) {
        const long double x = static_cast<long double>(a.x) +
                              static_cast<long double>(y - a.y) * static_cast<long double>(b.x - a.x) /
                                  static_cast<long double>(b.y - a.y);
        crossings.push_back(std::clamp(x, lo, hi));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
      FillSpan(c, y, static_cast<int64_t>(std::ceil(crossings[k])),
               static_cast<int64_t>(std::floor(crossings[k + 1])), fill);
    }
  }
}

}  // namespace pc::raster
