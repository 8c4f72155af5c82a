/*
 * Turns machine keys into a code and a flag.
 */
#include "quorva/screen/key_pair.h"

namespace quorva {

KeyPair NextKeyPair(pc::Machine& machine) {
  const pc::Key key = machine.ReadKey();
  // Without the flag, scan codes would pass for characters.
  return {key.Extended() ? key.scan : key.ch, key.Extended()};
}

void ReadKeyPair(ConsoleContext& q) { q.Keys = NextKeyPair(q.machine); }

}  // namespace quorva
