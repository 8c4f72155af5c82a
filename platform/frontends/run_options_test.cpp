/*
 * Tests the reading of a command line into RunOptions, the usage text made from a ProgramInfo, and
 * the opening of a frontend by name. Most cases go through Parse, which hands the arguments to
 * ParseRunOptions with the fixed kInfo and passes the message back on request. Good command lines
 * are checked field by field. Bad ones must give no options and a message that holds the expected
 * words, so most tests pin a part of the text and not the whole of it.
 */
#include "platform/frontends/run_options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pc {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The two lists at the end are the program's own options: those in the first must have a value
// (render), those in the second must not (aspect). The tests below rely on one of each kind.
const ProgramInfo kInfo{"prog",     "1.2.3",   "[name]", "  --render=FILE  draws to FILE\n",
                        {"render"}, {"aspect"}};

// The message is copied out whether or not the parse succeeds, so a caller can look at both.
// Callers that pass no pointer lose it.
std::optional<RunOptions> Parse(std::vector<std::string> args, std::string* error = nullptr) {
  std::string message;
  auto options = ParseRunOptions(args, kInfo, message);
  if (error) *error = message;
  return options;
}

// Values arrive as they were typed: the key script is not translated here, and the bar and the
// blanks in the --lpt2 command stay. --keys-file is missing because it cannot stand beside --keys,
// and --scale has a test of its own.
TEST(RunOptions, EveryCommonOption) {
  const auto options =
      Parse({"--ui=headless", "--keys=a<Enter>", "--shot=end", "--trace=t.log", "--lpt1=out.prn",
             "--lpt2=|lp -o raw", "--com1=/dev/ttyS4", "--com2=c2", "chart", "--render=x.png"});
  ASSERT_TRUE(options);
  EXPECT_EQ(options->ui, Ui::Headless);
  EXPECT_EQ(options->keys, "a<Enter>");
  EXPECT_FALSE(options->keysFile);
  EXPECT_EQ(options->shot, "end");
  EXPECT_EQ(options->trace, "t.log");
  EXPECT_EQ(options->devices.lpt1, "out.prn");
  EXPECT_EQ(options->devices.lpt2, "|lp -o raw");
  EXPECT_EQ(options->devices.com1, "/dev/ttyS4");
  EXPECT_EQ(options->devices.com2, "c2");
  EXPECT_EQ(options->program.positional, std::vector<std::string>{"chart"});
  // The program's own options are kept under their names without the dashes, apart from the common
  // ones.
  EXPECT_EQ(options->program.own, (std::map<std::string, std::string>{{"render", "x.png"}}));
  EXPECT_FALSE(options->help);
}

TEST(RunOptions, DefaultsPositionalsAndTheEndOfOptions) {
  // A word that starts with "-" is an option unless it is "-" alone or
  // comes after "--".
  const auto options = Parse({"D", "-", "e", "--", "-x", "--ui=window", "--"});
  ASSERT_TRUE(options);
  // --ui=window came after "--", so it is a positional and leaves the default alone.
  EXPECT_EQ(options->ui, Ui::Auto);
  EXPECT_FALSE(options->keys);
  // Only the first "--" is swallowed. The second comes when options have already ended and is kept
  // like any other word.
  EXPECT_EQ(options->program.positional,
            (std::vector<std::string>{"D", "-", "e", "-x", "--ui=window", "--"}));
  EXPECT_TRUE(Parse({"--help"})->help);
  EXPECT_TRUE(Parse({"--version"})->version);
  EXPECT_TRUE(Parse({"-h"})->help);
  EXPECT_TRUE(Parse({"-V"})->version);
  // Short flags can share one dash, and both count.
  const auto both = Parse({"-Vh"});
  ASSERT_TRUE(both);
  EXPECT_TRUE(both->help && both->version);
  // --keys= is taken with nothing after the equals sign, where --shot= is refused in
  // BadCommandLines.
  EXPECT_EQ(Parse({"--keys="})->keys, "");
  EXPECT_EQ(Parse({"--keys-file=k.txt"})->keysFile, "k.txt");
  EXPECT_EQ(Parse({"--ui=terminal", "--ui=window"})->ui, Ui::Window);  // the last one counts
  // A flag is recorded by its key in the map. It does not take the next word as its value, so "-"
  // remains a positional.
  EXPECT_EQ(Parse({"--aspect", "-"})->program.own,
            (std::map<std::string, std::string>{{"aspect", ""}}));
  EXPECT_EQ(Parse({"--aspect", "-"})->program.positional, std::vector<std::string>{"-"});
}

