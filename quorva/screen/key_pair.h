#pragma once
// Keys as the chart program reads them: a character, or 0 and a scan code.
#include "quorva/screen/console_context.h"

namespace quorva {

// Reads one key into LastKey / LastKeyExtended.
void ReadKeyPair(ConsoleContext& q);

}  // namespace quorva
