/*
 * Turns recorded drawing operations into shapes for vector output: fills, strokes, runs of glyphs
 * and plain text. SceneOf hands each operation to a builder, which appends its shapes in drawing
 * order and gives each the operation's clip. Coordinates are in screen pixels with y downwards;
 * pixel x covers x to x + 1, so its centre is at x + 0.5. The inset draws edges in from the pixel
 * borders, for output that paints every pixel a shape touches. The functions after SceneOf work on
 * finished shapes: they place and outline glyphs, compare strokes, resolve fills and colours, and
 * write numbers.
 */
#include "platform/frontends/vector_scene.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

namespace pc::vector {

namespace {

using raster::Point;

constexpr raster::Pattern kSolid{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Each side moves in by the inset, so a pixel at 3 with an inset of 0.25 covers 3.25 to 3.75. With
// no inset, neighbouring rectangles share their edges exactly.
void AddRect(Path& path, double x, double y, double w, double h, double inset) {
  x += inset;
  y += inset;
  w -= 2 * inset;
  h -= 2 * inset;
  path.push_back({Segment::Kind::Move, x, y});
  path.push_back({Segment::Kind::Line, x + w, y});
  path.push_back({Segment::Kind::Line, x + w, y + h});
  path.push_back({Segment::Kind::Line, x, y + h});
  path.push_back({Segment::Kind::Close});
}

class SceneBuilder {
 public:
  SceneBuilder(std::vector<Shape>& out, double inset) : out_(out), inset_(inset) {}

  void Op(const DrawingOp& op) {
    // Kept for Add, which copies it into each shape that the operation gives.
    clip_ = op.clip;
    if (clip_.Empty()) return;
    switch (op.kind) {
      // A pattern with no bit set and colour 0 make this a plain area of colour 0, which SolidFill
      // recognises.
      case DrawingKind::Clear: Rect(op.corners[0], op.corners[1], {{}, 0}); break;
      case DrawingKind::Line: Line(op.points[0], op.points[1], op.pen); break;
      case DrawingKind::Polyline: Polyline(op.points, op.closed, op.pen); break;
      case DrawingKind::Bar: Rect(op.corners[0], op.corners[1], op.fill); break;
      case DrawingKind::Bar3d: Bar3d(op); break;
      case DrawingKind::Polygon: Polygon(op); break;
      case DrawingKind::Pie: Pie(op); break;
      case DrawingKind::Arc: Arc(op); break;
      case DrawingKind::Flood: Flood(op); break;
      // The same point as both corners gives a rectangle of one pixel.
      case DrawingKind::Pixel: Rect(op.points[0], op.points[0], {kSolid, op.pen.colour}); break;
      case DrawingKind::Text: Text(op.text, op.pen.colour); break;
      case DrawingKind::Image: Image(op); break;
    }
  }

 private:
  // The reference is good only until the vector has to grow, so the callers finish with a shape
  // before they add the next one, except for Image.
  Shape& Add(Shape::Kind kind) {
    Shape& s = out_.emplace_back();
    s.kind = kind;
    s.clip = clip_;
    return s;
  }

  // Both corners belong to the rectangle, hence the + 1: from 2 to 5 are four pixels, from x = 2
  // to x = 6.
  void Rect(Point a, Point b, const raster::Fill& fill) {
    Shape& s = Add(Shape::Kind::Fill);
    s.fill = fill;
    AddRect(s.path, static_cast<double>(a.x), static_cast<double>(a.y),
            static_cast<double>(b.x - a.x + 1), static_cast<double>(b.y - a.y + 1), inset_);
  }

  // A line as the rasteriser steps it: from its smaller end, where its
  // pattern starts, a pixel a step along its main direction.
  void Line(Point a, Point b, const raster::Pen& pen) {
    // Dashes needs this check as well: its search for the first set bit would not end on an empty
    // pattern.
    if (pen.pattern == 0) return;
    const bool xMajor = std::llabs(b.x - a.x) >= std::llabs(b.y - a.y);
    // Swapping changes where the pattern starts, so a line drawn from right to left has the same
    // dashes as its reverse.
    if (xMajor ? a.x > b.x : a.y > b.y) std::swap(a, b);
    const double dx = static_cast<double>(b.x - a.x), dy = static_cast<double>(b.y - a.y);
    const double steps = std::max(std::abs(dx), std::abs(dy));
    // The move for one pixel step. From (0, 0) to (4, 2) there are 4 steps of (1, 0.5), each about
    // 1.118 long. A line of a single point has no direction and is taken as horizontal, which
    // avoids dividing by zero.
    const double ux = steps > 0 ? dx / steps : 1, uy = steps > 0 ? dy / steps : 0;
    const double step = std::hypot(ux, uy);  // the length of one pixel along the line
    Shape& s = Add(Shape::Kind::Stroke);
    s.colour = pen.colour;
    // One width for lines at every angle, so that they can go in one path:
    // a slanted line is then a little wider than the screen's, within its
    // pixel. Where every pixel touched is painted, a slanted line takes in
    // a pixel more at each step: half as wide, it takes in about what the
    // screen has.
    s.width = (pen.thick ? 3.0 : 1.0) - 2 * inset_;
    if (inset_ > 0 && ux != 0 && uy != 0) s.width /= 2;
    const double reach = 0.5 - inset_;  // beyond the centres of the end pixels
    // The ends reach from the pixel centres to the pixels' outer borders: without an inset, a
    // horizontal line from 2 to 5 runs from 2 to 6. A single point becomes a stroke one pixel
    // long.
    s.path.push_back({Segment::Kind::Move, static_cast<double>(a.x) + 0.5 - ux * reach,
                      static_cast<double>(a.y) + 0.5 - uy * reach});
    s.path.push_back({Segment::Kind::Line, static_cast<double>(b.x) + 0.5 + ux * reach,
                      static_cast<double>(b.y) + 0.5 + uy * reach});
    if (pen.pattern != 0xFFFF) Dashes(pen.pattern, step, s);
  }

  // The pattern's runs from its first set bit, and the offset that puts
  // that bit on the line's first pixel.
  static void Dashes(uint16_t pattern, double step, Shape& s) {
    // Counts from the highest bit and wraps round after 16, so the walk below can start at any
    // bit.
    const auto bit = [pattern](int k) { return (pattern >> (15 - (k & 15))) & 1; };
    int first = 0;
    while (!bit(first)) ++first;
    // Starting on a set bit makes the first run a drawn one, as dash lists begin with a drawn
    // length. For 0x0F0F the first set bit is 4, and the runs are 4 drawn, 4 blank, 4 drawn, 4
    // blank.
    int k = first;
    while (k < first + 16) {
      const int value = bit(k);
      int run = 0;
      while (k < first + 16 && bit(k) == value) {
        ++run;
        ++k;
      }
      s.dashes.push_back(run * step);
    }
    // The count is odd when the pattern starts and ends with set bits: 0xF00F gives 4, 8, 4. An
    // odd list would swap drawn and blank on its next round, and the added 0 prevents that.
    if (s.dashes.size() % 2 == 1) s.dashes.push_back(0);  // every bit set after all
    // Puts the pattern's highest bit on the first pixel. For 0x0F0F the offset is 12 pixels, which
    // falls at the start of the last blank run, so the line opens with 4 blank pixels.
    s.dashOffset = (16 - first) * step;
  }

  // Every segment is a stroke of its own, and its pattern starts afresh at its smaller end. A
  // single point still gives a dot, closed or not.
  void Polyline(const std::vector<Point>& points, bool closed, const raster::Pen& pen) {
    if (points.size() == 1) Line(points[0], points[0], pen);
    for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], pen);
    if (closed && points.size() > 1) Line(points.back(), points.front(), pen);
  }

