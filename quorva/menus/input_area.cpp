/*
 * Runs one data-entry window from opening to closing. OpenInputArea marks the owner's item, draws
 * the window with the cell's current value, and lets KeyLoop collect keys into `typed`. On Enter
 * the text goes through StoreTyped to ExchangeValue, and a refusal goes through ShowError, which
 * blanks LastKey so that the loop continues with the text intact. The owner's Hilite selects both
 * the cell and the command, so it must not change while the area is open.
 */
#include "quorva/menus/input_area.h"

#include <string>
#include <string_view>

#include "platform/console/key.h"
#include "platform/rtl/number_text.h"
#include "quorva/menus/help.h"
#include "quorva/menus/input_cells.h"
#include "quorva/menus/menu_engine.h"
#include "quorva/menus/menu_keys.h"
#include "quorva/menus/num_lock.h"
#include "quorva/menus/typed_number.h"
#include "quorva/screen/key_pair.h"
#include "quorva/screen/yes_no_pointer.h"

namespace quorva {

namespace {

constexpr uint8_t kStore = 1;
constexpr int kErrorToneHz = 400;
constexpr int kErrorToneMs = 50;

// One open area: where it is, what has been typed, and the keyboard flag
// byte as it was before the area switched NumLock on.
struct Area {
  Area(MenuContext& quorva, MenuRecord& menu, InputDescriptor& descriptor)
      : q(quorva), owner(menu), d(descriptor) {}

  MenuContext& q;
  MenuRecord& owner;
  InputDescriptor& d;
  int fieldColumn = 0;
  std::string typed;
  // Tells a field emptied with Del from an untouched one: both have empty `typed`, but only the
  // first is stored on Enter. Any typed key resets it, Backspace included.
  bool cleared = false;
  uint8_t savedFlags = 0;

