#pragma once
// What the terminal can do: from the environment, its terminfo description
// (set-up and key sequences only) and the answers to one probe at start.
#include <string>
#include <utility>
#include <vector>

#include "platform/console/key.h"
#include "platform/frontends/terminal_writer.h"

namespace pc {

struct TermEnvironment {
  std::string term;          // TERM
  std::string termProgram;   // TERM_PROGRAM
  bool colourTerm = false;   // COLORTERM is set
  bool kittyWindow = false;  // KITTY_WINDOW_ID is set
  bool multiplexer = false;  // inside tmux or screen (TMUX, STY)
  bool remote = false;       // logged in over ssh (SSH_CONNECTION, SSH_TTY)

  static TermEnvironment FromProcess();
};

// What the terminfo database says of TERM.
struct TermDescription {
  bool known = false;  // the database has the terminal
  int colours = 0;
  bool backColourErase = false;                   // erasing fills with the current background
  std::vector<std::pair<std::string, Key>> keys;  // escape sequences of keys
};
// Reads the description for the terminal on `fd`.
TermDescription ReadTermDescription(int fd);

// The colours the terminal shows: its description's count, or for a
// terminal the database does not know, what its name tells.
int TerminalColours(const TermEnvironment& env, const TermDescription& description);

TermOutputCaps OutputCaps(const TermEnvironment& env, int colours, bool backColourErase);

// The Linux console: no alternate screen, no cursor shapes, no APC strings.
bool IsLinuxConsole(const TermEnvironment& env);

// Terminals that take a copy to their clipboard through OSC 52 as they come
// (kitty, foot, WezTerm, Alacritty, iTerm2, Windows Terminal, tmux with
// set-clipboard on): xterm, VTE and Konsole refuse or ignore it by default,
// and the Linux console has no clipboard.
bool CopiesThroughOsc52(const TermEnvironment& env);

// The probe: the kitty graphics query (where it cannot show as text, and
// not inside tmux or screen) and the primary device attributes request,
// whose reply ends the probe.
std::string ProbeQuery(const TermEnvironment& env);

// How long the probe waits for the device attributes, in milliseconds. A
// terminal on this machine that the environment names answers within a few
// milliseconds; one across a network may take a round trip; the Linux
// console, which shows no images, is not asked at all (0). A reply that
// comes later is dropped, never read as keys.
int ProbeWaitMs(const TermEnvironment& env);

struct ProbeResult {
  bool answered = false;    // the device attributes came back
  bool graphicsOk = false;  // the kitty graphics query was answered OK
  bool sixel = false;       // device attribute 4
};

enum class GraphicsMode { Kitty, Sixel, HalfBlock };

// The probe's answers decide; when the terminal did not answer at all, its
// name and environment may still tell kitty graphics.
GraphicsMode ChooseGraphics(const TermEnvironment& env, const ProbeResult& probe);

}  // namespace pc
