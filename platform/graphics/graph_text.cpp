// Text in the bitmap font (font 0, 8 x 8 cells magnified by the size) and
// in the stroked fonts (scaled by the size). Text is laid out in its own
// frame, u along the text and v down from the top of its box, and turned
// onto the screen for vertical text (reading bottom to top).
#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <type_traits>

#include "platform/graphics/fonts/font_tables.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/raster.h"
#include "platform/graphics/raster_line_steps.h"

namespace pc {

namespace {

// Magnification of the stroked fonts by size 1..10; size 4 is the font's
// own size.
constexpr int kSizeNum[] = {3, 2, 3, 1, 4, 5, 2, 5, 3, 4};
constexpr int kSizeDen[] = {5, 3, 4, 1, 3, 3, 1, 2, 1, 1};
// Absorbs the rounding of exact products before they are cut to pixels.
constexpr double kEpsilon = 1e-9;

// Height of a capital in pixels at the font's own size: the small font is
// made for labels, the others for titles.
double OwnCapitalHeight(int font) { return font == gfx::SmallFont ? 6 : 21; }

struct Layout {
  bool stroked;
  const fonts::StrokeFont* strokes;
  int cell;      // bitmap font: pixels per glyph pixel
  double scale;  // stroked font: pixels per font unit
};

Layout LayoutOf(const TextSettingsType& t) {
  if (t.font == gfx::DefaultFont) return {false, nullptr, t.charsize, 0};
  const fonts::StrokeFont& f = fonts::StrokedFont(t.font);
  const int size = t.charsize - 1;
  const double scale = OwnCapitalHeight(t.font) / f.capHeight * kSizeNum[size] / kSizeDen[size];
  return {true, &f, 0, scale};
}

const fonts::StrokeGlyph& GlyphOf(const fonts::StrokeFont& f, char ch) {
  return f.glyphs[static_cast<uint8_t>(ch)];
}

int64_t Pixels(double units) { return static_cast<int64_t>(std::floor(units + kEpsilon)); }

int TextWidth(const Layout& l, std::string_view text) {
  if (!l.stroked) return static_cast<int>(text.size()) * 8 * l.cell;
  int64_t units = 0;
  for (const char ch : text) units += GlyphOf(*l.strokes, ch).width;
  // From the left edge to the right edge of the last glyph, both included.
  return units > 0 ? static_cast<int>(Pixels(static_cast<double>(units) * l.scale)) + 1 : 0;
}

int TextHeight(const Layout& l) {
  if (!l.stroked) return 8 * l.cell;
  return static_cast<int>(Pixels((l.strokes->capHeight + l.strokes->descent) * l.scale)) + 1;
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
  // The clip rectangle in the text frame.
  raster::Rect Bounds(const raster::Rect& clip) const {
    const auto in = [](int64_t a) { return static_cast<int>(std::clamp<int64_t>(a, -kFar, kFar)); };
    if (vertical) {
      return {in(y0 + width - 1 - clip.y2), in(clip.x1 - x0), in(y0 + width - 1 - clip.y1),
              in(clip.x2 - x0)};
    }
    return {in(clip.x1 - x0), in(clip.y1 - y0), in(clip.x2 - x0), in(clip.y2 - y0)};
  }
  static constexpr int64_t kFar = 1 << 30;  // beyond any text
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
  void Put(int64_t x, int64_t y) {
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

// A glyph pixel is a square of cell x cell pixels, so each run of set bits
// in a glyph row is one run of pixels in each of its cell rows.
void DrawBitmap(Ink& ink, const Frame& frame, int cell, std::string_view text) {
  const fonts::BitmapFont& font = fonts::Cga8x8();
  for (std::size_t k = 0; k < text.size(); ++k) {
    const uint8_t* rows = font.glyphs + static_cast<std::size_t>(static_cast<uint8_t>(text[k])) * 8;
    const int64_t left = static_cast<int64_t>(k) * 8 * cell;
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

// Calls put(u, v) for every pixel of the strokes of `text` within `bounds`
// of the text frame.
template <typename PutFn>
void StrokeText(const Layout& l, std::string_view text, const raster::Rect& bounds, PutFn&& put) {
  const fonts::StrokeFont& f = *l.strokes;
  int64_t penUnits = 0;
  for (const char ch : text) {
    const fonts::StrokeGlyph& g = GlyphOf(f, ch);
    raster::Point last{};
    for (int m = 0; m < g.count; ++m) {
      const fonts::StrokeMove& move = f.moves[g.first + m];
      const raster::Point p{Pixels(static_cast<double>(penUnits + move.x) * l.scale),
                            Pixels(static_cast<double>(f.capHeight + move.y) * l.scale)};
      if (move.draw && m > 0) raster::ForEachLinePixel(last, p, 0xFFFF, false, bounds, put);
      last = p;
    }
    penUnits += g.width;
  }
}

void DrawStrokes(Ink& ink, const Frame& frame, const Layout& l, std::string_view text) {
  // Lines are stepped in the text frame, so vertical text is exactly
  // horizontal text turned; the turn is chosen once, not per pixel.
  const raster::Rect bounds = frame.Bounds(ink.canvas.clip);
  const auto plotter = [&ink, &frame](auto vertical) {
    return [&ink, &frame](int64_t u, int64_t v) {
      const raster::Point p = frame.Turned<decltype(vertical)::value>(u, v);
      if (ink.canvas.clip.Contains(p.x, p.y)) ink.Put(p.x, p.y);
    };
  };
  if (frame.vertical) {
    StrokeText(l, text, bounds, plotter(std::true_type{}));
  } else {
    StrokeText(l, text, bounds, plotter(std::false_type{}));
  }
}

}  // namespace

int TextWidthIn(const TextSettingsType& style, std::string_view text) {
  return TextWidth(LayoutOf(style), text);
}

int TextHeightIn(const TextSettingsType& style) { return TextHeight(LayoutOf(style)); }

int Graphics::textwidth(std::string_view text) const { return TextWidthIn(text_, text); }

int Graphics::textheight(std::string_view) const { return TextHeightIn(text_); }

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
  const Layout layout = LayoutOf(text_);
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
    DrawStrokes(ink, frame, layout, text);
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
  Changed();
}

}  // namespace pc
