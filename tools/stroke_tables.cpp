#include "tools/stroke_tables.h"

#include <algorithm>
#include <climits>

namespace tools {

namespace {

constexpr int kFirstCode = 32;
constexpr int kLastCode = 126;

// Room either side of the strokes of a glyph whose record gives no usable
// extent (rowmant's 'J' reads "JJ"): the side bearing of the plain letters.
constexpr int kSideBearing = 2;

bool FitsInt8(int v) { return v >= INT8_MIN && v <= INT8_MAX; }

// The glyph with a positive extent: its own, or one around its strokes.
HersheyGlyph WithExtent(HersheyGlyph glyph) {
  if (glyph.right > glyph.left || glyph.points.empty()) return glyph;
  const auto [lo, hi] = std::minmax_element(glyph.points.begin(), glyph.points.end(),
                                            [](const auto& a, const auto& b) { return a.x < b.x; });
  glyph.left = lo->x - kSideBearing;
  glyph.right = hi->x + kSideBearing;
  return glyph;
}

struct Extent {
  int top = INT_MAX;
  int bottom = INT_MIN;
};

Extent VerticalExtent(const HersheyGlyph& glyph) {
  Extent e;
  for (const auto& p : glyph.points) {
    e.top = std::min(e.top, p.y);
    e.bottom = std::max(e.bottom, p.y);
  }
  return e;
}

}  // namespace

char AsciiFallback(int code) {
  // Code page 437 0x80..0xA5 and 0xFF: letters with accents and the
  // no-break space; the rest (symbols, lines, Greek) has no ASCII stand-in.
  static constexpr char kLatin[] =
      "CueaaaaceeeiiiAA"         // 0x80
      "E\0\0ooouuyOU\0\0\0\0\0"  // 0x90
      "aiounN";                  // 0xA0..0xA5
  static_assert(sizeof kLatin == 0xA5 - 0x80 + 2);
  if (code >= 0x80 && code <= 0xA5) return kLatin[code - 0x80];
  if (code == 0xFF) return ' ';
  return 0;
}

std::optional<StrokeTables> BuildStrokeTables(const std::vector<HersheyGlyph>& ascii,
                                              std::string& error) {
  constexpr std::size_t kCount = kLastCode - kFirstCode + 1;
  if (ascii.size() < kCount) {
    error = "the file has " + std::to_string(ascii.size()) + " glyphs, fewer than ASCII 32..126";
    return std::nullopt;
  }
  const auto glyphOf = [&](char c) -> const HersheyGlyph& { return ascii[c - kFirstCode]; };

  const Extent capital = VerticalExtent(glyphOf('H'));
  const Extent g = VerticalExtent(glyphOf('g'));
  const Extent p = VerticalExtent(glyphOf('p'));
  if (capital.top > capital.bottom || g.top > g.bottom || p.top > p.bottom) {
    error = "'H', 'g' or 'p' has no strokes to measure the font by";
    return std::nullopt;
  }
  const int baseline = capital.bottom;

  StrokeTables tables;
  tables.capHeight = baseline - capital.top;
  tables.descent = std::max(g.bottom, p.bottom) - baseline;

  // Each ASCII glyph once; the codes that borrow one share its moves.
  std::array<pc::fonts::StrokeGlyph, kCount> converted{};
  for (std::size_t i = 0; i < kCount; ++i) {
    const HersheyGlyph glyph = WithExtent(ascii[i]);
    const int width = glyph.right - glyph.left;
    const auto code = std::to_string(kFirstCode + i);
    if (width <= 0 || !FitsInt8(width)) {
      error = "glyph " + code + ": width " + std::to_string(width) + " out of range";
      return std::nullopt;
    }
    if (tables.moves.size() + glyph.points.size() > UINT16_MAX) {
      error = "too many moves for the tables";
      return std::nullopt;
    }
    converted[i] = {static_cast<int8_t>(width), static_cast<uint16_t>(tables.moves.size()),
                    static_cast<uint16_t>(glyph.points.size())};
    for (const auto& pt : glyph.points) {
      const int x = pt.x - glyph.left;
      const int y = pt.y - baseline;
      if (!FitsInt8(x) || !FitsInt8(y)) {
        error = "glyph " + code + ": point out of range";
        return std::nullopt;
      }
      tables.moves.push_back(
          {static_cast<int8_t>(x), static_cast<int8_t>(y), static_cast<uint8_t>(pt.draw ? 1 : 0)});
    }
  }

  for (int code = 0; code < 256; ++code) {
    int source = code;
    if (code > kLastCode) source = AsciiFallback(code);
    if (source >= kFirstCode && source <= kLastCode)
      tables.glyphs[code] = converted[source - kFirstCode];
  }
  return tables;
}

}  // namespace tools
