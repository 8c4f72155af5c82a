#include "platform/frontends/run_options.h"

#include <algorithm>

namespace pc {
namespace {

const char* const kValued[] = {"ui",   "keys", "keys-file", "shot", "trace",
                               "lpt1", "lpt2", "com1",      "com2", "scale"};

bool IsValued(const std::string& name) {
  return std::find(std::begin(kValued), std::end(kValued), name) != std::end(kValued);
}

// --scale=sharp|pixel|smooth for the window, --scale=N for an enlarged
// picture; a later --scale of the same kind replaces an earlier one.
bool SetScale(RunOptions& options, const std::string& value, std::string& error) {
  if (value == "sharp" || value == "pixel" || value == "smooth") {
    options.scale = value == "sharp"   ? ScaleMode::Sharp
                    : value == "pixel" ? ScaleMode::Pixel
                                       : ScaleMode::Smooth;
    return true;
  }
  if (value.size() == 1 && value[0] >= '1' && value[0] <= '0' + kPictureScaleMax) {
    options.pictureScale = value[0] - '0';
    return true;
  }
  error = "--scale=" + value + ": the choices are sharp, pixel, smooth, or a whole number 1 to " +
          std::to_string(kPictureScaleMax);
  return false;
}

// Stores the value of one of kValued; false when it is not a value it takes.
bool SetValued(RunOptions& options, const std::string& name, const std::string& value,
               std::string& error) {
  if (value.empty() && name != "keys") {
    error = "--" + name + "= needs a value";
    return false;
  }
  if (name == "ui") {
    const std::optional<Ui> ui = UiFromName(value);
    if (!ui) {
      error = "--ui=" + value + ": the choices are auto, window, terminal and headless";
      return false;
    }
    options.ui = *ui;
  } else if (name == "scale") {
    return SetScale(options, value, error);
  } else if (name == "keys") {
    options.keys = value;
  } else if (name == "keys-file") {
    options.keysFile = value;
  } else if (name == "shot") {
    options.shot = value;
  } else if (name == "trace") {
    options.trace = value;
  } else if (name == "lpt1") {
    options.devices.lpt1 = value;
  } else if (name == "lpt2") {
    options.devices.lpt2 = value;
  } else if (name == "com1") {
    options.devices.com1 = value;
  } else {
    options.devices.com2 = value;
  }
  return true;
}

}  // namespace

std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args,
                                          const ProgramInfo& info, std::string& error) {
  RunOptions options;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      options.program.positional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t eq = arg.find('=');
    const std::string name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
    const bool own = std::find(info.ownOptions.begin(), info.ownOptions.end(), name) !=
                     info.ownOptions.end();
    if (eq == std::string::npos) {
      if (name == "help") {
        options.help = true;
      } else if (name == "version") {
        options.version = true;
      } else if (own || IsValued(name)) {
        error = "--" + name + " needs a value: --" + name + "=...";
        return std::nullopt;
      } else {
        error = "unknown option " + arg;
        return std::nullopt;
      }
      continue;
    }
    const std::string value = arg.substr(eq + 1);
    if (own) {
      options.program.own[name] = value;
    } else if (!IsValued(name)) {
      error = name == "help" || name == "version" ? "--" + name + " takes no value"
                                                  : "unknown option --" + name;
      return std::nullopt;
    } else if (!SetValued(options, name, value, error)) {
      return std::nullopt;
    }
  }
  if (options.keys && options.keysFile) {
    error = "--keys and --keys-file cannot both be given";
    return std::nullopt;
  }
  error.clear();
  return options;
}

std::string UsageText(const ProgramInfo& info) {
  std::string text = "Usage: " + info.name + " [options]";
  if (!info.synopsis.empty()) text += " " + info.synopsis;
  text +=
      "\n\nOptions:\n"
      "  --ui=auto|window|terminal|headless\n"
      "                     where the screen is shown; auto takes a window when there\n"
      "                     is a display, else the terminal\n"
      "  --keys=SCRIPT      types SCRIPT before the keyboard: characters as themselves,\n"
      "                     <Esc> <Enter> <Tab> <Bksp> <F1>..<F10> <Up> <Down> <Left>\n"
      "                     <Right> <PgUp> <PgDn> <Home> <End> <Ins> <Del> <C-Left>\n"
      "                     <C-Right>, <lt> for \"<\", <#N> for the byte N, and\n"
      "                     <shot:NAME> for a snapshot at the next key wait; line ends\n"
      "                     are not typed. With --ui=headless the end of the script\n"
      "                     ends the run with exit status 3\n"
      "  --keys-file=FILE   the same, read from FILE\n"
      "  --shot=NAME        writes NAME.txt, NAME.json and NAME.png of the screen at\n"
      "                     the end of the run\n"
      "  --trace=FILE       writes one line per key, tone, delay, snapshot and text\n"
      "                     drawn in graphics\n"
      "  --scale=sharp|pixel|smooth\n"
      "                     how the window scales the screen: whole multiples then a\n"
      "                     one-pixel blend to the window's size (sharp, the default),\n"
      "                     whole multiples only (pixel), or a smooth stretch\n"
      "  --lpt1=T --lpt2=T --com1=T --com2=T\n"
      "                     where a device's output goes: a file, a device, or\n"
      "                     |command\n"
      "  --help             shows this text\n"
      "  --version          shows the version\n";
  if (!info.details.empty()) {
    text += "\n" + info.details;
    if (text.back() != '\n') text += '\n';
  }
  return text;
}

}  // namespace pc
