#pragma once
// Clicks on a question that asks "(Y/N)", "Y or N" or "Y/N:": a click on
// its Y or its N answers it as the key would.
#include <vector>

#include "platform/console/text_screen.h"
#include "platform/machine/machine.h"

namespace quorva {

std::vector<pc::Key> YesNoClickKeys(const pc::TextScreen& screen, const pc::Pointer& pointer);

// The map for the time the question waits for its answer.
inline pc::PointerMap YesNoClicks(const pc::TextScreen& screen) {
  return [&screen](const pc::Pointer& p) { return YesNoClickKeys(screen, p); };
}

// The same for an input area that asks Y/N: the answer typed, then Enter.
inline pc::PointerMap YesNoEntryClicks(const pc::TextScreen& screen) {
  return [&screen](const pc::Pointer& p) {
    std::vector<pc::Key> keys = YesNoClickKeys(screen, p);
    if (!keys.empty()) keys.push_back(pc::Key{13, 28});
    return keys;
  };
}

}  // namespace quorva
