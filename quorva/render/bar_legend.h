#pragma once
// The sets legend of the bar and line charts: along the bottom of the
// screen, for every set a key in its colour and pattern and its label.
#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "platform/graphics/graphics.h"
#include "quorva/document/chart_document.h"
#include "quorva/render/bar_layout.h"
#include "quorva/values/drawing_values.h"
#include "quorva/values/working_values.h"

namespace quorva {

// Bar charts' key: a small bar, with its depth and its top and side faces
// shaded from these seeds in 3D.
struct LegendBar {
  Box Face;
  int Depth = 0;
  std::optional<std::array<pc::PointType, 2>> ShadeSeeds;
};
// 3D line charts' key: a piece of ribbon.
struct LegendRibbon {
  std::array<pc::PointType, 4> Corners;
};
// 2D line charts' key: a line in the set's style under the label.
struct LegendLine {
  pc::PointType From, To;
};

struct SetsLegendEntry {
  ChartText Label;  // left and bottom justified on its point
  int Colour = 0, Pattern = 0;
  std::variant<LegendBar, LegendRibbon, LegendLine> Key;
};

// The legend's entries, set by set: none unless labels are External.
using SetsLegend = std::vector<SetsLegendEntry>;

// The legend of a chart of more than one set (none for one set); the page
// must be laid out.
std::optional<SetsLegend> LayOutSetsLegend(const ChartDocument& doc, const WorkingValues& wv,
                                           const ChartPage& page);

// Opens the whole screen as the viewport, then draws the entries.
void PaintSetsLegend(pc::Graphics& g, const ChartPage& page, const SetsLegend& legend);

}  // namespace quorva
