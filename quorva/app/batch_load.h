#pragma once
// The start of the batch runs (--render, --print): the chart loaded as the
// start-up load loads it, into a program of its own.
#include <memory>
#include <string>
#include <string_view>

#include "platform/machine/machine.h"
#include "quorva/app/quorva.h"

namespace quorva {

// NAME loaded for the batch OPTION ("--render"), or null after the message
// on stderr when NAME is empty or the chart cannot be read.
std::unique_ptr<Quorva> LoadBatchChart(pc::Machine& machine, const std::string& name,
                                       std::string_view option);

}  // namespace quorva
