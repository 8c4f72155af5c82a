#pragma once
// The texts the user places around every chart: three titles, the two axis
// titles, nine notes and nine lines, drawn over the chart.
#include "quorva/render/draw_context.h"

namespace quorva {

enum class ChartFamily { Vertical, Horizontal, Pie };

// Notes and lines cast a black shadow on 3D bar and line charts; a pie is
// never a 3D type, so its notes have none.
void DrawTitlesAndNotes(DrawContext& q, ChartFamily family);

}  // namespace quorva
