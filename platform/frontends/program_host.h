#pragma once
// What both programs do around their own code: parse the common options,
// choose and start the frontend, build the Machine, run the program, take the
// final snapshot, restore the terminal, and turn the end of the run into an
// exit status.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/machine/machine.h"

namespace pc {

struct ProgramInfo {
  std::string name;      // "quorva"
  std::string version;   // "1.0.0"
  std::string synopsis;  // the program's own arguments, for --help
  std::string details;   // further --help lines: the program's own options
  // Options of the program's own that take a value (--render=FILE): given
  // without the dashes ("render"); their values reach the body.
  std::vector<std::string> ownOptions;
  // Flags of the program's own (--aspect): given without the dashes; they
  // reach the body with an empty value.
  std::vector<std::string> ownFlags = {};
};

struct ProgramArgs {
  std::vector<std::string> positional;       // arguments that are not options
  std::map<std::string, std::string> own;    // ownOptions and ownFlags given on the command line
  int pictureScale = 0;                      // --scale=N for pictures written; 0 when not given
};

// The body runs the program on the machine and returns its exit status.
// A batch body (no user interface) is run with a headless frontend that
// answers every key wait at once when `batch` returns true for the args.
using ProgramBody = std::function<int(Machine& machine, const ProgramArgs& args)>;

int RunProgram(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body,
               const std::function<bool(const ProgramArgs&)>& batch = {});

}  // namespace pc
