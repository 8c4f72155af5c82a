#pragma once
// The input data form: the grid of the data screen as an editor of the
// value names, the values of the six sets and the set labels.
#include "quorva/forms/form_context.h"

namespace quorva {

// Runs the form from the field it was left on. Returns with LastKey Esc
// (left with Esc, or with F2, which also sets PopRequested) or "/" (with
// MainRequested set).
void InputDataForm(FormContext& q);
// The form back on its first field: column 1, row 1, screen row 6.
void ResetInputDataForm(FormMemory& forms);

}  // namespace quorva
