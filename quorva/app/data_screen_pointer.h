#pragma once
// Clicks and the wheel on the data screen: the wheel scrolls the rows as Up
// and Down do; a click on a title of the top bar opens that menu, as "/"
// and its letter do. A file given to open is got as Files > Get gets it.
#include <string_view>
#include <vector>

#include "quorva/app/quorva.h"

namespace quorva {

std::vector<pc::Key> DataScreenClickKeys(const Quorva& q, const pc::Pointer& pointer);

// A chart to open from the data screen: the keys of Files > Get from the
// top bar, which "/" opens.
std::vector<pc::Key> DataScreenOpenKeys(const Quorva& q, std::string_view name);

}  // namespace quorva
