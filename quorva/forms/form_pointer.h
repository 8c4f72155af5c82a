#pragma once
// Clicks in the input data form and the multiple-entry forms: a click on a
// field moves there with the movement keys, which refuse where they would;
// the wheel is Up and Down.
#include <vector>

#include "platform/machine/machine.h"

namespace quorva {

// Where the input data form's field is: its column 1..7 and its screen row
// (4 for the head row, 6..20 for the rows shown), and the rows' scroll.
struct GridField {
  int Column, ScreenRow, RowOffset;
};

std::vector<pc::Key> InputFormClickKeys(const GridField& at, const pc::Pointer& pointer);

// A multiple-entry form of `lines` lines with its frame's top-left corner at
// (left, top) and fields `width` wide, the cursor on screen row `cursorRow`.
struct FormLines {
  int left, top, lines, width, cursorRow;
};

std::vector<pc::Key> EntryFormClickKeys(const FormLines& form, const pc::Pointer& pointer);

}  // namespace quorva
