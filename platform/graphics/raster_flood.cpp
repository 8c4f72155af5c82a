// Flood fill: the region is found first on the pixels as they are (spans
// with an explicit stack and a visited bitmap, never recursion), then
// painted. So a fill colour equal to the border colour, or a pattern that
// leaves colour 0 inside, can neither stop the search early nor loop.
#include <utility>
#include <vector>

#include "platform/graphics/raster.h"

namespace pc::raster {

namespace {

struct Span {
  int y, x1, x2;
};

class Region {
 public:
  Region(Canvas& c, uint8_t border)
      : c_(c), border_(border), width_(c.clip.x2 - c.clip.x1 + 1),
        seen_((static_cast<std::size_t>(width_) * (c.clip.y2 - c.clip.y1 + 1) + 63) / 64) {}

  bool Open(int x, int y) const {
    const std::size_t i = Index(x, y);
    return !((seen_[i >> 6] >> (i & 63)) & 1) && c_.At(x, y) != border_;
  }
  void Mark(int x, int y) {
    const std::size_t i = Index(x, y);
    seen_[i >> 6] |= uint64_t{1} << (i & 63);
  }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y - c_.clip.y1) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x - c_.clip.x1);
  }
  Canvas& c_;
  uint8_t border_;
  int width_;
  std::vector<uint64_t> seen_;
};

}  // namespace

void FloodFill(Canvas& c, int64_t x, int64_t y, uint8_t border, const Fill& fill) {
  if (!c.clip.Contains(x, y) || c.At(static_cast<int>(x), static_cast<int>(y)) == border) return;
  const Rect& clip = c.clip;
  Region region(c, border);
  std::vector<Span> spans;
  std::vector<std::pair<int, int>> seeds{{static_cast<int>(x), static_cast<int>(y)}};
  while (!seeds.empty()) {
    const auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (!region.Open(sx, sy)) continue;
    int left = sx, right = sx;
    while (left > clip.x1 && region.Open(left - 1, sy)) --left;
    while (right < clip.x2 && region.Open(right + 1, sy)) ++right;
    for (int px = left; px <= right; ++px) region.Mark(px, sy);
    spans.push_back({sy, left, right});
    for (const int ny : {sy - 1, sy + 1}) {
      if (ny < clip.y1 || ny > clip.y2) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool open = region.Open(px, ny);
        if (open && !inRun) seeds.emplace_back(px, ny);
        inRun = open;
      }
    }
  }
  for (const Span& s : spans) FillSpan(c, s.y, s.x1, s.x2, fill);
}

}  // namespace pc::raster
