#pragma once
// Which multiple-entry form each form item of the menus opens.
#include <optional>

#include "quorva/forms/form_context.h"
#include "quorva/forms/multiple_entry_form.h"

namespace quorva {

// The form of item `item` of sub-menu `sub`; nothing for items that open
// none. The note is the hilite of the "Notes" menu.
std::optional<FormArgs> MenuFormOf(const MenuTables& menus, int sub, int item);
// Runs that form, if the item has one, and returns how it was left.
FormExit OpenMenuForm(FormContext& q, int sub, int item);

}  // namespace quorva
