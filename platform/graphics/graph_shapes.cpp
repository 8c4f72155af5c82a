// Lines, rectangles, bars, polygons, flood fills, arcs and pixels, in
// viewport coordinates, through the rasteriser.
#include <cmath>
#include <iterator>
#include <utility>

#include "platform/graphics/graphics.h"
#include "platform/graphics/raster.h"

namespace pc {

using raster::Point;

// The current position moves only after the line is drawn, since it is the line's start. line
// itself leaves it alone, so successive lineto calls join up.
void Graphics::lineto(int x, int y) {
  line(cp_.x, cp_.y, x, y);
  cp_ = {x, y};
}

void Graphics::line(int x1, int y1, int x2, int y2) {
  raster::Canvas canvas = DrawingCanvas();
  raster::DrawLine(canvas, {AbsX(x1), AbsY(y1)}, {AbsX(x2), AbsY(y2)}, CurrentPen());
  // The record gets the same clip, surface coordinates and pen as the raster call; a change to one
  // must be made to the other.
  if (record_)
    record_->AddLine(canvas.clip, {AbsX(x1), AbsY(y1)}, {AbsX(x2), AbsY(y2)}, CurrentPen());
  Changed();
}

void Graphics::rectangle(int left, int top, int right, int bottom) {
  raster::Canvas canvas = DrawingCanvas();
  const Point corners[] = {{AbsX(left), AbsY(top)},
                           {AbsX(right), AbsY(top)},
                           {AbsX(right), AbsY(bottom)},
                           {AbsX(left), AbsY(bottom)}};
  // The corners run round the rectangle, and the closing flag adds the fourth side, from bottom
  // left back to top left.
  raster::DrawPolyline(canvas, corners, true, CurrentPen());
  if (record_)
    record_->AddPolyline(canvas.clip, {std::begin(corners), std::end(corners)}, true, CurrentPen());
  Changed();
}

// Only the fill is painted: the pen and its line style play no part, unlike in bar3d.
void Graphics::bar(int left, int top, int right, int bottom) {
  raster::Canvas canvas = DrawingCanvas();
  raster::FillRect(canvas, AbsX(left), AbsY(top), AbsX(right), AbsY(bottom), CurrentFill());
  if (record_)
    record_->AddBar(canvas.clip, AbsX(left), AbsY(top), AbsX(right), AbsY(bottom), CurrentFill());
  Changed();
}

// The front face filled and outlined; the depth goes right and up from its
// right edge, and from its top edge when `topflag`.
void Graphics::bar3d(int left, int top, int right, int bottom, int depth, bool topflag) {
  // The depth edges start at r and rise from t, so corners given in reverse must be ordered first
  // or the side would grow from the wrong edge.
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  raster::Canvas canvas = DrawingCanvas();
  const int64_t l = AbsX(left), t = AbsY(top), r = AbsX(right), b = AbsY(bottom), d = depth;
  raster::FillRect(canvas, l, t, r, b, CurrentFill());
  const raster::Pen pen = CurrentPen();
  const Point front[] = {{l, t}, {r, t}, {r, b}, {l, b}};
  raster::DrawPolyline(canvas, front, true, pen);
  // With l=10, t=20, r=50, b=80 and d=8 the side runs (50,80) to (58,72) to (58,12). The top then
  // adds (50,20) to (58,12) to (18,12) to (10,20); without it the side's upper edge stays open.
  raster::DrawLine(canvas, {r, b}, {r + d, b - d}, pen);
  raster::DrawLine(canvas, {r + d, b - d}, {r + d, t - d}, pen);
  if (topflag) {
    raster::DrawLine(canvas, {r, t}, {r + d, t - d}, pen);
    raster::DrawLine(canvas, {r + d, t - d}, {l + d, t - d}, pen);
    raster::DrawLine(canvas, {l + d, t - d}, {l, t}, pen);
  }
  if (record_) record_->AddBar3d(canvas.clip, l, t, r, b, d, topflag, CurrentFill(), pen);
  Changed();
}

void Graphics::fillpoly(int numpoints, const PointType* points) {
  // No points or a null array draws nothing and records nothing.
  if (numpoints <= 0 || points == nullptr) return;
  std::vector<Point> shape;
  shape.reserve(static_cast<std::size_t>(numpoints));
  for (int i = 0; i < numpoints; ++i) shape.push_back({AbsX(points[i].x), AbsY(points[i].y)});
  raster::Canvas canvas = DrawingCanvas();
  raster::FillPolygon(canvas, shape, CurrentFill());
  // Drawn after the fill so that the outline lies on top; the flag joins the last point to the
  // first.
  raster::DrawPolyline(canvas, shape, true, CurrentPen());
  // The shape is moved away here, so this must stay behind both raster calls.
  if (record_) record_->AddPolygon(canvas.clip, std::move(shape), CurrentFill(), CurrentPen());
  Changed();
}

void Graphics::floodfill(int x, int y, int border) {
  raster::Canvas canvas = DrawingCanvas();
  // When recording, the recorder takes the canvas itself and stands in for the raster fill,
  // instead of noting it afterwards as for the other shapes. Just one of the two runs.
  if (record_)
    record_->FloodFill(canvas, AbsX(x), AbsY(y), static_cast<uint8_t>(border & 15), CurrentFill());
  else
    raster::FloodFill(canvas, AbsX(x), AbsY(y), static_cast<uint8_t>(border & 15), CurrentFill());
  Changed();
}

void Graphics::pieslice(int x, int y, int stangle, int endangle, int radius) {
  if (radius < 0) return;
  int xasp = 0, yasp = 0;
  getaspectratio(xasp, yasp);
  // The vertical radius is corrected so that the slice looks round: on 350 lines a radius of 100
  // gives 77.5, rounded to 78.
  const int64_t yradius = std::llround(static_cast<double>(radius) * xasp / yasp);
  double start = 0, sweep = 0;
  raster::ArcAngles(stangle, endangle, start, sweep);
  const Point centre{AbsX(x), AbsY(y)};
  const std::vector<Point> arc = raster::ArcPoints(centre, start, sweep, radius, yradius);
  const bool whole = sweep >= 360;
  std::vector<Point> shape;
  // With the centre as first corner the polygon is a wedge. A full turn leaves it out, and the two
  // radii below as well, so no seam shows in the disc.
  if (!whole) shape.push_back(centre);
  shape.insert(shape.end(), arc.begin(), arc.end());
  raster::Canvas canvas = DrawingCanvas();
  raster::FillPolygon(canvas, shape, CurrentFill());
  // The curve and radii ignore the line pattern but keep the colour and thickness.
  const raster::Pen pen = SolidPen();
  raster::DrawPolyline(canvas, arc, false, pen);
  if (!whole) {
    raster::DrawLine(canvas, centre, arc.front(), pen);
    raster::DrawLine(canvas, centre, arc.back(), pen);
  }
  if (record_)
    record_->AddPie(canvas.clip, centre, radius, yradius, start, sweep, CurrentFill(), pen);
  Changed();
}

// Both radii are used as given, with no aspect correction, so equal radii on 350 lines do not look
// round. The arc is left open and nothing is filled.
void Graphics::ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius) {
  if (xradius < 0 || yradius < 0) return;
  double start = 0, sweep = 0;
  raster::ArcAngles(stangle, endangle, start, sweep);
  raster::Canvas canvas = DrawingCanvas();
  raster::DrawPolyline(canvas,
                       raster::ArcPoints({AbsX(x), AbsY(y)}, start, sweep, xradius, yradius), false,
                       SolidPen());
  if (record_)
    record_->AddArc(canvas.clip, {AbsX(x), AbsY(y)}, xradius, yradius, start, sweep, SolidPen());
  Changed();
}

void Graphics::putpixel(int x, int y, int colour) {
  raster::Canvas canvas = DrawingCanvas();
  // Colours are four bits wide, so 17 plots as 1.
  raster::Plot(canvas, AbsX(x), AbsY(y), static_cast<uint8_t>(colour & 15));
  if (record_) record_->AddPixel(canvas.clip, AbsX(x), AbsY(y), static_cast<uint8_t>(colour & 15));
  Changed();
}

unsigned Graphics::getpixel(int x, int y) const {
  const int64_t ax = AbsX(x), ay = AbsY(y);
  // The bound is the whole surface, not the viewport or its clipping, so pixels outside the
  // viewport can be read. Off the surface the answer is 0, the same as for a background pixel.
  if (ax < 0 || ay < 0 || ax >= width_ || ay >= height_) return 0;
  return pixels_[static_cast<std::size_t>(ay) * width_ + static_cast<std::size_t>(ax)];
}

}  // namespace pc
