/*
 * Ties the menus' commands to the program object and resets all that belongs to a document.
 */
#include "quorva/app/quorva.h"

#include "quorva/app/command_dispatcher.h"
#include "quorva/forms/input_data_form.h"

namespace quorva {

// The command handler keeps this, which is why Quorva must not be copied.
Quorva::Quorva(pc::Machine& m)
    : machine(m),
      Screen(m),
      Windows(Screen),
      Commands([this](int main, int sub, int item) { DispatchCommand(*this, main, sub, item); }) {}

void ResetDocument(Quorva& q) {
  ResetDocument(q.Document, q.Shared);
  q.Print.PrintMode = '1';  // EPSON PORTRAIT
  q.Print.PrintPort = '1';  // LPT1
  ResetInputDataForm(q.Forms);
}

}  // namespace quorva
