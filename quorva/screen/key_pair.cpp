/*
 * Stores one key in shared state; LastKeyExtended tells whether LastKey is a scan code.
 */
#include "quorva/screen/key_pair.h"

namespace quorva {

void ReadKeyPair(ConsoleContext& q) {
  const pc::Key key = q.machine.ReadKey();
  q.Shared.LastKey = key.Extended() ? key.scan : key.ch;
  q.Shared.LastKeyExtended = key.Extended();
}

}  // namespace quorva