// Each case needs at least one argument, since the failure output prints args[0]. In -hx the h is
// accepted and the x refused; in -help the reading stops at the e, the first unknown letter. Scale
// numbers must be plain digits from 1 to 8, so 10, +2 and 2x all fail, and mode names are matched
// with their case.
TEST(RunOptions, BadCommandLines) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  for (const Case& c : std::vector<Case>{
           {{"--ui=tv"}, "--ui=tv: the choices are auto, window, terminal and headless"},
           {{"--ui"}, "--ui needs a value: --ui=..."},
           {{"--render"}, "--render needs a value"},
           {{"--shot="}, "--shot= needs a value"},
           {{"--frobnicate"}, "unknown option --frobnicate"},
           {{"--frob=1"}, "unknown option --frob"},
           {{"--help=me"}, "--help takes no value"},
           {{"--aspect=yes"}, "--aspect takes no value"},
           {{"-x"}, "unknown option -x"},
           {{"-hx"}, "unknown option -x"},
           {{"-help"}, "unknown option -e in -help"},
           {{"chart", "-v"}, "unknown option -v"},
           {{"--keys=a", "--keys-file=f"}, "--keys and --keys-file cannot both be given"},
           {{"--scale"}, "--scale needs a value"},
           {{"--scale="}, "--scale= needs a value"},
           {{"--scale=0"},
            "--scale=0: the choices are sharp, pixel, smooth, or a whole number 1 to 8"},
           {{"--scale=9"}, "--scale=9: the choices"},
           {{"--scale=10"}, "--scale=10: the choices"},
           {{"--scale=+2"}, "--scale=+2: the choices"},
           {{"--scale=2x"}, "--scale=2x: the choices"},
           {{"--scale=Sharp"}, "--scale=Sharp: the choices"},
       }) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, &error)) << c.args[0];
    EXPECT_THAT(error, HasSubstr(c.message)) << c.args[0];
  }
}

// Whether pdf: targets are allowed depends on the ProgramInfo, so this test calls ParseRunOptions
// directly with either of two. For kInfo a bare pdf: gets the message about lines of text, not the
// one about the lacking target: the kind of program is the reason given first.
TEST(RunOptions, PdfTargetsOnlyForAProgramThatMakesPages) {
  ProgramInfo pages = kInfo;
  pages.pdfPages = true;
  struct Case {
    // A reference, so pages and kInfo must outlive the table of cases.
    const ProgramInfo& info;
    const char* arg;
    const char* message;  // empty: taken
  };
  for (const Case& c : std::vector<Case>{
           {pages, "--lpt1=pdf:chart.pdf", ""},
           {pages, "--com2=pdf:|lp", ""},
           {pages, "--lpt2=pdf:", "--lpt2=pdf:: pdf: needs where the pages go"},
           {kInfo, "--lpt1=pdf:tape.pdf",
            "--lpt1=pdf:tape.pdf: prog prints lines of text, not PDF pages: give a file, a "
            "device or |command"},
           {kInfo, "--lpt1=pdf:", "prog prints lines of text"},
           {kInfo, "--lpt1=tape.pdf", ""},
       }) {
    std::string error;
    const auto options = ParseRunOptions({c.arg}, c.info, error);
    // One check for both outcomes: options must come back exactly when the case has no message.
    EXPECT_EQ(options.has_value(), *c.message == '\0') << c.arg;
    EXPECT_THAT(error, HasSubstr(c.message)) << c.arg;
  }
  EXPECT_THAT(UsageText(pages), HasSubstr("|command; pdf:T makes each print a PDF page, into T\n"));
  EXPECT_THAT(UsageText(kInfo), Not(HasSubstr("pdf:")));
}

