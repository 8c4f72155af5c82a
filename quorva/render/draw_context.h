#pragma once
// The parts of the program chart drawing works with: the machine's graphics,
// the document, the working values and the drawing's own values, and the
// print settings (a chart drawn for the printer keeps the printer's aspect).
#include <cstdint>

#include "quorva/document/chart_document.h"
#include "quorva/screen/console_context.h"
#include "quorva/values/drawing_values.h"
#include "quorva/values/print_settings.h"
#include "quorva/values/working_values.h"

namespace quorva {

// What a chart is drawn for: the screen, or the screen as the printer will
// take it.
enum class Medium : uint8_t { Screen, Printer };

struct DrawContext : ConsoleContext {
  const ChartDocument& Document;
  WorkingValues& Working;
  DrawingValues& Drawing;
  const PrintSettings& Print;
};

}  // namespace quorva
