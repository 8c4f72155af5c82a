#pragma once
// Carries out what a menu choice means.
#include "quorva/app/quorva.h"

namespace quorva {

// `main` is CurrentMainMenu, `sub` CurrentSubMenu (0 when the item is in a
// main menu), `item` the chosen item (1-based). Returns the step the main
// loop takes next; its other effects are the menus' PopRequested and
// MenuPath, and the document.
NextStep DispatchCommand(Quorva& q, int main, int sub, int item);

}  // namespace quorva
