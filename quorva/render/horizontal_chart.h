#pragma once
// The four chart types whose bars grow to the right: plain, stacked, 3D and
// stacked 3D horizontal bars. Value slots run bottom to top, the value axis
// along the bottom. 3D types only give each bar a depth; there is no
// platform.
#include <optional>
#include <vector>

#include "platform/graphics/graphics.h"
#include "quorva/document/chart_document.h"
#include "quorva/render/bar_layout.h"
#include "quorva/render/bar_legend.h"
#include "quorva/render/chart_layout.h"
#include "quorva/render/chart_style.h"
#include "quorva/render/titles_notes.h"
#include "quorva/values/drawing_values.h"
#include "quorva/values/working_values.h"

namespace quorva {

// The slot of one value: the y of its middle, its name at the left and its
// bars, set by set.
struct BarSlot {
  int Middle = 0;
  ChartText Name;
  std::vector<ChartBar> Bars;
};

struct HorizontalChartLayout {
  ChartPage Page;
  ChartLook Look;
  ChartWarnings Warnings;
  bool BelowZero = false;               // a value below zero: the slots have no ticks
  int AxisY = 0;                        // the value axis
  Real SlotHeight = 1;                  // pixels per value slot
  int BarDepth = 0;                     // the depth a slot keeps for its bars (3D draws it)
  std::vector<AxisGridline> Gridlines;  // left to right
  std::vector<BarSlot> Slots;           // bottom to top
  std::optional<SetsLegend> Legend;
  TitlesAndNotes Texts;
};

// Lays the chart out; the working values must be prepared.
HorizontalChartLayout LayOutHorizontalChart(const ChartDocument& doc, const WorkingValues& wv,
                                            const DrawingValues& screen);

// Draws the laid-out chart with its titles and notes; graphics must be
// started.
void PaintHorizontalChart(pc::Graphics& g, const HorizontalChartLayout& layout);

}  // namespace quorva
