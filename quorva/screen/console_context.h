#pragma once
// The parts of the program every text-mode screen works with: the machine,
// its screen primitives and window stack, and the key pair last read.
#include <cstdint>

#include "platform/machine/machine.h"
#include "quorva/screen/console_utils.h"
#include "quorva/screen/text_windows.h"

namespace quorva {

// The key last read by ReadKeyPair: a character, or the scan code of an
// extended key. The menu loops look at it after each step; everything else
// takes its keys and answers as values.
struct KeyPair {
  uint8_t LastKey = 0;
  bool LastKeyExtended = false;
};

struct ConsoleContext {
  pc::Machine& machine;
  ConsoleUtils& Screen;
  TextWindows& Windows;
  KeyPair& Keys;
};

}  // namespace quorva
