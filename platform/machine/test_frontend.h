#pragma once
// A frontend for the tests of the programs on the machine: keys from a
// queue, tones, delays and presents recorded. Running out of keys ends the
// run as a headless script would.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"

namespace pc::testing {

class TestFrontend : public pc::Frontend {
 public:
  std::deque<pc::Key> keys;
  std::vector<int> tones;   // each Tone call, 0 for silence
  std::vector<int> delays;  // each Delay in ms
  int presents = 0;
  // The clipboard: none unless a test gives it one.
  bool hasClipboard = false;
  std::vector<std::string> copied;
  // The program's face as elements at the last key wait.
  pc::TextFace face;

  pc::Key WaitKey(pc::Machine& machine) override {
    ++presents;
    face = machine.OnFace ? machine.OnFace() : pc::TextFace{};
    if (keys.empty()) throw pc::RunEnded{3};
    const pc::Key key = keys.front();
    keys.pop_front();
    return key;
  }
  bool KeyWaiting(pc::Machine&) override { return !keys.empty(); }
  void Tone(pc::Machine&, int hz) override { tones.push_back(hz); }
  void Delay(pc::Machine&, int ms) override {
    ++presents;
    delays.push_back(ms);
  }
  void Present(pc::Machine&) override { ++presents; }
  bool Copy(pc::Machine&, std::string_view text) override {
    if (hasClipboard) copied.emplace_back(text);
    return hasClipboard;
  }
};

// A machine with its test frontend, for fixtures.
struct TestMachine {
  TestFrontend frontend;
  pc::Machine machine{frontend};
};

}  // namespace pc::testing
