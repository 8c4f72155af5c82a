#pragma once
// The four chart types whose bars grow to the right: plain, stacked, 3D and
// stacked 3D horizontal bars.
#include "quorva/render/draw_context.h"

namespace quorva {

// Draws the whole chart with its titles and notes, then waits for a key.
// Graphics must be started and the working values prepared.
void DrawHorizontalChart(DrawContext& q);

}  // namespace quorva
