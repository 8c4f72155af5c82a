#pragma once
// The PRINT window of View > Print: the print mode, the output, the place of
// the graph on the page, and the request to draw the chart for printing.
#include "quorva/print/print_context.h"

namespace quorva {

// Runs the PRINT window. On confirmation the main loop is asked to draw the
// chart with PrintRequested; LastKey is the no-key code afterwards.
void PrintSetup(PrintContext& q);

// The mode and what goes with it: its density, description and default
// margins, as the PRINT window leaves them when the margins are not set.
void SelectPrintMode(PrintSettings& p, char mode);

}  // namespace quorva
