#pragma once
// The value axis: its step, span and top from the values and the chart
// limits, the gridlines it can show, the vertical scales and the gridline
// walk, the zero gridline and the labels.
#include <cstdint>
#include <string>

#include "quorva/document/chart_document.h"
#include "quorva/values/drawing_values.h"
#include "quorva/values/working_values.h"

namespace quorva {

// Chooses the value axis from MaxValue, MinValue and the three limit cells;
// the last step of PrepareWorkingValues.
void ComputeValueAxis(const ChartDocument& doc, WorkingValues& wv);

// Raises the page's step tenfold while the axis would have more gridlines
// than `pixels` (an axis cannot show more than one gridline per pixel).
void LimitGridlines(const WorkingValues& wv, ChartPage& page, int pixels);
// BottomIdx and TopIdx from the axis.
void ComputeGridIndices(const WorkingValues& wv, ChartPage& page);
// Vertical charts: YScale, XScale, the gridline indices, BaseY and the walk
// to TopY.
void ComputeVerticalScales(const WorkingValues& wv, ChartPage& page);
// One step of the vertical gridline walk.
int NextGridY(const ChartPage& page, int y);

// During the walk over the gridlines: the lowest gridline at 0 or above.
void NoteZeroGridline(ChartPage& page, int64_t gridline, int position);

// The label of a gridline: the decimal text of gridline * AxisStep, padded
// in front to the width of the top label when `padToTop`, with the point
// inserted when the step has decimals. Sets AxisLabelText.
std::string AxisLabel(const WorkingValues& wv, ChartPage& page, int64_t gridline, bool padToTop);

}  // namespace quorva
