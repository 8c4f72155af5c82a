#pragma once
// The parts of a chart's layout: texts with their style and place, the
// value axis's gridlines, and the bars with their labels and the totals
// over the sets.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"
#include "quorva/values/working_values.h"

namespace quorva {

// A rectangle as bar, bar3d and rectangle take it: its corners may come in
// either order.
struct Box {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const Box&) const = default;
};

// A text, its style and the point it is drawn at.
struct ChartText {
  std::string Text;
  pc::PointType At;
  int Font = pc::gfx::DefaultFont, Direction = pc::gfx::HorizDir, Size = 1;
  int Colour = 0;
};

// A text with the justification it is drawn in.
struct JustifiedText {
  ChartText Label;
  int Horiz = pc::gfx::CenterText, Vert = pc::gfx::BottomText;
};

// A text in a bar on a black box (value, set label or both).
struct BoxedText {
  ChartText Label;
  Box Back;
};

// One gridline of the value axis: its index (its value is the index times
// the page's AxisStep), where it stands (y for vertical charts, x for
// horizontal ones), where the one below stood, and its label.
struct AxisGridline {
  int64_t Index = 0;
  int Position = 0;
  int Previous = 0;
  std::string Label;
};

// A value's total over the sets, at the last set's bar: a text on a box in
// the panel's colour (with a black shadow on vertical charts), or a plain
// text over the axis.
struct ValueTotal {
  std::string Text;
  Real Total = 0;
  pc::PointType At;
  int Colour = 0;
  int Justify = pc::gfx::LeftText;  // horizontal justification
  std::optional<Box> Back;
  int BackColour = 0;
  std::optional<pc::PointType> Shadow;
};

// One value of one set. Vertical charts: the front face of the bar (or, in
// line charts, of the bar that is not drawn). Horizontal charts: Left is
// where the bar starts, Right where it ends, either way of the start.
struct ChartBar {
  int Value = 0, Set = 0;
  Real Size = 0;  // the value less the axis base: what the bar shows
  Box Face;
  int Depth = 0;
  int Colour = 0, Pattern = 0;
  // Inside the bar: the value written across (with the set label before it
  // on horizontal charts), and on vertical 2D charts the set label written
  // upright; on horizontal charts a set label alone.
  std::optional<BoxedText> ValueInside, LabelInside;
  std::optional<ValueTotal> Total;
};

}  // namespace quorva
