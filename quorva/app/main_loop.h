#pragma once
// The body of the chart program: start-up, the main loop and the key table
// of the data screen.
#include <string>

#include "quorva/app/quorva.h"
#include "quorva/screen/key_pair.h"

namespace quorva {

void InitScreenAndMenus(Quorva& q);
// Runs the program on the chart named on the command line (may be empty);
// returns when the user quits.
void RunMainLoop(Quorva& q, const std::string& chartName);

}  // namespace quorva
