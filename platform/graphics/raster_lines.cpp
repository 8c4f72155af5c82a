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

// A solid thin line with both ends on the clip rectangle lies wholly on it
// (the 3D depth lines and the pie slices' radii): the steps of
// ForEachLinePixel by pointer, with no test on each pixel.
void DrawInsideThinSolid(Canvas& c, Point a, Point b, uint8_t colour) {
  const bool xMajor = std::llabs(b.x - a.x) >= std::llabs(b.y - a.y);
  if (xMajor ? a.x > b.x : a.y > b.y) std::swap(a, b);  // step from the smaller end
  const int64_t adx = std::llabs(b.x - a.x), ady = std::llabs(b.y - a.y);
  const int64_t steps = std::max(adx, ady);
  const std::ptrdiff_t along = xMajor ? 1 : c.width;
  const std::ptrdiff_t across = xMajor ? (b.y < a.y ? -c.width : c.width) : (b.x < a.x ? -1 : 1);
  detail::MinorSteps minor(0, steps, xMajor ? ady : adx);
  uint8_t* at = &c.At(static_cast<int>(a.x), static_cast<int>(a.y));
  *at = colour;
  for (int64_t step = 1, offset = minor.Offset(); step <= steps; ++step) {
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
  if (pen.pattern == 0xFFFF && !pen.thick && c.clip.Contains(a.x, a.y) &&
      c.clip.Contains(b.x, b.y)) {
    DrawInsideThinSolid(c, a, b, pen.colour);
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
  for (std::size_t i = 1; i < points.size(); ++i) DrawLine(c, points[i - 1], points[i], pen);
  if (closed) DrawLine(c, points.back(), points.front(), pen);
}

}  // namespace pc::raster
