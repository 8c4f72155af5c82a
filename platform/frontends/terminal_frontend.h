#pragma once
// The terminal frontend: the PC's screen shown on the controlling terminal
// (/dev/tty) with our own ANSI output, and its keys decoded into DOS key
// pairs. Text as code page 437 glyphs in the 16 PC colours; graphics as a
// kitty or sixel image, or a half-block preview. The mouse (SGR reports) and
// pastes (bracketed) come as pointer actions and pasted text; copies go to
// the terminal's clipboard through OSC 52 where the terminal takes it.
#include <memory>
#include <string>

#include "platform/machine/frontend.h"

namespace pc {

class TerminalFrontend : public Frontend {
 public:
  // Takes over the controlling terminal: raw input, the alternate screen, a
  // short probe of what it can show. Null, with a message in `error`, when
  // there is no terminal to open or it shows no colours. With `describe`,
  // the graphics screen shows as the program's words for it where it has
  // them (Machine::OnDescription), whatever pictures the terminal can show.
  static std::unique_ptr<TerminalFrontend> Open(std::string& error, bool describe = false);
  // Gives the terminal back as it was found.
  ~TerminalFrontend() override;

  TerminalFrontend(const TerminalFrontend&) = delete;
  TerminalFrontend& operator=(const TerminalFrontend&) = delete;

  Key WaitKey(Machine& machine) override;
  bool KeyWaiting(Machine& machine) override;
  void Tone(Machine& machine, int hz) override;
  void Delay(Machine& machine, int ms) override;
  void Present(Machine& machine) override;
  bool Copy(Machine& machine, std::string_view text) override;
  // The half-block picture carries them (and any terminal may fall back to it).
  bool ShowsDrawnTexts() const override { return true; }

 private:
  struct State;
  explicit TerminalFrontend(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace pc
