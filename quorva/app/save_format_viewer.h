#pragma once
// The save-format viewer: the document line by line as the chart file holds
// it, in a window that scrolls.
#include "quorva/app/quorva.h"

namespace quorva {

// Returns when the user presses Esc.
void ShowSaveFormat(Quorva& q);

}  // namespace quorva
