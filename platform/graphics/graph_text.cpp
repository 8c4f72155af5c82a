// Text in the bitmap font (font 0, 8 x 8 cells magnified by the size) and
// in the stroked fonts (scaled by the size). Text is laid out in its own
// frame, u along the text and v down from the top of its box, and turned
// onto the screen for vertical text (reading bottom to top).
#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <numeric>

#include "platform/graphics/fonts/font_tables.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/raster.h"
#include "platform/graphics/raster_scan.h"
#include "platform/graphics/stroked_glyphs.h"

namespace pc {

namespace {

// Magnification of the stroked fonts by size 1..10; size 4 is the font's
// own size.
constexpr int kSizeNum[] = {3, 2, 3, 1, 4, 5, 2, 5, 3, 4};
constexpr int kSizeDen[] = {5, 3, 4, 1, 3, 3, 1, 2, 1, 1};

// Height of a capital in pixels at the font's own size: the small font is
// made for labels, the others for titles.
int OwnCapitalHeight(int font) { return font == gfx::SmallFont ? 6 : 21; }

struct Layout {
  bool stroked;
  const fonts::StrokeFont* strokes;
  int cell;           // bitmap font: pixels per glyph pixel
  int font, size;     // stroked font: its number and size 1..10
  StrokeScale scale;  // stroked font: pixels per font unit
};

// `strokes`: the registered stroked font of `t`, or null for the bitmap font.
Layout LayoutOf(const TextSettingsType& t, const fonts::StrokeFont* strokes) {
  if (t.font == gfx::DefaultFont || strokes == nullptr)
    return {false, nullptr, t.charsize, 0, 0, {}};
  const fonts::StrokeFont& f = *strokes;
  const int size = t.charsize - 1;
  const int64_t num = int64_t{OwnCapitalHeight(t.font)} * kSizeNum[size],
                den = int64_t{f.capHeight} * kSizeDen[size];
  const int64_t common = std::gcd(num, den);
  return {true, &f, 0, t.font, t.charsize, {num / common, den / common}};
}

const fonts::StrokeFont* LinkedStrokes(int font) {
  return font == gfx::DefaultFont ? nullptr : &fonts::StrokedFont(font);
}

const fonts::StrokeGlyph& GlyphOf(const fonts::StrokeFont& f, char ch) {
  return f.glyphs[static_cast<uint8_t>(ch)];
}

int TextWidth(const Layout& l, std::string_view text) {
  if (!l.stroked) return static_cast<int>(text.size()) * 8 * l.cell;
  int64_t units = 0;
  for (const char ch : text) units += GlyphOf(*l.strokes, ch).width;
  // From the left edge to the right edge of the last glyph, both included.
  return units > 0 ? static_cast<int>(l.scale.Pixel(units)) + 1 : 0;
}

int TextHeight(const Layout& l) {
  if (!l.stroked) return 8 * l.cell;
  return static_cast<int>(l.scale.Pixel(l.strokes->capHeight + l.strokes->descent)) + 1;
}

// Maps the text frame to the surface.
struct Frame {
  int64_t x0, y0;  // top-left pixel of the box on the surface
  int width;       // text width (u runs 0..width-1)
  bool vertical;
  template <bool kVertical>
  raster::Point Turned(int64_t u, int64_t v) const {
    if constexpr (kVertical) return {x0 + v, y0 + width - 1 - u};
    return {x0 + u, y0 + v};
  }
  raster::Point At(int64_t u, int64_t v) const {
    return vertical ? Turned<true>(u, v) : Turned<false>(u, v);
  }
};

// The first pixel of a box of `extent` pixels that starts at `at` (0), has
// its middle there (1), or ends just before it (2): so text justified to
// the right or bottom of a point abuts text justified to its left or top.
int64_t BoxStart(int64_t at, int extent, int where) {
  if (where == 0) return at;
  return where == 1 ? at - extent / 2 : at - extent;
}

// The surface with the pixels a text sets noted as it goes (when texts
// are kept).
struct Ink {
  raster::Canvas& canvas;
  uint8_t colour;
  std::vector<uint32_t>* set;
  [[gnu::always_inline]] void Put(int64_t x, int64_t y) {
    canvas.At(static_cast<int>(x), static_cast<int>(y)) = colour;
    if (set != nullptr) set->push_back(static_cast<uint32_t>(y * canvas.width + x));
  }
};

// Pixels u1..u2 of the text's row v, clipped: a piece of a surface row for
// horizontal text, of a surface column for vertical text.
void PutRun(Ink& ink, const Frame& frame, int64_t u1, int64_t u2, int64_t v) {
  const raster::Rect& clip = ink.canvas.clip;
  const raster::Point from = frame.At(u1, v), to = frame.At(u2, v);
  if (!frame.vertical) {
    if (from.y < clip.y1 || from.y > clip.y2) return;
    const int64_t x1 = std::max<int64_t>(from.x, clip.x1), x2 = std::min<int64_t>(to.x, clip.x2);
    for (int64_t x = x1; x <= x2; ++x) ink.Put(x, from.y);
    return;
  }
  if (from.x < clip.x1 || from.x > clip.x2) return;
  const int64_t y1 = std::max<int64_t>(to.y, clip.y1), y2 = std::min<int64_t>(from.y, clip.y2);
  for (int64_t y = y1; y <= y2; ++y) ink.Put(from.x, y);
}

// 0xFF in each byte of a word, in memory order, whose bit of `bits` is set,
// the most significant bit first.
uint64_t ByteMask(uint8_t bits) {
  // Byte k keeps bit 7 - k of the copies of `bits`; a kept bit becomes 0xFF.
  constexpr uint64_t kPick =
      std::endian::native == std::endian::little ? 0x0102040810204080 : 0x8040201008040201;
  const uint64_t picked = (raster::detail::kEveryByte * bits) & kPick;
  const uint64_t high =
      ((picked + ~raster::detail::kHighBits) | picked) & raster::detail::kHighBits;
  return (high >> 7) * 0xFF;
}

// A glyph of single pixels wholly within the clip rectangle, and not noted
// for the log: its set bits straight onto the surface, which is most of the
// labels of a chart. False when the glyph is not such a one.
bool PutPlainGlyph(Ink& ink, const Frame& frame, const uint8_t* rows, int64_t left) {
  const raster::Rect& clip = ink.canvas.clip;
  const raster::Point first = frame.At(left, 0), last = frame.At(left + 7, 7);
  if (ink.set != nullptr || !clip.Contains(first.x, first.y) || !clip.Contains(last.x, last.y))
    return false;
  // Surface steps along the text and down its rows.
  const std::ptrdiff_t along = frame.vertical ? -ink.canvas.width : 1;
  const std::ptrdiff_t down = frame.vertical ? 1 : ink.canvas.width;
  uint8_t* row = &ink.canvas.At(static_cast<int>(first.x), static_cast<int>(first.y));
  if (!frame.vertical) {
    // A glyph row is eight pixels side by side: one word, its set bits'
    // bytes taking the colour.
    const uint64_t colour = raster::detail::kEveryByte * ink.colour;
    for (int r = 0; r < 8; ++r, row += down) {
      if (rows[r] == 0) continue;
      const uint64_t mask = ByteMask(rows[r]);
      uint64_t pixels;
      std::memcpy(&pixels, row, sizeof pixels);
      pixels = (pixels & ~mask) | (colour & mask);
      std::memcpy(row, &pixels, sizeof pixels);
    }
    return true;
  }
  for (int r = 0; r < 8; ++r, row += down) {
    for (unsigned bits = rows[r]; bits != 0;) {
      const int col = std::countl_zero(static_cast<uint8_t>(bits));
      row[col * along] = ink.colour;
      bits &= ~(0x80u >> col);
    }
  }
  return true;
}

// A glyph pixel is a square of cell x cell pixels, so each run of set bits
// in a glyph row is one run of pixels in each of its cell rows.
void DrawBitmap(Ink& ink, const Frame& frame, int cell, std::string_view text) {
  const fonts::BitmapFont& font = fonts::Cga8x8();
  for (std::size_t k = 0; k < text.size(); ++k) {
    const uint8_t* rows = font.glyphs + static_cast<std::size_t>(static_cast<uint8_t>(text[k])) * 8;
    const int64_t left = static_cast<int64_t>(k) * 8 * cell;
    if (cell == 1 && PutPlainGlyph(ink, frame, rows, left)) continue;
    for (int r = 0; r < 8; ++r) {
      for (uint8_t bits = rows[r]; bits != 0;) {
        const int col = std::countl_zero(bits);
        const int run = std::countl_one(static_cast<uint8_t>(bits << col));
        bits = static_cast<uint8_t>(bits & (0xFF >> (col + run)));
        for (int v = r * cell; v < (r + 1) * cell; ++v) {
          PutRun(ink, frame, left + col * cell, left + (col + run) * cell - 1, v);
        }
      }
    }
  }
}

// Each glyph's pixels as stepped once for its font, size and phase, placed
// at the pixel of its left edge; the clip rectangle is looked at only for
// glyphs that reach outside it.
template <bool kVertical>
void PlaceGlyphs(Ink& ink, const Frame& frame, const Layout& l, std::string_view text,
                 StrokedGlyphs& glyphs) {
  const raster::Rect& clip = ink.canvas.clip;
  int64_t penUnits = 0;
  for (const char ch : text) {
    const int64_t left = l.scale.Pixel(penUnits);
    const auto phase = static_cast<int64_t>(static_cast<__int128>(penUnits) * l.scale.num -
                                            static_cast<__int128>(left) * l.scale.den);
    const StrokedGlyphs::Glyph g =
        glyphs.Of(*l.strokes, l.font, l.size, l.scale, static_cast<uint8_t>(ch), phase);
    penUnits += GlyphOf(*l.strokes, ch).width;
    if (g.pixels.empty()) continue;
    const raster::Point a = frame.Turned<kVertical>(left + g.u1, g.v1),
                        b = frame.Turned<kVertical>(left + g.u2, g.v2);
    // The log of drawn texts counts pixels as stepped; the surface needs
    // each once.
    const std::span<const StrokedGlyphs::Pixel> pixels = ink.set ? g.stepped : g.pixels;
    if (clip.Contains(a.x, a.y) && clip.Contains(b.x, b.y)) {
      if (ink.set == nullptr) {
        // Surface steps along the text and down its rows, from the corner
        // of the glyph's box.
        const std::ptrdiff_t along = kVertical ? -ink.canvas.width : 1;
        const std::ptrdiff_t down = kVertical ? 1 : ink.canvas.width;
        uint8_t* corner = &ink.canvas.At(static_cast<int>(a.x), static_cast<int>(a.y));
        const std::ptrdiff_t from = g.u1 * along + g.v1 * down;
        for (const StrokedGlyphs::Pixel& p : pixels)
          corner[p.u * along + p.v * down - from] = ink.colour;
        continue;
      }
      for (const StrokedGlyphs::Pixel& p : pixels) {
        const raster::Point at = frame.Turned<kVertical>(left + p.u, p.v);
        ink.Put(at.x, at.y);
      }
      continue;
    }
    for (const StrokedGlyphs::Pixel& p : pixels) {
      const raster::Point at = frame.Turned<kVertical>(left + p.u, p.v);
      if (clip.Contains(at.x, at.y)) ink.Put(at.x, at.y);
    }
  }
}

// Vertical text is exactly horizontal text turned; the turn is chosen once,
// not per pixel.
void DrawStrokes(Ink& ink, const Frame& frame, const Layout& l, std::string_view text,
                 StrokedGlyphs& glyphs) {
  if (frame.vertical) {
    PlaceGlyphs<true>(ink, frame, l, text, glyphs);
  } else {
    PlaceGlyphs<false>(ink, frame, l, text, glyphs);
  }
}

}  // namespace

// Every stroked font linked: a program that lays text out before drawing
// it links them all.
int TextWidthIn(const TextSettingsType& style, std::string_view text) {
  return TextWidth(LayoutOf(style, LinkedStrokes(style.font)), text);
}

int TextHeightIn(const TextSettingsType& style) {
  return TextHeight(LayoutOf(style, LinkedStrokes(style.font)));
}

int Graphics::textwidth(std::string_view text) const {
  return TextWidth(LayoutOf(text_, fonts_[static_cast<std::size_t>(text_.font)]), text);
}

int Graphics::textheight(std::string_view) const {
  return TextHeight(LayoutOf(text_, fonts_[static_cast<std::size_t>(text_.font)]));
}

void Graphics::outtext(std::string_view text) {
  DrawText(cp_.x, cp_.y, text);
  if (text_.direction == gfx::HorizDir && text_.horiz == gfx::LeftText) {
    cp_.x =
        static_cast<int>(std::min<int64_t>(static_cast<int64_t>(cp_.x) + textwidth(text), INT_MAX));
  }
}

void Graphics::outtextxy(int x, int y, std::string_view text) { DrawText(x, y, text); }

void Graphics::DrawText(int x, int y, std::string_view text) {
  if (!started_) return;
  if (OnText) OnText(x, y, text);
  const Layout layout = LayoutOf(text_, fonts_[static_cast<std::size_t>(text_.font)]);
  const int width = TextWidth(layout, text), height = TextHeight(layout);
  const bool vertical = text_.direction == gfx::VertDir;
  // Horizontal justification works along the surface's x, vertical along its y.
  const int xExtent = vertical ? height : width, yExtent = vertical ? width : height;
  const Frame frame{BoxStart(AbsX(x), xExtent, text_.horiz),
                    BoxStart(AbsY(y), yExtent, gfx::TopText - text_.vert), width, vertical};
  raster::Canvas canvas = DrawingCanvas();
  const uint8_t colour = static_cast<uint8_t>(colour_);
  std::vector<uint32_t> set;
  Ink ink{canvas, colour, keepTexts_ ? &set : nullptr};
  if (layout.stroked) {
    DrawStrokes(ink, frame, layout, text, strokedGlyphs_);
  } else {
    DrawBitmap(ink, frame, layout.cell, text);
  }
  if (keepTexts_) {
    const auto near = [](int64_t v) {
      return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
    };
    texts_.Add({std::string(text), near(frame.x0), near(frame.y0), width, height, vertical, colour},
               std::move(set), pixels_, width_);
  }
  if (record_) {
    record_->AddText(
        canvas.clip,
        {std::string(text), text_.font, frame.x0, frame.y0, width, height, vertical, layout.cell,
         layout.stroked
             ? static_cast<double>(layout.scale.num) / static_cast<double>(layout.scale.den)
             : 0},
        colour);
  }
  Changed();
}

}  // namespace pc
