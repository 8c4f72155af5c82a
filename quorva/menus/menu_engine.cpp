/*
 * Runs the pull-down menus as nested key loops: PullMenus starts TopBarLoop, which opens
 * MainMenuLoop, and ChooseByKey opens sub-menus or input areas from there. The levels share the
 * last key in q.Keys and the flags in the engine. Plain Esc closes one level, because each closing
 * menu blanks LastKey; PopRequested closes them all, and MainRequested unwinds to the top bar.
 * MenuPath gains a letter for each level opened and can be replayed to return to the same place. A
 * command's NextStep travels up through the return values.
 */
#include "quorva/menus/menu_engine.h"

#include <string>
#include <string_view>

#include "platform/console/key.h"
#include "quorva/menus/help.h"
#include "quorva/menus/input_area.h"
#include "quorva/menus/menu_keys.h"

namespace quorva {

namespace {

constexpr char kChoiceMark = '\x10';
constexpr char kInputMark = '\x8C';
constexpr char kOpenLeft = '\xAE';
constexpr char kOpenRight = '\xAF';
constexpr uint8_t kMainHotInBar = 0x4B;
constexpr uint8_t kSubHotByArrow = 0x06;
constexpr uint8_t kSubHotByLetter = 0x0C;

// How the bar came to its row; sub-menu bars show the hot letter differently.
enum class BarMove { Arrow, Letter };

// Items count from 1 and the frame takes row Top, so item 1 stands on Top + 1.
int Row(const MenuRecord& m, int k) { return m.Top + k; }
// The columns before the text are the frame at Left, then Left + 1 for a left-side menu's input
// mark, then Left + 2 for the choice mark.
int HotColumn(const MenuRecord& m) { return m.Left + 3; }

// Guards the item arrays and HotLetters, which are indexed from 1 by Hilite; 0 or a row beyond
// Count means that no item is selected.
bool ValidHilite(const MenuRecord& m) { return m.Hilite >= 1 && m.Hilite <= m.Count; }

// The bar colour itself tells the menus apart: a 0x4F bar gets one fixed hot-letter colour,
// however the bar was moved.
uint8_t BarHotAttr(uint8_t hiliteAttr, BarMove how) {
  if (hiliteAttr == 0x4F) return kMainHotInBar;
  return how == BarMove::Letter ? kSubHotByLetter : kSubHotByArrow;
}

void PaintBar(TextWindows& windows, const MenuRecord& m, BarMove how) {
  if (!ValidHilite(m)) return;
  const int row = Row(m, m.Hilite);
  // The whole bar is painted first; in the other order it would cover the hot letter's colour.
  windows.PaintBlock(row, m.Left + 1, 1, m.Width - 2, m.HiliteAttr);
  windows.PaintBlock(row, HotColumn(m), 1, 1, BarHotAttr(m.HiliteAttr, how));
}

// The bar's row back in the menu's colours, its hot letter highlighted.
void ClearBar(TextWindows& windows, const MenuRecord& m) {
  // The row comes from Hilite, so this has to run before Hilite is changed.
  if (!ValidHilite(m)) return;
  const int row = Row(m, m.Hilite);
  windows.PaintBlock(row, m.Left + 1, 1, m.Width - 2, m.Attr);
  windows.WriteAt(row, HotColumn(m), kHighlightAttr, m.Items[m.Hilite].view().substr(0, 1));
}

// --- top bar -----------------------------------------------------------

void RedrawTopBar(MenuContext& q) {
  const MenuScreen& s = q.Engine.Screen;
  // Only colours are repainted, the titles stay as written. This also removes the hilite from
  // whichever title had it.
  q.Windows.PaintBlock(s.TopBarRow, 1, 1, s.Columns, s.TopBarAttr);
  for (const MenuRecord& m : q.Menus.MainMenus)
    q.Windows.PaintBlock(s.TopBarRow, m.BarColumn + 1, 1, 1, s.TopBarHotAttr);
}

void HiliteTitle(MenuContext& q) {
  const MenuScreen& s = q.Engine.Screen;
  const MenuRecord& m = q.Menus.MainMenus[q.Engine.CurrentMainMenu];
  // Covers the title and a blank on each side, so a title of 4 letters takes 6 columns. The first
  // two, the blank and the hot letter, then get their own colour.
  q.Windows.PaintBlock(s.TopBarRow, m.BarColumn, 1, static_cast<int>(m.Title.size()) + 2,
                       s.TopBarHiliteAttr);
  q.Windows.PaintBlock(s.TopBarRow, m.BarColumn, 1, 2, s.TopBarHiliteHeadAttr);
}

// The main menu a navigation key leads to from `current`, or 0.
int MainMenuByKey(uint8_t scan, int current) {
  // Menus count from 1, which leaves 0 free to mean "not a navigation key". Left and Right wrap
  // around at the ends.
  switch (scan) {
    case pc::scan::Left: return current == 1 ? kMainMenuCount : current - 1;
    case pc::scan::Right: return current == kMainMenuCount ? 1 : current + 1;
    case pc::scan::Home:
    case pc::scan::CtrlLeft: return 1;
    case pc::scan::End:
    case pc::scan::CtrlRight: return kMainMenuCount;
  }
  return 0;
}

// --- the loops -----------------------------------------------------------

void OpenMainMenu(MenuContext& q) {
  MenuEngine& e = q.Engine;
  MenuRecord& m = q.Menus.MainMenus[e.CurrentMainMenu];
  // Starts the path afresh, so after a move sideways it names the new menu and not the one left
  // behind.
  e.MenuPath = std::string(1, e.MainHotLetters.at1(e.CurrentMainMenu));
  HiliteTitle(q);
  DrawMenu(q, m);
}

NextStep MainMenuLoop(MenuContext& q) {
  MenuEngine& e = q.Engine;
  KeyPair& sv = q.Keys;
  e.CurrentSubMenu = 0;
  OpenMainMenu(q);
  ReplayStep(q);
  // While letters are still being replayed the status line is left alone, as this menu is only
  // passed through.
  if (!e.ReplayActive) ShowStatusLine(q, q.Menus.MainMenus[e.CurrentMainMenu].StatusLine);
  KeySource keys(q, nullptr, true);
  NextStep step = NextStep::Stay;
  do {
    // Fetched again on each pass, because Left and Right change CurrentMainMenu inside the loop.
    MenuRecord& m = q.Menus.MainMenus[e.CurrentMainMenu];
    keys.Next();
    if (!sv.LastKeyExtended) {
      // Only a step other than Stay is kept, so a later Stay cannot wipe out what a command asked
      // for.
      if (const NextStep chosen = ChooseByKey(q, m); chosen != NextStep::Stay) step = chosen;
      // A sub-menu opened by the key has set its own number; 0 makes the next command count as the
      // main menu's own. The `continue` still goes through the loop's end test.
      e.CurrentSubMenu = 0;
      continue;
    }
    switch (sv.LastKey) {
      case pc::scan::F1: ShowHelp(q, m.HelpKind, m.StatusLine, m.Title.view()); break;
      case pc::scan::F2: e.PopRequested = true; break;
      case pc::scan::Up: MoveHilite(q, m, HiliteMove::Up); break;
      case pc::scan::Down: MoveHilite(q, m, HiliteMove::Down); break;
      case pc::scan::PgUp: MoveHilite(q, m, HiliteMove::First); break;
      case pc::scan::PgDn: MoveHilite(q, m, HiliteMove::Last); break;
      default:
        if (const int next = MainMenuByKey(sv.LastKey, e.CurrentMainMenu)) {
          // The old window closes before the next opens, and the bar is repainted before
          // OpenMainMenu hilites the new title. Home on the first menu takes this path too and
          // simply redraws it.
          q.Windows.CloseWindow();
          e.CurrentMainMenu = static_cast<uint8_t>(next);
          RedrawTopBar(q);
          OpenMainMenu(q);
          ShowStatusLine(q, q.Menus.MainMenus[next].StatusLine);
        }
    }
  } while (!(IsPlainKey(sv, pc::ascii::Esc) || e.PopRequested || e.MainRequested));
  // Without this, the Esc that closed the menu would end TopBarLoop too.
  sv.LastKey = kBlank;
  q.Windows.CloseWindow();
  // When everything is popped the path is kept, so that Esc in PullMenus can replay it.
  if (!e.PopRequested) {
    e.MenuPath = "";
    ShowStatusLine(q, 2);
  }
  return step;
}

NextStep TopBarLoop(MenuContext& q) {
  MenuEngine& e = q.Engine;
  KeyPair& sv = q.Keys;
  HiliteTitle(q);
  ReplayStep(q);
  if (!e.ReplayActive) ShowStatusLine(q, 2);
  KeySource keys(q, nullptr, false);
  NextStep step = NextStep::Stay;
  do {
    keys.Next();
    const int before = e.CurrentMainMenu;
    if (sv.LastKeyExtended) {
      switch (sv.LastKey) {
        case pc::scan::F1: ShowHelp(q, 2, 2, "Main (Top) Menu"); break;
        case pc::scan::F2: e.PopRequested = true; break;
        default:
          if (const int next = MainMenuByKey(sv.LastKey, e.CurrentMainMenu))
            e.CurrentMainMenu = static_cast<uint8_t>(next);
      }
      if (e.CurrentMainMenu != before) {
        RedrawTopBar(q);
        HiliteTitle(q);
      }
      continue;
    }
    bool enter = sv.LastKey == pc::ascii::Enter;
    const auto at = e.MainHotLetters.view().find(UpperKey(sv.LastKey));
    if (at != std::string_view::npos) {
      // The position counts from 0 and menus from 1: the third letter is found at 2 and selects
      // menu 3. A letter both moves and opens.
      e.CurrentMainMenu = static_cast<uint8_t>(at + 1);
      enter = true;
    }
    if (!enter) continue;
    // No HiliteTitle is needed here, as OpenMainMenu does it.
    if (e.CurrentMainMenu != before) RedrawTopBar(q);
    // Left set by an earlier '/', it would end the new menu after its first key. The bar's own
    // loop does not test it, which is why '/' stops here.
    e.MainRequested = false;
    if (const NextStep chosen = MainMenuLoop(q); chosen != NextStep::Stay) step = chosen;
  } while (!(IsPlainKey(sv, pc::ascii::Esc) || e.PopRequested));
  return step;
}

NextStep SubMenuLoop(MenuContext& q, MenuRecord& parent, int index) {
  MenuEngine& e = q.Engine;
  KeyPair& sv = q.Keys;
  MenuRecord& s = q.Menus.SubMenus[index];
  e.CurrentSubMenu = static_cast<uint8_t>(index);
  // Taken from the parent's hilited item, before anything can move that hilite; DropLastPathLetter
  // undoes it on closing.
  e.MenuPath = e.MenuPath.str() + parent.HotLetters.at1(parent.Hilite);
  MarkOpenItem(q, parent, true);
  DrawMenu(q, s);
  ReplayStep(q);
  if (!e.ReplayActive) ShowStatusLine(q, s.StatusLine);
  KeySource keys(q, &s, false);
  NextStep step = NextStep::Stay;
  do {
    keys.Next();
    if (!sv.LastKeyExtended) {
      if (const NextStep chosen = ChooseByKey(q, s); chosen != NextStep::Stay) step = chosen;
      // A nested sub-menu has put its own number here, and commands and cell bindings go by this
      // value.
      e.CurrentSubMenu = static_cast<uint8_t>(index);
      continue;
    }
    switch (sv.LastKey) {
      case pc::scan::F1:
        ShowHelp(q, s.HelpKind, s.StatusLine, parent.Items[parent.Hilite].view());
        break;
      case pc::scan::F2: e.PopRequested = true; break;
      case pc::scan::Home:
      case pc::scan::PgUp: MoveHilite(q, s, HiliteMove::First); break;
      case pc::scan::Up: MoveHilite(q, s, HiliteMove::Up); break;
      case pc::scan::End:
      case pc::scan::PgDn: MoveHilite(q, s, HiliteMove::Last); break;
      case pc::scan::Down: MoveHilite(q, s, HiliteMove::Down); break;
    }
  } while (!(IsPlainKey(sv, pc::ascii::Esc) || e.PopRequested || e.MainRequested));
  // Keeps the parent's loop from ending on the same Esc.
  sv.LastKey = kBlank;
  q.Windows.CloseWindow();
  if (!e.PopRequested) DropLastPathLetter(q.Engine);
  MarkOpenItem(q, parent, false);
  return step;
}

}  // namespace

void ReplayStep(MenuContext& q) {
  MenuEngine& e = q.Engine;
  // One call is made for each level that opens. With "tfc" the top bar gets t, the main menu f and
  // the sub-menu c; the input area then finds the keys empty and replay ends.
  if (!e.ReplayActive) return;
  if (e.ReplayKeys.empty()) {
    e.ReplayActive = false;
  } else {
    q.Keys.LastKey = static_cast<uint8_t>(e.ReplayKeys.at1(1));
    e.ReplayKeys =
        std::string(e.ReplayKeys.view().substr(1));  // a copy: never assign a text its own tail
  }
  q.Keys.LastKeyExtended = false;
}

void DrawMenu(MenuContext& q, MenuRecord& m) {
  TextWindows& w = q.Windows;
  w.OpenWindow(m.Top, m.Left, m.Height, m.Width, m.Attr, m.FrameAttr, m.FrameKind, "");
  // The mark stands on the side towards which the item's window opens.
  const int markColumn = m.Side == kSideLeft ? m.Left + 1 : m.Left + m.Width - 2;
  for (int k = 1; k <= m.Count; ++k) {
    const int row = Row(m, k);
    if (m.Marked[k]) w.WriteAt(row, m.Left + 2, kWindowAttr, std::string_view(&kChoiceMark, 1));
    w.WriteAt(row, HotColumn(m), kWindowAttr, m.Items[k].view());
    w.WriteAt(row, HotColumn(m), kHighlightAttr, m.Items[k].view().substr(0, 1));
    if (m.Kind[k] == kSubMenuItem) w.WriteAt(row, markColumn, kWindowAttr, " ");
    if (m.Kind[k] == kInputItem)
      w.WriteAt(row, markColumn, kWindowAttr, std::string_view(&kInputMark, 1));
  }
  // Without ResetHilite a menu reopens on the row where it was left, unless that row is not valid.
  if (m.ResetHilite || !ValidHilite(m)) m.Hilite = m.DefaultHilite;
  PaintBar(q.Windows, m, BarMove::Arrow);
}

void MoveHilite(MenuContext& q, MenuRecord& m, HiliteMove how) {
  // With no items there is no row for the wrap-around to land on.
  if (m.Count == 0) return;
  ClearBar(q.Windows, m);
  int h = ValidHilite(m) ? m.Hilite : 1;
  const auto up = [&] { h = h == 1 ? m.Count : h - 1; };
  const auto down = [&] { h = h == m.Count ? 1 : h + 1; };
  // Sets the direction for passing over notes. Last must go up: with 5 items and a note in row 5
  // it ends on row 4, where going down would wrap to row 1.
  bool goingUp = how == HiliteMove::Up || how == HiliteMove::Last;
  switch (how) {
    case HiliteMove::Up: up(); break;
    case HiliteMove::Down: down(); break;
    case HiliteMove::First: h = 1; break;
    case HiliteMove::Last: h = m.Count; break;
  }
  // Note items are passed over; a menu of notes alone keeps its row.
  for (int guard = 0; m.Kind[h] == kNoteItem && guard < m.Count; ++guard) goingUp ? up() : down();
  m.Hilite = static_cast<uint8_t>(h);
  PaintBar(q.Windows, m, BarMove::Arrow);
}

void MarkOpenItem(MenuContext& q, MenuRecord& m, bool on) {
  if (ValidHilite(m)) {
    const int row = Row(m, m.Hilite);
    const bool left = m.Side == kSideLeft;
    const char mark = on ? (left ? kOpenLeft : kOpenRight) : ' ';
    const std::string_view text(&mark, 1);
    // The columns depend on the side so that both marks miss the one where DrawMenu puts the input
    // mark.
    q.Windows.WriteAt(row, left ? m.Left + 2 : m.Left + 1, m.HiliteAttr, text);
    q.Windows.WriteAt(row, left ? m.Left + m.Width - 2 : m.Left + m.Width - 3, m.HiliteAttr, text);
  }
  // During a pop the menu is about to close too, so its status line is not brought back.
  if (!on && !q.Engine.PopRequested) ShowStatusLine(q, m.StatusLine);
}

NextStep ChooseByKey(MenuContext& q, MenuRecord& m) {
  MenuEngine& e = q.Engine;
  const uint8_t key = q.Keys.LastKey;
  if (key == '/') {
    e.MainRequested = true;
    return NextStep::Stay;
  }
  bool enter = key == pc::ascii::Enter;
  const auto at = m.HotLetters.view().find(UpperKey(key));
  if (key != 0 && at != std::string_view::npos) {
    ClearBar(q.Windows, m);
    m.Hilite = static_cast<uint8_t>(at + 1);
    PaintBar(q.Windows, m, BarMove::Letter);
    enter = true;
  }
  if (!enter || !ValidHilite(m)) return NextStep::Stay;
  const int target = m.Target[m.Hilite];
  switch (m.Kind[m.Hilite]) {
    case kSubMenuItem: {
      if (!q.Menus.SubMenus.InRange(target)) return NextStep::Stay;
      // These three are opened from several items of one main menu.
      if (target == kTitleMenu || target == kNoteMenu || target == kLineGroupMenu)
        q.Menus.SubMenus[target].Top = static_cast<uint8_t>(m.Hilite + 2);
      // The item's command runs before its sub-menu opens, and may prevent that by setting
      // PopRequested.
      const NextStep step = SelectItem(q, m);
      return e.PopRequested ? step : SubMenuLoop(q, m, target);
    }
    case kInputItem: {
      if (!q.Menus.InputDescriptors.InRange(target)) return NextStep::Stay;
      // For an input item the handler is called here and, with the same numbers, again by
      // OpenInputArea when its Enter ends the area. It has to cope with both calls.
      const NextStep step = SelectItem(q, m);
      return e.PopRequested ? step : OpenInputArea(q, m, target);
    }
    case kCommandItem: return SelectItem(q, m);
    // Note items do nothing, even when Enter is pressed on them.
    default: return NextStep::Stay;
  }
}

NextStep SelectItem(MenuContext& q, MenuRecord& m) {
  if (!ValidHilite(m)) return NextStep::Stay;
  // Mode 1 allows one marked item at a time. With Chosen 2 and the bar on 4, row 2 loses its mark,
  // row 4 gets one and Chosen becomes 4. Choosing the marked item again runs no command.
  if (m.Mode == 1) {
    if (m.Marked[m.Hilite]) return NextStep::Stay;
    if (m.Chosen >= 1 && m.Chosen <= m.Count) {
      m.Marked[m.Chosen] = 0;
      q.Windows.WriteAt(Row(m, m.Chosen), m.Left + 2, m.Attr, " ");
    }
    q.Windows.WriteAt(Row(m, m.Hilite), m.Left + 2, m.HiliteAttr,
                      std::string_view(&kChoiceMark, 1));
    m.Marked[m.Hilite] = 1;
    m.Chosen = m.Hilite;
  }
  return q.Commands(q.Engine.CurrentMainMenu, q.Engine.CurrentSubMenu, m.Hilite);
}

NextStep PullMenus(MenuContext& q, uint8_t key) {
  MenuEngine& e = q.Engine;
  // A flag left from the last F2 or closing command would end the top bar after one key.
  e.PopRequested = false;
  q.Screen.CursorOff();
  q.Keys.LastKey = key;
  q.Keys.LastKeyExtended = false;
  if (key == pc::ascii::Esc) {
    // Copied before the loops start, because MenuPath is rebuilt letter by letter while the copy
    // is replayed. Keys other than Esc and '/' leave path and replay as they were.
    e.ReplayKeys = e.MenuPath;
    e.ReplayActive = true;
  } else if (key == '/') {
    e.MenuPath = "";
    e.ReplayActive = false;
  }
  const NextStep step = TopBarLoop(q);
  // Takes the hilite off the last title now that no menu is open.
  RedrawTopBar(q);
  q.Screen.CursorOn();
  return step;
}

}  // namespace quorva
