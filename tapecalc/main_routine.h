#pragma once
// The calculator's main routine: graphics, the registers, the key loop.
#include "tapecalc/tapecalc.h"

namespace tapecalc {

// Runs the calculator; gives the exit status (0 after Q). A failed start
// ends the run with pc::RunEnded and status 1.
int RunTapecalc(Tapecalc& t);

}  // namespace tapecalc
