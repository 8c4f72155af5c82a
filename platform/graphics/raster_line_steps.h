#pragma once
// How a line steps: one pixel per step along the main direction, the other
// coordinate rounded to the nearest pixel (halves away from the stepping
// start), as an incremental line would step, but computed per step so that
// only the steps inside the bounds are ever visited.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/graphics/raster.h"

namespace pc::raster {

namespace detail {

// Offset of the minor coordinate after `step` steps of a line with the
// given main and minor extents (both non-negative).
inline int64_t MinorOffset(int64_t step, int64_t major, int64_t minor) {
  if (major == 0) return 0;
  const __int128 num = static_cast<__int128>(2) * step * minor + major;
  return static_cast<int64_t>(num / (static_cast<__int128>(2) * major));
}

}  // namespace detail

// Calls plot(x, y) for every pixel of the line from `a` to `b` (both end
// points included) whose main coordinate lies within `bounds`; the caller
// clips the other coordinate. Set bits of `pattern` (most significant first,
// counted from `a`) draw; `thick` adds the pixels either side across the
// main direction. A line and its reverse cover the same pixels.
template <typename PlotFn>
void ForEachLinePixel(Point a, Point b, uint16_t pattern, bool thick, const Rect& bounds, PlotFn&& plot) {
  if (bounds.Empty()) return;
  const bool xMajor = std::llabs(b.x - a.x) >= std::llabs(b.y - a.y);
  const bool reversed = xMajor ? a.x > b.x : a.y > b.y;  // step from the smaller end
  if (reversed) std::swap(a, b);
  const int64_t adx = std::llabs(b.x - a.x), ady = std::llabs(b.y - a.y);
  const int sx = b.x < a.x ? -1 : 1, sy = b.y < a.y ? -1 : 1;
  const int64_t steps = std::max(adx, ady);
  const int half = thick ? 1 : 0;
  const int64_t from = xMajor ? a.x : a.y;
  const int64_t first = std::max<int64_t>((xMajor ? bounds.x1 : bounds.y1) - from, 0);
  const int64_t last = std::min<int64_t>((xMajor ? bounds.x2 : bounds.y2) - from, steps);
  for (int64_t j = first; j <= last; ++j) {
    const int64_t i = reversed ? steps - j : j;
    if (!((pattern >> (15 - (i & 15))) & 1)) continue;
    if (xMajor) {
      const int64_t y = a.y + sy * detail::MinorOffset(j, adx, ady);
      for (int k = -half; k <= half; ++k) plot(a.x + j, y + k);
    } else {
      const int64_t x = a.x + sx * detail::MinorOffset(j, ady, adx);
      for (int k = -half; k <= half; ++k) plot(x + k, a.y + j);
    }
  }
}

}  // namespace pc::raster
