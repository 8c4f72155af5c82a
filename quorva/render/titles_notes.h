#pragma once
// The texts the user places around every chart: three titles, the two axis
// titles, nine notes and nine lines, drawn over the chart.
#include "platform/graphics/graphics.h"
#include "quorva/document/chart_document.h"
#include "quorva/render/chart_layout.h"
#include "quorva/values/drawing_values.h"
#include "quorva/values/working_values.h"

namespace quorva {

// Notes and lines cast a black shadow on 3D bar and line charts; a pie is
// never a 3D type, so its notes have none.
void DrawTitlesAndNotes(pc::Graphics& g, const ChartDocument& doc, const WorkingValues& wv,
                        const ChartPage& page, ChartFamily family);

}  // namespace quorva
