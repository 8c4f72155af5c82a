#pragma once
// The drawing operations since the screen was last cleared whole, in the
// order they were drawn and with the state each used, for writers that
// draw the screen again as shapes (SVG, PDF). Coordinates are surface
// pixels (the viewport offset applied); every operation keeps the clip
// rectangle it was drawn with, so viewports and clipping need no entries
// of their own. The record is kept only while asked for.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/raster.h"

namespace pc {

enum class DrawingKind {
  Clear,     // corners[0..1] in colour 0
  Line,      // points[0] to points[1] with the pen
  Polyline,  // the points with the pen, each line on its own pattern; closed or not
  Bar,       // corners[0..1] (inclusive, in order) filled
  Bar3d,     // a bar with its outline and depth
  Polygon,   // the points filled even-odd, then outlined with the pen
  Pie,       // a slice (or a whole pie) filled, its arc and edges solid
  Arc,       // an elliptic arc, solid
  Flood,     // the region a flood fill filled, as outlines (even-odd)
  Pixel,     // points[0] in pen.colour
  Text,      // a text in the bitmap or a stroked font, or BIOS characters
  Image,     // a rectangle of pixels as it was left (putimage)
};

// A text as drawn: its characters and where its box lies.
struct RecordedText {
  std::string text;           // code page 437 bytes
  int font = 0;               // 0 the bitmap font, 1..6 stroked; -1 BIOS characters
  int64_t x0 = 0, y0 = 0;     // top left pixel of its box on the surface
  int width = 0, height = 0;  // along the text and across it
  bool vertical = false;      // reads bottom to top
  int cell = 1;               // bitmap font: pixels per glyph pixel
  double scale = 0;           // stroked font: pixels per font unit
};

struct DrawingOp {
  DrawingKind kind{};
  raster::Rect clip;  // nothing is drawn outside it
  raster::Pen pen{0, 0xFFFF, false};
  raster::Fill fill{{}, 0};
  std::vector<raster::Point> points;
  bool closed = false;          // Polyline
  raster::Point corners[2]{};   // Clear, Bar, Bar3d, Image: left top, right bottom
  int64_t depth = 0;            // Bar3d
  bool top = false;             // Bar3d: the top is drawn
  raster::Point centre{};       // Pie, Arc
  int64_t rx = 0, ry = 0;       // Pie, Arc
  double start = 0, sweep = 0;  // Pie, Arc: degrees, counter-clockwise
  std::vector<std::vector<raster::Point>> loops;  // Flood: pixel corners
  RecordedText text;                              // Text
  std::vector<uint8_t> pixels;                    // Image: colour numbers, row by row
};

class DrawingRecord {
 public:
  const std::vector<DrawingOp>& Ops() const { return ops_; }
  void Clear() { ops_.clear(); }

  // A clear of the rectangle; one of the whole surface forgets everything
  // before it.
  void AddClear(const raster::Rect& clip, const raster::Rect& area, int surfaceWidth,
                int surfaceHeight);
  void AddLine(const raster::Rect& clip, raster::Point a, raster::Point b, const raster::Pen& pen);
  void AddPolyline(const raster::Rect& clip, std::vector<raster::Point> points, bool closed,
                   const raster::Pen& pen);
  void AddBar(const raster::Rect& clip, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
              const raster::Fill& fill);
  void AddBar3d(const raster::Rect& clip, int64_t l, int64_t t, int64_t r, int64_t b, int64_t depth,
                bool top, const raster::Fill& fill, const raster::Pen& pen);
  void AddPolygon(const raster::Rect& clip, std::vector<raster::Point> points,
                  const raster::Fill& fill, const raster::Pen& pen);
  void AddArc(const raster::Rect& clip, raster::Point centre, int64_t rx, int64_t ry, double start,
              double sweep, const raster::Pen& pen);
  void AddPie(const raster::Rect& clip, raster::Point centre, int64_t rx, int64_t ry, double start,
              double sweep, const raster::Fill& fill, const raster::Pen& pen);
  // Flood-fills the canvas as raster::FloodFill does and records the
  // region it filled.
  void FloodFill(raster::Canvas& canvas, int64_t x, int64_t y, uint8_t border,
                 const raster::Fill& fill);
  void AddPixel(const raster::Rect& clip, int64_t x, int64_t y, uint8_t colour);
  void AddText(const raster::Rect& clip, RecordedText text, uint8_t colour);
  // The clipped rectangle left..right x top..bottom of the surface as it is now.
  void AddImage(const raster::Rect& area, const std::vector<uint8_t>& surface, int surfaceWidth);

 private:
  DrawingOp& Add(DrawingKind kind, const raster::Rect& clip);
  std::vector<DrawingOp> ops_;
};

// The outlines of the marked pixels of a width x height grid as closed
// loops of pixel corners, each corner where the outline turns: filled
// even-odd they cover exactly the marked pixels, holes left open.
std::vector<std::vector<raster::Point>> TraceRegion(const std::vector<uint8_t>& marked, int width,
                                                    int height, uint8_t mark);

}  // namespace pc
