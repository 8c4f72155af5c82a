#pragma once
// In-process runs of the whole chart program, for the tests that drive it
// through its main loop, its dispatcher or its data screen: keys from a key
// script, snapshots of the screen at key waits, tones recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "quorva/app/data_screen.h"
#include "quorva/app/main_loop.h"
#include "quorva/app/quorva.h"
#include "quorva/menus/menu_test_support.h"

namespace quorva::testing {

// One program run: queue keys with Keys(), then RunMainLoop.
class QuorvaRun : public ::testing::Test {
 protected:
  QuorvaRun() { frontend.windows = &q.Windows; }

  // Appends a key script; <shot:NAME> takes a snapshot at the next key wait.
  void Keys(std::string_view script) { frontend.Queue(script); }
  // Runs the program on no chart; the "Files" menu opens first, so scripts
  // usually begin with "<Esc><Esc>". Returns 0 after Quit, 3 when the keys
  // ran out.
  int Run(std::string_view keys) {
    Keys(keys);
    try {
      RunMainLoop(q, "");
    } catch (const pc::RunEnded& end) {
      return end.status;
    }
    return 0;
  }
  const Shot& At(const std::string& name) { return frontend.At(name); }

  ShotFrontend frontend;
  pc::Machine machine{frontend};
  Quorva q{machine};
};

// The menu tree built for a fresh document on the whole program.
using ProgramTree = TreeOn<Quorva>;

// The forms on a drawn data screen: a fresh document, keys from a key
// script, beeps counted.
class FormTest : public ProgramTree {
 protected:
  void SetUp() override {
    Build("A");
    q.Windows.InitWindows(MakeAttr(14, 0));
    ShowMainScreen(q);
  }
  void Keys(std::string_view script) { frontend.Queue(script); }
  // The warning beep starts with its 2000 Hz tone.
  long Beeps() const { return std::count(frontend.tones.begin(), frontend.tones.end(), 2000); }
  const Shot& At(const std::string& name) { return frontend.At(name); }
};

}  // namespace quorva::testing
