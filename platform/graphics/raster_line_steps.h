#pragma once
// How a line steps: one pixel per step along the main direction, the other
// coordinate rounded to the nearest pixel (halves away from the stepping
// start). Only the steps inside the bounds are ever visited: the stepping
// starts at the first of them, found with one division per line.
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <utility>

#include "platform/graphics/raster.h"

namespace pc::raster {

namespace detail {

// The minor coordinate's offset after each step of a line with the given
// main and minor extents (0 <= minor <= major): the quotient and remainder
// of (2 * step * minor + major) / (2 * major), carried from step to step.
class MinorSteps {
 public:
  MinorSteps(int64_t firstStep, int64_t major, int64_t minor)
      : twiceMajor_(std::max<int64_t>(2 * major, 1)), twiceMinor_(2 * minor) {
    DivideWide(static_cast<__int128>(2) * firstStep * minor + major, twiceMajor_, offset_, rest_);
  }
  int64_t Offset() const { return offset_; }
  void Next() {
    rest_ += twiceMinor_;  // minor <= major: at most one carry
    if (rest_ >= twiceMajor_) {
      rest_ -= twiceMajor_;
      ++offset_;
    }
  }

 private:
  int64_t twiceMajor_, twiceMinor_;
  int64_t offset_ = 0, rest_ = 0;
};

// Whether each step draws: the pattern's bit for the step, most significant
// bit first counted from the line's start, whichever end the steps start at.
class PatternSteps {
 public:
  PatternSteps(uint16_t pattern, int64_t firstBit, bool backwards)
      : bits_(std::rotl(pattern, static_cast<int>(firstBit & 15))), turn_(backwards ? 15 : 1) {}
  bool Draws() const { return bits_ & 0x8000; }
  void Next() { bits_ = std::rotl(bits_, turn_); }  // 15 turns back by one

 private:
  uint16_t bits_;
  int turn_;
};

// True when no pixel of the line from `a` to `b`, widened by `half` on both
// sides, can lie within `bounds`.
inline bool MissesBounds(Point a, Point b, int half, const Rect& bounds) {
  return std::max(a.x, b.x) + half < bounds.x1 || std::min(a.x, b.x) - half > bounds.x2 ||
         std::max(a.y, b.y) + half < bounds.y1 || std::min(a.y, b.y) - half > bounds.y2;
}

// ForEachLinePixel for a line `half` pixels wide on either side of its
// steps, fixed at compile time so that the thin lines of text and charts
// step without a loop across.
template <int half, typename PlotFn>
void StepLine(Point a, Point b, uint16_t pattern, const Rect& bounds, PlotFn&& plot) {
  if (bounds.Empty() || MissesBounds(a, b, half, bounds)) return;
  const bool xMajor = std::llabs(b.x - a.x) >= std::llabs(b.y - a.y);
  const bool reversed = xMajor ? a.x > b.x : a.y > b.y;  // step from the smaller end
  if (reversed) std::swap(a, b);
  const int64_t adx = std::llabs(b.x - a.x), ady = std::llabs(b.y - a.y);
  const int64_t steps = std::max(adx, ady);
  // The start, the minor coordinate's direction and the bounds, along the
  // main and the minor direction.
  const int64_t major0 = xMajor ? a.x : a.y, minor0 = xMajor ? a.y : a.x;
  const int minorSign = (xMajor ? b.y < a.y : b.x < a.x) ? -1 : 1;
  const int64_t majorLo = xMajor ? bounds.x1 : bounds.y1, majorHi = xMajor ? bounds.x2 : bounds.y2;
  const int64_t minorLo = xMajor ? bounds.y1 : bounds.x1, minorHi = xMajor ? bounds.y2 : bounds.x2;
  const int64_t first = std::max<int64_t>(majorLo - major0, 0);
  const int64_t last = std::min<int64_t>(majorHi - major0, steps);
  const auto step = [&](auto&& put) {
    MinorSteps minor(first, steps, xMajor ? ady : adx);
    PatternSteps draws(pattern, reversed ? steps - first : first, reversed);
    for (int64_t major = major0 + first; major <= major0 + last;
         ++major, minor.Next(), draws.Next()) {
      if (!draws.Draws()) continue;
      const int64_t m = minor0 + minorSign * minor.Offset();
      if constexpr (half == 0) {
        if (m >= minorLo && m <= minorHi) put(major, m);
      } else {
        const int64_t across = std::min(m + half, minorHi);
        for (int64_t n = std::max(m - half, minorLo); n <= across; ++n) put(major, n);
      }
    }
  };
  if (xMajor) {
    step([&plot](int64_t major, int64_t minor) { plot(major, minor); });
  } else {
    step([&plot](int64_t major, int64_t minor) { plot(minor, major); });
  }
}

}  // namespace detail

// Calls plot(x, y) for every pixel of the line from `a` to `b` (both end
// points included) that lies within `bounds`. Set bits of `pattern` (most
// significant first, counted from `a`) draw; `thick` adds the pixels either
// side across the main direction. A line and its reverse cover the same
// pixels.
template <typename PlotFn>
void ForEachLinePixel(Point a, Point b, uint16_t pattern, bool thick, const Rect& bounds,
                      PlotFn&& plot) {
  // A solid thin step to a neighbouring pixel, as in the strokes of small
  // text and along arcs, is its two ends (one for a point).
  if (!thick && pattern == 0xFFFF && std::llabs(b.x - a.x) <= 1 && std::llabs(b.y - a.y) <= 1) {
    if (bounds.Contains(a.x, a.y)) plot(a.x, a.y);
    if ((b.x != a.x || b.y != a.y) && bounds.Contains(b.x, b.y)) plot(b.x, b.y);
    return;
  }
  if (thick) {
    detail::StepLine<1>(a, b, pattern, bounds, plot);
  } else {
    detail::StepLine<0>(a, b, pattern, bounds, plot);
  }
}

}  // namespace pc::raster
