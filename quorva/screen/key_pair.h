#pragma once
// Keys as the chart program reads them: a character, or 0 and a scan code.
#include "quorva/screen/console_context.h"

namespace quorva {

// Reads one key as a pair, for a loop or question that keeps it itself.
KeyPair NextKeyPair(pc::Machine& machine);
// Reads one key into LastKey / LastKeyExtended, for the menu loops.
void ReadKeyPair(ConsoleContext& q);

}  // namespace quorva