  // The depth goes to the right and up by the same amount, so the back edge is at r + d and t - d.
  // The front is filled first and the lines lie over it.
  void Bar3d(const DrawingOp& op) {
    const Point lt = op.corners[0], rb = op.corners[1];
    const int64_t l = lt.x, t = lt.y, r = rb.x, b = rb.y, d = op.depth;
    Rect(lt, rb, op.fill);
    Polyline({{l, t}, {r, t}, {r, b}, {l, b}}, true, op.pen);
    Line({r, b}, {r + d, b - d}, op.pen);
    Line({r + d, b - d}, {r + d, t - d}, op.pen);
    if (op.top) {
      Line({r, t}, {r + d, t - d}, op.pen);
      Line({r + d, t - d}, {l + d, t - d}, op.pen);
      Line({l + d, t - d}, {l, t}, op.pen);
    }
  }

  // The corners are pixel centres, where the outline's strokes are centred too. The outline comes
  // after the fill and covers its edge.
  void Polygon(const DrawingOp& op) {
    Shape& s = Add(Shape::Kind::Fill);
    s.fill = op.fill;
    for (const Point& p : op.points) {
      s.path.push_back({s.path.empty() ? Segment::Kind::Move : Segment::Kind::Line,
                        static_cast<double>(p.x) + 0.5, static_cast<double>(p.y) + 0.5});
    }
    s.path.push_back({Segment::Kind::Close});
    Polyline(op.points, true, op.pen);
  }

