#include "platform/graphics/drawing_record.h"

#include <algorithm>
#include <utility>

namespace pc {

namespace {

using raster::Point;
using raster::Rect;

// Not a colour: the surface holds colour numbers 0..15 only, so the pixels
// a fill paints in it are the region.
constexpr uint8_t kRegionMark = 16;
constexpr uint8_t kRegionTaken = 17;

struct Run {
  int y, x1, x2;
};

// The runs of `kRegionMark` pixels 4-connected to (x, y), marked taken.
std::vector<Run> TakeRegion(raster::Canvas& c, int x, int y) {
  std::vector<Run> runs;
  std::vector<std::pair<int, int>> seeds{{x, y}};
  const auto marked = [&c](int px, int py) {
    return c.clip.Contains(px, py) && c.At(px, py) == kRegionMark;
  };
  while (!seeds.empty()) {
    const auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (!marked(sx, sy)) continue;
    int x1 = sx, x2 = sx;
    while (marked(x1 - 1, sy)) --x1;
    while (marked(x2 + 1, sy)) ++x2;
    for (int px = x1; px <= x2; ++px) c.At(px, sy) = kRegionTaken;
    runs.push_back({sy, x1, x2});
    for (const int ny : {sy - 1, sy + 1}) {
      for (int px = x1; px <= x2; ++px) {
        if (marked(px, ny) && !marked(px - 1, ny)) seeds.push_back({px, ny});
        if (px == x1 && marked(px, ny)) seeds.push_back({px, ny});
      }
    }
  }
  return runs;
}

}  // namespace

DrawingOp& DrawingRecord::Add(DrawingKind kind, const Rect& clip) {
  DrawingOp& op = ops_.emplace_back();
  op.kind = kind;
  op.clip = clip;
  return op;
}

void DrawingRecord::AddClear(const Rect& clip, const Rect& area, int surfaceWidth,
                             int surfaceHeight) {
  const Rect cut{std::max(area.x1, clip.x1), std::max(area.y1, clip.y1), std::min(area.x2, clip.x2),
                 std::min(area.y2, clip.y2)};
  if (cut.x1 <= 0 && cut.y1 <= 0 && cut.x2 >= surfaceWidth - 1 && cut.y2 >= surfaceHeight - 1)
    ops_.clear();
  DrawingOp& op = Add(DrawingKind::Clear, clip);
  op.corners[0] = {area.x1, area.y1};
  op.corners[1] = {area.x2, area.y2};
}

void DrawingRecord::AddLine(const Rect& clip, Point a, Point b, const raster::Pen& pen) {
  DrawingOp& op = Add(DrawingKind::Line, clip);
  op.points = {a, b};
  op.pen = pen;
}

void DrawingRecord::AddPolyline(const Rect& clip, std::vector<Point> points, bool closed,
                                const raster::Pen& pen) {
  DrawingOp& op = Add(DrawingKind::Polyline, clip);
  op.points = std::move(points);
  op.closed = closed;
  op.pen = pen;
}

void DrawingRecord::AddBar(const Rect& clip, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                           const raster::Fill& fill) {
  DrawingOp& op = Add(DrawingKind::Bar, clip);
  op.corners[0] = {std::min(x1, x2), std::min(y1, y2)};
  op.corners[1] = {std::max(x1, x2), std::max(y1, y2)};
  op.fill = fill;
}

void DrawingRecord::AddBar3d(const Rect& clip, int64_t l, int64_t t, int64_t r, int64_t b,
                             int64_t depth, bool top, const raster::Fill& fill,
                             const raster::Pen& pen) {
  DrawingOp& op = Add(DrawingKind::Bar3d, clip);
  op.corners[0] = {l, t};
  op.corners[1] = {r, b};
  op.depth = depth;
  op.top = top;
  op.fill = fill;
  op.pen = pen;
}

void DrawingRecord::AddPolygon(const Rect& clip, std::vector<Point> points,
                               const raster::Fill& fill, const raster::Pen& pen) {
  DrawingOp& op = Add(DrawingKind::Polygon, clip);
  op.points = std::move(points);
  op.fill = fill;
  op.pen = pen;
}

void DrawingRecord::AddArc(const Rect& clip, Point centre, int64_t rx, int64_t ry, double start,
                           double sweep, const raster::Pen& pen) {
  DrawingOp& op = Add(DrawingKind::Arc, clip);
  op.centre = centre;
  op.rx = rx;
  op.ry = ry;
  op.start = start;
  op.sweep = sweep;
  op.pen = pen;
}

void DrawingRecord::AddPie(const Rect& clip, Point centre, int64_t rx, int64_t ry, double start,
                           double sweep, const raster::Fill& fill, const raster::Pen& pen) {
  AddArc(clip, centre, rx, ry, start, sweep, pen);
  ops_.back().kind = DrawingKind::Pie;
  ops_.back().fill = fill;
}

void DrawingRecord::FloodFill(raster::Canvas& canvas, int64_t x, int64_t y, uint8_t border,
                              const raster::Fill& fill) {
  raster::FloodFill(canvas, x, y, border, {raster::StandardPattern(1), kRegionMark});
  if (!canvas.clip.Contains(x, y) ||
      canvas.At(static_cast<int>(x), static_cast<int>(y)) != kRegionMark)
    return;  // nothing filled
  const std::vector<Run> runs = TakeRegion(canvas, static_cast<int>(x), static_cast<int>(y));
  const raster::FillPainter paint(fill);
  Rect box{canvas.clip.x2, canvas.clip.y2, canvas.clip.x1, canvas.clip.y1};
  for (const Run& r : runs) {
    paint.Span(canvas, r.y, r.x1, r.x2);
    box = {std::min(box.x1, r.x1), std::min(box.y1, r.y), std::max(box.x2, r.x2),
           std::max(box.y2, r.y)};
  }
  const int w = box.x2 - box.x1 + 1, h = box.y2 - box.y1 + 1;
  std::vector<uint8_t> mask(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  for (const Run& r : runs) {
    std::fill_n(mask.begin() + (r.y - box.y1) * w + (r.x1 - box.x1), r.x2 - r.x1 + 1, 1);
  }
  DrawingOp& op = Add(DrawingKind::Flood, canvas.clip);
  op.loops = TraceRegion(mask, w, h, 1);
  for (auto& loop : op.loops) {
    for (Point& p : loop) p = {p.x + box.x1, p.y + box.y1};
  }
  op.fill = fill;
}

void DrawingRecord::AddPixel(const Rect& clip, int64_t x, int64_t y, uint8_t colour) {
  DrawingOp& op = Add(DrawingKind::Pixel, clip);
  op.points = {{x, y}};
  op.pen.colour = colour;
}

void DrawingRecord::AddText(const Rect& clip, RecordedText text, uint8_t colour) {
  DrawingOp& op = Add(DrawingKind::Text, clip);
  op.text = std::move(text);
  op.pen.colour = colour;
}

void DrawingRecord::AddImage(const Rect& area, const std::vector<uint8_t>& surface,
                             int surfaceWidth) {
  if (area.Empty()) return;
  DrawingOp& op = Add(DrawingKind::Image, area);
  op.corners[0] = {area.x1, area.y1};
  op.corners[1] = {area.x2, area.y2};
  for (int y = area.y1; y <= area.y2; ++y) {
    const auto row = surface.begin() + static_cast<std::ptrdiff_t>(y) * surfaceWidth;
    op.pixels.insert(op.pixels.end(), row + area.x1, row + area.x2 + 1);
  }
}

std::vector<std::vector<Point>> TraceRegion(const std::vector<uint8_t>& marked, int width,
                                            int height, uint8_t mark) {
  const auto in = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height &&
           marked[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)] == mark;
  };
  // The outline's edges leaving each pixel corner, clockwise around the
  // marked pixels: 0 right, 1 down, 2 left, 3 up; two where regions touch
  // at a corner.
  const int across = width + 1;
  std::vector<std::array<int8_t, 2>> out(
      static_cast<std::size_t>(across) * static_cast<std::size_t>(height + 1), {-1, -1});
  const auto corner = [across](int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(across) +
           static_cast<std::size_t>(x);
  };
  const auto addEdge = [&](int x, int y, int8_t dir) {
    std::array<int8_t, 2>& o = out[corner(x, y)];
    (o[0] < 0 ? o[0] : o[1]) = dir;
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!in(x, y)) continue;
      if (!in(x, y - 1)) addEdge(x, y, 0);
      if (!in(x + 1, y)) addEdge(x + 1, y, 1);
      if (!in(x, y + 1)) addEdge(x + 1, y + 1, 2);
      if (!in(x - 1, y)) addEdge(x, y + 1, 3);
    }
  }
  const auto take = [&](int x, int y) {
    std::array<int8_t, 2>& o = out[corner(x, y)];
    const int8_t dir = o[1] >= 0 ? o[1] : o[0];
    (o[1] >= 0 ? o[1] : o[0]) = -1;
    return dir;
  };
  static constexpr int kDx[] = {1, 0, -1, 0}, kDy[] = {0, 1, 0, -1};
  std::vector<std::vector<Point>> loops;
  for (int sy = 0; sy <= height; ++sy) {
    for (int sx = 0; sx <= width; ++sx) {
      while (out[corner(sx, sy)][0] >= 0) {
        std::vector<Point> loop{{sx, sy}};
        int x = sx, y = sy;
        int8_t dir = take(x, y);
        for (;;) {
          x += kDx[dir];
          y += kDy[dir];
          if (x == sx && y == sy) break;
          const int8_t next = take(x, y);
          if (next != dir) loop.push_back({x, y});
          dir = next;
        }
        loops.push_back(std::move(loop));
      }
    }
  }
  return loops;
}

}  // namespace pc
