#pragma once
// quorva --render=OUT.png NAME: the chart drawn as Graph draws it, with every
// key wait answered at once, written as a PNG. No user interface.
// quorva --render=DIR/ NAME...: each chart so into DIR/NAME.png, in one run.
#include <string>
#include <vector>

#include "platform/machine/machine.h"

namespace quorva {

// Loads NAME as the start-up load does, draws it and writes the PNG. 0, or a
// message on stderr and 1 when the chart cannot be read, graphics cannot
// start or the PNG cannot be written.
int RenderChart(pc::Machine& machine, const std::string& name, const std::string& png);

// Whether a --render target names a directory (it ends in "/").
bool IsRenderDirectory(const std::string& target);

// Renders each of NAMES into DIR/NAME.png (NAME without its directory part
// and ".QVX"), each as RenderChart does with its own messages, every name
// from the directory the command was given in. 0 when all were written,
// else 1 after the others were: also for a name that would write the PNG of
// an earlier one (the same name in DOS's eyes), and at once when DIR is not
// a directory or no name is given.
int RenderCharts(pc::Machine& machine, const std::vector<std::string>& names, const std::string& dir);

}  // namespace quorva