  // The arc from `start` over `sweep`, its ends where the screen has them.
  static void AddArc(Path& path, const DrawingOp& op, double start, double sweep) {
    const double cx = static_cast<double>(op.centre.x) + 0.5;
    const double cy = static_cast<double>(op.centre.y) + 0.5;
    const double rx = static_cast<double>(op.rx), ry = static_cast<double>(op.ry);
    Segment arc{Segment::Kind::Arc};
    EllipsePoint(cx, cy, rx, ry, start + sweep, arc.x, arc.y);
    arc.cx = cx;
    arc.cy = cy;
    arc.rx = rx;
    arc.ry = ry;
    arc.start = start;
    arc.sweep = sweep;
    path.push_back(arc);
  }

  // The end of a pie's straight side, rounded to a whole pixel because Line takes only those. With
  // centre (100, 100), radii of 10 and 60 degrees it is (105, 91).
  static Point ArcEnd(const DrawingOp& op, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {op.centre.x + std::llround(static_cast<double>(op.rx) * std::cos(a)),
            op.centre.y - std::llround(static_cast<double>(op.ry) * std::sin(a))};
  }

  // Takes only the colour and thickness from the pen: an arc is drawn unbroken whatever the
  // pattern.
  void ArcStroke(const DrawingOp& op) {
    Shape& s = Add(Shape::Kind::Stroke);
    s.colour = op.pen.colour;
    s.width = (op.pen.thick ? 3 : 1) - 2 * inset_;
    double x = 0, y = 0;
    EllipsePoint(static_cast<double>(op.centre.x) + 0.5, static_cast<double>(op.centre.y) + 0.5,
                 static_cast<double>(op.rx), static_cast<double>(op.ry), op.start, x, y);
    s.path.push_back({Segment::Kind::Move, x, y});
    AddArc(s.path, op, op.start, op.sweep);
  }

  void Arc(const DrawingOp& op) {
    // With both radii 0 the arc would have no length, so it becomes a dot of one pixel.
    if (op.rx == 0 && op.ry == 0) {
      Line(op.centre, op.centre, op.pen);
      return;
    }
    ArcStroke(op);
  }

  void Pie(const DrawingOp& op) {
    // A full turn is an ellipse: its path leaves out the centre, and no lines are drawn to it.
    // Otherwise the path goes from the centre to the start of the arc, along it and back.
    const bool whole = op.sweep >= 360;
    Shape& s = Add(Shape::Kind::Fill);
    s.fill = op.fill;
    const double cx = static_cast<double>(op.centre.x) + 0.5;
    const double cy = static_cast<double>(op.centre.y) + 0.5;
    double x = 0, y = 0;
    EllipsePoint(cx, cy, static_cast<double>(op.rx), static_cast<double>(op.ry), op.start, x, y);
    if (whole) {
      s.path.push_back({Segment::Kind::Move, x, y});
    } else {
      s.path.push_back({Segment::Kind::Move, cx, cy});
      s.path.push_back({Segment::Kind::Line, x, y});
    }
    AddArc(s.path, op, op.start, op.sweep);
    s.path.push_back({Segment::Kind::Close});
    // The arc and the sides come after the fill so that they lie over its edge.
    Arc(op);
    if (!whole) {
      Line(op.centre, ArcEnd(op, op.start), op.pen);
      Line(op.centre, ArcEnd(op, op.start + op.sweep), op.pen);
    }
  }

