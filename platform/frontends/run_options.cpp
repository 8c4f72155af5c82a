/*
 * Turns the words of the command line into a RunOptions, or into an error message and no options,
 * and writes the usage texts. ParseRunOptions goes through the words once, left to right, and
 * sorts each into a positional word, short options, an option of the program's own or a common
 * one, whose value SetValued checks and stores. The first bad word stops the parse, while help and
 * version only set flags for the caller to act on. Values are stored, not used: no file is opened
 * here.
 */
#include "platform/frontends/run_options.h"

#include <algorithm>

namespace pc {
namespace {

// The common options that need a value. A name added here needs its own branch in SetValued, whose
// last else takes whatever is left for com2, and its lines in UsageText.
const char* const kValued[] = {"ui",   "keys", "keys-file", "shot",  "trace",   "lpt1",
                               "lpt2", "com1", "com2",      "scale", "pictures"};

bool IsValued(const std::string& name) {
  return std::find(std::begin(kValued), std::end(kValued), name) != std::end(kValued);
}

// --scale=sharp|pixel|smooth for the window, --scale=N for an enlarged
// picture; a later --scale of the same kind replaces an earlier one.
bool SetScale(RunOptions& options, const std::string& value, std::string& error) {
  // The words and the numbers go to separate fields, so --scale=pixel --scale=3 sets both.
  if (value == "sharp" || value == "pixel" || value == "smooth") {
    options.scale = value == "sharp"   ? ScaleMode::Sharp
                    : value == "pixel" ? ScaleMode::Pixel
                                       : ScaleMode::Smooth;
    return true;
  }
  // One digit only, so 0, 03 and 12 are refused. Comparing characters like this needs
  // kPictureScaleMax to be at most 9.
  if (value.size() == 1 && value[0] >= '1' && value[0] <= '0' + kPictureScaleMax) {
    options.pictureScale = value[0] - '0';
    return true;
  }
  error = "--scale=" + value + ": the choices are sharp, pixel, smooth, or a whole number 1 to " +
          std::to_string(kPictureScaleMax);
  return false;
}

// Stores the value of one of kValued; false when it is not a value it takes.
bool SetValued(RunOptions& options, const ProgramInfo& info, const std::string& name,
               const std::string& value, std::string& error) {
  // An empty key script is allowed and types nothing. It still counts as given, so --keys= clashes
  // with --keys-file.
  if (value.empty() && name != "keys") {
    error = "--" + name + "= needs a value";
    return false;
  }
#ifdef __EMSCRIPTEN__
  // A web page runs no commands; its printers are downloads already.
  const bool device = name.rfind("lpt", 0) == 0 || name.rfind("com", 0) == 0;
  // Looks at the destination, not the raw value, so that a command behind pdf: is refused as well.
  if (device && PdfDestination(value).starts_with('|')) {
    error = "--" + name + "=" + value +
            ": a web page cannot run commands; without a target the print becomes a download";
    return false;
  }
#endif
  // rfind with position 0 matches only at the start of the name, which covers all four devices.
  // The PDF checks come before the branches below, so a refused target is not stored.
  if ((name.rfind("lpt", 0) == 0 || name.rfind("com", 0) == 0) && IsPdfTarget(value)) {
    if (!info.pdfPages) {
      error = "--" + name + "=" + value + ": " + info.name +
              " prints lines of text, not PDF pages: give a file, a device or |command";
      return false;
    }
    // Catches a bare pdf: with nothing after it, which the test for an empty value above lets
    // through.
    if (PdfDestination(value).empty()) {
      error =
          "--" + name + "=" + value + ": pdf: needs where the pages go: pdf:FILE or pdf:|command";
      return false;
    }
  }
  if (name == "ui") {
    const std::optional<Ui> ui = UiFromName(value);
    if (!ui) {
      error = "--ui=" + value + ": the choices are auto, window, terminal and headless";
      return false;
    }
    options.ui = *ui;
  } else if (name == "pictures") {
    const std::optional<Pictures> pictures = PicturesFromName(value);
    if (!pictures) {
      error = "--pictures=" + value + ": the choices are picture and describe";
      return false;
    }
    options.pictures = *pictures;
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
    // Only com2 can arrive here, because the parser calls this function only for names in kValued.
    options.devices.com2 = value;
  }
  return true;
}

// -h and -V, alone or together as in -hV.
bool SetShortOptions(RunOptions& options, const std::string& arg, std::string& error) {
  // Starts past the dash and takes one letter at a time, so -hV sets both flags. In -Vq the q
  // stops it, and the version flag already set is dropped with the rest of the options.
  for (std::size_t i = 1; i < arg.size(); ++i) {
    if (arg[i] == 'h') {
      options.help = true;
    } else if (arg[i] == 'V') {
      options.version = true;
    } else {
      error = "unknown option -" + arg.substr(i, 1);
      // Names the whole group only when there is one: "-q in -Vq", but just "-x".
      if (arg.size() > 2) error += " in " + arg;
      return false;
    }
  }
  return true;
}

}  // namespace

// Expects args without the program's name. On failure error holds the message; on success it is
// empty. A repeated option keeps its last value.
std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args,
                                          const ProgramInfo& info, std::string& error) {
  RunOptions options;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    // "-" alone is a word, standard input or output where a file is named.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      // Words may stand between options; their order is kept.
      options.program.positional.push_back(arg);
      continue;
    }
    // Only the first -- ends the options; a second one is caught by the test above and becomes a
    // word.
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg[1] != '-') {
      if (!SetShortOptions(options, arg, error)) return std::nullopt;
      continue;
    }
    // Splits at the first =, so a value may contain more of them: --keys=a=b gives the name keys
    // and the value a=b.
    const std::size_t eq = arg.find('=');
    // Leaves out the two dashes: in --ui=window the = is at 4, so two characters are taken, "ui".
    const std::string name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
    const bool own =
        std::find(info.ownOptions.begin(), info.ownOptions.end(), name) != info.ownOptions.end();
    const bool ownFlag =
        std::find(info.ownFlags.begin(), info.ownFlags.end(), name) != info.ownFlags.end();
    if (eq == std::string::npos) {
      if (ownFlag) {
        // A flag is told by its presence in the map, not by its value.
        options.program.own[name] = "";
      } else if (name == "help") {
        options.help = true;
      } else if (name == "version") {
        options.version = true;
      } else if (own || IsValued(name)) {
        // A known name without its =, told apart from an unknown option so that the message can
        // show the right form.
        error = "--" + name + " needs a value: --" + name + "=...";
        return std::nullopt;
      } else {
        error = "unknown option " + arg;
        return std::nullopt;
      }
      continue;
    }
    const std::string value = arg.substr(eq + 1);
    // The program's own names come before the common ones. Their values are not checked here, so
    // --render= reaches the body as an empty string.
    if (own) {
      options.program.own[name] = value;
    } else if (!IsValued(name)) {
      // --help=x names a real option used wrongly, so it is not called unknown.
      error = name == "help" || name == "version" || ownFlag ? "--" + name + " takes no value"
                                                             : "unknown option --" + name;
      return std::nullopt;
    } else if (!SetValued(options, info, name, value, error)) {
      return std::nullopt;
    }
  }
  // Checked after the loop, so the order of the two options does not matter.
  if (options.keys && options.keysFile) {
    error = "--keys and --keys-file cannot both be given";
    return std::nullopt;
  }
  // The host passes the same string on to ReadKeyFile, which takes any text in it for a failure,
  // so an old message must not be left here.
  error.clear();
  return options;
}

