#pragma once
// The grid of the data screen: 15 of the 60 data rows from RowOffset on,
// the chart type and the current file. The input data form edits in it.
#include <cstdint>

#include "quorva/forms/form_context.h"

namespace quorva {

// The colours of the data screen: its frame and its text.
constexpr uint8_t kDataFrameAttr = 0x4F, kDataTextAttr = 0x1F;

void DrawDataGrid(FormContext& q);

}  // namespace quorva
