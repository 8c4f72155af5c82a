#pragma once
// The start-up load of the chart named on the command line.
#include <string_view>

#include "quorva/app/quorva.h"

namespace quorva {

// Resets the document and reads the chart named on the command line when it
// exists; MenuPath "v" when it was read, "f" when not. True when read.
bool LoadStartupFile(Quorva& q, std::string_view argument);

}  // namespace quorva