  // The outlines run with the region on their right (y downwards): each
  // corner moves in along both of its edges.
  void Flood(const DrawingOp& op) {
    Shape& s = Add(Shape::Kind::Fill);
    s.fill = op.fill;
    const auto sign = [](int64_t v) { return static_cast<double>((v > 0) - (v < 0)); };
    for (const auto& loop : op.loops) {
      const std::size_t n = loop.size();
      for (std::size_t i = 0; i < n; ++i) {
        const Point& p = loop[i];
        const Point& before = loop[(i + n - 1) % n];
        const Point& after = loop[(i + 1) % n];
        // Only the directions of the two edges count. At the top left corner of a square the path
        // comes in going up (0, -1) and leaves to the right (1, 0), which moves the corner by
        // (+inset, +inset), into the region. This needs edges that are horizontal or vertical and
        // a turn at each point: a point in the middle of a straight edge would move by twice the
        // inset.
        const double inX = sign(p.x - before.x), inY = sign(p.y - before.y);
        const double outX = sign(after.x - p.x), outY = sign(after.y - p.y);
        // The right of a direction (x, y) is (-y, x).
        s.path.push_back({i == 0 ? Segment::Kind::Move : Segment::Kind::Line,
                          static_cast<double>(p.x) - (inY + outY) * inset_,
                          static_cast<double>(p.y) + (inX + outX) * inset_});
      }
      s.path.push_back({Segment::Kind::Close});
    }
  }

  // Gives up to two shapes in the same box: the glyphs as drawn, and the string itself with its
  // width and height.
  void Text(const RecordedText& t, uint8_t colour) {
    const double x0 = static_cast<double>(t.x0), y0 = static_cast<double>(t.y0);
    // The box: u along the text, v across it; vertical text reads upwards.
    const Matrix box =
        t.vertical ? Matrix{0, -1, 1, 0, x0, y0 + t.width} : Matrix{1, 0, 0, 1, x0, y0};
    Shape& glyphs = Add(Shape::Kind::Glyphs);
    glyphs.colour = colour;
    // Font 0 is the 8x8 bitmap font, a negative one is chosen by the height of the text, and a
    // positive one is the number of a stroked font.
    if (t.font <= 0) {
      glyphs.glyph.bitmap = t.font == 0                           ? &fonts::Cga8x8()
                            : t.height == fonts::Vga8x16().height ? &fonts::Vga8x16()
                                                                  : &fonts::Ega8x14();
      glyphs.cell = t.cell;
    } else {
      glyphs.glyph.strokedFont = t.font;
      glyphs.glyph.scale = t.scale;
    }
    glyphs.text = t.text;
    glyphs.place = box;
    // Text in which no glyph has a mark gets no glyph shape. It was added just before, so it is
    // the last one, and the reference to it must not be used after it is removed.
    const bool shows = std::any_of(t.text.begin(), t.text.end(), [&glyphs](char ch) {
      GlyphKey key = glyphs.glyph;
      key.code = static_cast<uint8_t>(ch);
      return GlyphShows(key);
    });
    if (!shows) out_.pop_back();
    // True for an empty string as well as for spaces only. This is a separate question from the
    // glyphs: a character other than a space may have an empty picture and still count as text.
    if (t.text.find_first_not_of(' ') == std::string::npos) return;
    Shape& text = Add(Shape::Kind::Text);
    text.text = t.text;
    text.place = box;
    text.textWidth = t.width;
    text.textHeight = t.height;
  }

  // Each row is cut into runs of one colour, and the runs become rectangles one pixel high. They
  // do not overlap, so all the runs of a colour can go into one fill without changing the picture.
  void Image(const DrawingOp& op) {
    const int64_t x1 = op.corners[0].x, y1 = op.corners[0].y, x2 = op.corners[1].x;
    const std::size_t across = static_cast<std::size_t>(x2 - x1 + 1);
    // These pointers are kept while further shapes are added, so they hold only as long as the
    // vector does not reallocate.
    std::array<Shape*, 16> byColour{};
    for (std::size_t i = 0; i < op.pixels.size();) {
      const std::size_t row = i / across, col = i % across;
      // A run ends with its row at the latest, as a rectangle cannot go on in the next one. That
      // is also what stops the search at the end of the picture, so the pixels must be whole rows.
      std::size_t end = i + 1;
      while (end % across != 0 && op.pixels[end] == op.pixels[i]) ++end;
      const uint8_t colour = op.pixels[i] & 15;
      if (byColour[colour] == nullptr) {
        byColour[colour] = &Add(Shape::Kind::Fill);
        byColour[colour]->fill = {kSolid, colour};
      }
      AddRect(byColour[colour]->path, static_cast<double>(x1 + static_cast<int64_t>(col)),
              static_cast<double>(y1 + static_cast<int64_t>(row)), static_cast<double>(end - i), 1,
              inset_);
      i = end;
    }
  }