// --scale fills two separate fields, a window mode and a whole enlargement, and the last of each
// kind counts. So --scale=3 --scale=pixel gives Pixel and 3, while --scale=2 --scale=5 gives 5 and
// leaves the mode at Sharp. A picture of 0 means that no number was given.
TEST(RunOptions, ScaleIsAWindowModeOrAWholeEnlargement) {
  struct Case {
    std::vector<std::string> args;
    ScaleMode mode;
    int picture;
  };
  for (const Case& c : std::vector<Case>{
           {{}, ScaleMode::Sharp, 0},
           {{"--scale=sharp"}, ScaleMode::Sharp, 0},
           {{"--scale=pixel"}, ScaleMode::Pixel, 0},
           {{"--scale=smooth"}, ScaleMode::Smooth, 0},
           {{"--scale=1"}, ScaleMode::Sharp, 1},
           {{"--scale=8"}, ScaleMode::Sharp, 8},
           {{"--scale=3", "--scale=pixel"}, ScaleMode::Pixel, 3},  // one of each kind
           {{"--scale=smooth", "--scale=pixel"}, ScaleMode::Pixel, 0},
           {{"--scale=2", "--scale=5"}, ScaleMode::Sharp, 5},
       }) {
    const auto options = Parse(c.args);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->scale, c.mode) << ::testing::PrintToString(c.args);
    EXPECT_EQ(options->pictureScale, c.picture) << ::testing::PrintToString(c.args);
  }
}

TEST(RunOptions, UsageNamesTheProgramAndItsOwnOptions) {
  const std::string usage = UsageText(kInfo);
  EXPECT_THAT(usage, HasSubstr("Usage: prog [options] [name]\n"));
  EXPECT_THAT(usage, HasSubstr("--ui=auto|window|terminal|headless"));
  EXPECT_THAT(usage, HasSubstr("<shot:NAME>"));
  EXPECT_THAT(usage, HasSubstr("--scale=sharp|pixel|smooth"));
  // The program's own lines from kInfo appear in the text unchanged.
  EXPECT_THAT(usage, HasSubstr("  --render=FILE  draws to FILE\n"));
  EXPECT_THAT(usage, HasSubstr("  -h, --help "));
  EXPECT_THAT(usage, HasSubstr("  -V, --version "));
  EXPECT_THAT(usage, HasSubstr("\nExit status:\n  0  quit"));
  EXPECT_THAT(usage, HasSubstr("  3  the key script ran out"));
  EXPECT_THAT(usage, HasSubstr("The manual: man prog\n"));
}

// Names are matched exactly, so "Headless" with a capital is no name. Headless opens with the
// default second argument, where Auto is refused and points to --ui=headless with --keys.
TEST(FrontendFactory, UiNamesAndRefusalWithoutAScreen) {
  EXPECT_EQ(UiFromName("auto"), Ui::Auto);
  EXPECT_EQ(UiFromName("window"), Ui::Window);
  EXPECT_EQ(UiFromName("terminal"), Ui::Terminal);
  EXPECT_EQ(UiFromName("headless"), Ui::Headless);
  EXPECT_FALSE(UiFromName("Headless"));
  std::string error;
  EXPECT_TRUE(OpenFrontend(Ui::Headless, {}, error));
  EXPECT_FALSE(OpenFrontend(Ui::Auto, {}, error));
  EXPECT_THAT(error, HasSubstr("--ui=headless --keys"));
  // A window without a display is refused at once, in one line that names
  // the other frontends.
  EXPECT_FALSE(OpenFrontend(Ui::Window, {false, true}, error));
  // The whole text is compared here, so any rewording must be made in both places. The same string
  // already held the message of the refusal before, so a refusal has to replace what is there and
  // not add to it.
  EXPECT_EQ(error,
            "cannot open a window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is "
            "set); use --ui=terminal, or --ui=headless --keys=SCRIPT to run without a screen");
}

}  // namespace
}  // namespace pc
