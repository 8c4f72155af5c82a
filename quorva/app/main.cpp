// quorva: the chart program. Runs on the PC the platform makes of this
// machine: in a window, a terminal, or headless with a key script.
#include <iostream>
#include <string>

#include "platform/frontends/program_host.h"
#include "quorva/app/batch_print.h"
#include "quorva/app/batch_render.h"
#include "quorva/app/main_loop.h"
#include "quorva/app/quorva.h"

namespace {

constexpr char kDetails[] =
    "Chart:\n"
    "  name               a chart file to load at start; \".QVX\" is added unless the\n"
    "                     name ends in it, and a directory part becomes the current\n"
    "                     directory\n"
    "\n"
    "Batch commands (no user interface):\n"
    "  --render=FILE.png name\n"
    "                     draws the chart as Graph does and writes it to FILE.png\n"
    "  --print=MODE --to=FILE name\n"
    "                     draws the chart as Print does and writes the printer\n"
    "                     stream of MODE to FILE: 1 Epson upright, 2 Epson sideways,\n"
    "                     3 LaserJet portrait, 4 LaserJet landscape, 5 CalComp\n"
    "                     portrait, 6 CalComp landscape (default margins)\n"
    "\n"
    "Defaults of the devices: LPT1 /dev/usb/lp0 or /dev/lp0, LPT2 /dev/lp1,\n"
    "COM1 /dev/ttyS0, COM2 /dev/ttyS1.\n";

std::string ChartName(const pc::ProgramArgs& args) {
  return args.positional.empty() ? std::string() : args.positional.front();
}

bool IsBatch(const pc::ProgramArgs& args) {
  return args.own.count("render") > 0 || args.own.count("print") > 0 || args.own.count("to") > 0;
}

int Run(pc::Machine& machine, const pc::ProgramArgs& args) {
  // Batch commands.
  if (const auto render = args.own.find("render"); render != args.own.end())
    return quorva::RenderChart(machine, ChartName(args), render->second);
  if (args.own.count("print") > 0 || args.own.count("to") > 0) {
    const auto print = args.own.find("print");
    const auto to = args.own.find("to");
    if (print == args.own.end()) {
      std::cerr << "quorva: --to goes with --print=MODE\n";
      return 1;
    }
    return quorva::PrintChart(machine, ChartName(args), print->second,
                              to == args.own.end() ? std::string() : to->second);
  }

  quorva::Quorva q(machine);
  quorva::RunMainLoop(q, ChartName(args));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const pc::ProgramInfo info{"quorva", QV_VERSION, "[name]", kDetails, {"render", "print", "to"}};
  return pc::RunProgram(argc, argv, info, Run, IsBatch);
}
