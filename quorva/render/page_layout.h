#pragma once
// The page of bar and line charts: rooms, background and outline, the
// platform of vertical 3D charts, scales, the gridline walk, the zero
// gridline, value-axis labels and the running stack total.
#include <cstdint>
#include <string>

#include "quorva/render/draw_context.h"

namespace quorva {

// Reads the rooms (with their limit messages), then prepares the page.
void SetUpPage(DrawContext& q);
// Clears the screen to the background colour and draws the outline.
void PreparePage(DrawContext& q);
// The viewport as it is now, into ViewLeft .. ViewHeight.
void TakeViewport(DrawContext& q);

// Vertical charts: the platform rules for the Platform Depth read into
// Platform (out of range gives 60, or 12 for stacked types; 2D gives 0;
// always even).
void ApplyPlatformRules(DrawContext& q);
// The platform left no plot height: the message, a platform of 12, a key.
void ShowPlatformMessage(DrawContext& q);

// Raises the step tenfold while the axis would have more gridlines than
// `pixels` (an axis cannot show more than one gridline per pixel).
void LimitGridlines(WorkingValues& wv, int pixels);
// BottomIdx and TopIdx from the axis.
void ComputeGridIndices(DrawContext& q);
// Vertical charts: YScale, XScale, the gridline indices, BaseY and the walk
// to TopY.
void ComputeVerticalScales(DrawContext& q);
// One step of the vertical gridline walk.
int NextGridY(const DrawContext& q, int y);

// During the walk that draws labels: the lowest gridline at 0 or above.
void NoteZeroGridline(DrawContext& q, int64_t gridline, int position);

// The label of a gridline: the decimal text of gridline * AxisStep, padded
// in front to the width of the top label when `padToTop`, with the point
// inserted when the step has decimals. Sets AxisLabelText.
std::string AxisLabel(DrawContext& q, int64_t gridline, bool padToTop);

// Moves to value i of set s: CurrentValue, SetOffset, StackTotal, StackText.
void NextStackValue(DrawContext& q, int s, int i);

}  // namespace quorva
