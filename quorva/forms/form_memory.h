#pragma once
// What the forms remember between their uses: the cursor line of each
// multiple-entry form slot, the field of the input data form and how far
// the data grid is scrolled.
#include <cstdint>

#include "platform/rtl/array1.h"

namespace quorva {

constexpr int kFormSlots = 14;
constexpr int kInputFormFirstColumn = 1;
constexpr int kInputFormFirstScreenRow = 6;

struct FormMemory {
  // The screen row of the cursor line when the form using the slot was last
  // left; 0 until then. Lives for the whole run, "Reset" included.
  rtl::Array1<int16_t, 1, kFormSlots> FormLineMemory{};
  // The input data form's field: grid column 1..7 and screen row (4 is the
  // head row, 6..20 the data rows shown).
  int16_t InputColumn = kInputFormFirstColumn;
  int16_t InputScreenRow = kInputFormFirstScreenRow;
  // The first of the data rows the grid shows, less one (0..45).
  int16_t RowOffset = 0;
};

}  // namespace quorva
