// quorva: the chart program. Runs on the PC the platform makes of this
// machine: in a window, a terminal, or headless with a key script.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/frontends/pdf_writer.h"
#include "platform/frontends/program_host.h"
#include "platform/frontends/svg_writer.h"
#include "quorva/app/batch_csv.h"
#include "quorva/app/batch_describe.h"
#include "quorva/app/batch_output.h"
#include "quorva/app/batch_print.h"
#include "quorva/app/batch_render.h"
#include "quorva/app/example_charts.h"
#include "quorva/app/main_loop.h"
#include "quorva/app/quorva.h"

namespace {

// Help text shown to the user, with main adding the list of examples after it. An option named
// here also has to stand in the lists main puts in ProgramInfo and in the lookups of Run, so a
// change to one touches all three. --scale is different: it reaches Run as args.pictureScale.
constexpr char kDetails[] =
    "Chart:\n"
    "  name               a chart file to load at start; \".QVX\" is added unless the\n"
    "                     name ends in it, and a directory part becomes the current\n"
    "                     directory\n"
    "\n"
    "Batch commands (no user interface):\n"
    "  --render=FILE.png name\n"
    "                     draws the chart as Graph does and writes it to FILE.png;\n"
    "                     FILE.svg and FILE.pdf are the same shapes as an SVG or PDF\n"
    "                     picture at the screen's 4:3 shape, with the texts as text\n"
    "  --render=DIR/ name...\n"
    "                     draws each chart into DIR/name.png, in one run\n"
    "  --render=DIR/|FILE|- --format=png|svg|pdf\n"
    "                     the picture in that format, whatever the file's extension\n"
    "  --render=... --scale=N [--aspect]\n"
    "                     the same with each pixel an N x N block (N 1 to 8); with\n"
    "                     --aspect whole factors across and down, the larger N,\n"
    "                     that give the screen's 4:3 shape (640x350 at 4: 3 x 4)\n"
    "  --render=... --png=small\n"
    "                     the PNG squeezed harder: a smaller file in several times\n"
    "                     the time (--png=fast, the default, is made for charts)\n"
    "  --describe=FILE name\n"
    "                     writes the chart in words: a one-line summary, a long\n"
    "                     description and the data table, as FILE.txt, FILE.json\n"
    "                     or FILE.html (- with --format=text|json|html)\n"
    "  --print=MODE --to=FILE name\n"
    "                     draws the chart as Print does and writes the printer\n"
    "                     stream of MODE to FILE: 1 Epson upright, 2 Epson sideways,\n"
    "                     3 LaserJet portrait, 4 LaserJet landscape, 5 CalComp\n"
    "                     portrait, 6 CalComp landscape (default margins)\n"
    "  --import=FILE.csv [--by=rows] [--type=A..M] [--title=TEXT] name\n"
    "                     reads a spreadsheet's CSV file into the chart's values,\n"
    "                     value names and set labels (the chart's other settings\n"
    "                     stay) and saves the chart: set labels in the first row\n"
    "                     after one corner field, value names in the first column,\n"
    "                     one set a column (--by=rows: a row); at most 6 sets of 60\n"
    "                     values. --type and --title are for a chart that does not\n"
    "                     exist yet\n"
    "  --export=FILE.csv [--by=rows] name\n"
    "                     writes the sets and values the chart shows as CSV\n"
    "  FILE as -          standard input or output, for --import, --export,\n"
    "                     --describe, --render and --print's --to\n"
    "  --print=MODE --to=pdf:FILE name\n"
    "                     the chart as a PDF page instead of the printer stream\n"
    "\n"
    "Printing to PDF:\n"
    "  --lpt1=pdf:T (or --lpt2, --com1, --com2)\n"
    "                     each print sent to the port becomes one PDF page of the\n"
    "                     chart, written to T: a file, or |command (--lpt1='pdf:|lp'\n"
    "                     prints on any printer the system knows). Modes 1, 3, 5 print\n"
    "                     upright, 2, 4, 6 sideways\n"
    "  --paper=a4|letter  the paper of PDF pages; else PAPERSIZE, /etc/papersize,\n"
    "                     A4\n"
    "\n"
    "Defaults of the devices: LPT1 /dev/usb/lp0 or /dev/lp0, LPT2 /dev/lp1,\n"
    "COM1 /dev/ttyS0, COM2 /dev/ttyS1.\n";

// The first name on the command line, or an empty one, which RunMainLoop takes as no chart. Later
// names are dropped here; a render into a directory gets args.positional whole instead.
std::string ChartName(const pc::ProgramArgs& args) {
  return args.positional.empty() ? std::string() : args.positional.front();
}

// --by, --type and --title count even without --import or --export, so that --by=rows alone goes
// to RunCsvCommand and does not open the user interface.
bool IsCsvCommand(const pc::ProgramArgs& args) {
  for (const char* option : {"import", "export", "by", "type", "title"})
    if (args.own.count(option) > 0) return true;
  return false;
}

// Goes by the presence of an option, whatever its value, so that half a command such as --to alone
// still counts as batch and gets its message from Run. --paper is left out because it also serves
// the interactive program, where Run stores the size in q.Print.
bool IsBatch(const pc::ProgramArgs& args) {
  return args.own.count("render") > 0 || args.own.count("print") > 0 || args.own.count("to") > 0 ||
         args.own.count("examples") > 0 || args.own.count("aspect") > 0 ||
         args.own.count("format") > 0 || args.own.count("png") > 0 ||
         args.own.count("describe") > 0 || IsCsvCommand(args);
}

// --format=..., else the extension of a file to render to; nothing, with
// the message said, for a format that is none of ours.
std::optional<quorva::PictureFormat> RenderFormat(const pc::ProgramArgs& args,
                                                  const std::string& target) {
  const auto format = args.own.find("format");
  // --format wins over the extension: --render=A.PNG --format=pdf gives a PDF picture under the
  // name A.PNG.
  if (format == args.own.end()) return quorva::FormatOfFile(target);
  const auto named = quorva::FormatNamed(format->second);
  if (!named) {
    quorva::BatchMessage("--format=" + format->second + ": the formats are png, svg and pdf");
  }
  return named;
}

// --paper=a4|letter, else the system's paper; nothing, with the message
// said, for another name.
std::optional<pc::PaperSize> Paper(const pc::ProgramArgs& args) {
  const auto paper = args.own.find("paper");
  if (paper == args.own.end()) return pc::SystemPaper();
  // The spelling is compared exactly before PaperNamed is asked, so "A4" in capitals gets the
  // message below.
  if (paper->second == "a4" || paper->second == "letter") return pc::PaperNamed(paper->second);
  quorva::BatchMessage("--paper=" + paper->second + ": the papers are a4 and letter");
  return std::nullopt;
}

// Tries the commands in a fixed order: examples, describe, CSV, render, print. The first that
// applies ends the run and its status is returned. The checks on options that belong together
// stand between them, ahead of the work they guard, so their order decides which message a mixed
// command line gets. With no batch command left, the interactive program runs and the result is 0
// once the user quits.
int Run(pc::Machine& machine, const pc::ProgramArgs& args) {
  // Batch commands.
  if (const auto examples = args.own.find("examples"); examples != args.own.end()) {
    // CopyExamples fills both texts and they are written out whatever the status is, errors to
    // stderr, so that stdout carries the normal report alone.
    std::string out, err;
    const int status =
        quorva::CopyExamples(quorva::InstalledExamples(), examples->second, out, err);
    std::fputs(err.c_str(), stderr);
    std::fputs(out.c_str(), stdout);
    return status;
  }
  const bool aspect = args.own.count("aspect") > 0;
  const auto render = args.own.find("render");
  // Has to come before the checks on --format below: for a description the option means text, json
  // or html, and without --render it would be refused there.
  if (const auto describe = args.own.find("describe"); describe != args.own.end()) {
    if (render != args.own.end()) {
      quorva::BatchMessage("--describe and --render are runs of their own");
      return 2;
    }
    // Stays empty without --format, which leaves the choice of form to DescribeChartFile.
    std::optional<quorva::DescriptionFormat> form;
    if (const auto format = args.own.find("format"); format != args.own.end()) {
      form = quorva::DescriptionFormatNamed(format->second);
      if (!form) {
        quorva::BatchMessage("--format=" + format->second +
                             ": a description is text, json or html");
        return 2;
      }
    }
    return quorva::DescribeChartFile(machine, ChartName(args), describe->second, form);
  }
  // --scale is refused here when it accompanies some other batch command: --print=1 --scale=2
  // stops, while --scale=2 with just a chart name goes on to the interactive program. --aspect
  // without --render is refused in either case.
  if (render == args.own.end() && (aspect || (args.pictureScale > 0 && IsBatch(args)))) {
    quorva::BatchMessage(std::string(aspect ? "--aspect" : "--scale=N") + " goes with --render");
    return 2;
  }
  // A --render is sure to be present with --aspect by now, or the check above would have returned.
  // A pictureScale of 0 stands for no --scale, and then --aspect has no N to work from.
  if (aspect && args.pictureScale == 0) {
    quorva::BatchMessage("--aspect goes with --scale=N");
    return 2;
  }
  if (render == args.own.end() && args.own.count("format") > 0) {
    quorva::BatchMessage("--format goes with --render");
    return 2;
  }
  // Worked out before the commands below, so a wrong paper name also stops a CSV or render run,
  // though the size itself goes to printing and the interactive program.
  const std::optional<pc::PaperSize> paper = Paper(args);
  if (!paper) return 2;
  // Fast holds when --png is not given; PngCompressionNamed writes the named choice into this
  // variable and returns false for an unknown name.
  pc::PngCompression compression = pc::PngCompression::Fast;
  if (const auto png = args.own.find("png"); png != args.own.end()) {
    if (render == args.own.end()) {
      quorva::BatchMessage("--png goes with --render");
      return 2;
    }
    if (!pc::PngCompressionNamed(png->second, compression)) {
      quorva::BatchMessage("--png is small or fast, not \"" + png->second + "\"");
      return 2;
    }
  }
  // RunCsvCommand is handed all of args, since Run reads none of the five CSV options itself.
  if (IsCsvCommand(args)) return quorva::RunCsvCommand(machine, args);
  if (render != args.own.end()) {
    const std::optional<quorva::PictureFormat> format = RenderFormat(args, render->second);
    if (!format) return 2;
    // Presence is what counts, so even --png=fast, which equals the default, is refused with an
    // SVG or PDF picture.
    const bool png = args.own.count("png") > 0;
    if (*format != quorva::PictureFormat::Png && (aspect || args.pictureScale > 0 || png)) {
      // One option is named even if several are wrong, --aspect before --png before --scale:
      // --render=A.SVG --scale=2 --png=small complains of --png.
      quorva::BatchMessage(
          std::string(aspect ? "--aspect"
                      : png  ? "--png"
                             : "--scale=N") +
          " goes with PNG pictures: an SVG or PDF picture has no pixels to enlarge");
      return 2;
    }
    // Turns the 0 of a missing --scale into 1, one block per pixel; --scale=3 --aspect gives {3,
    // true}.
    const quorva::PictureScale scale{std::max(args.pictureScale, 1), aspect};
    // A directory takes every name on the command line, a single file or "-" just the first.
    if (quorva::IsRenderDirectory(render->second))
      return quorva::RenderCharts(machine, args.positional, render->second, scale, compression,
                                  *format);
    return quorva::RenderChart(machine, ChartName(args), render->second, scale, compression,
                               *format);
  }
  if (args.own.count("print") > 0 || args.own.count("to") > 0) {
    const auto print = args.own.find("print");
    const auto to = args.own.find("to");
    // Covers --to alone. The opposite case, --print without --to, goes on to PrintChart with an
    // empty target.
    if (print == args.own.end()) {
      quorva::BatchMessage("--to goes with --print=MODE");
      return 1;
    }
    return quorva::PrintChart(machine, ChartName(args), print->second,
                              to == args.own.end() ? std::string() : to->second, *paper);
  }

  quorva::Quorva q(machine);
  // Set before the main loop starts, so the size is there for the first print. ResetDocument sets
  // the print mode and port but leaves these two alone.
  q.Print.PaperWidth = paper->width;
  q.Print.PaperHeight = paper->height;
  quorva::RunMainLoop(q, ChartName(args));
  return 0;
}

// "Save picture" of the page, in SVG or PDF.
std::string PagePicture(const pc::Graphics& g, std::string_view format) {
  // Any format other than "svg" comes out as PDF, so a further format needs a case of its own
  // here. PDF also needs a page worked out from the picture.
  return format == "svg" ? pc::SvgPicture(g) : pc::PdfPicture(g, pc::PicturePage(g));
}

}  // namespace

int main(int argc, char** argv) {
  // The first list holds the options that carry a value, the second those that stand alone. Run
  // and IsBatch look them up in args.own by these same names.
  const pc::ProgramInfo info{"quorva",
                             QV_VERSION,
                             "[name]",
                             kDetails + ("\n" + quorva::ExamplesHelp(quorva::InstalledExamples())),
                             {"render", "png", "print", "to", "examples", "import", "export", "by",
                              "type", "title", "format", "paper", "describe"},
                             {"aspect"},
                             QV_NOTICE,
                             PagePicture,
                             true};
  // IsBatch is passed beside Run so that RunProgram can tell a batch command from an interactive
  // session without starting either.
  return pc::RunProgram(argc, argv, info, Run, IsBatch);
}
