#pragma once
// The page of bar and line charts: rooms, viewport, the platform of
// vertical 3D charts and the running stack total, and the page's paint
// (background and outline); the scales and labels of the value axis are in
// values/value_axis.h.
#include <string>

#include "platform/graphics/graphics.h"
#include "quorva/document/chart_document.h"
#include "quorva/render/chart_layout.h"
#include "quorva/render/chart_style.h"
#include "quorva/values/drawing_values.h"
#include "quorva/values/value_axis.h"
#include "quorva/values/working_values.h"

namespace quorva {

// The page on the whole screen with the chart's rooms; rooms that leave no
// plot are reset for this chart, each with its warning.
ChartPage LayOutPage(const ChartDocument& doc, const WorkingValues& wv, const DrawingValues& screen,
                     ChartWarnings& warnings);

// Vertical charts: the platform rules for the Platform Depth read into
// Platform (out of range gives 60, or 12 for stacked types; 2D gives 0;
// always even).
void ApplyPlatformRules(const ChartDocument& doc, const WorkingValues& wv, ChartPage& page);
// The platform that leaves no plot height is replaced by this one.
constexpr int kFallbackPlatform = 12;

// Moves to value i of set s: CurrentValue, SetOffset and StackTotal.
void AddStackValue(const WorkingValues& wv, ChartPage& page, int s, int i);
// The running total as a total over the sets shows it.
std::string StackTotalText(Real total);

// Clears the screen to the background colour and draws the outline.
void PaintPage(pc::Graphics& g, const ChartPage& page, const ChartLook& look);

}  // namespace quorva
