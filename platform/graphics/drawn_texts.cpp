#include "platform/graphics/drawn_texts.h"

#include <algorithm>
#include <array>

namespace pc {

namespace {

// A text stands while this share of its pixels keeps its colour (a line or
// a mark drawn across it later leaves it standing).
constexpr int kStandNum = 3, kStandDen = 4;
// A text whose box is this much of its own colour besides its strokes shows
// nothing (drawn in the colour around it, as to erase an earlier text).
constexpr std::size_t kHiddenNum = 9, kHiddenDen = 10;
// The log is pruned when it has grown past twice what the last prune kept.
constexpr std::size_t kPruneSlack = 32;

void Bound(const std::vector<uint32_t>& pixels, int surfaceWidth, int& x1, int& y1, int& x2,
           int& y2) {
  x1 = y1 = INT32_MAX;
  x2 = y2 = -1;
  for (const uint32_t p : pixels) {
    const int x = static_cast<int>(p % static_cast<uint32_t>(surfaceWidth));
    const int y = static_cast<int>(p / static_cast<uint32_t>(surfaceWidth));
    x1 = std::min(x1, x);
    x2 = std::max(x2, x);
    y1 = std::min(y1, y);
    y2 = std::max(y2, y);
  }
}

void SortUnique(std::vector<uint32_t>& pixels) {
  std::sort(pixels.begin(), pixels.end());
  pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
}

}  // namespace

bool DrawnTexts::Stands(const Record& r, const std::vector<uint8_t>& surface, int surfaceWidth) {
  const uint8_t colour = r.shown.colour;
  std::size_t kept = 0;
  for (const uint32_t p : r.pixels) kept += p < surface.size() && (surface[p] & 0x0F) == colour;
  if (kept * kStandDen < r.pixels.size() * kStandNum) return false;
  // The colours around its strokes, in its box.
  std::array<std::size_t, 16> around{};
  for (int y = r.y1; y <= r.y2; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(surfaceWidth);
    for (int x = r.x1; x <= r.x2; ++x) {
      if (row + static_cast<std::size_t>(x) < surface.size())
        ++around[surface[row + static_cast<std::size_t>(x)] & 0x0F];
    }
  }
  around[colour] -= std::min(around[colour], kept);
  std::size_t total = 0;
  for (const std::size_t n : around) total += n;
  return around[colour] * kHiddenDen < total * kHiddenNum || total == 0;
}

void DrawnTexts::Keep(Record record, const std::vector<uint8_t>& surface, int surfaceWidth) {
  const DrawnText& t = record.shown;
  std::erase_if(records_, [&](const Record& old) {
    return old.shown.x == t.x && old.shown.y == t.y && old.shown.height == t.height &&
           old.shown.vertical == t.vertical;
  });
  records_.push_back(std::move(record));
  if (records_.size() > 2 * kept_ + kPruneSlack) Prune(surface, surfaceWidth);
}

void DrawnTexts::Add(DrawnText text, std::vector<uint32_t> pixels,
                     const std::vector<uint8_t>& surface, int surfaceWidth) {
  if (pixels.empty() || surfaceWidth <= 0) return;
  SortUnique(pixels);
  Record record{std::move(text), std::move(pixels), 0, 0, 0, 0, false};
  Bound(record.pixels, surfaceWidth, record.x1, record.y1, record.x2, record.y2);
  Keep(std::move(record), surface, surfaceWidth);
}

void DrawnTexts::AddCharacter(uint8_t ch, int x, int y, int cellWidth, int cellHeight,
                              uint8_t colour, std::vector<uint32_t> pixels,
                              const std::vector<uint8_t>& surface, int surfaceWidth) {
  if (surfaceWidth <= 0) return;
  if (!records_.empty()) {
    Record& last = records_.back();
    const DrawnText& t = last.shown;
    if (last.character && t.y == y && t.height == cellHeight && t.colour == colour &&
        t.x + t.width == x) {
      last.shown.text.push_back(static_cast<char>(ch));
      last.shown.width += cellWidth;
      if (!pixels.empty()) {
        last.pixels.insert(last.pixels.end(), pixels.begin(), pixels.end());
        SortUnique(last.pixels);
        Bound(last.pixels, surfaceWidth, last.x1, last.y1, last.x2, last.y2);
      }
      return;
    }
  }
  // A run starts with a glyph: blanks before it draw nothing.
  if (pixels.empty()) return;
  SortUnique(pixels);
  Record record{{std::string(1, static_cast<char>(ch)), x, y, cellWidth, cellHeight, false, colour},
                std::move(pixels),
                0,
                0,
                0,
                0,
                true};
  Bound(record.pixels, surfaceWidth, record.x1, record.y1, record.x2, record.y2);
  Keep(std::move(record), surface, surfaceWidth);
}

void DrawnTexts::Prune(const std::vector<uint8_t>& surface, int surfaceWidth) {
  std::erase_if(records_, [&](const Record& r) { return !Stands(r, surface, surfaceWidth); });
  kept_ = records_.size();
}

std::vector<DrawnText> DrawnTexts::Standing(const std::vector<uint8_t>& surface,
                                            int surfaceWidth) const {
  std::vector<DrawnText> out;
  for (const Record& r : records_) {
    if (Stands(r, surface, surfaceWidth)) out.push_back(r.shown);
  }
  return out;
}

}  // namespace pc
