#pragma once
// The parts every text screen works on, owned as the program owns them, for
// the test benches of the folders above.
#include "platform/machine/machine.h"
#include "quorva/screen/console_context.h"
#include "quorva/screen/console_utils.h"
#include "quorva/screen/text_windows.h"

namespace quorva::testing {

struct ConsoleBench {
  explicit ConsoleBench(pc::Machine& m) : machine(m), Screen(m), Windows(Screen) {}
  ConsoleBench(const ConsoleBench&) = delete;
  ConsoleBench& operator=(const ConsoleBench&) = delete;

  ConsoleContext Console() { return {machine, Screen, Windows, Keys}; }

  pc::Machine& machine;
  ConsoleUtils Screen;
  TextWindows Windows;
  KeyPair Keys;
};

}  // namespace quorva::testing
