#pragma once
// The eight chart types whose values grow upward: bars (plain, stacked, 3D,
// stacked 3D) and lines (plain, 3D, stacked, stacked 3D).
#include "quorva/render/draw_context.h"

namespace quorva {

// Draws the whole chart with its titles and notes for the medium, then
// waits for a key. Graphics must be started and the working values prepared.
void DrawVerticalChart(DrawContext& q, Medium medium);

}  // namespace quorva