// Shared by the help text and the host's answer to a bad command line.
std::string UsageLine(const ProgramInfo& info) {
  std::string line = "Usage: " + info.name + " [options]";
  if (!info.synopsis.empty()) line += " " + info.synopsis;
  return line + "\n";
}

std::string UsageText(const ProgramInfo& info) {
  std::string text = UsageLine(info);
  text +=
      "\nOptions:\n"
      "  --ui=auto|window|terminal|headless\n"
      "                     where the screen is shown; auto takes a window when there\n"
      "                     is a display, else the terminal\n"
      "  --keys=SCRIPT      types SCRIPT before the keyboard: characters as themselves,\n"
      "                     <Esc> <Enter> <Tab> <Bksp> <F1>..<F10> <Up> <Down> <Left>\n"
      "                     <Right> <PgUp> <PgDn> <Home> <End> <Ins> <Del> <C-Left>\n"
      "                     <C-Right>, <lt> for \"<\", <#N> for the byte N,\n"
      "                     <click:X,Y> a click at pixel X, Y of the screen (a text\n"
      "                     cell is 8 x 14), <wheel:up> and <wheel:down> the mouse\n"
      "                     wheel, and <shot:NAME> for a snapshot at the next key\n"
      "                     wait; line ends are not typed. With --ui=headless the end\n"
      "                     of the script ends the run with exit status 3\n"
      "  --keys-file=FILE   the same, read from FILE\n"
      "  --shot=NAME        writes NAME.txt, NAME.json and NAME.png of the screen at\n"
      "                     the end of the run\n"
      "  --trace=FILE       writes one line per key, pointer action, paste, tone,\n"
      "                     delay, snapshot and text drawn in graphics\n"
      "  --scale=sharp|pixel|smooth\n"
      "                     how the window scales the screen: whole multiples then a\n"
      "                     one-pixel blend to the window's size (sharp, the default),\n"
      "                     whole multiples only (pixel), or a smooth stretch\n"
      "  --pictures=picture|describe\n"
      "                     how the terminal shows graphics: as a picture (the\n"
      "                     default), or, for a screen reader or a braille line, as\n"
      "                     the program's words for them where it has them (a chart\n"
      "                     as its description and data table); with --ui=auto the\n"
      "                     terminal is then taken over a window\n"
      "  --lpt1=T --lpt2=T --com1=T --com2=T\n"
      "                     where a device's output goes: a file, a device, or\n";
  // Finishes the sentence on device targets begun above, and offers pdf: only where SetValued
  // would accept it.
  text += info.pdfPages
              ? "                     |command; pdf:T makes each print a PDF page, into T\n"
              : "                     |command\n";
  text +=
      "  -h, --help         shows this text\n"
      "  -V, --version      shows the version\n"
      "  --                 ends the options: every later argument is a word\n";
  if (!info.details.empty()) {
    // Adds a line end only when the program's text lacks one, so that the next heading is set off
    // by one blank line.
    text += "\n" + info.details;
    if (text.back() != '\n') text += '\n';
  }
  // These numbers must stay in step with the host's status constants.
  text +=
      "\nExit status:\n"
      "  0  quit, or the batch command done\n"
      "  1  a failure, with its message\n"
      "  2  a bad command line, or no screen to show the program on\n"
      "  3  the key script ran out (--ui=headless)\n"
      "\nThe manual: man " +
      info.name + "\n";
  return text;
}

}  // namespace pc
