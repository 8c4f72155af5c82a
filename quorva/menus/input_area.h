#pragma once
// The small window a data-input item opens: the current value of its cell
// and a field for a new one, checked and stored through ExchangeValue.
#include "quorva/menus/menu_context.h"

namespace quorva {

// Opens input area `index` for the hilited item of `owner`; returns the step
// of the command its Enter ran. LastKey is blank afterwards; PopRequested or
// MainRequested may be set.
NextStep OpenInputArea(MenuContext& q, MenuRecord& owner, int index);
// "ERROR: " and message `message` on the status row, sounding at every key
// until Esc; then status line `statusAfter`.
void ShowError(MenuContext& q, int message, int statusAfter);

}  // namespace quorva
