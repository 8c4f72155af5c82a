// Even-odd polygon fill by scanlines: the edges wait in a table sorted by
// their upper ends and join the active edges at their first row; each active
// edge carries its crossing of the current row exactly, as whole pixels and
// a fraction, from row to row without division.
#include <algorithm>
#include <vector>

#include "platform/graphics/raster.h"

namespace pc::raster {

namespace {

// Where an edge crosses a row: twice the whole pixel at or left of it, plus
// one when it lies past that pixel, so that crossings order as numbers.
// Crossings strictly between the same two pixels are interchangeable for
// the spans.
struct Crossing {
  int64_t key;
  auto operator<=>(const Crossing&) const = default;
  int64_t First() const { return (key + 1) >> 1; }  // first pixel at or right of it
  int64_t Last() const { return key >> 1; }         // last pixel at or left of it
};

// x = floor(n / d) and n - x * d for d > 0.
void FloorDivide(__int128 n, int64_t d, int64_t& quotient, int64_t& remainder) {
  DivideWide(n, d, quotient, remainder);
  if (remainder < 0) {
    remainder += d;
    --quotient;
  }
}

// An edge covers the rows from its upper end to just above its lower end.
class Edge {
 public:
  Edge(Point upper, Point lower)
      : top_(upper), bottom_(lower.y), dx_(lower.x - upper.x), dy_(lower.y - upper.y) {
    // An edge of one row (most of an arc's) needs no division.
    if (dy_ == 1)
      stepX_ = dx_;
    else
      FloorDivide(dx_, dy_, stepX_, stepRest_);
  }
  int64_t Top() const { return top_.y; }
  int64_t Bottom() const { return bottom_; }  // the first row below the edge
  bool EndsAbove(int64_t y) const { return bottom_ <= y; }

  // The crossing of row `y` (within the edge's rows), computed afresh.
  void StartAt(int64_t y) {
    if (y == top_.y) {  // at its upper end, as edges mostly start
      x_ = top_.x;
      rest_ = 0;
      return;
    }
    FloorDivide(static_cast<__int128>(y - top_.y) * dx_, dy_, x_, rest_);
    x_ += top_.x;
  }
  void NextRow() {
    x_ += stepX_;
    rest_ += stepRest_;
    if (rest_ >= dy_) {
      rest_ -= dy_;
      ++x_;
    }
  }
  Crossing At() const { return {2 * x_ + (rest_ != 0)}; }

 private:
  Point top_;
  int64_t bottom_, dx_, dy_;
  int64_t stepX_ = 0, stepRest_ = 0;  // dx / dy as floor and remainder
  int64_t x_ = 0, rest_ = 0;          // the crossing: x_ + rest_ / dy_
};

// The edges of `points` that cover any of the rows `top`..`bottom`, by
// their upper ends; horizontal edges cover no row.
std::vector<Edge> EdgeTable(std::span<const Point> points, int64_t top, int64_t bottom) {
  std::vector<Edge> edges;
  edges.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    Point a = points[i], b = points[(i + 1) % points.size()];
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    if (b.y <= top || a.y > bottom) continue;
    edges.emplace_back(a, b);
  }
  std::sort(edges.begin(), edges.end(),
            [](const Edge& l, const Edge& r) { return l.Top() < r.Top(); });
  return edges;
}

// Orders the active edges by their crossings of the current row; they keep
// their order from row to row but where edges cross.
void SortByCrossing(std::vector<Edge>& active) {
  const auto before = [](const Edge& l, const Edge& r) { return l.At() < r.At(); };
  if (active.size() == 2) {  // most rows of most shapes
    if (before(active[1], active[0])) std::swap(active[0], active[1]);
    return;
  }
  if (!std::is_sorted(active.begin(), active.end(), before))
    std::sort(active.begin(), active.end(), before);
}

// The spans between pairs of crossings of row `y`, left to right.
void FillRow(Canvas& c, int64_t y, std::vector<Edge>& active, const FillPainter& paint) {
  SortByCrossing(active);
  for (std::size_t k = 0; k + 1 < active.size(); k += 2) {
    paint.Span(c, y, active[k].At().First(), active[k + 1].At().Last());
  }
}

}  // namespace

void FillPolygon(Canvas& c, std::span<const Point> points, const Fill& fill) {
  if (points.size() < 3 || c.clip.Empty()) return;
  const auto [low, high] = std::minmax_element(
      points.begin(), points.end(), [](const Point& l, const Point& r) { return l.y < r.y; });
  const int64_t top = std::max<int64_t>(low->y, c.clip.y1),
                bottom = std::min<int64_t>(high->y, c.clip.y2);
  const std::vector<Edge> waiting = EdgeTable(points, top, bottom);
  auto next = waiting.begin();
  std::vector<Edge> active;
  active.reserve(waiting.size());
  const FillPainter paint(fill);
  for (int64_t y = top; y <= bottom;) {
    std::erase_if(active, [y](const Edge& e) { return e.EndsAbove(y); });
    for (; next != waiting.end() && next->Top() <= y; ++next) {
      active.push_back(*next);
      active.back().StartAt(y);
    }
    // The same edges stay active until one of them ends or the next starts.
    int64_t last = next != waiting.end() ? std::min(bottom, next->Top() - 1) : bottom;
    for (const Edge& e : active) last = std::min(last, e.Bottom() - 1);
    for (; y <= last; ++y) {
      FillRow(c, y, active, paint);
      for (Edge& e : active) e.NextRow();
    }
  }
}

}  // namespace pc::raster
