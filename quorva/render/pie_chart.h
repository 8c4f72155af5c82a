#pragma once
// The pie chart: one pie per data set, a slice per value, with labels in
// and beside the slices, pie titles and a legend of the value names.
#include "quorva/render/draw_context.h"

namespace quorva {

// Draws the pies with the titles and notes for the medium, then waits for a
// key. Graphics must be started and the working values prepared.
void DrawPieChart(DrawContext& q, Medium medium);

}  // namespace quorva
