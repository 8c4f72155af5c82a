#pragma once
// The web frontend: the PC's screen in the page's canvas at its native size
// (the page shows it at 4:3), keys from the page's keyboard events and
// on-page buttons, the speaker through WebAudio. Clicks, taps and the wheel
// on the canvas are pointer actions; the browser's paste comes as a paste,
// and copies go to the browser's clipboard. Every wait yields to the
// browser (Asyncify), so the page stays alive while a program waits.
#include <memory>

#include "platform/frontends/program_info.h"
#include "platform/frontends/screen_scaling.h"
#include "platform/machine/frontend.h"

namespace pc {

class WebFrontend : public Frontend {
 public:
  // `scale` is the rule the page's canvas is shown with (--scale=);
  // `pictures` writes the SVG and PDF pictures "Save picture" asks for.
  WebFrontend(ScaleMode scale, VectorPictureWriter pictures);
  ~WebFrontend() override;
  WebFrontend(const WebFrontend&) = delete;
  WebFrontend& operator=(const WebFrontend&) = delete;

  Key WaitKey(Machine& machine) override;
  bool KeyWaiting(Machine& machine) override;
  void Tone(Machine& machine, int hz) override;
  void Delay(Machine& machine, int ms) override;
  void Present(Machine& machine) override;
  bool Copy(Machine& machine, std::string_view text) override;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace pc
