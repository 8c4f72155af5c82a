#pragma once
// A key script in front of any frontend: the script's keys come first, its
// snapshots are taken when the program next asks for a key, and then the
// frontend's own keyboard takes over (for the headless frontend: the run
// ends, or batch answers).
#include <deque>
#include <string>
#include <vector>

#include "platform/frontends/key_script.h"
#include "platform/machine/frontend.h"

namespace pc {

class ScriptedFrontend : public Frontend {
 public:
  ScriptedFrontend(Frontend& keyboard, std::vector<ScriptStep> script);

  Key WaitKey(Machine& machine) override;
  bool KeyWaiting(Machine& machine) override;
  void Tone(Machine& machine, int hz) override;
  void Delay(Machine& machine, int ms) override;
  void Present(Machine& machine) override;
  bool Copy(Machine& machine, std::string_view text) override;
  bool ShowsDrawnTexts() const override { return keyboard_.ShowsDrawnTexts(); }

  // At the end of the run: takes the snapshots that were waiting for the
  // next key wait when the program ended. Snapshots behind keys never typed
  // are not taken: the screen they were meant for never came.
  void TakePendingShots(Machine& machine);
  // Messages of snapshots that could not be written, to be shown once the
  // terminal is back.
  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  void TakeLeadingShots(Machine& machine);
  // Pointer actions in front become their keys, now that their turn came.
  void TakeLeadingPointers(Machine& machine);

  Frontend& keyboard_;
  std::deque<ScriptStep> script_;
  std::vector<std::string> errors_;
};

}  // namespace pc
