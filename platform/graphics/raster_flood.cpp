// Flood fill: the region is found first on the pixels as they are (spans
// with an explicit stack and a visited bitmap, never recursion), then
// painted. So a fill colour equal to the border colour, or a pattern that
// leaves colour 0 inside, can neither stop the search early nor loop.
//
// The region's spans are whole runs of non-border pixels of a row (within
// the clip rectangle), so a run is either wholly visited or not at all: one
// bit of it tells, and the runs are found by searching for the border colour.
#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "platform/graphics/raster.h"
#include "platform/graphics/raster_scan.h"

namespace pc::raster {

namespace {

class Region {
 public:
  Region(Canvas& c, uint8_t border)
      : c_(c),
        border_(border),
        wordsPerRow_((c.clip.x2 - c.clip.x1 + 1 + 63) / 64),
        rowReady_(static_cast<std::size_t>(c.clip.y2 - c.clip.y1 + 1), 0),
        seen_(new uint64_t[rowReady_.size() * static_cast<std::size_t>(wordsPerRow_)]) {}

  bool Seen(int x, int y) const {
    const std::size_t row = Row(y);
    if (!rowReady_[row]) return false;
    const int bit = x - c_.clip.x1;
    return (seen_[row * static_cast<std::size_t>(wordsPerRow_) +
                  static_cast<std::size_t>(bit >> 6)] >>
            (bit & 63)) &
           1;
  }
  // The run of non-border pixels through (x, y).
  int RunStart(int x, int y) const {
    return c_.clip.x1 + FindLast(&c_.At(c_.clip.x1, y), x - c_.clip.x1, border_) + 1;
  }
  int RunEnd(int x, int y) const { return NextBorder(x, c_.clip.x2, y) - 1; }
  // The first pixel of x..limit on row y that is (NextBorder) or is not
  // (SkipBorder) the border colour, or limit + 1.
  int NextBorder(int x, int limit, int y) const { return Find(x, limit, y, true); }
  int SkipBorder(int x, int limit, int y) const { return Find(x, limit, y, false); }
  void MarkSpan(const Span& s) {
    uint64_t* words = RowWords(s.y);
    for (int bit = s.x1 - c_.clip.x1, end = s.x2 - c_.clip.x1; bit <= end;) {
      const int to = std::min(end, bit | 63);
      const int n = to - bit + 1;
      const uint64_t ones = n == 64 ? ~uint64_t{0} : ((uint64_t{1} << n) - 1);
      words[bit >> 6] |= ones << (bit & 63);
      bit = to + 1;
    }
  }

 private:
  int Find(int x, int limit, int y, bool border) const {
    return x > limit ? x : x + FindFirst(&c_.At(x, y), limit - x + 1, border_, border);
  }
  std::size_t Row(int y) const { return static_cast<std::size_t>(y - c_.clip.y1); }
  // A row's bits, cleared when first used: most fills touch few rows.
  uint64_t* RowWords(int y) {
    const std::size_t row = Row(y);
    uint64_t* words = &seen_[row * static_cast<std::size_t>(wordsPerRow_)];
    if (!rowReady_[row]) {
      std::fill_n(words, wordsPerRow_, 0);
      rowReady_[row] = 1;
    }
    return words;
  }

  Canvas& c_;
  uint8_t border_;
  int wordsPerRow_;
  std::vector<uint8_t> rowReady_;
  std::unique_ptr<uint64_t[]> seen_;  // set up row by row
};

// A pixel to grow the region from, and the span it was found next to.
struct Seed {
  int x, y;
  Span from;
};

// Seeds for the runs of row `y` that touch columns x1..x2 and are not yet
// in the region: one at the first pixel of each.
[[gnu::always_inline]] inline void SeedRow(const Region& region, int y, int x1, int x2,
                                           const Span& from, std::vector<Seed>& seeds) {
  for (int x = region.SkipBorder(x1, x2, y); x <= x2;
       x = region.SkipBorder(region.NextBorder(x, x2, y), x2, y)) {
    if (!region.Seen(x, y)) seeds.push_back({x, y, from});
  }
}

// Seeds for the runs next to `span`, above and below, that are not yet in
// the region. The part of the row the span was found from that lies beside
// that span is skipped: it is in the region already.
void SeedAround(const Region& region, const Span& span, const Span& from, const Rect& clip,
                std::vector<Seed>& seeds) {
  for (const int y : {span.y - 1, span.y + 1}) {
    if (y < clip.y1 || y > clip.y2) continue;
    if (y == from.y) {
      SeedRow(region, y, span.x1, std::min(span.x2, from.x1 - 1), span, seeds);
      SeedRow(region, y, std::max(span.x1, from.x2 + 1), span.x2, span, seeds);
    } else {
      SeedRow(region, y, span.x1, span.x2, span, seeds);
    }
  }
}

}  // namespace

std::vector<Span> FloodRegion(Canvas& c, int64_t x, int64_t y, uint8_t border) {
  std::vector<Span> spans;
  if (!c.clip.Contains(x, y) || c.At(static_cast<int>(x), static_cast<int>(y)) == border)
    return spans;
  Region region(c, border);
  const Span none{INT_MIN, 0, -1};
  std::vector<Seed> seeds{{static_cast<int>(x), static_cast<int>(y), none}};
  while (!seeds.empty()) {
    const Seed seed = seeds.back();
    seeds.pop_back();
    if (region.Seen(seed.x, seed.y)) continue;  // reached by another seed since
    const Span span{seed.y, region.RunStart(seed.x, seed.y), region.RunEnd(seed.x, seed.y)};
    region.MarkSpan(span);
    spans.push_back(span);
    SeedAround(region, span, seed.from, c.clip, seeds);
  }
  return spans;
}

void FloodFill(Canvas& c, int64_t x, int64_t y, uint8_t border, const Fill& fill) {
  const FillPainter paint(fill);
  for (const Span& s : FloodRegion(c, x, y, border)) paint.Span(c, s.y, s.x1, s.x2);
}

}  // namespace pc::raster
