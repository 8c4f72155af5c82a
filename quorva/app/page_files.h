#pragma once
// Files the web page gives the program whole (dropped on it, or chosen
// with its "Open"): a .CSV file is imported as --import imports it, into
// the chart of its name in the current directory; any other file is
// checked, and the page keeps it there as that chart when it reads as one.
// What cannot be taken writes nothing, and the program says why on
// standard error (the page's messages), as it says an import's warnings.
#include <string>

#include "platform/machine/machine.h"

namespace quorva {

// `path` holds the file; `name` is NAME.CSV or NAME.QVX, NAME of at most 8
// characters, the chart's name. True with NAME in `chart`, or false after
// the message.
bool TakePageFile(pc::Machine& machine, const std::string& path, const std::string& name,
                  std::string& chart);

}  // namespace quorva
