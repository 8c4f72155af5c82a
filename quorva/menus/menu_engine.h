#pragma once
// Shows the menu tree over the data screen and walks it with the keyboard.
#include <cstdint>

#include "quorva/core/quorva.h"

namespace quorva {

// The derived menu fields, the top bar and the placement of sub-menus, input
// areas and help panels.
void LayoutMenus(Quorva& q);
// Opens the menus with `key`: Esc replays MenuPath, "/" opens the top bar.
void PullMenus(Quorva& q, uint8_t key);
// One of the nine fixed status lines on row 24.
void ShowStatusLine(Quorva& q, int k);

enum class HiliteMove { Up, Down, First, Last };

// Opens the menu's window with its items, marks and hilite bar.
void DrawMenu(Quorva& q, MenuRecord& menu);
// Moves the hilite bar, passing over note items.
void MoveHilite(Quorva& q, MenuRecord& menu, HiliteMove how);
// Marks (or unmarks) the hilited item whose sub-menu or input area is open.
void MarkOpenItem(Quorva& q, MenuRecord& menu, bool on);
// Acts on a typed key in an open menu: "/", a hot letter or Enter.
void ChooseByKey(Quorva& q, MenuRecord& menu);
// Marks the choice of a single-choice menu and hands the item to the
// dispatcher.
void SelectItem(Quorva& q, MenuRecord& menu);
// The replay step at the start of the top bar, each menu and each input area.
void ReplayStep(Quorva& q);

}  // namespace quorva
