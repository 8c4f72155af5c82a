/*
 * Appends one entry to ops_ for each drawing call, with its clip and the pen, fill or points it
 * used, and turns sets of pixels into outline loops. Entries stay in drawing order, and a clear
 * that reaches the whole surface drops those before it. FloodFill also paints the canvas; it sorts
 * the filled runs and hands them to TraceRuns, which TraceRegion shares for marked grids.
 * TraceRuns relies on runs sorted by row and then from left to right, with a gap between
 * neighbours in a row.
 */
#include "platform/graphics/drawing_record.h"

#include <algorithm>
#include <utility>

namespace pc {

namespace {

using raster::Point;
using raster::Rect;

// The outlines of the runs (rows sorted, each row's runs apart and in
// order) as loops of corners, as TraceRegion gives them, in the frame whose
// origin is (x0, y0) of the runs' and that is width x height.
std::vector<std::vector<Point>> TraceRuns(const std::vector<raster::Span>& runs, int x0, int y0,
                                          int width, int height) {
  // The outline's edges leaving each pixel corner, clockwise around the
  // runs: bit 0 right, 1 down, 2 left, 3 up; two where regions touch at a
  // corner.
  const std::size_t across = static_cast<std::size_t>(width) + 1;
  // Corners number one more than pixels each way, since outlines can run along the right and
  // bottom borders.
  std::vector<uint8_t> out(across * (static_cast<std::size_t>(height) + 1), 0);
  const auto corner = [across, x0, y0](int x, int y) {
    return static_cast<std::size_t>(y - y0) * across + static_cast<std::size_t>(x - x0);
  };
  // The parts of x1..x2 on row y that no run of `row` covers, each with
  // its edge from every pixel corner along it.
  const auto uncovered = [&](int x1, int x2, std::size_t from, std::size_t to, int atY, int dx,
                             uint8_t dir) {
    // x is the next pixel not yet dealt with. For a run 2..6 beside a neighbouring run 4..5, edges
    // are set for pixels 2, 3 and 6. dx picks the corner an edge leaves from: the pixel's left one
    // when going right, its right one when going left.
    int x = x1;
    for (std::size_t k = from; k < to && x <= x2; ++k) {
      if (runs[k].x2 < x) continue;
      if (runs[k].x1 > x2) break;
      for (; x < runs[k].x1; ++x) out[corner(x + dx, atY)] |= dir;
      x = std::max(x, runs[k].x2 + 1);
    }
    for (; x <= x2; ++x) out[corner(x + dx, atY)] |= dir;
  };
  // Where each row's runs begin in `runs` (rows without runs are empty).
  std::vector<std::size_t> rowStart(static_cast<std::size_t>(height) + 1, runs.size());
  // Going backwards, the last write for a row is the index of its first run.
  for (std::size_t k = runs.size(); k-- > 0;)
    rowStart[static_cast<std::size_t>(runs[k].y - y0)] = k;
  // An empty row takes the start of the next row, which makes its range empty. One run on row 0
  // and one on row 2 of three rows give 0, 1, 1, 2.
  for (std::size_t r = static_cast<std::size_t>(height); r-- > 0;)
    rowStart[r] = std::min(rowStart[r], rowStart[r + 1]);
  for (int row = 0; row < height; ++row) {
    const std::size_t from = rowStart[static_cast<std::size_t>(row)];
    const std::size_t to = rowStart[static_cast<std::size_t>(row) + 1];
    // The first row has nothing above and the last nothing below; their empty ranges make the
    // whole top or bottom an edge.
    const std::size_t aboveFrom = row > 0 ? rowStart[static_cast<std::size_t>(row) - 1] : from;
    const std::size_t belowTo =
        row + 2 <= height ? rowStart[static_cast<std::size_t>(row) + 2] : to;
    const int y = y0 + row;
    for (std::size_t k = from; k < to; ++k) {
      const raster::Span& s = runs[k];
      uncovered(s.x1, s.x2, aboveFrom, from, y, 0, 1);  // top: rightwards
      // The sides are set without looking at neighbours, which holds only because runs in a row
      // never touch. Adjoining runs would leave edges inside the region.
      out[corner(s.x2 + 1, y)] |= 2;                    // right side: down
      uncovered(s.x1, s.x2, to, belowTo, y + 1, 1, 4);  // bottom: leftwards
      out[corner(s.x1, y + 1)] |= 8;                    // left side: up
    }
  }
  // Where two regions touch at a corner, the lower direction first.
  const auto take = [&](std::size_t at) {
    // __builtin_ctz is undefined for 0, so a corner must still have an edge here. The outer loop
    // tests for that; along a loop it holds because as many edges enter a corner as leave it.
    const int dir = __builtin_ctz(out[at]);
    // Clears the lowest set bit, so each edge is walked once.
    out[at] = static_cast<uint8_t>(out[at] & (out[at] - 1));
    return dir;
  };
  static constexpr int kDx[] = {1, 0, -1, 0}, kDy[] = {0, 1, 0, -1};
  std::vector<std::vector<Point>> loops;
  for (int sy = 0; sy <= height; ++sy) {
    for (int sx = 0; sx <= width; ++sx) {
      const std::size_t start =
          static_cast<std::size_t>(sy) * across + static_cast<std::size_t>(sx);
      while (out[start] != 0) {
        // The first corner in reading order with an edge left is always a turn, so it goes in
        // untested. A single pixel at the origin gives (0,0), (1,0), (1,1), (0,1).
        std::vector<Point> loop{{sx, sy}};
        int x = sx, y = sy;
        int dir = take(start);
        for (;;) {
          x += kDx[dir];
          y += kDy[dir];
          // The start is not repeated at the end; whoever draws the loop has to close it.
          if (x == sx && y == sy) break;
          const int next = take(static_cast<std::size_t>(y) * across + static_cast<std::size_t>(x));
          // Corners passed straight through are left out.
          if (next != dir) loop.push_back({x, y});
          dir = next;
        }
        loops.push_back(std::move(loop));
      }
    }
  }
  return loops;
}

}  // namespace

// The reference is good only until the next Add, which may move the vector's storage.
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
  // Rectangles include their last pixel, hence the - 1: at 640 x 350 the cut area must reach 639
  // and 349. The old entries go before the clear is added, or it would be lost with them.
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
  // Corners may come in any order: (5,9) and (2,3) are stored as (2,3) and (5,9).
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
  // Relies on AddArc having just appended its entry at the back.
  ops_.back().kind = DrawingKind::Pie;
  ops_.back().fill = fill;
}

