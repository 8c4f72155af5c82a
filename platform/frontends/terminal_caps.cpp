/*
 * Works out what a terminal can do from its environment variables, its terminfo entry and its
 * answers to a query. FromProcess takes a snapshot of the environment, and the choices below read
 * that snapshot instead of the process, so the same arguments give the same result.
 * ReadTermDescription turns the terminfo entry into plain values, and TerminalColours falls back
 * on the terminal's name when there is no entry. ProbeQuery and ProbeWaitMs say what to ask and
 * how long to wait; ChooseGraphics then weighs the answers against the environment.
 */
#include "platform/frontends/terminal_caps.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>

#include "platform/frontends/shared_library.h"

// After the other headers: terminfo defines macros of common words.
#include <term.h>

namespace pc {

namespace {

// A variable that is set but empty counts as not set.
bool HasEnv(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != 0;
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

// The terminfo library, loaded when the description is read: only the
// terminal frontend needs it. It stays mapped, as it keeps state of its own
// (the terminal's names and tables) that is not made to be unloaded.
constexpr const char* kTinfoLibrary = "libtinfo.so.6";

// One list makes both the pointer members and their lookups, so a function added here gets both.
// The types come from term.h, which keeps each pointer in step with its declaration.
#define QV_TINFO_FUNCTIONS(X) \
  X(setupterm) X(tigetnum) X(tigetflag) X(tigetstr) X(set_curterm) X(del_curterm)

struct TinfoApi {
#define QV_TINFO_MEMBER(name) decltype(&::name) name = nullptr;
  QV_TINFO_FUNCTIONS(QV_TINFO_MEMBER)
#undef QV_TINFO_MEMBER
  void Resolve(const SharedLibrary& library, std::string& missing) {
#define QV_TINFO_RESOLVE(fn) library.Resolve(fn, #fn, missing);
    QV_TINFO_FUNCTIONS(QV_TINFO_RESOLVE)
#undef QV_TINFO_RESOLVE
  }
};

}  // namespace

TermEnvironment TermEnvironment::FromProcess() {
  TermEnvironment env;
  env.term = Env("TERM");
  env.termProgram = Env("TERM_PROGRAM");
  env.colourTerm = HasEnv("COLORTERM");
  env.kittyWindow = HasEnv("KITTY_WINDOW_ID");
  env.multiplexer = HasEnv("TMUX") || HasEnv("STY");
  env.remote = HasEnv("SSH_CONNECTION") || HasEnv("SSH_TTY");
  return env;
}

TermDescription ReadTermDescription(int fd) {
  TermDescription description;
  std::string error;  // without the library no terminal is known by its description
  // On failure the description stays at its defaults with `known` false, which sends
  // TerminalColours to the name.
  const std::optional<LoadedApi<TinfoApi>> loaded =
      LoadApi<TinfoApi>(kTinfoLibrary, SharedLibrary::Unload::Never, "ncurses 6 is needed", error);
  if (!loaded) return description;
  const TinfoApi& tinfo = loaded->api;
  int status = 0;
  // A null name makes setupterm read TERM itself. Passing `status` matters: without it setupterm
  // prints a message and ends the process on an error.
  if (tinfo.setupterm(nullptr, fd, &status) != 0) return description;  // 0: found
  description.known = true;
  // tigetnum gives a negative number for a missing capability, which becomes 0 colours here.
  description.colours = std::max(0, tinfo.tigetnum(const_cast<char*>("colors")));
  description.backColourErase = tinfo.tigetflag(const_cast<char*>("bce")) > 0;

  struct Named {
    const char* cap;
    Key key;
  };
  static constexpr Named kKeys[] = {
      {"kf1", {0, scan::F1}},          {"kf2", {0, scan::F2}},      {"kf3", {0, scan::F3}},
      {"kf4", {0, scan::F4}},          {"kf5", {0, scan::F5}},      {"kf6", {0, scan::F6}},
      {"kf7", {0, scan::F7}},          {"kf8", {0, scan::F8}},      {"kf9", {0, scan::F9}},
      {"kf10", {0, scan::F10}},        {"kcuu1", {0, scan::Up}},    {"kcud1", {0, scan::Down}},
      {"kcub1", {0, scan::Left}},      {"kcuf1", {0, scan::Right}}, {"khome", {0, scan::Home}},
      {"kend", {0, scan::End}},        {"kpp", {0, scan::PgUp}},    {"knp", {0, scan::PgDn}},
      {"kich1", {0, scan::Ins}},       {"kdch1", {0, scan::Del}},   {"kLFT5", {0, scan::CtrlLeft}},
      {"kRIT5", {0, scan::CtrlRight}}, {"kcbt", {0, 15}},           {"kent", {13, 28}},
  };
  for (const Named& named : kKeys) {
    const char* sequence = tinfo.tigetstr(const_cast<char*>(named.cap));
    // tigetstr returns null for a capability the terminal lacks and -1 for a name that is not a
    // string capability; neither may be read as text.
    if (sequence != nullptr && sequence != reinterpret_cast<char*>(-1) && *sequence != 0) {
      description.keys.emplace_back(sequence, named.key);
    }
  }
  // set_curterm hands back the terminal that setupterm made current, and del_curterm frees it.
  // This comes last because the lookups above need it; the sequences are already copied into
  // strings.
  tinfo.del_curterm(tinfo.set_curterm(nullptr));
  return description;
}

int TerminalColours(const TermEnvironment& env, const TermDescription& description) {
  // COLORTERM raises the count to at least 256: a description with 8 gives 256, a larger count is
  // kept.
  if (env.colourTerm) return std::max(description.colours, 256);
  if (description.known) return description.colours;
  const std::string_view term = env.term;
  // Tested before the families, or "xterm-256color" would match "xterm" and give 16.
  if (term.find("256col") != std::string_view::npos) return 256;
  static constexpr std::string_view kColourFamilies[] = {
      "xterm", "screen",  "tmux",    "rxvt",    "vte", "gnome",  "konsole", "alacritty",
      "foot",  "wezterm", "ghostty", "contour", "st-", "mlterm", "putty"};
  for (std::string_view family : kColourFamilies) {
    if (StartsWith(term, family)) return 16;
  }
  if (term.find("kitty") != std::string_view::npos) return 256;
  if (term == "linux") return 8;
  return 0;
}

bool IsLinuxConsole(const TermEnvironment& env) { return StartsWith(env.term, "linux"); }

bool CopiesThroughOsc52(const TermEnvironment& env) {
  // Comes before the names, since inside a multiplexer TERM need not name any terminal listed
  // below.
  if (env.kittyWindow || env.multiplexer) return true;
  for (const char* term : {"xterm-kitty", "foot", "alacritty", "wezterm"}) {
    if (StartsWith(env.term, term)) return true;
  }
  for (const char* program : {"WezTerm", "iTerm.app", "WindowsTerminal"}) {
    if (env.termProgram == program) return true;
  }
  return false;
}

TermOutputCaps OutputCaps(const TermEnvironment& env, int colours, bool backColourErase) {
  TermOutputCaps caps;
  caps.eraseChars = backColourErase;
  // 256 colours set both flags, 16 only the bright colours, 8 neither.
  caps.brightColours = colours >= 16;
  caps.palette256 = colours >= 256;
  caps.cursorShape = !IsLinuxConsole(env);
  return caps;
}

std::string ProbeQuery(const TermEnvironment& env) {
  std::string query;
  // A one-pixel image query; a terminal with kitty graphics answers it
  // before the device attributes. tmux and screen would take it for a
  // title (or pass it on only where their passthrough is on, which no
  // reply tells): they are asked the device attributes only.
  if (!IsLinuxConsole(env) && !env.multiplexer)
    query += "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
  // Asked last, so that its reply comes after any answer to the image query.
  query += "\x1b[c";
  return query;
}

int ProbeWaitMs(const TermEnvironment& env) {
  constexpr int kUnknown = 100, kNamedHere = 40;
  // Tested first, so a Linux console reached over ssh waits 100 ms and not 0.
  if (env.remote) return kUnknown;
  if (IsLinuxConsole(env)) return 0;
  static constexpr std::string_view kNamedTerms[] = {
      "xterm-kitty", "xterm-ghostty", "foot", "alacritty", "wezterm", "contour", "mlterm"};
  // "xterm-256color" alone is not enough to count as named, as many terminals use that name.
  const bool named = !env.termProgram.empty() || env.kittyWindow || env.multiplexer ||
                     std::any_of(std::begin(kNamedTerms), std::end(kNamedTerms),
                                 [&env](std::string_view t) { return StartsWith(env.term, t); });
  return named ? kNamedHere : kUnknown;
}

GraphicsMode ChooseGraphics(const TermEnvironment& env, const ProbeResult& probe) {
  if (probe.graphicsOk) return GraphicsMode::Kitty;
  if (probe.sixel) return GraphicsMode::Sixel;
  // Reached only without kitty or sixel answers. A terminal that did answer is believed, so
  // "xterm-kitty" with a plain answer gets half blocks. Inside a multiplexer the kitty variables
  // may describe the terminal outside it, so they do not count.
  if (!probe.answered && !env.multiplexer &&
      (env.kittyWindow || env.term == "xterm-kitty" || env.term == "xterm-ghostty" ||
       env.termProgram == "WezTerm" || env.termProgram == "ghostty")) {
    return GraphicsMode::Kitty;
  }
  return GraphicsMode::HalfBlock;
}

}  // namespace pc
