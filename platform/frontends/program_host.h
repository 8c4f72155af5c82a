#pragma once
// What both programs do around their own code: parse the common options,
// choose and start the frontend, build the Machine, run the program, take the
// final snapshot, restore the terminal, and turn the end of the run into an
// exit status.
#include <functional>
#include <string>
#include <vector>

#include "platform/frontends/program_info.h"
#include "platform/machine/machine.h"

namespace pc {

// The body runs the program on the machine and returns its exit status.
// A batch body (no user interface) is run with a headless frontend that
// answers every key wait at once when `batch` returns true for the args.
using ProgramBody = std::function<int(Machine& machine, const ProgramArgs& args)>;

int RunProgram(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body,
               const std::function<bool(const ProgramArgs&)>& batch = {});

}  // namespace pc