void DrawingRecord::FloodFill(raster::Canvas& canvas, int64_t x, int64_t y, uint8_t border,
                              const raster::Fill& fill) {
  // The region is found in full before painting starts, so the paint cannot affect the search. An
  // empty region neither paints nor records.
  const std::vector<raster::Span> runs = raster::FloodRegion(canvas, x, y, border);
  if (runs.empty()) return;
  const raster::FillPainter paint(fill);
  // Starts inside out, so that the first run sets all four sides.
  Rect box{canvas.clip.x2, canvas.clip.y2, canvas.clip.x1, canvas.clip.y1};
  for (const raster::Span& r : runs) {
    paint.Span(canvas, r.y, r.x1, r.x2);
    box = {std::min(box.x1, r.x1), std::min(box.y1, r.y), std::max(box.x2, r.x2),
           std::max(box.y2, r.y)};
  }
  // In rows, each row's few runs in order.
  const int height = box.y2 - box.y1 + 1;
  // A counting sort by row. Counts are stored one place up so that the sums become each row's
  // start: rows of 2 and 1 runs give 0, 2, 1 and then 0, 2, 3. Placing a run moves its row's start
  // on.
  std::vector<std::size_t> at(static_cast<std::size_t>(height) + 1, 0);
  for (const raster::Span& r : runs) ++at[static_cast<std::size_t>(r.y - box.y1) + 1];
  for (std::size_t row = 1; row < at.size(); ++row) at[row] += at[row - 1];
  std::vector<raster::Span> rows(runs.size());
  for (const raster::Span& r : runs) rows[at[static_cast<std::size_t>(r.y - box.y1)]++] = r;
  // Insertion sort within each row; the test on y keeps runs from crossing into another row.
  for (std::size_t k = 1; k < rows.size(); ++k) {
    for (std::size_t j = k; j > 0 && rows[j - 1].y == rows[j].y && rows[j - 1].x1 > rows[j].x1; --j)
      std::swap(rows[j - 1], rows[j]);
  }
  DrawingOp& op = Add(DrawingKind::Flood, canvas.clip);
  op.loops = TraceRuns(rows, box.x1, box.y1, box.x2 - box.x1 + 1, height);
  for (auto& loop : op.loops) {
    // The loops are relative to the box, so its origin is added back to give surface coordinates.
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
  // The area is not cut to the surface here, so it must already lie inside it. The + 1 below takes
  // in the last column.
  for (int y = area.y1; y <= area.y2; ++y) {
    const auto row = surface.begin() + static_cast<std::ptrdiff_t>(y) * surfaceWidth;
    op.pixels.insert(op.pixels.end(), row + area.x1, row + area.x2 + 1);
  }
}

std::vector<std::vector<Point>> TraceRegion(const std::vector<uint8_t>& marked, int width,
                                            int height, uint8_t mark) {
  std::vector<raster::Span> runs;
  for (int y = 0; y < height; ++y) {
    const auto row = marked.begin() + static_cast<std::ptrdiff_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      // Runs are taken as long as they go, which gives the gaps TraceRuns needs: "##.#" becomes
      // 0..1 and 3..3.
      if (row[x] != mark) continue;
      int end = x;
      while (end + 1 < width && row[end + 1] == mark) ++end;
      runs.push_back({y, x, end});
      x = end;
    }
  }
  return TraceRuns(runs, 0, 0, width, height);
}

}  // namespace pc
