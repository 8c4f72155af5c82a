// Flood fill: the region is found first on the pixels as they are, then
// painted. So a fill colour equal to the border colour, or a pattern that
// leaves colour 0 inside, can neither stop the search early nor loop.
//
// The region is a list of whole runs of non-border pixels of a row (within
// the clip rectangle), found by searching rows eight pixels at a time. A run
// is marked in a visited bitmap when it is found, so it joins the list once.
// From each run the search goes on into the row beyond it, run after run,
// while there is one new run there; any other run it finds waits on a list.
// No recursion, no stack of single pixels.
#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics/raster.h"
#include "platform/graphics/raster_scan.h"

namespace pc::raster {

namespace {

constexpr int kNoRow = INT_MIN;

class Region {
 public:
  Region(Canvas& c, uint8_t border)
      : c_(c),
        border_(border),
        wordsPerRow_((c.clip.x2 - c.clip.x1 + 1 + 63) / 64),
        rowReady_(static_cast<std::size_t>(c.clip.y2 - c.clip.y1 + 1), 0),
        seen_(new uint64_t[rowReady_.size() * static_cast<std::size_t>(wordsPerRow_)]) {
    spans_.reserve(128);
  }

  // The region of the non-border pixel (x, y).
  std::vector<Span> From(int x, int y) {
    const uint8_t* row = &c_.At(0, y);
    const Span first{y, RunStart(row, x),
                     x + FindFirst(row + x, c_.clip.x2 - x + 1, border_, true) - 1};
    Mark(RowBits(y), first);
    spans_.push_back(first);
    pending_.push_back({first, {kNoRow, 0, -1}});
    while (!pending_.empty()) {
      auto [span, from] = pending_.back();
      pending_.pop_back();
      // The part of the row the run was found from that lies beside that
      // run is skipped: it is in the region already.
      for (;;) {
        const int ahead = from.y == kNoRow ? 1 : span.y - from.y, behind = -ahead;
        Span next{kNoRow, 0, -1};
        if (InClip(span.y + ahead) && !SameRunAhead(span, span.y + ahead, next))
          Scan(span.y + ahead, span.x1, span.x2, span, &next);
        if (InClip(span.y + behind)) {
          const bool fromBehind = from.y == span.y + behind;
          Scan(span.y + behind, span.x1, fromBehind ? std::min(span.x2, from.x1 - 1) : span.x2,
               span, nullptr);
          if (fromBehind) Scan(from.y, std::max(span.x1, from.x2 + 1), span.x2, span, nullptr);
        }
        if (next.y == kNoRow) break;
        from = span;
        span = next;
      }
    }
    return std::move(spans_);
  }

 private:
  struct Pending {
    Span span, from;
  };

  bool InClip(int y) const { return y >= c_.clip.y1 && y <= c_.clip.y2; }

  // Whether row y holds the same columns as `span` as a whole run, between
  // border pixels: so it is, row after row, on the faces of 3D bars. Then
  // *next is that run when it is new. One word of pixels tells, for runs of
  // up to six pixels with a border pixel on the clip rectangle either side.
  bool SameRunAhead(const Span& span, int y, Span& next) {
    const int width = span.x2 - span.x1 + 1;
    if (width > 6 || span.x1 <= c_.clip.x1 || span.x2 >= c_.clip.x2 || span.x1 - 1 + 8 > c_.width)
      return false;
    uint64_t pixels = detail::LoadWord(&c_.At(span.x1 - 1, y));
    if constexpr (std::endian::native == std::endian::big) pixels = __builtin_bswap64(pixels);
    // Byte k of the word (from the left) in bits 8k .. 8k + 7: bytes 0 and
    // width + 1 are the border, none between.
    const uint64_t border = detail::EqualBytes(pixels, border_);
    const uint64_t care = detail::kHighBits & (~uint64_t{0} >> (64 - 8 * (width + 2)));
    if ((border & care) != (uint64_t{0x80} | uint64_t{0x80} << (8 * (width + 1)))) return false;
    uint64_t* seen = RowBits(y);
    if (!Seen(seen, span.x1)) {
      next = {y, span.x1, span.x2};
      Mark(seen, next);
      spans_.push_back(next);
    }
    return true;
  }

