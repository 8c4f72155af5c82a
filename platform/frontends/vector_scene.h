#pragma once
// The drawing record as shapes for the vector writers (SVG, PDF), in
// surface pixels with y downwards, each pixel the unit square from its
// corner: areas filled even-odd in a fill of the screen's 8 x 8 pattern
// grid, lines stroked as wide as the picture has them (their ends half a
// pixel out, so that a line covers the pixels it has on the screen),
// bitmap glyphs placed as the screen shows them, and each text as text.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/fonts/font_tables.h"
#include "platform/graphics/graphics.h"

namespace pc::vector {

// (u, v) -> (a u + c v + e, b u + d v + f).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

struct Segment {
  enum class Kind { Move, Line, Arc, Close } kind;
  double x = 0, y = 0;  // Move, Line: the point; Arc: where it ends
  // Arc: from the current point along the ellipse about (cx, cy), from
  // `start` over `sweep` degrees counter-clockwise on the screen.
  double cx = 0, cy = 0, rx = 0, ry = 0, start = 0, sweep = 0;
};
using Path = std::vector<Segment>;

// A glyph the writers define once and place wherever it is drawn: the
// cells of a bitmap glyph, or the strokes of a stroked one at a scale.
struct GlyphKey {
  const fonts::BitmapFont* bitmap = nullptr;  // else a stroked font
  int strokedFont = 0;
  double scale = 0;  // stroked: pixels per font unit
  uint8_t code = 0;
  auto operator<=>(const GlyphKey&) const = default;
};

struct Shape {
  enum class Kind { Fill, Stroke, Glyphs, Text } kind;
  raster::Rect clip;
  Path path;                             // Fill (even-odd), Stroke
  raster::Fill fill{{}, 0};              // Fill
  uint8_t colour = 0;                    // Stroke, Glyphs
  double width = 1;                      // Stroke
  std::vector<double> dashes;            // Stroke: on, off, ...; empty when solid
  double dashOffset = 0;                 // Stroke
  GlyphKey glyph;                        // Glyphs: the font (and scale) of `text`
  double cell = 1;                       // Glyphs: a bitmap font's magnification
  Matrix place;                          // Glyphs, Text: the box, u along and v across
  std::string text;                      // Glyphs, Text: code page 437
  double textWidth = 0, textHeight = 0;  // Text: its box
};

// The shapes of the record, in drawing order. Operations that draw nothing
// (an empty clip rectangle, a blank pattern line) give none. `inset` draws
// areas and lines that much smaller on every side: for a renderer that
// paints every pixel a shape touches, where a unit square would otherwise
// paint its neighbours too.
std::vector<Shape> SceneOf(const DrawingRecord& record, double inset = 0);

// The glyphs of a Glyphs shape in its box, each at its place there.
struct PlacedGlyph {
  GlyphKey glyph;
  Matrix place;
};
std::vector<PlacedGlyph> GlyphsOf(const Shape& text);

// Whether a glyph draws anything (a blank draws nothing).
bool GlyphShows(const GlyphKey& glyph);

// A glyph's shape where its place puts it: the set cells of a bitmap glyph
// as squares (to fill), the strokes of a stroked glyph as lines (to stroke
// thin, with round ends).
Path GlyphPath(const GlyphKey& glyph, double inset = 0);

// The set bits of an 8 x 8 pattern or a bitmap glyph as runs along its
// rows, each {x, y, length}.
std::vector<std::array<int, 3>> BitRuns(const uint8_t* rows, int width, int height);

// Unit squares as a path: the runs, each inset on every side.
void AddRuns(Path& path, const std::vector<std::array<int, 3>>& runs, double inset);

// Whether b is a stroke drawn as a, so that both go into one path.
bool SameStroke(const Shape& a, const Shape& b);

// Whether a fill is one colour, and which.
bool SolidFill(const raster::Fill& fill, uint8_t& colour);

// The RGB of a colour number in the graphics' palette now.
Rgb ColourOf(const Graphics& g, uint8_t colour);

// A point of the ellipse at `degrees` (counter-clockwise on the screen).
void EllipsePoint(double cx, double cy, double rx, double ry, double degrees, double& x, double& y);

// A number as the writers put it: at most two decimals, no trailing zeros,
// no zero before the point.
void AppendNumber(std::string& out, double value);

// What a picture says of itself: a title and a description, each left out
// when empty.
struct PictureInfo {
  std::string title;        // code page 437
  std::string description;  // code page 437
};

}  // namespace pc::vector
