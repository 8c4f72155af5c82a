/*
 * Checks the terminal decisions against made-up environments, so most results do not depend on the
 * terminal that runs the tests. The exception is the terminfo test, which reads the real database
 * and needs the library and an xterm-256color entry on the machine. Where many combinations
 * matter, a test walks a table of inputs and expected results, and a failing row prints its TERM
 * to tell which one it was.
 */
#include "platform/frontends/terminal_caps.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

// Leaves every flag false, so a test that needs COLORTERM, kitty, a multiplexer or ssh sets it on
// the result.
TermEnvironment Env(std::string term, std::string program = {}) {
  TermEnvironment env;
  env.term = std::move(term);
  env.termProgram = std::move(program);
  return env;
}

TEST(TerminalColours, FromTheDescriptionOrTheName) {
  TermDescription known;
  known.known = true;
  known.colours = 8;
  // `known` is false by default, so with this one only the name and COLORTERM count.
  const TermDescription unknown;
  EXPECT_EQ(TerminalColours(Env("linux"), known), 8);
  // No colours in a known description is an answer in itself: the name is not asked.
  known.colours = 0;
  EXPECT_EQ(TerminalColours(Env("vt100"), known), 0);
  // A terminal the database lacks: its family tells.
  EXPECT_EQ(TerminalColours(Env("xterm-kitty"), unknown), 16);
  // A family matches as a prefix, so a variant of foot still gets 16.
  EXPECT_EQ(TerminalColours(Env("foot-extra"), unknown), 16);
  EXPECT_EQ(TerminalColours(Env("weird-256color"), unknown), 256);
  EXPECT_EQ(TerminalColours(Env("dumb"), unknown), 0);
  EXPECT_EQ(TerminalColours(Env(""), unknown), 0);
  // COLORTERM says colours whatever the name.
  TermEnvironment colour = Env("vt100");
  // The description still says 0 here, so the 256 comes from COLORTERM alone.
  colour.colourTerm = true;
  EXPECT_EQ(TerminalColours(colour, known), 256);
}

TEST(OutputCaps, BrightColoursAndCursorShapes) {
  EXPECT_TRUE(OutputCaps(Env("xterm-256color"), 256, true).brightColours);
  EXPECT_FALSE(OutputCaps(Env("linux"), 8, true).brightColours);
  EXPECT_FALSE(OutputCaps(Env("linux"), 8, true).cursorShape);
  // Cursor shapes hang on the name and not on the colours: 8 colours give them to xterm but not to
  // the console above.
  EXPECT_TRUE(OutputCaps(Env("xterm"), 8, true).cursorShape);
  EXPECT_TRUE(OutputCaps(Env("xterm"), 8, true).eraseChars);
  // Erasing follows the flag passed in, whatever the name or the number of colours.
  EXPECT_FALSE(OutputCaps(Env("tmux-256color"), 256, false).eraseChars);
}

TEST(ProbeQuery, GraphicsQueryOnlyWhereItCannotShowAsText) {
  // The order is part of the check: image query first, device attributes last.
  EXPECT_EQ(ProbeQuery(Env("xterm-256color")), "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[c");
  EXPECT_EQ(ProbeQuery(Env("linux")), "\x1b[c");
  // Inside tmux or screen the image query would become the pane's title.
  for (const char* term : {"xterm-256color", "screen", "tmux-256color"}) {
    // The flag alone must drop the image query, even under a plain xterm name that would otherwise
    // get it.
    TermEnvironment inside = Env(term);
    inside.multiplexer = true;
    EXPECT_EQ(ProbeQuery(inside), "\x1b[c") << term;
  }
}

TEST(ProbeWaitMs, ShortWhereTheEnvironmentNamesATerminalHereNoneOnTheConsole) {
  struct Case {
    TermEnvironment env;
    int ms;
  };
  TermEnvironment kitty = Env("xterm-256color");
  kitty.kittyWindow = true;
  TermEnvironment tmux = Env("tmux-256color");
  tmux.multiplexer = true;
  // Named both by TERM and by TERM_PROGRAM, which would give 40 ms here; the network makes it 100.
  TermEnvironment overSsh = Env("xterm-kitty", "WezTerm");
  overSsh.remote = true;
  // Guards the order of the tests in ProbeWaitMs: ssh is looked at before the console's 0.
  TermEnvironment consoleOverSsh = Env("linux");
  consoleOverSsh.remote = true;
  const Case cases[] = {
      {Env("xterm-256color"), 100},
      {Env("vt220"), 100},
      {Env(""), 100},
      {Env("xterm-256color", "vscode"), 40},
      {Env("xterm-kitty"), 40},
      {Env("foot-extra"), 40},
      {kitty, 40},
      {tmux, 40},
      {overSsh, 100},
      {Env("linux"), 0},
      {consoleOverSsh, 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProbeWaitMs(c.env), c.ms)
        << c.env.term << " " << c.env.termProgram << " remote " << c.env.remote;
  }
}