  // The runs of row y that touch columns a..b and are not in the region yet
  // join it, found from run `from`: the first into *next when asked for,
  // the others onto the waiting list.
  [[gnu::always_inline]] void Scan(int y, int a, int b, const Span& from, Span* next) {
    if (a > b) return;
    const uint8_t* row = &c_.At(0, y);
    int x = a + FindFirst(row + a, b - a + 1, border_, false);
    if (x > b) return;
    uint64_t* seen = RowBits(y);
    // Only the first run can begin left of a; any other begins just past a
    // border pixel.
    int start = x == a ? kNoRow : x;
    for (;;) {
      int end;
      if (Seen(seen, x)) {
        end = SeenEnd(seen, x);
      } else {
        end = x + FindFirst(row + x, c_.clip.x2 - x + 1, border_, true) - 1;
        const Span run{y, start == kNoRow ? RunStart(row, x) : start, end};
        Mark(seen, run);
        spans_.push_back(run);
        if (next && next->y == kNoRow)
          *next = run;
        else
          pending_.push_back({run, from});
      }
      // end + 1 is a border pixel or past the clip rectangle.
      x = end + 2;
      if (x > b) return;
      x += FindFirst(row + x, b - x + 1, border_, false);
      if (x > b) return;
      start = x;
    }
  }

  // The first pixel of the run through x of `row`.
  int RunStart(const uint8_t* row, int x) const {
    return c_.clip.x1 + FindLast(row + c_.clip.x1, x - c_.clip.x1, border_) + 1;
  }

  // A row's bits, cleared when first used: most fills touch few rows.
  uint64_t* RowBits(int y) {
    const std::size_t row = static_cast<std::size_t>(y - c_.clip.y1);
    uint64_t* words = &seen_[row * static_cast<std::size_t>(wordsPerRow_)];
    if (!rowReady_[row]) {
      for (int k = 0; k < wordsPerRow_; ++k) words[k] = 0;
      rowReady_[row] = 1;
    }
    return words;
  }
  void Mark(uint64_t* seen, const Span& run) {
    const int first = run.x1 - c_.clip.x1, last = run.x2 - c_.clip.x1;
    if (first >> 6 == last >> 6) {  // within one word, as most runs are
      seen[first >> 6] |= (~uint64_t{0} >> (63 - (last - first))) << (first & 63);
      return;
    }
    for (int bit = run.x1 - c_.clip.x1, end = run.x2 - c_.clip.x1; bit <= end;) {
      const int to = std::min(end, bit | 63);
      const int n = to - bit + 1;
      const uint64_t ones = n == 64 ? ~uint64_t{0} : ((uint64_t{1} << n) - 1);
      seen[bit >> 6] |= ones << (bit & 63);
      bit = to + 1;
    }
  }
  bool Seen(const uint64_t* seen, int x) const {
    const int bit = x - c_.clip.x1;
    return (seen[bit >> 6] >> (bit & 63)) & 1;
  }
  // The last pixel of the marked run through x: marks cover whole runs and
  // never a border pixel, so the run ends before the first clear bit.
  int SeenEnd(const uint64_t* seen, int x) const {
    const int width = c_.clip.x2 - c_.clip.x1 + 1;
    for (int bit = x - c_.clip.x1;;) {
      // The clear bits of this word from `bit` on.
      const uint64_t clear = ~seen[bit >> 6] & (~uint64_t{0} << (bit & 63));
      if (clear != 0) return c_.clip.x1 + (bit & ~63) + std::countr_zero(clear) - 1;
      bit = (bit | 63) + 1;  // the run goes on into the next word
      if (bit >= width) return c_.clip.x2;
    }
  }

  Canvas& c_;
  uint8_t border_;
  int wordsPerRow_;
  std::vector<uint8_t> rowReady_;
  std::unique_ptr<uint64_t[]> seen_;  // a bit for each pixel of the clip rectangle
  std::vector<Span> spans_;           // the region so far
  std::vector<Pending> pending_;      // runs still to grow from
};

}  // namespace

std::vector<Span> FloodRegion(Canvas& c, int64_t x, int64_t y, uint8_t border) {
  if (!c.clip.Contains(x, y) || c.At(static_cast<int>(x), static_cast<int>(y)) == border) return {};
  return Region(c, border).From(static_cast<int>(x), static_cast<int>(y));
}

void FloodFill(Canvas& c, int64_t x, int64_t y, uint8_t border, const Fill& fill) {
  const FillPainter paint(fill);
  for (const Span& s : FloodRegion(c, x, y, border)) paint.Span(c, s.y, s.x1, s.x2);
}

}  // namespace pc::raster
