#pragma once
// The rasteriser behind Graphics: plain functions on a surface and a clip
// rectangle, in surface coordinates. Coordinates are 64-bit so that any int
// argument plus a viewport offset is exact; nothing is ever written outside
// the clip rectangle, which always lies on the surface.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace pc::raster {

struct Rect {  // inclusive corners
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  bool Empty() const { return x1 > x2 || y1 > y2; }
  bool Contains(int64_t x, int64_t y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

struct Canvas {
  uint8_t* pixels = nullptr;
  int width = 0, height = 0;
  Rect clip;
  uint8_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

using Pattern = std::array<uint8_t, 8>;

// Set pattern bits take `colour`, clear bits colour 0.
struct Fill {
  Pattern pattern;
  uint8_t colour;
};

struct Pen {
  uint8_t colour;
  uint16_t pattern;  // most significant bit first
  bool thick;        // three pixels wide
};

struct Point {
  int64_t x, y;
};

// n / d and n % d as C++ divides (towards zero), in 64 bits when n fits.
inline void DivideWide(__int128 n, int64_t d, int64_t& quotient, int64_t& remainder) {
  if (n >= INT64_MIN && n <= INT64_MAX) {
    const int64_t narrow = static_cast<int64_t>(n);
    quotient = narrow / d;
    remainder = narrow % d;
    return;
  }
  quotient = static_cast<int64_t>(n / d);
  remainder = static_cast<int64_t>(n % d);
}

// std::llround(v) for |v| below 2^62, without a call: the points of arcs
// are rounded so. Below 2^52 the whole part and the fraction are exact;
// beyond, v is whole.
inline int64_t RoundHalfAway(double v) {
  const auto whole = static_cast<int64_t>(v);  // towards zero
  const double fraction = v - static_cast<double>(whole);
  if (fraction >= 0.5) return whole + 1;
  return fraction <= -0.5 ? whole - 1 : whole;
}

// The standard 8 x 8 patterns of fill styles 0..11.
const Pattern& StandardPattern(int style);

// `count` pixels of `colour` from `at`: short runs (most of a full chart's
// bars, outlines and letters) stored one by one, not by a call.
inline void PaintPixels(uint8_t* at, uint8_t colour, std::size_t count) {
  if (count > 8) {
    std::memset(at, colour, count);
    return;
  }
  for (std::size_t i = 0; i < count; ++i) at[i] = colour;
}

inline void Plot(Canvas& c, int64_t x, int64_t y, uint8_t colour) {
  if (c.clip.Contains(x, y)) c.At(static_cast<int>(x), static_cast<int>(y)) = colour;
}
// A fill made ready to paint many spans: each pattern row as pixels, twice
// over, so that the eight pixels from any column are one copy.
class FillPainter {
 public:
  explicit FillPainter(const Fill& fill);
  // Columns x1..x2 of row y; nothing when x1 > x2.
  void Span(Canvas& c, int64_t y, int64_t x1, int64_t x2) const;
  // Corners in either order.
  void Rect(Canvas& c, int64_t x1, int64_t y1, int64_t x2, int64_t y2) const;

 private:
  // `count` pixels of row y from column `from` at `row`, within the clip rectangle.
  void PaintRow(uint8_t* row, int y, int from, std::size_t count) const;
  std::array<std::array<uint8_t, 16>, 8> rows_;
  std::array<bool, 8> plain_;  // the row is one colour
};

// Inline: polygons and flood fills paint a span or two a row.
inline void FillPainter::PaintRow(uint8_t* row, int y, int from, std::size_t count) const {
  const std::size_t r = static_cast<std::size_t>(y & 7);
  if (plain_[r]) {
    PaintPixels(row, rows_[r][0], count);
    return;
  }
  const uint8_t* cells = rows_[r].data() + (from & 7);
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) std::memcpy(row + i, cells, 8);
  for (std::size_t k = 0; i < count; ++i, ++k) row[i] = cells[k];
}

inline void FillPainter::Span(Canvas& c, int64_t y, int64_t x1, int64_t x2) const {
  if (y < c.clip.y1 || y > c.clip.y2) return;
  const int64_t left = std::max<int64_t>(x1, c.clip.x1), right = std::min<int64_t>(x2, c.clip.x2);
  if (left > right) return;
  PaintRow(&c.At(static_cast<int>(left), static_cast<int>(y)), static_cast<int>(y),
           static_cast<int>(left), static_cast<std::size_t>(right - left) + 1);
}

void FillRect(Canvas& c, int64_t x1, int64_t y1, int64_t x2, int64_t y2, const Fill& fill);
void DrawLine(Canvas& c, Point a, Point b, const Pen& pen);
// Straight lines between successive points; `closed` joins the last to the first.
void DrawPolyline(Canvas& c, std::span<const Point> points, bool closed, const Pen& pen);
// Even-odd fill of the pixel centres inside the polygon (pixels on its left
// and right edges included, on its bottom edges not: an outline covers them).
void FillPolygon(Canvas& c, std::span<const Point> points, const Fill& fill);
void FloodFill(Canvas& c, int64_t x, int64_t y, uint8_t border, const Fill& fill);
// The region FloodFill paints, as whole runs of its rows (x1..x2 on row y),
// in the order it paints them; none when it paints nothing.
struct Span {
  int y, x1, x2;
};
std::vector<Span> FloodRegion(Canvas& c, int64_t x, int64_t y, uint8_t border);

// The arc of `stangle` to `endangle` (any values) as a start in 0..359 and
// a counter-clockwise sweep in 0..360.
void ArcAngles(int64_t stangle, int64_t endangle, double& start, double& sweep);
// Points along an elliptic arc from `start` counter-clockwise over `sweep`
// degrees (0 <= sweep <= 360), first and last exactly at the end angles.
std::vector<Point> ArcPoints(Point centre, double start, double sweep, int64_t rx, int64_t ry);

}  // namespace pc::raster