  std::vector<Shape>& out_;
  double inset_;
  raster::Rect clip_;
};

}  // namespace

std::vector<Shape> SceneOf(const DrawingRecord& record, double inset) {
  // As many shapes as the operations can give, so that the shapes are
  // never moved as they grow.
  std::size_t most = 0;
  for (const DrawingOp& op : record.Ops()) {
    switch (op.kind) {
      case DrawingKind::Polyline:
      case DrawingKind::Polygon: most += op.points.size() + 2; break;
      case DrawingKind::Bar3d: most += 8; break;
      case DrawingKind::Pie: most += 4; break;
      case DrawingKind::Image: most += 16; break;
      case DrawingKind::Text: most += 2; break;
      default: most += 1;
    }
  }
  std::vector<Shape> shapes;
  shapes.reserve(most);
  SceneBuilder builder(shapes, inset);
  // Later operations lie over earlier ones, so the order must be kept.
  for (const DrawingOp& op : record.Ops()) builder.Op(op);
  return shapes;
}

// Each run is its first column, its row and its length. A row is one byte with the leftmost pixel
// in the highest bit, so the width can be 8 at most: 0x3C gives a run of 4 from column 2.
std::vector<std::array<int, 3>> BitRuns(const uint8_t* rows, int width, int height) {
  std::vector<std::array<int, 3>> runs;
  const auto set = [rows](int x, int y) { return (rows[y] >> (7 - x)) & 1; };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!set(x, y)) continue;
      int end = x;
      while (end < width && set(end, y)) ++end;
      runs.push_back({x, y, end - x});
      // The pixel at the end is clear or outside the row, so the loop's own step may skip it.
      x = end;
    }
  }
  return runs;
}

void AddRuns(Path& path, const std::vector<std::array<int, 3>>& runs, double inset) {
  for (const auto& [x, y, n] : runs) AddRect(path, x, y, n, 1, inset);
}

// The places are along the text's own box; the shape's matrix then takes them to the screen.
std::vector<PlacedGlyph> GlyphsOf(const Shape& text) {
  std::vector<PlacedGlyph> placed;
  GlyphKey key = text.glyph;
  // GlyphPath gives bitmap glyphs in cells, which still need scaling, but has already scaled the
  // stroked ones.
  const double scale = key.bitmap ? text.cell : 1;
  int64_t pen = 0;  // along the text: bitmap cells, or font units
  for (const char ch : text.text) {
    key.code = static_cast<uint8_t>(ch);
    const double u =
        key.bitmap ? static_cast<double>(pen) * text.cell : static_cast<double>(pen) * key.scale;
    // The pen also moves on for glyphs that show nothing, so a space keeps its width although
    // nothing is placed for it.
    pen +=
        key.bitmap ? key.bitmap->width : fonts::StrokedFont(key.strokedFont).glyphs[key.code].width;
    if (GlyphShows(key)) placed.push_back({key, {scale, 0, 0, scale, u, 0}});
  }
  return placed;
}

bool GlyphShows(const GlyphKey& glyph) {
  if (glyph.bitmap != nullptr) {
    const uint8_t* rows =
        glyph.bitmap->glyphs + static_cast<std::size_t>(glyph.code) * glyph.bitmap->height;
    return std::any_of(rows, rows + glyph.bitmap->height, [](uint8_t row) { return row != 0; });
  }
  const fonts::StrokeFont& f = fonts::StrokedFont(glyph.strokedFont);
  const fonts::StrokeGlyph& g = f.glyphs[glyph.code];
  // Starts at 1 because the first move only sets the pen down, even if it is marked as drawing.
  // GlyphPath has the same rule, and the two must agree.
  for (int m = 1; m < g.count; ++m)
    if (f.moves[g.first + m].draw) return true;
  return false;
}

