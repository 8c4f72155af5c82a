#pragma once
// The PRINT window of View > Print: the print mode, the output, the place of
// the graph on the page, and the request to draw the chart for printing.
#include "quorva/print/print_context.h"

namespace quorva {

// Runs the PRINT window: true when it was confirmed, and the chart is then
// to be drawn for printing.
bool PrintSetup(PrintContext& q);

// The mode and what goes with it: its density, description and default
// margins, as the PRINT window leaves them when the margins are not set.
void SelectPrintMode(PrintSettings& p, char mode);

}  // namespace quorva
