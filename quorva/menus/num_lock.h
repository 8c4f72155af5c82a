#pragma once
// NumLock switched on while a number field is open, with its mark on the
// status row, and given back afterwards.
#include <cstdint>

#include "quorva/menus/menu_context.h"

namespace quorva {

// Returns the keyboard flag byte as it was, for NumLockRestore.
uint8_t NumLockOn(MenuContext& q);
// The mark again, after a help panel or message covered the status row.
void ShowNumLockMark(MenuContext& q);
// Only the NumLock bit goes back; the other lock keys stay as they are now.
void NumLockRestore(MenuContext& q, uint8_t savedFlags);

}  // namespace quorva
