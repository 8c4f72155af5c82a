// Lines and chains of lines on the surface.
#include "platform/graphics/raster.h"
#include "platform/graphics/raster_line_steps.h"

namespace pc::raster {

void Plot(Canvas& c, int64_t x, int64_t y, uint8_t colour) {
  if (c.clip.Contains(x, y)) c.At(static_cast<int>(x), static_cast<int>(y)) = colour;
}

void DrawLine(Canvas& c, Point a, Point b, const Pen& pen) {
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
