#include "platform/frontends/scripted_frontend.h"

#include <algorithm>

#include "platform/frontends/snapshot.h"

namespace pc {

ScriptedFrontend::ScriptedFrontend(Frontend& keyboard, std::vector<ScriptStep> script)
    : keyboard_(keyboard), script_(script.begin(), script.end()) {}

void ScriptedFrontend::TakeLeadingShots(Machine& machine) {
  while (!script_.empty() && script_.front().IsShot()) {
    std::string error;
    if (!TakeSnapshot(machine, script_.front().shot, error)) errors_.push_back(error);
    script_.pop_front();
  }
}

Key ScriptedFrontend::WaitKey(Machine& machine) {
  TakeLeadingShots(machine);
  if (script_.empty()) return keyboard_.WaitKey(machine);
  keyboard_.Present(machine);
  const Key key = script_.front().key;
  script_.pop_front();
  return key;
}

bool ScriptedFrontend::KeyWaiting(Machine& machine) {
  const bool scripted =
      std::any_of(script_.begin(), script_.end(), [](const ScriptStep& s) { return !s.IsShot(); });
  return scripted || keyboard_.KeyWaiting(machine);
}

void ScriptedFrontend::Tone(Machine& machine, int hz) { keyboard_.Tone(machine, hz); }

void ScriptedFrontend::Delay(Machine& machine, int ms) { keyboard_.Delay(machine, ms); }

void ScriptedFrontend::Present(Machine& machine) { keyboard_.Present(machine); }

void ScriptedFrontend::TakePendingShots(Machine& machine) { TakeLeadingShots(machine); }

}  // namespace pc
