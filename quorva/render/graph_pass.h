#pragma once
#include "quorva/core/quorva.h"

namespace quorva {

// The Graph pass of the main loop: prepare the working values, start
// graphics, draw the chart for the chart type, print it or wait for a key,
// and end graphics.
void DrawChartPass(Quorva& q);

// The pass without its end: the chart stays on the graphics screen.
void DrawChart(Quorva& q);

// The last step of every chart: the key that ends the showing.
void FinishChart(Quorva& q);

}  // namespace quorva
