#pragma once
// Shows the menu tree over the data screen and walks it with the keyboard.
#include <cstdint>

#include "quorva/menus/menu_context.h"

namespace quorva {

// The derived menu fields, the top bar and the placement of sub-menus, input
// areas and help panels.
void LayoutMenus(MenuContext& q);
// Opens the menus with `key`: Esc replays MenuPath, "/" opens the top bar.
// Returns the step the command chosen in them asked for.
NextStep PullMenus(MenuContext& q, uint8_t key);
// One of the nine fixed status lines on row 24.
void ShowStatusLine(MenuContext& q, int k);

enum class HiliteMove { Up, Down, First, Last };

// Opens the menu's window with its items, marks and hilite bar.
void DrawMenu(MenuContext& q, MenuRecord& menu);
// Moves the hilite bar, passing over note items.
void MoveHilite(MenuContext& q, MenuRecord& menu, HiliteMove how);
// Marks (or unmarks) the hilited item whose sub-menu or input area is open.
void MarkOpenItem(MenuContext& q, MenuRecord& menu, bool on);
// Acts on a typed key in an open menu: "/", a hot letter or Enter. Returns
// the step of a command chosen through it.
NextStep ChooseByKey(MenuContext& q, MenuRecord& menu);
// Marks the choice of a single-choice menu and hands the item to the
// dispatcher; returns the dispatcher's step.
NextStep SelectItem(MenuContext& q, MenuRecord& menu);
// The replay step at the start of the top bar, each menu and each input area.
void ReplayStep(MenuContext& q);

}  // namespace quorva
