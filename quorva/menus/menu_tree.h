#pragma once
#include "quorva/menus/menu_context.h"

namespace quorva {

// Clears every main menu, sub-menu, input descriptor and help descriptor.
void ClearMenuTables(MenuTables& menus);
// Builds the menu tree for the current chart type; sets ReplayActive.
void BuildMenuTree(MenuContext& q);

}  // namespace quorva
