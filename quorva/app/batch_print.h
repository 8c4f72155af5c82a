#pragma once
// quorva --print=MODE --to=FILE NAME: the chart drawn as Print draws it, with
// every key wait answered at once, and the printer stream of MODE written to
// FILE. No user interface.
#include <string>

#include "platform/frontends/pdf_writer.h"
#include "platform/machine/machine.h"

namespace quorva {

// Loads NAME as the start-up load does, draws it for printing in mode "1"
// .. "6" with that mode's default margins and writes the stream to FILE
// ("pdf:FILE": the chart as a PDF page on the paper, upright or sideways as
// the mode prints). 0, or a message on stderr and 1 when the mode is not one
// of the six, the chart cannot be read, graphics cannot start or FILE cannot
// be written; 2 for "pdf:" without a file.
int PrintChart(pc::Machine& machine, const std::string& name, const std::string& mode,
               const std::string& file, const pc::PaperSize& paper = *pc::PaperNamed("a4"));

}  // namespace quorva
