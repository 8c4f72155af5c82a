#pragma once
// The window frontend: the PC's screen in an SDL2 window at 4:3, its keys
// from the window's key events, its speaker through SDL audio. Closing the
// window ends the run as the programs' own quit does.
#include <memory>
#include <string>

#include "platform/machine/frontend.h"

namespace pc {

class WindowFrontend : public Frontend {
 public:
  // Loads SDL and opens the window (titled after the program). Null, with a
  // message in `error`, when SDL cannot be loaded ("cannot load
  // libSDL2-2.0.so.0: ..."), there is no display, or SDL cannot open one. A
  // missing sound device only leaves the speaker silent.
  static std::unique_ptr<WindowFrontend> Open(std::string& error);
  ~WindowFrontend() override;

  WindowFrontend(const WindowFrontend&) = delete;
  WindowFrontend& operator=(const WindowFrontend&) = delete;

  Key WaitKey(Machine& machine) override;
  bool KeyWaiting(Machine& machine) override;
  void Tone(Machine& machine, int hz) override;
  void Delay(Machine& machine, int ms) override;
  void Present(Machine& machine) override;

  struct State;

 private:
  explicit WindowFrontend(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace pc
