#pragma once
// The parts of the program every text-mode screen works with: the machine,
// its screen primitives and window stack, and the shared working values
// (the key pair, the request flags).
#include "platform/machine/machine.h"
#include "quorva/document/chart_document.h"
#include "quorva/screen/console_utils.h"
#include "quorva/screen/text_windows.h"

namespace quorva {

struct ConsoleContext {
  pc::Machine& machine;
  ConsoleUtils& Screen;
  TextWindows& Windows;
  SharedValues& Shared;
};

}  // namespace quorva
