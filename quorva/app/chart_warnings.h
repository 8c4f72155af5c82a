#pragma once
// The warnings a chart's layout gives, shown before it is painted, each
// waiting for a key: the negative-stack warning on the graphics screen, the
// rooms' and the platform's messages as console text over it.
#include "quorva/app/quorva.h"
#include "quorva/render/chart_layout.h"
#include "quorva/render/chart_style.h"
#include "quorva/values/drawing_values.h"

namespace quorva {

// The page a warning shows over is painted in the chart's look.
void ShowChartWarnings(Quorva& q, const ChartWarnings& warnings, const ChartPage& page,
                       const ChartLook& look);

}  // namespace quorva
