#pragma once
#include <string_view>

#include "quorva/core/quorva.h"

namespace quorva {

void SetUpHelpTexts(Quorva& q);
void ShowHelp(Quorva& q, int panel, int statusAfter, std::string_view name);

}  // namespace quorva