  bool IsNumber() const { return d.ValueType == kIntegerValue || d.ValueType == kRealValue; }
  int FieldRow() const { return d.Top + 2; }
  // A two-column field starting at column 56 ends at 56 + 2 - 1 = 57.
  int LastFieldColumn() const { return fieldColumn + d.FieldLength - 1; }
};

// Filters single characters, not their order: "-" alone or "1.2.3" gets through and is refused
// later by StoreTyped.
bool Accepted(uint8_t type, uint8_t ch) {
  if (ch == pc::ascii::Backspace) return true;
  const bool digit = ch >= '0' && ch <= '9';
  switch (type) {
    case kIntegerValue: return digit || ch == '-';
    case kRealValue: return digit || ch == '+' || ch == '-' || ch == '.' || ch == 'E' || ch == 'e';
    default: return ch >= 32 && ch <= 254;
  }
}

// Numbers are right-aligned, so their cursor rests on the last column; in text it follows the last
// character, and on a full field it stands on the closing mark.
void PlaceCursor(Area& a) {
  const int col =
      a.IsNumber() ? a.LastFieldColumn() : a.fieldColumn + static_cast<int>(a.typed.size());
  a.q.Windows.CursorAt(a.FieldRow(), col);
}

std::string CurrentValueText(Area& a) {
  ExchangeRecord r;
  r.Direction = kFetch;
  r.ValueType = a.d.ValueType;
  int error = 0;
  ExchangeValue(a.q, r, a.owner.Hilite, error);
  switch (a.d.ValueType) {
    case kIntegerValue: return rtl::StrInt(r.Integer, a.d.FieldLength);
    case kRealValue: {
      // A fixed-point text wider than the field gives way to exponent form: 1E+20 has 21 digits
      // and cannot fit 17 columns.
      std::string text = rtl::StrFixed(r.Number, a.d.FieldLength, a.d.Decimals);
      if (text.size() > a.d.FieldLength) text = rtl::StrExp(r.Number, a.d.FieldLength);
      return text;
    }
    default: return "\"" + r.Text.str() + "\"";
  }
}

void OpenAreaWindow(Area& a) {
  InputDescriptor& d = a.d;
  const MenuRecord& o = a.owner;
  const MenuScreen& s = a.q.Engine.Screen;
  if (d.FixedTop != 0 || d.FixedLeft != 0) {
    d.Top = d.FixedTop;
    d.Left = d.FixedLeft;
  } else {
    int top = o.Top + o.Hilite;
    // Keeps the window above the bottom rows. With Rows 25 and Height 4, an item on row 22 gives
    // 26 > 23, so top becomes 25 - 4 - 1 = 20.
    if (top + d.Height > s.Rows - 2) top = s.Rows - d.Height - 1;
    d.Top = static_cast<uint8_t>(top);
    // Either way the window overlaps two columns of the owner menu's edge.
    d.Left =
        static_cast<uint8_t>(o.Side == kSideRight ? o.Left + o.Width - 2 : o.Left - d.Width + 2);
  }
  TextWindows& w = a.q.Windows;
  w.OpenWindow(d.Top, d.Left, 4, d.Width, d.Attr, d.FrameAttr, d.FrameKind, "");
  w.WriteAt(d.Top + 1, d.Left + 2, kWindowAttr, d.CurrentLabel.view());
  w.WriteAt(d.Top + 2, d.Left + 2, kWindowAttr, d.Prompt.view());
  const std::string current = CurrentValueText(a);
  // Must precede NumLockOn, whose mark lies on the status row and would be overwritten.
  ShowStatusLine(a.q, d.StatusLine);
  a.fieldColumn = d.Left + d.FieldOffset;
  if (a.IsNumber()) {
    w.WriteAt(d.Top + 1, a.fieldColumn, kWindowAttr, current);
    a.savedFlags = NumLockOn(a.q);
  } else {
    // One column further left, so that the opening quote stays outside and the value lines up with
    // the field below.
    w.WriteAt(d.Top + 1, a.fieldColumn - 1, kWindowAttr, current);
  }
  w.WriteAt(a.FieldRow(), a.fieldColumn - 1, kWindowAttr, "\xAF");
  w.WriteAt(a.FieldRow(), a.fieldColumn + d.FieldLength, kWindowAttr, "\xAE");
  PlaceCursor(a);
  w.CursorVisible(1);
}

void RedrawField(Area& a, bool afterBackspace) {
  TextWindows& w = a.q.Windows;
  const int len = static_cast<int>(a.typed.size());
  if (a.IsNumber()) {
    const int start = a.LastFieldColumn() - len + 1;
    w.WriteAt(a.FieldRow(), start, kWindowAttr, a.typed);
    // The text shrank from the left: "20" becomes "2" at the last column, and the old "2" before
    // it must be blanked.
    if (afterBackspace) w.WriteAt(a.FieldRow(), start - 1, kWindowAttr, " ");
  } else {
    w.WriteAt(a.FieldRow(), a.fieldColumn, kWindowAttr, a.typed);
    if (afterBackspace) w.WriteAt(a.FieldRow(), a.fieldColumn + len, kWindowAttr, " ");
  }
  PlaceCursor(a);
}

// Characters beyond FieldLength are dropped silently, and Backspace on an empty field changes
// nothing.
void TypeKey(Area& a, uint8_t ch) {
  a.cleared = false;
  const bool backspace = ch == pc::ascii::Backspace;
  if (backspace) {
    if (!a.typed.empty()) a.typed.pop_back();
  } else if (a.typed.size() < a.d.FieldLength) {
    a.typed.push_back(static_cast<char>(ch));
  }
  RedrawField(a, backspace);
}

void Refuse(Area& a, int message) { ShowError(a.q, message, a.d.StatusLine); }

// Checks the typed value and stores it; a refusal leaves LastKey blank so
// that the area stays open.
void StoreTyped(Area& a) {
  ExchangeRecord r;
  r.Direction = kStore;
  r.ValueType = a.d.ValueType;
  switch (a.d.ValueType) {
    case kIntegerValue:
      if (!ReadTypedInteger(a.typed, r.Integer)) return Refuse(a, a.d.ConvertMessage);
      break;
    case kRealValue:
      if (!ReadTypedReal(a.typed, r.Number)) return Refuse(a, a.d.ConvertMessage);
      break;
    default: r.Text = a.typed; break;
  }
  // Has to start at 0, because ExchangeValue sets it only on a refusal.
  int error = 0;
  ExchangeValue(a.q, r, a.owner.Hilite, error);
  if (error != 0) Refuse(a, error);
}

void ShowHelpKeepingCursor(Area& a) {
  const pc::Console& c = a.q.machine.console;
  // Read before ShowHelp, which may move the cursor.
  const int col = c.CursorColumn(), row = c.CursorRow();
  ShowHelp(a.q, a.d.HelpKind, a.d.StatusLine, a.owner.Items[a.owner.Hilite].view());
  a.q.Windows.CursorAt(row, col);
  a.q.Windows.CursorVisible(1);
}

void ClearField(Area& a) {
  a.q.Windows.FillBlock(a.FieldRow(), a.fieldColumn, 1, a.d.FieldLength, kWindowAttr, ' ');
  a.typed.clear();
  a.cleared = true;
  PlaceCursor(a);
}

// Returns true when the loop ended with Enter.
bool KeyLoop(Area& a) {
  MenuContext& q = a.q;
  MenuEngine& e = q.Engine;
  KeyPair& sv = q.Keys;
  // The letter lets a later Esc reopen this area by replay; it is dropped again below unless F2
  // closed the menus.
  e.MenuPath = e.MenuPath.str() + a.owner.HotLetters.at1(a.owner.Hilite);
  ReplayStep(q);
  // The area reads the keyboard itself: letters left of a replay have no
  // place to go from here.
  e.ReplayActive = false;
  e.ReplayKeys = "";
  a.typed.clear();
  a.cleared = false;
  const bool yesNo = a.d.Prompt.view().find("Y/N") != std::string_view::npos;
  do {
    {
      // The inner block limits the click map to this one read, so help and error messages run
      // without it.
      const pc::ScopedMap<pc::PointerMap> clicks(
          q.machine.OnPointer, yesNo ? YesNoEntryClicks(q.machine.Screen) : pc::PointerMap{});
      ReadKeyPair(q);
    }
    const uint8_t key = sv.LastKey;
    if (sv.LastKeyExtended) {
      if (key == pc::scan::F1) ShowHelpKeepingCursor(a);
      if (key == pc::scan::Del && !a.IsNumber()) ClearField(a);
      if (key == pc::scan::F2) e.PopRequested = true;
    } else if (Accepted(a.d.ValueType, key)) {
      TypeKey(a, key);
    } else if (key == '/') {
      // Reached by number areas only, since a text area accepts '/' as a character above.
      e.MainRequested = true;
    } else if (key == pc::ascii::Enter && (!a.typed.empty() || a.cleared)) {
      StoreTyped(a);
    }
  } while (!(IsPlainKey(sv, pc::ascii::Enter) || IsPlainKey(sv, pc::ascii::Esc) || e.PopRequested ||
             e.MainRequested));
  if (!e.PopRequested) DropLastPathLetter(q.Engine);
  if (a.IsNumber()) NumLockRestore(q, a.savedFlags);
  return IsPlainKey(sv, pc::ascii::Enter);
}

}  // namespace

NextStep OpenInputArea(MenuContext& q, MenuRecord& owner, int index) {
  if (!q.Menus.InputDescriptors.InRange(index)) return NextStep::Stay;
  Area a{q, owner, q.Menus.InputDescriptors[index]};
  MarkOpenItem(q, owner, true);
  OpenAreaWindow(a);
  NextStep step = NextStep::Stay;
  // Enter on an untouched field also returns true, so the command runs even when nothing was
  // stored. The window is still open at that point.
  if (KeyLoop(a))
    step = q.Commands(q.Engine.CurrentMainMenu, q.Engine.CurrentSubMenu, owner.Hilite);
  // Otherwise the Esc that ended this area would also end the menu loop that opened it.
  q.Keys.LastKey = kBlank;
  q.Windows.CursorVisible(0);
  q.Windows.CloseWindow();
  MarkOpenItem(q, owner, false);
  return step;
}

// Sounds once when the message appears and once for each further key other than Esc. An unknown
// message number shows "ERROR: " alone.
void ShowError(MenuContext& q, int message, int statusAfter) {
  const auto& messages = q.Menus.ErrorMessages;
  std::string text = "ERROR: ";
  if (messages.InRange(message)) text += messages[message].view();
  q.Windows.WriteAt(q.Engine.Screen.StatusRow, 2, q.Engine.Screen.ErrorAttr, text);
  do {
    q.machine.sound(kErrorToneHz);
    q.machine.delay(kErrorToneMs);
    q.machine.nosound();
    ReadKeyPair(q);
  } while (!IsPlainKey(q.Keys, pc::ascii::Esc));
  // Keeps the Esc that dismissed the message from closing the input area as well.
  q.Keys.LastKey = kBlank;
  ShowStatusLine(q, statusAfter);
}

}  // namespace quorva