// The inset applies to bitmap glyphs only, whose runs are areas. A stroked glyph is a line for the
// pen and has no area to shrink.
Path GlyphPath(const GlyphKey& glyph, double inset) {
  Path path;
  if (glyph.bitmap != nullptr) {
    const fonts::BitmapFont& f = *glyph.bitmap;
    AddRuns(path,
            BitRuns(f.glyphs + static_cast<std::size_t>(glyph.code) * f.height, f.width, f.height),
            inset);
    return path;
  }
  // The pen's points where the screen has them before it cuts them to
  // pixels: within the pixels it steps through.
  const fonts::StrokeFont& f = fonts::StrokedFont(glyph.strokedFont);
  const fonts::StrokeGlyph& g = f.glyphs[glyph.code];
  for (int m = 0; m < g.count; ++m) {
    const fonts::StrokeMove& move = f.moves[g.first + m];
    // Shifts the glyph down by the height of the capitals, so that a y of -capHeight lands on 0,
    // the top of the box.
    const double x = move.x * glyph.scale, y = (f.capHeight + move.y) * glyph.scale;
    const bool draw = move.draw && m > 0;
    if (draw && path.empty()) continue;
    // Of several moves in a row only the last one matters, so the one before is dropped.
    if (!draw && !path.empty() && path.back().kind == Segment::Kind::Move) path.pop_back();
    path.push_back({draw ? Segment::Kind::Line : Segment::Kind::Move, x, y});
  }
  // A last move with nothing drawn from it.
  if (!path.empty() && path.back().kind == Segment::Kind::Move) path.pop_back();
  return path;
}

// Tells whether two strokes differ only in their paths and so can be drawn as one. The kind of the
// first is not checked: the caller must pass a stroke. Dashed lines of different slopes seldom
// match, as their dashes are scaled by the length of a step.
bool SameStroke(const Shape& a, const Shape& b) {
  return b.kind == Shape::Kind::Stroke && a.colour == b.colour && a.width == b.width &&
         a.dashes == b.dashes && a.dashOffset == b.dashOffset && a.clip.x1 == b.clip.x1 &&
         a.clip.y1 == b.clip.y1 && a.clip.x2 == b.clip.x2 && a.clip.y2 == b.clip.y2;
}

bool SolidFill(const raster::Fill& fill, uint8_t& colour) {
  const bool set = std::all_of(fill.pattern.begin(), fill.pattern.end(),
                               [](uint8_t row) { return row == 0xFF; });
  const bool clear = std::all_of(fill.pattern.begin(), fill.pattern.end(),
                                 [](uint8_t row) { return row == 0x00; });
  // A pattern with no bit set is a plain area of colour 0. For a mixed pattern the result is
  // false, and the 0 stored here means nothing.
  colour = set ? fill.colour : 0;
  return set || clear;
}

// The palette is read at the time of the call, so shapes need to hold only the colour's number.
Rgb ColourOf(const Graphics& g, uint8_t colour) { return EgaRgb(g.Palette()[colour & 15]); }

// Angles run anticlockwise from the right. As y grows downwards the sine is subtracted: 90 degrees
// gives (cx, cy - ry), the top.
void EllipsePoint(double cx, double cy, double rx, double ry, double degrees, double& x,
                  double& y) {
  const double a = degrees * std::numbers::pi / 180;
  x = cx + rx * std::cos(a);
  y = cy - ry * std::sin(a);
}

void AppendNumber(std::string& out, double value) {
  // In hundredths, as whole numbers: far quicker than the general forms.
  int64_t hundredths = std::llround(value * 100);
  // The sign is tested after rounding, so -0.001 is written as 0 and not as -0.
  if (hundredths < 0) {
    out += '-';
    hundredths = -hundredths;
  }
  const int cents = static_cast<int>(hundredths % 100);
  // Both formats read ".5" as 0.5.
  if (hundredths / 100 != 0 || cents == 0) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, hundredths / 100);
    out.append(buffer, end);
  }
  // Whole numbers end here without a point. Otherwise a last zero is left out but a first one is
  // kept: 12.5 gives 12.5, 0.05 gives .05 and -0.5 gives -.5.
  if (cents == 0) return;
  out += '.';
  out += static_cast<char>('0' + cents / 10);
  if (cents % 10 != 0) out += static_cast<char>('0' + cents % 10);
}

}  // namespace pc::vector
