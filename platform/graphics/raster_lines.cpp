// Lines and chains of lines on the surface.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>

#include "platform/graphics/raster.h"
#include "platform/graphics/raster_line_steps.h"

namespace pc::raster {

namespace {

// A solid line along a row or a column covers a rectangle: its length, and
// one pixel either side across it when thick (a single point is stepped
// along the row, so it widens up and down). Charts draw mostly such lines.
void DrawStraightSolid(Canvas& c, Point a, Point b, const Pen& pen) {
  const int64_t half = pen.thick ? 1 : 0;
  const bool alongRow = a.y == b.y;
  const int64_t left = std::max<int64_t>(std::min(a.x, b.x) - (alongRow ? 0 : half), c.clip.x1);
  const int64_t right = std::min<int64_t>(std::max(a.x, b.x) + (alongRow ? 0 : half), c.clip.x2);
  const int64_t top = std::max<int64_t>(std::min(a.y, b.y) - (alongRow ? half : 0), c.clip.y1);
  const int64_t bottom = std::min<int64_t>(std::max(a.y, b.y) + (alongRow ? half : 0), c.clip.y2);
  if (left > right || top > bottom) return;
  const std::size_t count = static_cast<std::size_t>(right - left) + 1;
  uint8_t* row = &c.At(static_cast<int>(left), static_cast<int>(top));
  if (alongRow) {
    for (int64_t y = top; y <= bottom; ++y, row += c.width) PaintPixels(row, pen.colour, count);
    return;
  }
  // Down a column, one to three pixels a row: stores, not calls.
  if (count == 1) {
    for (int64_t y = top; y <= bottom; ++y, row += c.width) *row = pen.colour;
    return;
  }
  for (int64_t y = top; y <= bottom; ++y, row += c.width) PaintPixels(row, pen.colour, count);
}

// floor(n / d) and ceil(n / d) for d > 0.
__int128 FloorDivide(__int128 n, __int128 d) { return n / d - (n % d != 0 && n < 0 ? 1 : 0); }
__int128 CeilDivide(__int128 n, __int128 d) { return -FloorDivide(-n, d); }

// A solid thin line (the pie slices' radii, the 3D depth lines, line
// charts' slopes): the steps of ForEachLinePixel, by pointer. The steps
// whose pixel lies on the clip rectangle are found first, along the main
// direction and, from the rounding of the other coordinate, across it; so
// no pixel is tested.
void DrawThinSolid(Canvas& c, Point a, Point b, uint8_t colour) {
  const bool xMajor = std::llabs(b.x - a.x) >= std::llabs(b.y - a.y);
  if (xMajor ? a.x > b.x : a.y > b.y) std::swap(a, b);  // step from the smaller end
  const int64_t steps = std::max(std::llabs(b.x - a.x), std::llabs(b.y - a.y));
  const int64_t minorExtent = std::min(std::llabs(b.x - a.x), std::llabs(b.y - a.y));
  const int64_t major0 = xMajor ? a.x : a.y, minor0 = xMajor ? a.y : a.x;
  const int sign = (xMajor ? b.y < a.y : b.x < a.x) ? -1 : 1;
  int64_t from = 0, to = steps;
  if (!c.clip.Contains(a.x, a.y) || !c.clip.Contains(b.x, b.y)) {
    const int64_t majorLo = xMajor ? c.clip.x1 : c.clip.y1,
                  majorHi = xMajor ? c.clip.x2 : c.clip.y2;
    const int64_t minorLo = xMajor ? c.clip.y1 : c.clip.x1,
                  minorHi = xMajor ? c.clip.y2 : c.clip.x2;
    // Offsets across (minor0 + sign * offset) that lie on the clip.
    const int64_t offsetLo = sign > 0 ? minorLo - minor0 : minor0 - minorHi;
    const int64_t offsetHi = sign > 0 ? minorHi - minor0 : minor0 - minorLo;
    __int128 first = std::max<int64_t>(majorLo - major0, 0);
    __int128 last = std::min<int64_t>(majorHi - major0, steps);
    if (minorExtent == 0) {
      if (offsetLo > 0 || offsetHi < 0) return;
    } else {
      // The offset after step s is floor((2 s m + M) / 2M), m and M the
      // extents across and along: at least offsetLo from the first step
      // below, at most offsetHi up to the last.
      const __int128 twiceM = 2 * static_cast<__int128>(steps), twiceMinor = 2 * minorExtent;
      first = std::max(first, CeilDivide(twiceM * offsetLo - steps, twiceMinor));
      last = std::min(last, FloorDivide(twiceM * (static_cast<__int128>(offsetHi) + 1) - steps - 1,
                                        twiceMinor));
    }
    if (first > last) return;
    from = static_cast<int64_t>(first);
    to = static_cast<int64_t>(last);
  }
  detail::MinorSteps minor(from, steps, minorExtent);
  const int64_t major = major0 + from, across0 = minor0 + sign * minor.Offset();
  uint8_t* at = xMajor ? &c.At(static_cast<int>(major), static_cast<int>(across0))
                       : &c.At(static_cast<int>(across0), static_cast<int>(major));
  const std::ptrdiff_t along = xMajor ? 1 : c.width;
  const std::ptrdiff_t across = xMajor ? sign * static_cast<std::ptrdiff_t>(c.width) : sign;
  *at = colour;
  for (int64_t step = from + 1, offset = minor.Offset(); step <= to; ++step) {
    minor.Next();
    at += along;
    if (minor.Offset() != offset) {  // at most one pixel across a step
      offset = minor.Offset();
      at += across;
    }
    *at = colour;
  }
}

}  // namespace

void DrawLine(Canvas& c, Point a, Point b, const Pen& pen) {
  if (pen.pattern == 0xFFFF && (a.x == b.x || a.y == b.y)) {
    DrawStraightSolid(c, a, b, pen);
    return;
  }
  if (pen.pattern == 0xFFFF && !pen.thick) {
    if (!c.clip.Empty()) DrawThinSolid(c, a, b, pen.colour);
    return;
  }
  ForEachLinePixel(a, b, pen.pattern, pen.thick, c.clip, [&c, &pen](int64_t x, int64_t y) {
    c.At(static_cast<int>(x), static_cast<int>(y)) = pen.colour;
  });
}

void DrawPolyline(Canvas& c, std::span<const Point> points, bool closed, const Pen& pen) {
  if (points.empty()) return;
  if (points.size() == 1) {
    DrawLine(c, points[0], points[0], pen);
    return;
  }
  if (pen.pattern == 0xFFFF && !pen.thick) {
    // A solid thin chain: a step to a neighbouring point (along an arc) is
    // its two ends, and the first is put already but for the first step.
    for (std::size_t i = 1; i < points.size(); ++i) {
      const Point& from = points[i - 1];
      const Point& to = points[i];
      if (std::llabs(to.x - from.x) > 1 || std::llabs(to.y - from.y) > 1) {
        DrawLine(c, from, to, pen);
        continue;
      }
      if (i == 1) Plot(c, from.x, from.y, pen.colour);
      Plot(c, to.x, to.y, pen.colour);
    }
    if (closed) DrawLine(c, points.back(), points.front(), pen);
    return;
  }
  for (std::size_t i = 1; i < points.size(); ++i) DrawLine(c, points[i - 1], points[i], pen);
  if (closed) DrawLine(c, points.back(), points.front(), pen);
}

}  // namespace pc::raster
