#pragma once
// The sets legend of the bar and line charts: along the bottom of the
// screen, for every set a key in its colour and pattern and its label.
#include "platform/graphics/graphics.h"
#include "quorva/document/chart_document.h"
#include "quorva/values/drawing_values.h"
#include "quorva/values/working_values.h"

namespace quorva {

// Opens the whole screen as the viewport, then draws the legend when labels
// are External. The key is a bar (with depth and shading in 3D), a ribbon
// for 3D lines, or a line in the set's style under the label for lines.
void DrawSetsLegend(pc::Graphics& g, const ChartDocument& doc, const WorkingValues& wv,
                    const ChartPage& page);

}  // namespace quorva
