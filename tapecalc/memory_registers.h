#pragma once
// The nine memory registers: their list in the legend panel, the storage
// dialog (M) and the recall dialog (R).
#include "tapecalc/tapecalc.h"

namespace tapecalc {

// All registers 0 and shown as "0.00"; done once per run.
void ClearMemories(Tapecalc& t);
// Takes the total for the dialogs and redraws the register list.
void ShowMemories(Tapecalc& t);
// The dialog of Calc.LastKey (M or R); leaves the register in SelectedMemory.
void MemoryDialog(Tapecalc& t);

}  // namespace tapecalc
