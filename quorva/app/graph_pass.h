#pragma once
#include <string>

#include "platform/machine/frontend.h"
#include "quorva/app/quorva.h"
#include "quorva/render/chart_description.h"
#include "quorva/render/chart_layout.h"
#include "quorva/values/drawing_values.h"

namespace quorva {

// Ends the run with status 1 because graphics cannot start; the message is
// the line written to the console, which the host writes again on stderr
// once the screen is given back.
struct GraphicsStartFailed : pc::RunEnded {
  explicit GraphicsStartFailed(std::string line) : RunEnded(1, std::move(line)) {}
};

// Starts graphics for a chart; when they cannot start, writes the line that
// says why and ends the run with GraphicsStartFailed.
void StartChartGraphics(Quorva& q);

// The Graph pass of the main loop: prepare the working values, start
// graphics, draw the chart for the chart type and the medium, print it or
// wait for a key, and end graphics.
void DrawChartPass(Quorva& q, Medium medium);

// The working values of the chart as it is now, as the pass prepares them.
void PrepareChartValues(Quorva& q);

// The chart as it is now in words, as the pass would draw it on the screen.
ChartDescription DescribeCurrentChart(Quorva& q);

// The pass without its end: the chart stays on the graphics screen. Lays
// the chart out for the medium, shows its warnings, paints it and finishes
// it; gives the page it was drawn on. With `described`, also describes the
// chart there, as DescribeCurrentChart would.
ChartPage DrawChart(Quorva& q, Medium medium = Medium::Screen,
                    ChartDescription* described = nullptr);

// What follows the drawing of every chart: the screen goes to the printer
// when it was drawn for it, else a key ends the showing.
void FinishChart(Quorva& q, Medium medium);

}  // namespace quorva
