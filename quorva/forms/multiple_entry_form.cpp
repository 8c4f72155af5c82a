/*
 * Runs a framed form over a block of document cells until a key leaves it. MultipleEntry opens the
 * window and loops: it shows the text typed so far, marks the current field, reads a key and hands
 * it to ExtendedKey or PlainKey, which return false to leave. These share the cursor row, scroll
 * offset and typed text in Form. Typed text reaches the document on Enter, Up or Down; leaving the
 * form drops it.
 */
#include "quorva/forms/multiple_entry_form.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/console/key.h"
#include "quorva/document/chart_cells.h"
#include "quorva/forms/form_pointer.h"
#include "quorva/menus/help.h"
#include "quorva/menus/menu_keys.h"
#include "quorva/menus/num_lock.h"
#include "quorva/screen/key_pair.h"

namespace quorva {

namespace {

constexpr uint8_t kFormAttr = 0x6F, kFieldAttr = 0x76;
constexpr int kFrameStyle = 3;
constexpr int kListLines = 15;
constexpr int kLastOffset = 60 - kListLines;
constexpr int kLabelWidth = 9;
// Nine label characters and a blank on either side make 11 cells.
constexpr int kEdgeRun = 11;  // the top-edge run the set label is written over
constexpr int kHelpPanel = 9, kFormStatus = 9;
constexpr char kOpenMark = '\xAF', kCloseMark = '\xAE', kDouble = '\xCD';

// Control characters would break the one-cell-a-line chart file.
bool Printable(uint8_t ch) { return ch >= ' '; }

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

// Integer division makes the set number from its first cell: with 60 values a set, cell 121 gives
// 1 + 2 = 3.
rtl::ShortString<9>& SetLabel(FormContext& q, int firstCell) {
  return SetLabel(q.Document, 1 + firstCell / kDataValues);
}

// One open form: its arguments, the cursor line, the scroll offset of a
// list and what has been typed into the current field.
struct Form {
  FormContext& q;
  const FormArgs& a;
  int row = 0;
  int offset = 0;
  std::string typed;

  bool IsList() const { return a.Lines == kListLines; }
  int FirstRow() const { return a.Top + 1; }
  int LastRow() const { return a.Top + a.Lines; }
  int FieldColumn() const { return a.Left + 5; }
  // Turns a screen row into a document cell: in the form of set 2 (top 5, first cell 61), row 20
  // at offset 45 is 45 + 61 + 14 = cell 120.
  int CellOfRow(int r) const { return offset + a.FirstCell + (r - a.Top - 1); }
  int Cell() const { return CellOfRow(row); }

