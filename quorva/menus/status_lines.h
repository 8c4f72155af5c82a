#pragma once
#include "quorva/menus/menu_context.h"

namespace quorva {

// The nine fixed status lines, each 78 characters (ShowStatusLine shows one).
void SetStatusLines(MenuEngine& engine);

}  // namespace quorva
