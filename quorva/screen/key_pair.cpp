#include "quorva/screen/key_pair.h"

namespace quorva {

void ReadKeyPair(ConsoleContext& q) {
  auto& s = q.Shared;
  const auto ch = static_cast<uint8_t>(q.machine.readkey());
  if (ch == 0 && q.machine.keypressed()) {
    s.LastKey = static_cast<uint8_t>(q.machine.readkey());
    s.LastKeyExtended = true;
  } else {
    s.LastKey = ch;
    s.LastKeyExtended = false;
  }
}

}  // namespace quorva
