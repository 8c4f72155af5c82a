#pragma once
// The working values of drawing: the screen as graphics started it, and the
// page of one chart, which its layout works out and owns.
#include <cstdint>

#include "platform/rtl/short_string.h"
#include "quorva/values/working_values.h"

namespace quorva {

struct DrawingValues {
  int ScreenMaxX = 639;
  int ScreenMaxY = 349;
  int16_t GraphDriver = 0;
  int16_t GraphMode = 0;
  int16_t GraphError = 0;
  // The screen's aspect, as getaspectratio gives it: pies look round with it.
  int AspectX = 7750, AspectY = 10000;
};

// The page of a bar or line chart: rooms, viewport, platform, scales, the
// value axis as drawn and the running stack total. Recomputed for every
// chart.
struct ChartPage {
  int ScreenMaxX = 639;
  int ScreenMaxY = 349;

  int TopRoom = 45, BottomRoom = 45, LeftRoom = 60, RightRoom = 70;
  int ViewLeft = 0, ViewTop = 0, ViewRight = 639, ViewBottom = 349;
  int ViewWidth = 639, ViewHeight = 349;
  int Platform = 0;
  int HalfPlatform = 0;
  bool Is3D = false;
  Real YScale = 1;      // vertical charts: pixels per value unit
  Real XScale = 1;      // vertical charts: pixels per value slot
  Real ValueScale = 1;  // horizontal charts: pixels per value unit

  // The value axis as drawn: the step (raised where the gridlines would be
  // closer than a pixel), the gridlines and the zero line.
  int32_t AxisStep = 1;
  int32_t BottomIdx = 0;
  int32_t TopIdx = 0;
  int BaseY = 0;
  int TopY = 0;
  int MidY = 0;
  bool ZeroFound = false;
  int ZeroY = 0;
  Real BaseValue = 0;
  int32_t AxisLabelWidth = 0;
  rtl::ShortString<12> AxisLabelText;

  // The value being laid out and the running total of its stack.
  Real StackTotal = 0;
  Real CurrentValue = 0;
  int SetOffset = 0;
};

}  // namespace quorva
