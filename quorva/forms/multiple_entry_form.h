#pragma once
// The multiple-entry forms: a framed list of cells, one a line, walked with
// the cursor keys and overtyped in place.
#include <cstdint>

#include "quorva/forms/form_context.h"

namespace quorva {

// What a form edits and where it stands. Width 1, 2, 3 or 9 picks the cell
// array (Cell1, Cell2, Cell3, Cell9); lines is 2 (X, Y), 4 (X1, Y1, X2, Y2)
// or 15 (a scrolling list of 60 cells); kind 'i' whole numbers, 'r' data
// values (with the set label), 'n' text.
struct FormArgs {
  int Width = 9;
  int Lines = 15;
  int Left = 1, Top = 1;
  int FirstCell = 1;
  int Slot = 1;
  char Kind = 'n';
};

// Whether a cell of the kind ('i', 'r' or 'n') takes the typed character.
bool KindAccepts(char kind, uint8_t ch);
// Runs the form until the user leaves it, and returns how; F2 sets
// PopRequested and "/" MainRequested. LastKey is blank afterwards, so that
// the menu it was opened from stays open.
FormExit MultipleEntry(FormContext& q, const FormArgs& form);
// The label of the set whose values start at firstCell, edited over the top
// edge of its form.
void EditSetLabel(FormContext& q, int width, int firstCell, int left, int top);
// The count + 1 cells from (column, row) rightwards get attr; characters kept.
void PaintRun(ConsoleUtils& screen, int column, int row, int count, uint8_t attr);

}  // namespace quorva
