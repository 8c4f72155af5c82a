/*
 * Integer geometry between the PC screen and the window's drawable, plus the cursor shape within a
 * cell. ClickAt undoes the scaling of the rectangle FitScreen returns, so both need the same
 * `lines`. An empty rectangle means nothing is shown, and no click lands in it.
 */
#include "platform/frontends/window_layout.h"

#include <algorithm>

namespace pc {

namespace {

// Adding 1 rounds to the nearest whole: 350 gives 1401 / 3 = 467.
int FourThirds(int h) { return (h * 4 + 1) / 3; }

ScreenRect Centred(int width, int height, int w, int h) {
  return ScreenRect{(width - w) / 2, (height - h) / 2, w, h};
}

}  // namespace

ScreenRect FitScreen(int width, int height, int lines) {
  if (width <= 0 || height <= 0 || lines <= 0) return {};
  // n * lines tall and 4/3 of that wide must fit.
  int n = height / lines;
  while (n >= 1 && FourThirds(n * lines) > width) --n;
  if (n >= 1) return Centred(width, height, FourThirds(n * lines), n * lines);
  const int h = std::max(1, std::min(height, width * 3 / 4));
  return Centred(width, height, std::min(width, FourThirds(h)), h);
}

std::optional<Pointer> ClickAt(const ScreenRect& fit, int lines, int x, int y) {
  if (fit.w <= 0 || fit.h <= 0 || x < fit.x || y < fit.y || x >= fit.x + fit.w || y >= fit.y + fit.h) {
    return std::nullopt;
  }
  constexpr int kWidth = 640;
  return Pointer{Pointer::Kind::Click, static_cast<int>(int64_t{x - fit.x} * kWidth / fit.w),
                 static_cast<int>(int64_t{y - fit.y} * lines / fit.h)};
}

ScreenRect InitialWindow(int lines) { return {0, 0, FourThirds(2 * lines), 2 * lines}; }

std::optional<CursorLines> CursorScanLines(uint8_t start, uint8_t end, int cellHeight) {
  if ((start & 0x20) != 0 || cellHeight <= 0) return std::nullopt;
  int first = start & 0x1F;
  int last = end & 0x1F;
  if (first > last) return std::nullopt;
  if (last < 8 && cellHeight > 8) {
    // A start in the lower half keeps its distance from the cell's foot: 6-7 becomes 12-13 in 14
    // lines. Otherwise the end is scaled: 0-3 becomes 0-6.
    if (first >= 4) {
      first += cellHeight - 8;
      last += cellHeight - 8;
    } else {
      last = (last + 1) * cellHeight / 8 - 1;
    }
  }
  if (first >= cellHeight) return std::nullopt;
  return CursorLines{first, std::min(last, cellHeight - 1)};
}

}  // namespace pc
