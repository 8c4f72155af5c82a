#pragma once
// Entering graphics for a chart, and the warning drawn before negative
// values are stacked.
#include <optional>
#include <string>

#include "platform/console/console.h"
#include "platform/graphics/graphics.h"
#include "quorva/values/drawing_values.h"

namespace quorva {

// Registers the linked driver and fonts, turns direct video off, enters
// 640 x 350 EGA graphics and records the screen. When graphics cannot
// start, gives the line that says why; the caller ends the run with it.
std::optional<std::string> StartGraphics(pc::Graphics& g, pc::Console& con, DrawingValues& dv);

// The four lines that ask for a key before negative values are stacked.
void PaintNegativeStackWarning(pc::Graphics& g);

}  // namespace quorva
