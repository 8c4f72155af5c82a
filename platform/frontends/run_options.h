#pragma once
// The options every program of ours takes, and its own, from the command
// line. Options are written --name=value (or --name for flags); -h and -V
// are --help and --version; "--" ends them; every other argument, "-" too,
// is positional.
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/frontends/frontend_factory.h"
#include "platform/frontends/program_info.h"
#include "platform/frontends/screen_scaling.h"

namespace pc {

// The whole-number enlargements --scale=N takes.
inline constexpr int kPictureScaleMax = 8;

struct RunOptions {
  Ui ui = Ui::Auto;
  std::optional<std::string> keys;        // --keys=SCRIPT
  std::optional<std::string> keysFile;    // --keys-file=FILE
  std::string shot;                       // --shot=NAME, empty for none
  std::string trace;                      // --trace=FILE, empty for none
  DeviceTargets devices;                  // --lpt1= --lpt2= --com1= --com2=
  ScaleMode scale = ScaleMode::Sharp;     // --scale=sharp|pixel|smooth
  Pictures pictures = Pictures::Picture;  // --pictures=picture|describe
  int pictureScale = 0;                   // --scale=N, 1..kPictureScaleMax; 0 when not given
  bool help = false;
  bool version = false;
  ProgramArgs program;
};

// Reads `args` (the command line without the program name); nothing, with
// a message in `error`, when it cannot be read.
std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args,
                                          const ProgramInfo& info, std::string& error);

// "Usage: NAME [options] SYNOPSIS", the first line of the --help text and
// the reminder after a bad command line.
std::string UsageLine(const ProgramInfo& info);

// The --help text.
std::string UsageText(const ProgramInfo& info);

}  // namespace pc
