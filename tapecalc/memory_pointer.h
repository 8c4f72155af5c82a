#pragma once
// Clicks in the register dialogs: a digit cap or a register's line of the
// list chooses that register; an option's cap or its line that option. The
// caps are drawn pressed for a moment, as on the face.
#include <vector>

#include "tapecalc/tapecalc.h"

namespace tapecalc {

// The option letters of the storage dialog, in screen order.
inline constexpr std::string_view kMemoryOptionLetters = "RASMDZXL";

// The dialogs' row of caps at y 140, one for each of `keys`, `step` apart.
std::vector<KeyCap> DialogCaps(std::string_view keys, int step);

std::vector<pc::Key> RegisterClickKeys(Tapecalc& t, const pc::Pointer& pointer);
std::vector<pc::Key> OptionClickKeys(Tapecalc& t, const pc::Pointer& pointer);

}  // namespace tapecalc
