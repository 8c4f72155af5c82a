#pragma once
// Clicks and the wheel on the data screen: the wheel scrolls the rows as Up
// and Down do; a click on a title of the top bar opens that menu, as "/"
// and its letter do.
#include <vector>

#include "quorva/app/quorva.h"

namespace quorva {

std::vector<pc::Key> DataScreenClickKeys(const Quorva& q, const pc::Pointer& pointer);

}  // namespace quorva
