#pragma once
// quorva --render=OUT.png NAME: the chart drawn as Graph draws it, with every
// key wait answered at once, written as a PNG. No user interface.
#include <string>

#include "platform/machine/machine.h"

namespace quorva {

// Loads NAME as the start-up load does, draws it and writes the PNG. 0, or a
// message on stderr and 1 when the chart cannot be read, graphics cannot
// start or the PNG cannot be written.
int RenderChart(pc::Machine& machine, const std::string& name, const std::string& png);

}  // namespace quorva
