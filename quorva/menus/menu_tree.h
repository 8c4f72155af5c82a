#pragma once
#include "quorva/core/quorva.h"

namespace quorva {

// Clears every main menu, sub-menu, input descriptor and help descriptor.
void ClearMenuTables(Quorva& q);
// Builds the menu tree for the current chart type; sets ReplayActive.
void BuildMenuTree(Quorva& q);

}  // namespace quorva
