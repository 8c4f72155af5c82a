/*
 * Runs the interactive program as a loop of passes. The data screen takes keys until a menu
 * command asks for another step; then the text window is closed, the chart is drawn on screen or
 * printer if asked, and the menus are built anew. All state lives in the one Quorva handed from
 * function to function. ReplayActive and MenuPath link one pass to the next: while the flag is
 * set, DataScreenKey makes up an Esc instead of waiting for a key.
 */
#include "quorva/app/main_loop.h"

#include "platform/console/key.h"
#include "quorva/app/data_copy.h"
#include "quorva/app/data_screen.h"
#include "quorva/app/data_screen_pointer.h"
#include "quorva/app/graph_pass.h"
#include "quorva/app/page_files.h"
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
// Highest RowOffset: 45 + 15 = 60, the most values a set can have.
constexpr int kLastRowOffset = 45;
constexpr int kPage = 15;

// One key on the data screen, then the grid redrawn so that whatever a menu,
// form or dialog changed shows at once. Returns the step a menu command
// asked for.
NextStep DataScreenKey(Quorva& q) {
  // This Esc is what a replay uses: it leads to PullMenus below without a key wait.
  KeyPair key{pc::ascii::Esc, false};
  if (!q.Engine.ReplayActive) {
    // Both maps last for this one key wait, so clicks and opened files become data screen keys
    // here and not inside the menus or forms called further down.
    const pc::ScopedMap<pc::PointerMap> clicks(
        q.machine.OnPointer, [&q](const pc::Pointer& p) { return DataScreenClickKeys(q, p); });
    const pc::ScopedMap<pc::OpenMap> opens(
        q.machine.OnOpen, [&q](std::string_view name) { return DataScreenOpenKeys(q, name); });
    key = NextKeyPair(q.machine);
  }
  // Ctrl+Ins (and Ctrl+C where it is no signal) copy the data; where there
  // is no clipboard they are ignored, as before.
  if (key.LastKeyExtended ? key.LastKey == kCtrlIns : key.LastKey == kCtrlC)
    q.machine.CopyText(DataSheetText(q.Document));
  NextStep step = NextStep::Stay;
  int16_t& offset = q.Forms.RowOffset;
  if (key.LastKeyExtended) {
    switch (key.LastKey) {
      case pc::scan::F1: ShowHelp(q, 1, 1, "Data Screen"); break;
      case pc::scan::F2: step = PullMenus(q, pc::ascii::Esc); break;
      case pc::scan::F3: {
        const FormExit exit = InputDataForm(q);
        DrawDataGrid(q);
        step = PullMenus(q, exit == FormExit::TopBar ? '/' : pc::ascii::Esc);
        break;
      }
      case pc::scan::F6: ShowSaveFormat(q); break;
      case pc::scan::Up:
        if (offset > 0) --offset;
        break;
      case pc::scan::Down:
        if (offset < kLastRowOffset) ++offset;
        break;
      case pc::scan::PgUp:
        // Testing before subtracting stops at the top: 20 goes to 5, 10 goes to 0. PgDn does the
        // same at the other end, 29 to 44 and 30 to 45.
        offset = static_cast<int16_t>(offset > kPage ? offset - kPage : 0);
        break;
      case pc::scan::PgDn:
        offset =
            static_cast<int16_t>(offset < kLastRowOffset - kPage ? offset + kPage : kLastRowOffset);
        break;
      default: break;
    }
  } else if (key.LastKey == pc::ascii::Esc || key.LastKey == '/') {
    step = PullMenus(q, key.LastKey);
  }
  if (!q.Engine.ReplayActive) ShowStatusLine(q, 1);
  DrawDataGrid(q);
  return step;
}

}  // namespace

// Runs at the start and again after each pass, so the tables are cleared before BuildMenuTree
// fills them; LayoutMenus needs the filled tables and comes last.
void InitScreenAndMenus(Quorva& q) {
  q.Windows.InitWindows(MakeAttr(14, 0));
  ClearMenuTables(q.Menus);
  q.Screen.CursorOff();
  q.Screen.CursorOn();
  // Takes the screen width from the BIOS data area and sets ReplayActive.
  BuildMenuTree(q);
  LayoutMenus(q);
}

void RunMainLoop(Quorva& q, const std::string& chartName) {
  const pc::ScopedMap<pc::FileTaker> files(q.machine.OnTakeFile, &TakePageFile);
  SetUpHelpTexts(q.Help);
  LoadStartupFile(q, chartName);
  InitScreenAndMenus(q);
  for (;;) {
    q.Windows.WindowShadow = 0;
    // Brings back text mode after a chart was drawn in graphics, before the main screen is
    // written.
    q.machine.graphics.restorecrtmode();
    ShowMainScreen(q);
    q.Windows.WindowShadow = 9;
    NextStep step = NextStep::Stay;
    while (step == NextStep::Stay) step = DataScreenKey(q);
    q.Windows.CloseWindow();
    q.Screen.CursorOn();
    switch (step) {
      case NextStep::Quit: return;
      case NextStep::ShowChart: DrawChartPass(q, Medium::Screen); break;
      case NextStep::PrintChart: DrawChartPass(q, Medium::Printer); break;
      case NextStep::Stay:
      case NextStep::DataScreen: break;
    }
    InitScreenAndMenus(q);
    // Must follow InitScreenAndMenus, because BuildMenuTree sets ReplayActive itself and would
    // overwrite this value.
    q.Engine.ReplayActive = true;
    q.Engine.MenuPath = "v";
  }
}

}  // namespace quorva
