#pragma once
// Entering graphics for a chart, and the warning shown before negative
// values are stacked.
#include <string>
#include <string_view>

#include "platform/machine/frontend.h"
#include "quorva/render/draw_context.h"

namespace quorva {

// Ends the run with status 1 because graphics cannot start; the message is
// the line written to the console, which the host writes again on stderr
// once the screen is given back.
struct GraphicsStartFailed : pc::RunEnded {
  explicit GraphicsStartFailed(std::string line) : RunEnded(1, std::move(line)) {}
};

// Registers the linked driver and fonts, turns direct video off, enters
// 640 x 350 EGA graphics and records the screen size. Throws
// GraphicsStartFailed when graphics cannot start.
void StartGraphics(DrawContext& q);

// A component the platform refused to register: its failure line, then the
// end of the run.
[[noreturn]] void GraphicsFail(DrawContext& q, std::string_view name);

void WarnNegativeStack(DrawContext& q);

}  // namespace quorva