TEST(ChooseGraphics, TheProbeDecidesTheNameOnlyWithoutAnAnswer) {
  struct Case {
    TermEnvironment env;
    ProbeResult probe;
    GraphicsMode mode;
  };
  // The kitty variable is set but must not win inside tmux: with no answer the result is half
  // blocks.
  TermEnvironment kittyInTmux = Env("tmux-256color");
  kittyInTmux.kittyWindow = true;
  kittyInTmux.multiplexer = true;
  TermEnvironment kittyWindow = Env("xterm-256color");
  kittyWindow.kittyWindow = true;
  // The probe's values are answered, graphicsOk and sixel, in that order. The second row has both
  // kinds of image and expects kitty to be preferred.
  const Case cases[] = {
      {Env("xterm-kitty"), {true, true, false}, GraphicsMode::Kitty},
      {Env("xterm-256color"), {true, true, true}, GraphicsMode::Kitty},
      {Env("xterm-256color"), {true, false, true}, GraphicsMode::Sixel},
      {Env("xterm-256color"), {true, false, false}, GraphicsMode::HalfBlock},
      {Env("xterm-kitty"),
       {true, false, false},
       GraphicsMode::HalfBlock},  // answered without kitty
      {Env("xterm-kitty"), {false, false, false}, GraphicsMode::Kitty},
      {Env("xterm-256color", "WezTerm"), {false, false, false}, GraphicsMode::Kitty},
      {kittyWindow, {false, false, false}, GraphicsMode::Kitty},
      {kittyInTmux, {false, false, false}, GraphicsMode::HalfBlock},
      {Env("xterm-256color"), {false, false, false}, GraphicsMode::HalfBlock},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseGraphics(c.env, c.probe), c.mode) << c.env.term << " " << c.env.termProgram;
  }
}

TEST(ReadTermDescription, KeysAndColoursOfAKnownTerminal) {
  ::setenv("TERM", "xterm-256color", 1);
  // No terminal is needed, as the entry is found through TERM, so -1 serves as the descriptor. The
  // TERM set above stays for the rest of the process.
  const TermDescription description = ReadTermDescription(-1);
  // Stops the test here when there is no entry, as the values below would then only be defaults.
  ASSERT_TRUE(description.known);
  EXPECT_EQ(description.colours, 256);
  EXPECT_TRUE(description.backColourErase);
  bool f1 = false;
  for (const auto& [sequence, key] : description.keys)
    f1 = f1 || (sequence == "\x1bOP" && key == Key{0, scan::F1});
  EXPECT_TRUE(f1);
}

TEST(TerminalCaps, CopiesGoThroughOsc52WhereTheTerminalTakesThem) {
  // Unlike Env above, this also sets the kitty and multiplexer flags, each of which is enough by
  // itself for a copy.
  const auto env = [](const char* term, const char* program = "", bool kitty = false,
                      bool multiplexer = false) {
    TermEnvironment e;
    e.term = term;
    e.termProgram = program;
    e.kittyWindow = kitty;
    e.multiplexer = multiplexer;
    return e;
  };
  struct Case {
    TermEnvironment env;
    bool copies;
  };
  // The row with "screen-256color" passes through its multiplexer flag alone, as that name is not
  // among the terminals known to take copies.
  const Case cases[] = {
      {env("xterm-kitty"), true},
      {env("xterm-256color", "", true), true},
      {env("foot"), true},
      {env("alacritty"), true},
      {env("xterm-256color", "WezTerm"), true},
      {env("screen-256color", "", false, true), true},
      {env("xterm-256color"), false},  // xterm, VTE, Konsole
      {env("linux"), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CopiesThroughOsc52(c.env), c.copies) << c.env.term << " " << c.env.termProgram;
}

}  // namespace
}  // namespace pc
