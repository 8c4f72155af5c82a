#pragma once
// Clicks and the wheel in the menus, as the keys that do the same: a click
// on a top-bar title opens that menu; on an item chooses it (the hilite
// moved there, then Enter); outside a menu closes it (Esc, one for each
// menu the click is outside of, the top bar's own Esc leaving the menus).
// The wheel moves the hilite.
#include <optional>
#include <vector>

#include "quorva/menus/menu_context.h"

namespace quorva {

// The hot letter of the top-bar title under a click; nothing beside the
// titles.
std::optional<pc::Key> TitleKey(const MenuContext& q, const pc::Pointer& click);

// The keys of a pointer action while `reading` reads keys: a main menu or
// a sub-menu, or null for the top bar.
std::vector<pc::Key> MenuClickKeys(const MenuContext& q, const MenuRecord* reading,
                                   const pc::Pointer& pointer);

}  // namespace quorva
