/*
 * Plays a script of keys, snapshots and pointer actions ahead of another frontend, through one
 * queue whose front is the next step. WaitKey takes snapshots and turns pointer actions into keys
 * until a key leads, then types it; with the queue empty it asks the wrapped keyboard. KeyWaiting
 * may resolve pointer actions too, but leaves snapshots in place.
 */
#include "platform/frontends/scripted_frontend.h"

#include <algorithm>

#include "platform/frontends/snapshot.h"
#include "platform/machine/machine.h"

namespace pc {

ScriptedFrontend::ScriptedFrontend(Frontend& keyboard, std::vector<ScriptStep> script)
    : keyboard_(keyboard), script_(script.begin(), script.end()) {}

// A snapshot that fails is dropped like the others, so its error is recorded once and the script
// goes on.
void ScriptedFrontend::TakeLeadingShots(Machine& machine) {
  while (!script_.empty() && script_.front().IsShot()) {
    std::string error;
    if (!TakeSnapshot(machine, script_.front().shot, error)) errors_.push_back(error);
    script_.pop_front();
  }
}

void ScriptedFrontend::TakeLeadingPointers(Machine& machine) {
  // Starts over after each action: one that types nothing may bring another snapshot or action to
  // the front.
  for (;;) {
    TakeLeadingShots(machine);
    if (script_.empty() || !script_.front().pointer) return;
    const Pointer pointer = *script_.front().pointer;
    script_.pop_front();
    const std::vector<Key> keys = machine.PointerKeys(pointer);
    // Pushed last to first, so that o, k comes out as o, then k.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
      script_.push_front({*key, {}, std::nullopt});
  }
}

Key ScriptedFrontend::WaitKey(Machine& machine) {
  TakeLeadingPointers(machine);
  if (script_.empty()) return keyboard_.WaitKey(machine);
  // The wrapped frontend's own wait is skipped here, so it is told to show the screen.
  keyboard_.Present(machine);
  const Key key = script_.front().key;
  script_.pop_front();
  return key;
}

bool ScriptedFrontend::KeyWaiting(Machine& machine) {
  // A pointer action in front means its keys, which may be none: a snapshot
  // before it waits for the next key wait all the same.
  const auto firstKey = [this] {
    return std::find_if(script_.begin(), script_.end(),
                        [](const ScriptStep& s) { return !s.IsShot(); });
  };
  while (firstKey() != script_.end() && firstKey()->pointer) {
    const auto at = firstKey();
    const Pointer pointer = *at->pointer;
    const auto next = script_.erase(at);
    const std::vector<Key> keys = machine.PointerKeys(pointer);
    std::vector<ScriptStep> steps;
    for (const Key& key : keys) steps.push_back({key, {}, std::nullopt});
    // The keys go where the action stood, behind any snapshots before it.
    script_.insert(next, steps.begin(), steps.end());
  }
  return firstKey() != script_.end() || keyboard_.KeyWaiting(machine);
}

bool ScriptedFrontend::Copy(Machine& machine, std::string_view text) {
  return keyboard_.Copy(machine, text);
}

void ScriptedFrontend::Tone(Machine& machine, int hz) { keyboard_.Tone(machine, hz); }

void ScriptedFrontend::Delay(Machine& machine, int ms) { keyboard_.Delay(machine, ms); }

void ScriptedFrontend::Present(Machine& machine) { keyboard_.Present(machine); }

void ScriptedFrontend::TakePendingShots(Machine& machine) { TakeLeadingShots(machine); }

}  // namespace pc
