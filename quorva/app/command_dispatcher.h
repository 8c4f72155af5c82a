#pragma once
// Carries out what a menu choice means.
#include "quorva/app/quorva.h"

namespace quorva {

// `main` is CurrentMainMenu, `sub` CurrentSubMenu (0 when the item is in a
// main menu), `item` the chosen item (1-based). Its effects are the request
// flags, MenuPath, LastKey and the document.
void DispatchCommand(Quorva& q, int main, int sub, int item);

}  // namespace quorva
