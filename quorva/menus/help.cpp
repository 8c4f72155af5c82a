/*
 * Holds the help lines, cuts them into nine panels and shows one panel over the screen until it is
 * closed. SetUpHelpTexts fills the lines, and BuildHelpDescriptors gives each panel its line range
 * and size. PlaceHelpPanels must run after that, since it takes the top row from the height.
 * ShowHelp depends on all three, and ends by setting the status line and cursor for the caller.
 */
#include "quorva/menus/help.h"

#include <algorithm>
#include <string>

#include "platform/console/key.h"
#include "quorva/menus/menu_engine.h"
#include "quorva/menus/menu_keys.h"
#include "quorva/screen/key_pair.h"

namespace quorva {

namespace {

constexpr std::size_t kMaxName = 80;
constexpr int kHelpStatus = 7;

// Both ends are included and count from 1. The ranges follow one another without a gap, so a help
// line added or removed shifts the panels behind it.
struct PanelLines {
  uint8_t First, Last;
};
// Panels by HelpKind: data screen, top bar, direct selection, interim, mixed,
// execution, data input area, invoke input, multiple entry.
constexpr PanelLines kPanels[kHelpPanelCount] = {{1, 4},   {5, 6},   {7, 9},   {10, 11}, {12, 15},
                                                 {16, 18}, {19, 21}, {22, 24}, {25, 27}};

}  // namespace

void SetUpHelpTexts(HelpState& help) {
  auto& h = help.HelpLines;
  h[1] = "This is the \"Data Screen\". It shows most of the";
  h[2] = "input data that will be used to construct your";
  h[3] = "graph. This underlying data is updated whenever";
  h[4] = "changes are made to the listed information.";
  h[5] = "This is the \"Main (Top) Menu\".  All of these";
  h[6] = "items are followed by another related menu.";
  h[7] = "This is a \"Direct Selection Menu\". The current";
  h[8] = "selection is indicated by a \"\x10\". A choice from";
  h[9] = "this menu will directly affect your data.";
  h[10] = "This is an \"Interim Menu\". Behind this menu is";
  h[11] = "another menu related to the hilited item.";
  h[12] = "This is a \"Mixed Menu\".  Items marked with a \"\x8C\"";
  h[13] = "will be followed by a \"Data Input Area\", asking";
  h[14] = "for specific user input. The other items will be";
  h[15] = "followed by another menu.";
  h[16] = "This is an \"Execution Menu\".  Choices from this";
  h[17] = "menu will invoke a related sub-process or directly";
  h[18] = "execute the command (e.g. Graph, Quit, etc.).";
  h[19] = "This is a \"Data Input Area\".  Input the requested";
  h[20] = "information.  DEL then ENTER clears the field.";
  h[21] = "If you have an ERROR, you must backspace it out.";
  h[22] = "This is an \"Invoke Input\" menu. The selection will";
  h[23] = "invoke either a \"Data Input Area\" or a special,";
  h[24] = "\"Multiple Entry\" sub-process.";
  h[25] = "This is a \"Multiple Entry\"  sub-process. Enter the";
  h[26] = "appropriate information in the indicated areas. To";
  h[27] = "clear a field,backspace out all data and hit ENTER";
}

void BuildHelpDescriptors(MenuContext& q) {
  const MenuScreen& s = q.Engine.Screen;
  for (int k = 1; k <= kHelpPanelCount; ++k) {
    HelpDescriptor& d = q.Menus.HelpDescriptors[k];
    d.FirstLine = kPanels[k - 1].First;
    d.LastLine = kPanels[k - 1].Last;
    d.LineCount = static_cast<uint8_t>(d.LastLine - d.FirstLine + 1);
    d.Height = static_cast<uint8_t>(d.LineCount + 2);
    d.Width = s.HelpWidth;
    d.Attr = s.HelpAttr;
    d.FrameAttr = s.HelpFrameAttr;
    d.FrameKind = s.HelpFrameKind;
    d.StatusLine = kHelpStatus;
  }
}

// Top + Height - 1 comes to Rows - HelpFreeRows, so panels of different heights end on the same
// row. With 25 rows and 4 free, a height of 6 starts on row 16 and one of 4 on row 18; both end on
// 21.
void PlaceHelpPanels(MenuContext& q) {
  const MenuScreen& s = q.Engine.Screen;
  for (HelpDescriptor& d : q.Menus.HelpDescriptors) {
    d.Top = static_cast<uint8_t>(s.Rows - d.Height - s.HelpFreeRows + 1);
    d.Left = static_cast<uint8_t>((s.Columns - s.HelpWidth) / 2 + 1);
  }
}

void ShowHelp(MenuContext& q, int panel, int statusAfter, std::string_view name) {
  // A panel number out of range returns before the screen is touched or a key is read.
  if (!q.Menus.HelpDescriptors.InRange(panel)) return;
  const HelpDescriptor& d = q.Menus.HelpDescriptors[panel];
  q.Screen.CursorOff();
  q.Windows.WindowExplode = 1;
  q.Windows.WindowShadow = 9;
  ShowStatusLine(q, d.StatusLine);
  std::string title = " Help for \"";
  title.append(name.substr(0, std::min(name.size(), kMaxName)));
  title.append("\" ");
  q.Windows.OpenWindow(d.Top, d.Left, d.Height, d.Width, d.Attr, d.FrameAttr, d.FrameKind, title);
  for (int i = d.FirstLine; i <= d.LastLine; ++i)
    q.Windows.WriteAt(d.Top + i - d.FirstLine + 1, d.Left + 2, d.Attr, q.Help.HelpLines[i].view());
  // F1 closes the panel as Esc does; every other key is ignored.
  do {
    ReadKeyPair(q);
  } while (!IsPlainKey(q.Keys, pc::ascii::Esc) && !IsExtendedKey(q.Keys, pc::scan::F1));
  // The Esc or F1 that closed the panel must not remain as the last key, where the caller could
  // take it for its own.
  q.Keys.LastKey = kBlank;
  q.Windows.CloseWindow();
  ShowStatusLine(q, statusAfter);
  // The cursor follows the flag and not its state before the call; an open multiple-entry form has
  // set the flag.
  if (q.Help.CursorAfterHelp)
    q.Screen.CursorOn();
  else
    q.Screen.CursorOff();
  q.Windows.WindowExplode = 0;
}

}  // namespace quorva
