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
// The log is pruned when it has grown past three times what the last prune
// kept.
constexpr std::size_t kPruneGrowth = 3, kPruneSlack = 64;

// The text's box on the surface, cut to it.
void BoxOf(const DrawnText& t, int surfaceWidth, std::size_t surfaceSize, int& x1, int& y1, int& x2,
           int& y2) {
  const int surfaceHeight = static_cast<int>(surfaceSize / static_cast<std::size_t>(surfaceWidth));
  if (surfaceHeight <= 0) {
    x1 = y1 = 0;
    x2 = y2 = -1;
    return;
  }
  const int64_t w = t.vertical ? t.height : t.width, h = t.vertical ? t.width : t.height;
  x1 = static_cast<int>(std::clamp<int64_t>(t.x, 0, surfaceWidth - 1));
  y1 = static_cast<int>(std::clamp<int64_t>(t.y, 0, surfaceHeight - 1));
  x2 =
      static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(t.x) + w - 1, 0, surfaceWidth - 1));
  y2 = static_cast<int>(
      std::clamp<int64_t>(static_cast<int64_t>(t.y) + h - 1, 0, surfaceHeight - 1));
}

}  // namespace

// How many of the text's pixels still hold its colour.
std::size_t DrawnTexts::Kept(const Record& r, const std::vector<uint8_t>& surface) {
  std::size_t kept = 0;
  for (const uint32_t p : r.pixels)
    kept += p < surface.size() && (surface[p] & 0x0F) == r.shown.colour;
  return kept;
}

bool DrawnTexts::Intact(const Record& r, std::size_t kept) {
  return kept * kStandDen >= r.pixels.size() * kStandNum;
}

bool DrawnTexts::Stands(const Record& r, const std::vector<uint8_t>& surface, int surfaceWidth) {
  if (r.replaced) return false;
  const uint8_t colour = r.shown.colour;
  const std::size_t kept = Kept(r, surface);
  if (!Intact(r, kept)) return false;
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

DrawnTexts::Corner DrawnTexts::CornerOf(const DrawnText& t) {
  return {t.x, t.y, t.height, t.vertical};
}

void DrawnTexts::Keep(Record record, const std::vector<uint8_t>& surface) {
  const auto [at, added] = corners_.try_emplace(CornerOf(record.shown), records_.size());
  if (!added) {
    Record& old = records_[at->second];
    old.replaced = true;
    old.pixels = {};
    at->second = records_.size();
  }
  records_.push_back(std::move(record));
  if (records_.size() > kPruneGrowth * kept_ + kPruneSlack) Prune(surface);
}

void DrawnTexts::Add(DrawnText text, std::vector<uint32_t> pixels,
                     const std::vector<uint8_t>& surface, int surfaceWidth) {
  if (pixels.empty() || surfaceWidth <= 0) return;
  Record record{std::move(text), std::move(pixels), 0, 0, 0, 0, false};
  BoxOf(record.shown, surfaceWidth, surface.size(), record.x1, record.y1, record.x2, record.y2);
  Keep(std::move(record), surface);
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
      }
      BoxOf(last.shown, surfaceWidth, surface.size(), last.x1, last.y1, last.x2, last.y2);
      return;
    }
  }
  // A run starts with a glyph: blanks before it draw nothing.
  if (pixels.empty()) return;
  Record record{{std::string(1, static_cast<char>(ch)), x, y, cellWidth, cellHeight, false, colour},
                std::move(pixels),
                0,
                0,
                0,
                0,
                true};
  BoxOf(record.shown, surfaceWidth, surface.size(), record.x1, record.y1, record.x2, record.y2);
  Keep(std::move(record), surface);
}

void DrawnTexts::Prune(const std::vector<uint8_t>& surface) {
  // Drawn over: gone for good. Hidden in the colour around it, it is still
  // there (what is around may change).
  std::erase_if(records_,
                [&](const Record& r) { return r.replaced || !Intact(r, Kept(r, surface)); });
  kept_ = records_.size();
  corners_.clear();
  for (std::size_t i = 0; i < records_.size(); ++i) corners_[CornerOf(records_[i].shown)] = i;
}

std::vector<DrawnText> DrawnTexts::Standing(const std::vector<uint8_t>& surface,
                                            int surfaceWidth) const {
  std::vector<DrawnText> out;
  for (const Record& r : records_) {
    if (Stands(r, surface, surfaceWidth)) out.push_back(r.shown);
  }
  return out;
}

std::vector<std::vector<uint32_t>> DrawnTexts::StandingPixels(const std::vector<uint8_t>& surface,
                                                              int surfaceWidth) const {
  std::vector<std::vector<uint32_t>> out;
  for (const Record& r : records_) {
    if (Stands(r, surface, surfaceWidth)) out.push_back(r.pixels);
  }
  return out;
}

}  // namespace pc
