#pragma once
// quorva --describe=FILE NAME: the chart in words (summary, description and
// data table) as text, JSON or HTML. No user interface.
#include <optional>
#include <string>

#include "platform/machine/machine.h"
#include "quorva/app/description_formats.h"

namespace quorva {

// Loads NAME as the start-up load does and writes its description to FILE
// ("-" for standard output) in FORMAT, or in the form of FILE's extension
// when none is given. 0, or a message on stderr and 1 when the chart cannot
// be read or FILE written, 2 when no form is known.
int DescribeChartFile(pc::Machine& machine, const std::string& name, const std::string& file,
                      std::optional<DescriptionFormat> format);

}  // namespace quorva
