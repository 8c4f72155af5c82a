/*
 * Turns a chosen menu item into its effect and tells the main loop what to do next.
 * DispatchCommand shows the form status line, then routes by menu: main menu items may return a
 * step, while sub-menu items open a form or store a digit and leave the step at Stay. PopRequested
 * is the shared signal that the menus should close; while it is unset, the menu's own status line
 * is put back at the end. MenuPath and ReplayActive tell the menu engine where to go afterwards.
 */
#include "quorva/app/command_dispatcher.h"

#include <string>
#include <string_view>

#include "quorva/app/save_format_viewer.h"
#include "quorva/document/chart_cells.h"
#include "quorva/files/file_dialogs.h"
#include "quorva/forms/menu_forms.h"
#include "quorva/menus/menu_engine.h"
#include "quorva/print/print_setup.h"

namespace quorva {

namespace {

constexpr int kFormStatus = 9;
constexpr int kSubProcessStatus = 8;
constexpr int kChartTypes = 13;
constexpr int kAnnotationChoices = 4;

// Ends the menus, so that the main loop takes the step.
NextStep LeaveMenus(MenuEngine& engine, NextStep step) {
  engine.PopRequested = true;
  return step;
}

// The "Files" commands: a dialog, then the menus close on a completed get,
// save or reset.
NextStep DispatchFiles(Quorva& q, int item) {
  switch (item) {
    case kGetItem:
      if (GetDialog(q, true) == DialogAnswer::Done)
        return LeaveMenus(q.Engine, NextStep::DataScreen);
      break;
    case kSaveItem:
      // The menus close, and open again where they were.
      if (SaveDialog(q) == DialogAnswer::Done) {
        // The step stays Stay although the menus close: the replay flag, not the main loop's step,
        // brings them back.
        q.Engine.PopRequested = true;
        q.Engine.ReplayActive = true;
      }
      break;
    case kDirectoryItem:
      if (DirectoryDialog(q) == DialogAnswer::Done)
        return LeaveMenus(q.Engine, NextStep::DataScreen);
      break;
    case kResetItem: {
      const bool reset = ResetDialog(q);
      // The reset dialog leaves its window open, so it is popped here for either answer, before
      // the document is touched.
      q.Windows.PopWindow();
      if (reset) {
        ResetDocument(q);
        return LeaveMenus(q.Engine, NextStep::DataScreen);
      }
      break;
    }
    default: break;
  }
  return NextStep::Stay;
}

NextStep DispatchView(Quorva& q, int item) {
  switch (item) {
    case kGraphItem: return LeaveMenus(q.Engine, NextStep::ShowChart);
    case kDataItem: ShowSaveFormat(q); break;
    case kPrintItem:
      if (PrintSetup(q)) return LeaveMenus(q.Engine, NextStep::PrintChart);
      break;
    default: break;
  }
  return NextStep::Stay;
}

NextStep DispatchMain(Quorva& q, int main, int item) {
  NextStep step = NextStep::Stay;
  switch (main) {
    case kChartTypeMenu:
      // Items 1 to 13 become the letters A to M, so item 3 stores "C". An item outside that range
      // keeps the old type but still leaves for the data screen.
      if (item >= 1 && item <= kChartTypes)
        ChartType(q.Document) = std::string(1, static_cast<char>('A' + item - 1));
      step = LeaveMenus(q.Engine, NextStep::DataScreen);
      break;
    case kViewMenu:
      ShowStatusLine(q, kSubProcessStatus);
      step = DispatchView(q, item);
      break;
    case kFilesMenu:
      ShowStatusLine(q, kSubProcessStatus);
      step = DispatchFiles(q, item);
      break;
    case kQuitMenu:
      if (item == kQuitItem) step = LeaveMenus(q.Engine, NextStep::Quit);
      break;
    default: break;
  }
  // With the menus closing there is no menu left to describe, so the line shown before stays. The
  // index is valid because DispatchCommand has checked the range.
  if (!q.Engine.PopRequested) ShowStatusLine(q, q.Menus.MainMenus[main].StatusLine);
  return step;
}

// The letter that names a form's item in MenuPath, and the path of the
// sub-menu the form belongs to.
struct FormPlace {
  // Zero means that the item has no letter to reopen it by.
  char Letter = 0;
  std::string Path;
};

// For example, item 3 of the centers menu gives '3' and "ec", and item 7 of the values menu 'C'
// and "dv". The default case serves the note menu, which all notes share, so the note's number
// comes from the highlighted item of the notes menu: 4 gives "n4". The digits hold only for 0 to
// 9.
FormPlace FormOf(const MenuTables& menus, int sub, int item) {
  const auto digit = [](int n) { return static_cast<char>('0' + n); };
  switch (sub) {
    case kCentersMenu: return {digit(item), "ec"};
    case kValuesMenu: return {item <= 6 ? digit(item) : item == 7 ? 'C' : 'P', "dv"};
    case kNamesMenu: {
      constexpr std::string_view kLetters = "TCFS";
      return {item >= 1 && item <= 4 ? kLetters[item - 1] : '\0', "dn"};
    }
    default: {
      const int n = menus.MainMenus[kNotesMenu].Hilite;
      return {item == 5 ? 'P' : item == 6 ? 'L' : '\0', std::string("n") + digit(n)};
    }
  }
}

// Where the menus go after a form: back to the form itself when it was left
// with F2, else to the sub-menu it belongs to.
void AfterForm(MenuContext& q, int sub, int item) {
  MenuEngine& e = q.Engine;
  const FormPlace place = FormOf(q.Menus, sub, item);
  e.ReplayActive = false;
  // Appending relies on MenuPath already leading to the sub-menu: "EC" becomes "EC3". When a pop
  // is requested but the item has no letter, the path is left as it was.
  if (e.PopRequested && place.Letter != '\0')
    e.MenuPath = e.MenuPath.str() + place.Letter;
  else if (!e.PopRequested)
    e.MenuPath = place.Path;
}

void DispatchSub(FormContext& q, int sub, int item) {
  MenuEngine& e = q.Engine;
  switch (sub) {
    case kValuesMenu:
    case kNamesMenu:
    // Clears an older request, so that AfterForm sees only what this form asked for. The centers
    // menu enters below this point and keeps a request that was already set.
    case kNoteMenu: e.PopRequested = false; [[fallthrough]];
    case kCentersMenu:
      OpenMenuForm(q, sub, item);
      AfterForm(q, sub, item);
      break;
    case kAnnotationValuesMenu:
    case kAnnotationNamesMenu:
    case kAnnotationPercentMenu:
    case kAnnotationLabelsMenu: {
      // The highlighted line of the annotation menu picks the cell and the item gives the digit;
      // which of the four sub-menus was open makes no difference. If either is outside 1 to 4,
      // nothing is stored.
      const int k = q.Menus.SubMenus[kAnnotationMenu].Hilite;
      if (k >= 1 && k <= kAnnotationChoices && item >= 1 && item <= kAnnotationChoices)
        Annotation(q.Document, k) = std::string(1, static_cast<char>('0' + item));
      break;
    }
    default: break;
  }
  if (!e.PopRequested) ShowStatusLine(q, q.Menus.SubMenus[sub].StatusLine);
}

}  // namespace

NextStep DispatchCommand(Quorva& q, int main, int sub, int item) {
  ShowStatusLine(q, kFormStatus);
  // A sub-menu number other than 0 takes precedence, and `main` is then not looked at. A number
  // out of range does nothing beyond the status line already shown.
  if (sub == 0) {
    if (q.Menus.MainMenus.InRange(main)) return DispatchMain(q, main, item);
  } else if (q.Menus.SubMenus.InRange(sub)) {
    DispatchSub(q, sub, item);
  }
  return NextStep::Stay;
}

}  // namespace quorva
