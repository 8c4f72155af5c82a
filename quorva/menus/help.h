#pragma once
#include <string_view>

#include "quorva/menus/menu_context.h"

namespace quorva {

// The 27 help lines, set once at start-up.
void SetUpHelpTexts(HelpState& help);
// The nine help descriptors: lines, size and colours (part of the menu tree).
void BuildHelpDescriptors(MenuContext& q);
// Where the panels go on the screen (part of the menu layout).
void PlaceHelpPanels(MenuContext& q);
// Shows help panel `panel` (1..9) titled with `name` until Esc or F1, then
// status line `statusAfter`.
void ShowHelp(MenuContext& q, int panel, int statusAfter, std::string_view name);

}  // namespace quorva
