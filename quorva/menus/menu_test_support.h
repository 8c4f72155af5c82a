#pragma once
// The menus on their own parts, for their tests and those of the folders
// above: keys from a key script, snapshots of the screen taken in memory at
// the next key wait, tones recorded, and the menu tree built for a chart
// type.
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
#include "quorva/document/chart_document.h"
#include "quorva/menus/menu_context.h"
#include "quorva/menus/menu_engine.h"
#include "quorva/menus/menu_tree.h"
#include "quorva/screen/console_utils.h"
#include "quorva/screen/screen_test_support.h"
#include "quorva/screen/text_windows.h"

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
  std::vector<int> tones;                // each tone started, in Hz (0 is silence)
  const TextWindows* windows = nullptr;  // whose open windows a shot counts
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

  // Appends a key script; <shot:NAME> takes a snapshot at the next key wait.
  void Queue(std::string_view script) {
    std::string error;
    auto parsed = pc::ParseKeyScript(script, error);
    ASSERT_TRUE(parsed) << error;
    steps.insert(steps.end(), parsed->begin(), parsed->end());
  }
  // The snapshot of that name; a failure when none was taken.
  const Shot& At(const std::string& name) const {
    static const Shot kNone;
    const auto it = shots.find(name);
    EXPECT_NE(it, shots.end()) << "no snapshot " << name;
    return it == shots.end() ? kNone : it->second;
  }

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
    s.OpenWindows = windows ? windows->OpenCount() : 0;
    s.Tones = SoundedTones();
    return s;
  }
};

}  // namespace quorva::testing

namespace quorva::testing {

// The parts the menus work on, owned here as the program owns them; its
// commands carry nothing out unless a test sets them.
struct MenuBench : ConsoleBench {
  using ConsoleBench::ConsoleBench;

  ChartDocument Document;
  MenuTables Menus;
  MenuEngine Engine;
  HelpState Help;
  CommandHandler Commands = [](int, int, int) { return NextStep::Stay; };

  operator ConsoleContext&() { return menus_; }
  operator MenuContext&() { return menus_; }

 private:
  MenuContext menus_{Console(), Document, Menus, Engine, Help, Commands};
};

// The document as the menus see it after a reset: its cells at their
// defaults.
inline void ResetDocument(MenuBench& b) { ResetCells(b.Document); }

// The menu tree built and laid out for a fresh document of chart type
// `type`, without running the program: on the menus' own parts, or (with
// the program object as Bench) on the whole program's.
template <class Bench>
class TreeOn : public ::testing::Test {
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
  Bench q{machine};
};
using BuiltTree = TreeOn<MenuBench>;

}  // namespace quorva::testing
