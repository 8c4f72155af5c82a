#pragma once
// The working values of drawing: the screen as graphics started it and the
// page of the chart being drawn. Recomputed for every chart.
#include <cstdint>

#include "platform/rtl/short_string.h"
#include "quorva/values/working_values.h"

namespace quorva {

struct DrawingValues {
  // Graphics set-up.
  int ScreenMaxX = 639;
  int ScreenMaxY = 349;
  int16_t GraphDriver = 0;
  int16_t GraphMode = 0;
  int16_t GraphError = 0;

  // Page: rooms, viewport, platform and scales.
  int TopRoom = 45, BottomRoom = 45, LeftRoom = 60, RightRoom = 70;
  int ViewLeft = 0, ViewTop = 0, ViewRight = 639, ViewBottom = 349;
  int ViewWidth = 639, ViewHeight = 349;
  int Platform = 0;
  int HalfPlatform = 0;
  bool Is3D = false;
  Real YScale = 1;      // vertical charts: pixels per value unit
  Real XScale = 1;      // vertical charts: pixels per value slot
  Real ValueScale = 1;  // horizontal charts: pixels per value unit

  // Gridlines and the zero line.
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

  // The value being drawn and the running total of its stack.
  rtl::ShortString<12> StackText;
  Real StackTotal = 0;
  Real CurrentValue = 0;
  int SetOffset = 0;
};

}  // namespace quorva
