#pragma once
#include "quorva/core/quorva.h"

namespace quorva {

// The Graph pass of the main loop: prepare the working values, start
// graphics, draw the chart for the chart type, print it or wait for a key,
// and end graphics.
void DrawChartPass(Quorva& q);

}  // namespace quorva
