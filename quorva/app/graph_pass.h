#pragma once
#include "quorva/app/quorva.h"

namespace quorva {

// The Graph pass of the main loop: prepare the working values, start
// graphics, draw the chart for the chart type and the medium, print it or
// wait for a key, and end graphics.
void DrawChartPass(Quorva& q, Medium medium);

// The pass without its end: the chart stays on the graphics screen.
void DrawChart(Quorva& q, Medium medium = Medium::Screen);

// What follows the drawing of every chart: the screen goes to the printer
// when it was drawn for it, else a key ends the showing.
void FinishChart(Quorva& q, Medium medium);

}  // namespace quorva
