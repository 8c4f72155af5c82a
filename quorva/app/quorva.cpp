/*
 * Ties the program's parts into one object and sets its document, print choices and form back to
 * their starting state.
 */
#include "quorva/app/quorva.h"

#include "quorva/app/command_dispatcher.h"
#include "quorva/forms/input_data_form.h"

namespace quorva {

// The command handler keeps this pointer, so a Quorva must stay at its address.
Quorva::Quorva(pc::Machine& m)
    : machine(m), Screen(m), Windows(Screen), Commands([this](int main, int sub, int item) {
        return DispatchCommand(*this, main, sub, item);
      }) {}

void ResetDocument(Quorva& q) {
  ResetCells(q.Document);
  q.Shared.CurrentFileName = "";
  q.Print.PrintMode = '1';  // EPSON PORTRAIT
  q.Print.PrintPort = '1';  // LPT1
  ResetInputDataForm(q.Forms);
}

}  // namespace quorva
