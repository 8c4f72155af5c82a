#pragma once
#include "quorva/core/quorva.h"

namespace quorva {

// The nine fixed status lines, each 78 characters (ShowStatusLine shows one).
void SetStatusLines(Quorva& q);

}  // namespace quorva
