#pragma once
// The eight chart types whose values grow upward: bars (plain, stacked, 3D,
// stacked 3D) and lines (plain, 3D, stacked, stacked 3D). Values slots run
// left to right; 3D types stand the sets one behind the other on a
// platform, set 1 at the back. Moving back by a depth d moves a point d
// pixels right and d pixels up.
#include <optional>
#include <string>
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

// A lane of the platform, back (set 1) to front, and one more at the front
// edge: its depth, the x where its floor line starts, the colour of its set
// and, on 3D side-by-side charts, the set's label.
struct PlatformLane {
  int Depth = 0;
  int X = 0;
  int Colour = 0;
  std::optional<ChartText> Label;
};

// The bars of a vertical chart: width, depth (0 in 2D), the gap in front of
// them in their lane, and the depth of a lane.
struct BarShape {
  int Width = 0, Depth = 0, Gap = 0, LaneDepth = 0;
};

// The slot of value j (0-based; the last one is the right edge of the
// plot): its offset from the plot's left, its front tick and its name.
struct ValueSlot {
  int Offset = 0;
  int FrontX = 0;
  int Centre = 0;
  ChartText Name;  // empty at the right edge
};

// A line chart's set: its colour and pattern, and the texts written with a
// halo in the background's colour: its values at the points (when values
// are Internal), its label after the last point (when labels are Internal,
// but not beside 3D lines side by side).
struct ChartLine {
  int Colour = 0, Pattern = 0;
  std::vector<ChartText> Values;  // none, or one a point
  std::optional<ChartText> Label;
};

struct VerticalChartLayout {
  ChartPage Page;
  ChartLook Look;
  ChartWarnings Warnings;
  std::vector<AxisGridline> Gridlines;  // bottom to top
  std::vector<PlatformLane> Lanes;      // 1 + lanes, back to front
  std::vector<ValueSlot> Slots;         // NumValues + 1
  int FrontDepth = 0;                   // what the lanes leave of the platform at the front
  int OriginX = 0;                      // the plot's left, less the front depth
  int PlotWidth = 0;
  // 3D: the dark panel behind the chart (0 when printed: left unpainted).
  int PanelColour = 0;
  BarShape Shape;
  std::vector<ChartBar> Bars;  // value by value, set by set: the order drawn
  bool IsLine = false;         // the bars are not drawn: their tops are the lines' points
  bool BelowZero = false;      // a value below zero: 3D charts draw the zero line
  // Line charts: the point of value i of set k at [k - 1][i - 1].
  std::vector<std::vector<pc::PointType>> LinePoints;
  std::vector<ChartLine> Lines;  // set by set
  std::optional<SetsLegend> Legend;
  TitlesAndNotes Texts;
};

// Lays the chart out; the working values must be prepared.
VerticalChartLayout LayOutVerticalChart(const ChartDocument& doc, const WorkingValues& wv,
                                        const DrawingValues& screen, Medium medium);

// Draws the laid-out chart with its titles and notes; graphics must be
// started.
void PaintVerticalChart(pc::Graphics& g, const VerticalChartLayout& layout);

}  // namespace quorva
