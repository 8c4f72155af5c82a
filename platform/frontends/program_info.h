#pragma once
// What a program tells the host about itself (its name and version, and the
// arguments and options of its own, for --help and the option parser), and
// what the host hands back from the command line.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

class Graphics;

// The screen's chart as a picture file of a vector format ("svg", "pdf"),
// for the page's "Save picture". Given by a program that draws charts, so
// that one without them links no vector writer.
using VectorPictureWriter = std::string (*)(const Graphics& g, std::string_view format);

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
  // The line under the version in --version: who holds the copyright and
  // under which licence.
  std::string notice = {};
  // None for a program without charts: its page saves PNG pictures only.
  VectorPictureWriter vectorPicture = nullptr;
  // Whether its prints can become PDF pages (a device target pdf:T): a
  // program that prints lines of text has none to give.
  bool pdfPages = false;
};

struct ProgramArgs {
  std::vector<std::string> positional;     // arguments that are not options
  std::map<std::string, std::string> own;  // ownOptions and ownFlags given on the command line
  int pictureScale = 0;                    // --scale=N for pictures written; 0 when not given
};

}  // namespace pc
