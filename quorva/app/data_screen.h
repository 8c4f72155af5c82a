#pragma once
// The data screen: banner, top bar, the grid of 15 of the 60 data rows, the
// chart type and the current file.
#include "quorva/forms/data_grid.h"
#include "quorva/forms/form_context.h"

namespace quorva {

// The publisher caption in the bottom edge of the data screen.
inline constexpr char kBanner[] = " Quorva Charting Program ";

void ShowMainScreen(FormContext& q);

}  // namespace quorva
