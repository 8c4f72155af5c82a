#pragma once
// The body of the chart program: start-up, the main loop and the key table
// of the data screen.
#include <string>

#include "quorva/core/quorva.h"

namespace quorva {

// Reads one key into LastKey / LastKeyExtended.
void ReadKeyPair(Quorva& q);
void InitScreenAndMenus(Quorva& q);
// Runs the program on the chart named on the command line (may be empty);
// returns when the user quits.
void RunMainLoop(Quorva& q, const std::string& chartName);

}  // namespace quorva
