#pragma once
// The input data form: the grid of the data screen as an editor of the
// value names, the values of the six sets and the set labels.
#include "quorva/forms/form_context.h"

namespace quorva {

// Runs the form from the field it was left on; returns how it was left.
FormExit InputDataForm(FormContext& q);
// The form back on its first field (column 1, row 1, screen row 6) and the
// grid scrolled to the top.
void ResetInputDataForm(FormMemory& forms);

}  // namespace quorva