  // The blanks go first so that a shorter text leaves no rest of a longer one.
  void ShowText(std::string_view text) const {
    q.Screen.PutText(Blanks(a.Width), FieldColumn(), row, kFormAttr);
    q.Screen.PutText(text, FieldColumn(), row, kFormAttr);
  }
  void Highlight(bool on) const {
    PaintRun(q.Screen, FieldColumn(), row, a.Width - 1, on ? kFieldAttr : kFormAttr);
  }
};

void DrawLine(const Form& f, int i) {
  const FormArgs& a = f.a;
  ConsoleUtils& s = f.q.Screen;
  const int row = a.Top + i;
  s.PutNumber(f.offset + i, 2, a.Left + 1, row, kFormAttr);
  s.PutText(std::string(".") + kOpenMark + Blanks(a.Width) + kCloseMark, a.Left + 3, row,
            kFormAttr);
  s.PutText(CellText(f.q.Document, a.Width, f.CellOfRow(row)), a.Left + 5, row, kFormAttr);
  // Small forms write their names over the number: "X " replaces the last digit and the dot, while
  // "X1" replaces both digit places and keeps the dot.
  if (a.Lines == 2) {
    s.PutText(i == 1 ? "X " : "Y ", a.Left + 2, row, kFormAttr);
  } else if (a.Lines == 4) {
    constexpr std::string_view kNames[] = {"X1", "Y1", "X2", "Y2"};
    s.PutText(kNames[i - 1], a.Left + 1, row, kFormAttr);
  }
}

void DrawLines(const Form& f) {
  for (int i = 1; i <= f.a.Lines; ++i) DrawLine(f, i);
}

void DrawLabelEdge(const Form& f) {
  ConsoleUtils& s = f.q.Screen;
  // The whole run is drawn first, so that a shorter new label leaves nothing of the old one.
  s.PutText(std::string(kEdgeRun, kDouble), f.a.Left + 4, f.a.Top, kFormAttr);
  s.PutText(" " + SetLabel(f.q, f.a.FirstCell).str() + " ", f.a.Left + 4, f.a.Top, kFormAttr);
}

// With nothing typed the cell stays as it is; emptying a cell is done by PlainKey on Backspace.
void Store(Form& f) {
  if (!f.typed.empty()) SetCell(f.q.Document, f.a.Width, f.Cell(), f.typed);
}

// Up and Down (and Enter): the field stored, the cursor a line further; a
// small form wraps around, a list scrolls and beeps at its ends.
void Move(Form& f, int step) {
  // Highlight and Store both work from the current row and offset, so they must run before either
  // changes. The text is stored even if the move then ends in a beep.
  f.Highlight(false);
  Store(f);
  f.typed.clear();
  const int next = f.row + step;
  if (next >= f.FirstRow() && next <= f.LastRow()) {
    f.row = next;
  } else if (!f.IsList()) {
    f.row = step > 0 ? f.FirstRow() : f.LastRow();
  } else if (f.offset + step >= 0 && f.offset + step <= kLastOffset) {
    f.offset += step;
    DrawLines(f);
  } else {
    f.q.Screen.Beep();
  }
}

// Drops what was typed; the field shows its cell again.
void DropTyped(Form& f) {
  f.typed.clear();
  f.ShowText(CellText(f.q.Document, f.a.Width, f.Cell()));
}

void Open(Form& f) {
  const FormArgs& a = f.a;
  FormContext& q = f.q;
  q.Windows.PushWindow(a.Left, a.Top, a.Left + a.Width + 7, a.Top + a.Lines + 1, kFormAttr,
                       kFormAttr, kFrameStyle, 1, 0, "");
  DrawLines(f);
  if (f.IsList() && a.Kind == 'r') {
    q.Screen.PutText(" L for Label ", a.Left + 3, a.Top + kListLines + 1, kFormAttr);
    DrawLabelEdge(f);
  }
  f.row = f.FirstRow();
  // A remembered screen row from 2 to 15 is fitted into this form: row 15 left by a list becomes
  // row 10 in a form on rows 9 and 10. Other values open on the first line.
  const int remembered = q.Forms.FormLineMemory[a.Slot];
  if (remembered >= 2 && remembered <= kListLines)
    f.row = std::clamp(remembered, f.FirstRow(), f.LastRow());
  q.Screen.CursorOn();
  // ShowHelp reads this to turn the cursor on again when its panel closes.
  q.Help.CursorAfterHelp = true;
}

// Returns false when the key leaves the form.
bool ExtendedKey(Form& f) {
  FormContext& q = f.q;
  switch (q.Keys.LastKey) {
    // The panel ends by rewriting the status line, so number forms need their NumLock mark put
    // back. Text typed so far is given up.
    case pc::scan::F1:
      ShowHelp(q, kHelpPanel, kFormStatus, "MultipleEntry");
      if (f.a.Kind != 'n') ShowNumLockMark(q);
      DropTyped(f);
      return true;
    case pc::scan::F2: q.Engine.PopRequested = true; return false;
    case pc::scan::Down: Move(f, 1); return true;
    case pc::scan::Up: Move(f, -1); return true;
    default: q.Screen.Beep(); return true;
  }
}

// Returns false when the key leaves the form.
bool PlainKey(Form& f) {
  FormContext& q = f.q;
  const uint8_t key = q.Keys.LastKey;
  // Tested before the switch: 'r' fields do not accept letters, so L is free here, while a text
  // form takes it as input. Text typed in the value field survives the label edit.
  if (f.a.Kind == 'r' && (key == 'L' || key == 'l')) {
    EditSetLabel(q, kLabelWidth, f.a.FirstCell, f.a.Left, f.a.Top);
    DrawLabelEdge(f);
    return true;
  }
  switch (key) {
    case '/': q.Engine.MainRequested = true; return false;
    case pc::ascii::Esc: return false;
    case pc::ascii::Enter: Move(f, 1); return true;
    case pc::ascii::Backspace:
      // Once the typed text is empty the cell itself is cleared at once, so Esc does not bring the
      // old value back. ShowText is needed because the loop redraws just non-empty text.
      if (!f.typed.empty()) f.typed.pop_back();
      if (f.typed.empty()) {
        SetCell(q.Document, f.a.Width, f.Cell(), "");
        f.ShowText("");
      }
      return true;
    default:
      if (KindAccepts(f.a.Kind, key) && static_cast<int>(f.typed.size()) < f.a.Width)
        f.typed.push_back(static_cast<char>(key));
      else
        q.Screen.Beep();
      return true;
  }
}

}  // namespace

bool KindAccepts(char kind, uint8_t ch) {
  const bool digit = ch >= '0' && ch <= '9';
  switch (kind) {
    case 'i': return digit || ch == '-';
    case 'r': return digit || ch == '-' || ch == '.';
    default: return Printable(ch);
  }
}

void PaintRun(ConsoleUtils& screen, int column, int row, int count, uint8_t attr) {
  for (int c = column; c <= column + count; ++c) screen.PutAttr(c, row, attr);
}

FormExit MultipleEntry(FormContext& q, const FormArgs& args) {
  Form f{q, args, 0, 0, {}};
  Open(f);
  const bool numbers = args.Kind == 'i' || args.Kind == 'r';
  const uint8_t savedFlags = numbers ? NumLockOn(q) : 0;
  for (;;) {
    // ShowText paints in the plain form colour, so the highlight has to come after it.
    if (!f.typed.empty()) f.ShowText(f.typed);
    f.Highlight(true);
    q.Windows.CursorAt(f.row, f.FieldColumn() + static_cast<int>(f.typed.size()));
    // Holds a copy of the current row, so the map from clicks to keys is made anew on each pass.
    const FormLines lines{args.Left, args.Top, args.Lines, args.Width, f.row};
    const pc::ScopedMap<pc::PointerMap> clicks(q.machine.OnPointer, [lines](const pc::Pointer& p) {
      return EntryFormClickKeys(lines, p);
    });
    ReadKeyPair(q);
    if (!(q.Keys.LastKeyExtended ? ExtendedKey(f) : PlainKey(f))) break;
  }
  // The row is kept but not the scroll offset: a list opens again at its first 15 values.
  q.Forms.FormLineMemory[args.Slot] = static_cast<int16_t>(f.row);
  q.Windows.PopWindow();
  if (numbers) NumLockRestore(q, savedFlags);
  q.Screen.CursorOff();
  // Only F2 and "/" leave the form other than Esc.
  const FormExit exit = q.Keys.LastKeyExtended  ? FormExit::LeaveMenus
                        : q.Keys.LastKey == '/' ? FormExit::TopBar
                                                : FormExit::Back;
  // The exit must be worked out before this, as it depends on the last key.
  q.Keys.LastKey = kBlank;
  q.Keys.LastKeyExtended = false;
  return exit;
}

// Runs its own key loop in a window whose middle row is the form's top edge; below it stands the
// first value, even if the list behind is scrolled. Enter and Esc end the editor, not the form.
void EditSetLabel(FormContext& q, int width, int firstCell, int left, int top) {
  ConsoleUtils& s = q.Screen;
  q.Windows.PushWindow(left, top - 1, left + 16, top + 1, kFormAttr, kFormAttr, kFrameStyle, 0, 0,
                       "");
  const std::string field = kOpenMark + Blanks(width) + kCloseMark;
  s.PutText("\xC6\xCD\xCD\xCD" + field + "\xCD\xB5", left, top, kFormAttr);
  s.PutText("\xB3 1." + field + " \xB3", left, top + 1, kFormAttr);
  s.PutText(q.Document.Cell9[firstCell], left + 5, top + 1, kFormAttr);
  rtl::ShortString<9>& label = SetLabel(q, firstCell);
  std::string typed;
  for (;;) {
    // The label stands in the field until something is typed.
    s.PutText(Blanks(width), left + 5, top, kFieldAttr);
    s.PutText(typed.empty() ? label.view() : std::string_view(typed), left + 5, top, kFieldAttr);
    q.Windows.CursorAt(top, left + 5 + static_cast<int>(typed.size()));
    ReadKeyPair(q);
    const uint8_t key = q.Keys.LastKey;
    if (q.Keys.LastKeyExtended) {
      s.Beep();
    } else if (key == pc::ascii::Enter) {
      // Enter with nothing typed keeps the label, so it cannot be made empty here.
      if (!typed.empty()) label = typed;
      break;
    } else if (key == pc::ascii::Esc) {
      break;
    } else if (key == pc::ascii::Backspace) {
      if (typed.empty())
        s.Beep();
      else
        typed.pop_back();
    } else if (Printable(key) && static_cast<int>(typed.size()) < width) {
      typed.push_back(static_cast<char>(key));
    } else {
      s.Beep();
    }
  }
  q.Windows.PopWindow();
}

}  // namespace quorva
