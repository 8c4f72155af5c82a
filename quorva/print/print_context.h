#pragma once
// The parts of the program printing works with: the text screen and the
// text file (a print file is tried through it), the print settings and the
// values of the chart drawn on the graphics surface.
#include "quorva/files/file_context.h"
#include "quorva/values/drawing_values.h"
#include "quorva/values/print_settings.h"
#include "quorva/values/working_values.h"

namespace quorva {

struct PrintContext : FileContext {
  PrintSettings& Print;
  const WorkingValues& Working;
  const DrawingValues& Drawing;
};

}  // namespace quorva
