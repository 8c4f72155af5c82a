#pragma once
// The window frontend: the PC's screen in an SDL2 window at 4:3, its keys
// from the window's key events, its speaker through SDL audio. Clicks and
// the wheel are pointer actions at the screen's pixels; Ctrl+V pastes the
// desktop's clipboard, and copies go there. Closing the window ends the run
// as the programs' own quit does.
#include <memory>
#include <string>

#include "platform/frontends/screen_scaling.h"
#include "platform/machine/frontend.h"

namespace pc {

class WindowFrontend : public Frontend {
 public:
  // Loads SDL and opens the window (titled after the program), which scales
  // the screen by `scale`. Null, with a message in `error`, when SDL cannot
  // be loaded ("cannot load libSDL2-2.0.so.0: ..."), no display answers, or
  // SDL cannot open a window there. A missing sound device only leaves the
  // speaker silent.
  static std::unique_ptr<WindowFrontend> Open(ScaleMode scale, std::string& error);
  ~WindowFrontend() override;

  WindowFrontend(const WindowFrontend&) = delete;
  WindowFrontend& operator=(const WindowFrontend&) = delete;

  Key WaitKey(Machine& machine) override;
  bool KeyWaiting(Machine& machine) override;
  void Tone(Machine& machine, int hz) override;
  void Delay(Machine& machine, int ms) override;
  void Present(Machine& machine) override;
  bool Copy(Machine& machine, std::string_view text) override;

  struct State;

 private:
  explicit WindowFrontend(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace pc
