#pragma once
// The save-format viewer: the document line by line as the chart file holds
// it, in a window that scrolls.
#include "quorva/menus/menu_context.h"

namespace quorva {

// Returns when the user presses Esc.
void ShowSaveFormat(MenuContext& q);

}  // namespace quorva
