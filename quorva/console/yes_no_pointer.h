#pragma once
// Clicks on a question that asks "(Y/N)" or "Y or N": a click on its Y or
// its N answers it as the key would.
#include <vector>

#include "platform/console/text_screen.h"
#include "platform/machine/machine.h"

namespace quorva {

std::vector<pc::Key> YesNoClickKeys(const pc::TextScreen& screen, const pc::Pointer& pointer);

// The map for the time the question waits for its answer.
inline pc::PointerMap YesNoClicks(const pc::TextScreen& screen) {
  return [&screen](const pc::Pointer& p) { return YesNoClickKeys(screen, p); };
}

}  // namespace quorva
