#pragma once
// Key codes the keyboard BIOS gives whichever frontend reads the keyboard.
#include "platform/console/key.h"

namespace pc {

// Function key F1 + n (n 0..9) with the modifiers held: Alt before Ctrl
// before Shift, as the BIOS has one code for each.
constexpr Key BiosFunctionKey(int n, bool shift, bool ctrl, bool alt) {
  const int base = alt ? 104 : ctrl ? 94 : shift ? 84 : scan::F1;
  return Key{0, static_cast<uint8_t>(base + n)};
}

}  // namespace pc
