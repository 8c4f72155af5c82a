// Lines: one pixel per step along the main direction, the other coordinate
// rounded to the nearest pixel (halves away from the stepping start), as an
// incremental line would step, but computed per step so that only the
// visible steps are ever visited.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/graphics/raster.h"

namespace pc::raster {

void Plot(Canvas& c, int64_t x, int64_t y, uint8_t colour) {
  if (c.clip.Contains(x, y)) c.At(static_cast<int>(x), static_cast<int>(y)) = colour;
}

namespace {

// Offset of the minor coordinate after `step` steps of a line with the
// given main and minor extents (both non-negative).
int64_t MinorOffset(int64_t step, int64_t major, int64_t minor) {
  if (major == 0) return 0;
  const __int128 num = static_cast<__int128>(2) * step * minor + major;
  return static_cast<int64_t>(num / (static_cast<__int128>(2) * major));
}

// The steps [first, last] of a line whose main coordinate runs up from
// `from` and lies in [lo, hi], within 0..steps.
bool VisibleSteps(int64_t from, int64_t lo, int64_t hi, int64_t steps, int64_t& first,
                  int64_t& last) {
  first = lo - from;
  last = hi - from;
  first = std::max<int64_t>(first, 0);
  last = std::min<int64_t>(last, steps);
  return first <= last;
}

}  // namespace

void DrawLine(Canvas& c, Point a, Point b, const Pen& pen) {
  if (c.clip.Empty()) return;
  const bool xMajor = std::llabs(b.x - a.x) >= std::llabs(b.y - a.y);
  // Stepped from the end with the smaller main coordinate, so that a line
  // and its reverse cover the same pixels; the pattern still starts at `a`.
  const bool reversed = xMajor ? a.x > b.x : a.y > b.y;
  if (reversed) std::swap(a, b);
  const int64_t adx = std::llabs(b.x - a.x), ady = std::llabs(b.y - a.y);
  const int sx = b.x < a.x ? -1 : 1, sy = b.y < a.y ? -1 : 1;
  const int64_t steps = std::max(adx, ady);
  const int half = pen.thick ? 1 : 0;
  int64_t first = 0, last = 0;
  const bool any = xMajor ? VisibleSteps(a.x, c.clip.x1, c.clip.x2, steps, first, last)
                          : VisibleSteps(a.y, c.clip.y1, c.clip.y2, steps, first, last);
  if (!any) return;
  for (int64_t j = first; j <= last; ++j) {
    const int64_t i = reversed ? steps - j : j;
    if (!((pen.pattern >> (15 - (i & 15))) & 1)) continue;
    if (xMajor) {
      const int64_t y = a.y + sy * MinorOffset(j, adx, ady);
      for (int k = -half; k <= half; ++k) Plot(c, a.x + j, y + k, pen.colour);
    } else {
      const int64_t x = a.x + sx * MinorOffset(j, ady, adx);
      for (int k = -half; k <= half; ++k) Plot(c, x + k, a.y + j, pen.colour);
    }
  }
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
