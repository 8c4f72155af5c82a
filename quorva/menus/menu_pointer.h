#pragma once
// Clicks and the wheel in the menus, as the keys that do the same: a click
// on a top-bar title opens that menu; on an item chooses it (the hilite
// moved there, then Enter); outside a menu closes it (Esc, one for each
// menu the click is outside of, the top bar's own Esc leaving the menus).
// The wheel moves the hilite. A file to open is got through the Files menu.
#include <optional>
#include <string_view>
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

// The keys that open the chart `name` (at most 8 characters) from the top
// bar as Files > Get does, after the keys `before` that reach the top bar:
// Files and Get chosen by their letters, the name typed, and the question
// whether the get replaces the current work answered yes.
std::vector<pc::Key> GetChartKeys(const MenuContext& q, std::string_view name,
                                  std::vector<pc::Key> before);
// The same from where `reading` reads keys (as MenuClickKeys has it): each
// open menu closed first.
std::vector<pc::Key> MenuOpenKeys(const MenuContext& q, const MenuRecord* reading,
                                  std::string_view name);

}  // namespace quorva
