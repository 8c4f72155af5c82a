#pragma once
// The nine memory registers: their list in the legend panel, the storage
// dialog (M) and the recall dialog (R).
#include <optional>

#include "tapecalc/tapecalc.h"

namespace tapecalc {

// All registers 0 and shown as "0.00"; done once per run.
void ClearMemories(Tapecalc& t);
// Takes the total for the dialogs and redraws the register list.
void ShowMemories(Tapecalc& t);
// The dialog of Calc.LastKey (M or R); leaves the register in SelectedMemory.
void MemoryDialog(Tapecalc& t);

// The register after storage option R, A, S, M, D, Z, X or L with the total;
// nothing when the result is no finite number (the register then keeps its
// value and the dialog reports the overflow). Division by 0 is refused
// before this is asked.
std::optional<Real> MemoryResult(Real memory, Real total, char option);

}  // namespace tapecalc
