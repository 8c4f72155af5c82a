#pragma once
// In-process runs of the chart program for the menu tests: keys from a key
// script, snapshots of the screen taken in memory when the program next
// asks for a key, tones recorded.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frontends/input_queue.h"
#include "platform/frontends/key_script.h"
#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"
#include "quorva/app/main_loop.h"
#include "quorva/app/quorva.h"
#include "quorva/menus/menu_engine.h"
#include "quorva/menus/menu_tree.h"

namespace quorva::testing {

// The screen and the state around it at one key wait.
struct Shot {
  std::array<uint8_t, pc::TextScreen::kBytes> Memory{};
  int CursorCol = 0, CursorRow = 0;
  bool CursorVisible = false;
  uint8_t KeyboardFlags = 0;
  int OpenWindows = 0;
  std::size_t Tones = 0;  // tones sounded before the shot

  uint8_t Char(int row, int col) const { return Memory[Offset(row, col)]; }
  uint8_t Attr(int row, int col) const { return Memory[Offset(row, col) + 1]; }
  std::string Text(int row, int col, int length) const {
    std::string out;
    for (int i = 0; i < length; ++i) out.push_back(static_cast<char>(Char(row, col + i)));
    return out;
  }
  bool AttrsAre(int row, int col, int length, uint8_t attr) const {
    for (int i = 0; i < length; ++i)
      if (Attr(row, col + i) != attr) return false;
    return true;
  }

 private:
  static std::size_t Offset(int row, int col) {
    return static_cast<std::size_t>(((row - 1) * pc::TextScreen::kColumns + (col - 1)) * 2);
  }
};

class ShotFrontend : public pc::Frontend {
 public:
  std::deque<pc::ScriptStep> steps;
  std::map<std::string, Shot> shots;
  // Run right after the snapshot of the same name: lets a test change the
  // program's state at that point of the run.
  std::map<std::string, std::function<void()>> actions;
  std::vector<int> tones;  // each tone started, in Hz (0 is silence)
  const Quorva* program = nullptr;
  // Pastes, ahead of the steps, as every frontend's input queue holds them.
  pc::InputQueue pastes;

  pc::Key WaitKey(pc::Machine& machine) override {
    if (const auto key = pastes.Next(machine)) return *key;
    while (!steps.empty() && steps.front().IsShot()) {
      const std::string name = steps.front().shot;
      steps.pop_front();
      shots[name] = Take(machine);
      if (const auto it = actions.find(name); it != actions.end()) it->second();
    }
    if (steps.empty()) throw pc::RunEnded{3};
    const pc::Key key = steps.front().key;
    steps.pop_front();
    return key;
  }
  bool KeyWaiting(pc::Machine& machine) override {
    if (pastes.Ready(machine)) return true;
    for (const auto& s : steps)
      if (!s.IsShot()) return true;
    return false;
  }
  void Tone(pc::Machine&, int hz) override { tones.push_back(hz); }
  void Delay(pc::Machine&, int) override {}
  void Present(pc::Machine&) override {}

  std::size_t SoundedTones() const {
    std::size_t n = 0;
    for (int hz : tones) n += hz > 0;
    return n;
  }

 private:
  Shot Take(pc::Machine& m) const {
    Shot s;
    s.Memory = m.Screen.Memory;
    s.CursorCol = m.console.CursorColumn();
    s.CursorRow = m.console.CursorRow();
    s.CursorVisible = m.Bios.CursorVisible();
    s.KeyboardFlags = m.Bios.KeyboardFlags;
    s.OpenWindows = program ? program->Windows.OpenCount() : 0;
    s.Tones = SoundedTones();
    return s;
  }
};

// One program run: queue keys with Keys(), then RunMainLoop.
class QuorvaRun : public ::testing::Test {
 protected:
  QuorvaRun() { frontend.program = &q; }

  // Appends a key script; <shot:NAME> takes a snapshot at the next key wait.
  void Keys(std::string_view script) {
    std::string error;
    auto steps = pc::ParseKeyScript(script, error);
    ASSERT_TRUE(steps) << error;
    frontend.steps.insert(frontend.steps.end(), steps->begin(), steps->end());
  }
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
  const Shot& At(const std::string& name) {
    static const Shot kNone;
    const auto it = frontend.shots.find(name);
    EXPECT_NE(it, frontend.shots.end()) << "no snapshot " << name;
    return it == frontend.shots.end() ? kNone : it->second;
  }

  ShotFrontend frontend;
  pc::Machine machine{frontend};
  Quorva q{machine};
};

}  // namespace quorva::testing

namespace quorva::testing {

// The menu tree built and laid out for a fresh document of chart type
// `type`, without running the program.
class BuiltTree : public ::testing::Test {
 protected:
  void Build(std::string_view type = "A") {
    ResetDocument(q);
    q.Document.Cell1[170] = type;
    ClearMenuTables(q.Menus);
    BuildMenuTree(q);
    LayoutMenus(q);
  }
  MenuRecord& Main(int i) { return q.Menus.MainMenus[i]; }
  MenuRecord& Sub(int i) { return q.Menus.SubMenus[i]; }

  ShotFrontend frontend;
  pc::Machine machine{frontend};
  Quorva q{machine};
};

}  // namespace quorva::testing
