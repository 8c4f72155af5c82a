#pragma once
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

}  // namespace quorva
