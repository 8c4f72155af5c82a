#pragma once
// Clicks in the directory browser: a click on a file moves the highlight
// there with the arrow keys, a double click picks it (Enter); the wheel
// moves the highlight a row up or down, scrolling at the ends.
#include <vector>

#include "platform/machine/machine.h"

namespace quorva {

// The list and its highlight: entry Current on list-area row Row (1..9),
// column Column (0..2).
struct BrowserSpot {
  int Count, Current, Column, Row;
};

std::vector<pc::Key> BrowserClickKeys(const BrowserSpot& at, const pc::Pointer& pointer);

}  // namespace quorva
