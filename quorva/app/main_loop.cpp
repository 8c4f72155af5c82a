/*
 * Runs the program from start to quit as rounds of data screen and chart. RunMainLoop feeds keys
 * to DataScreenKey until LeaveDataScreen is set, then reads QuitRequested and GraphRequested to
 * see why the screen was left. After a chart the menus are built anew and a replay brings the user
 * back to a menu. These flags live in q.Shared, the replay state in q.Engine, and both outlast a
 * round, so each round has to reset them.
 */
#include "quorva/app/main_loop.h"

#include "platform/console/key.h"
#include "quorva/app/data_copy.h"
#include "quorva/app/data_screen.h"
#include "quorva/app/data_screen_pointer.h"
#include "quorva/app/graph_pass.h"
#include "quorva/app/save_format_viewer.h"
#include "quorva/app/startup_file.h"
#include "quorva/files/chart_file.h"
#include "quorva/forms/input_data_form.h"
#include "quorva/menus/help.h"
#include "quorva/menus/menu_engine.h"
#include "quorva/menus/menu_tree.h"
#include "quorva/screen/text_windows.h"

namespace quorva {

namespace {

constexpr uint8_t kCtrlC = 3;
constexpr uint8_t kCtrlIns = 146;
// 45 rows scrolled off plus a page of 15 make the 60 values of a set.
constexpr int kLastRowOffset = 45;
constexpr int kPage = 15;

// One key on the data screen, then the grid redrawn so that whatever a menu,
// form or dialog changed shows at once.
void DataScreenKey(Quorva& q) {
  auto& s = q.Shared;
  // In a replay Esc stands in for a key, so the menus open without waiting for the user.
  if (q.Engine.ReplayActive) {
    s.LastKey = pc::ascii::Esc;
    s.LastKeyExtended = false;
  } else {
    // Lives only while the key is read, so the menus and forms opened further down do not get this
    // screen's click map.
    const pc::ScopedMap<pc::PointerMap> clicks(
        q.machine.OnPointer, [&q](const pc::Pointer& p) { return DataScreenClickKeys(q, p); });
    ReadKeyPair(q);
  }
  // Ctrl+Ins (and Ctrl+C where it is no signal) copy the data; where there
  // is no clipboard they are ignored, as before.
  if (s.LastKeyExtended ? s.LastKey == kCtrlIns : s.LastKey == kCtrlC)
    q.machine.CopyText(DataSheetText(q.Document));
  // Scan codes and characters overlap: Up has scan code 72, which is also the letter H. The flag
  // must therefore be tested before the value.
  if (s.LastKeyExtended) {
    switch (s.LastKey) {
      case pc::scan::F1: ShowHelp(q, 1, 1, "Data Screen"); break;
      case pc::scan::F2:
        s.LastKey = pc::ascii::Esc;
        PullMenus(q, pc::ascii::Esc);
        break;
      case pc::scan::F3:
        InputDataForm(q);
        DrawDataGrid(q);
        if (s.LastKey == pc::ascii::Esc || s.LastKey == '/') PullMenus(q, s.LastKey);
        break;
      case pc::scan::F6: ShowSaveFormat(q); break;
      case pc::scan::Up:
        if (s.RowOffset > 0) --s.RowOffset;
        break;
      case pc::scan::Down:
        if (s.RowOffset < kLastRowOffset) ++s.RowOffset;
        break;
      case pc::scan::PgUp: s.RowOffset = s.RowOffset > kPage ? s.RowOffset - kPage : 0; break;
      case pc::scan::PgDn:
        // Stops at the last offset: 29 goes to 44, but 30 and above go to 45.
        s.RowOffset = s.RowOffset < kLastRowOffset - kPage ? s.RowOffset + kPage : kLastRowOffset;
        break;
      default: break;
    }
  } else if (s.LastKey == pc::ascii::Esc || s.LastKey == '/') {
    PullMenus(q, s.LastKey);
  }
  if (!q.Engine.ReplayActive) ShowStatusLine(q, 1);
  DrawDataGrid(q);
}

}  // namespace

void InitScreenAndMenus(Quorva& q) {
  q.Windows.InitWindows(MakeAttr(14, 0));
  ClearMenuTables(q.Menus);
  q.Shared.LeaveDataScreen = false;
  q.Screen.CursorOff();
  q.Screen.CursorOn();
  // Takes the screen width from the BIOS data area and sets ReplayActive.
  BuildMenuTree(q);
  LayoutMenus(q);
}

void RunMainLoop(Quorva& q, const std::string& chartName) {
  auto& s = q.Shared;
  SetUpHelpTexts(q.Help);
  LoadStartupFile(q, chartName);
  InitScreenAndMenus(q);
  s.PrintRequested = false;
  for (;;) {
    q.Windows.WindowShadow = 0;
    q.machine.graphics.restorecrtmode();
    s.GraphRequested = false;
    s.QuitRequested = false;
    ShowMainScreen(q);
    q.Windows.WindowShadow = 9;
    while (!s.LeaveDataScreen) DataScreenKey(q);
    q.Windows.CloseWindow();
    q.Screen.CursorOn();
    // Tested before the graph request, so quitting wins if both are set.
    if (s.QuitRequested) return;
    if (s.GraphRequested) DrawChartPass(q);
    InitScreenAndMenus(q);
    // Has to follow InitScreenAndMenus, because BuildMenuTree sets ReplayActive itself and would
    // overwrite this value.
    q.Engine.ReplayActive = true;
    q.Engine.MenuPath = "v";
  }
}

}  // namespace quorva
