/*
 * Runs the data grid as an editor: typed text is collected apart from the document, and a movement
 * key or Enter stores it and tries to move on. InputDataForm takes up the remembered position and
 * calls Field until a key leaves the form; Field paints, waits for a key and hands it to
 * ExtendedKey or PlainKey, whose answer says whether the field goes on. The scroll offset stays in
 * FormMemory, where DrawDataGrid reads it, while column and screen row are copied in and written
 * back at the end.
 */
#include "quorva/forms/input_data_form.h"

#include <string>
#include <string_view>

#include "platform/console/key.h"
#include "quorva/document/chart_cells.h"
#include "quorva/forms/data_grid.h"
#include "quorva/forms/form_pointer.h"
#include "quorva/forms/multiple_entry_form.h"
#include "quorva/menus/help.h"
#include "quorva/menus/menu_engine.h"
#include "quorva/menus/menu_keys.h"
#include "quorva/menus/num_lock.h"
#include "quorva/screen/key_pair.h"

namespace quorva {

namespace {

constexpr uint8_t kFieldAttr = 0x1E, kCurrentAttr = 0x51, kGridAttr = 0x1F, kModeAttr = 0x70;
constexpr int kHeadRow = 4, kFirstRow = 6, kLastRow = 20;
constexpr int kColumns = 7, kRows = 60, kLastOffset = 45, kPage = 15;
constexpr int kFieldWidth = 9;
constexpr int kModeRow = 2, kModeColumn = 2;
constexpr int kHelpPanel = 9, kFormStatus = 9;
constexpr std::string_view kModeLine =
    "  INPUT DATA MODE (Use \x18/\x19/\x1A/\x1B/PgUp/PgDn/Home/End to move around the form.)   ";
static_assert(kModeLine.size() == 78);

struct Position {
  int Column = 1;
  int ScreenRow = kFirstRow;
};

// The open form: where its field is, where it was, and what has been typed.
struct Grid {
  FormContext& q;
  Position at;
  Position previous;
  std::string typed;
  KeyPair key;  // the key being acted on
  FormExit exit = FormExit::Back;

  int16_t& Offset() { return q.Forms.RowOffset; }
  // The data row, or 0 for the head row: screen row 6 under offset 15 is row 16. The movements
  // rely on the head row being current with offset 0 only.
  int Row() const { return at.ScreenRow == kHeadRow ? 0 : q.Forms.RowOffset + at.ScreenRow - 5; }
  bool IsTextField() const { return !IsValueField(at.Column, Row()); }
  rtl::ShortString<9>& Cell() { return DataGridCell(q.Document, at.Column, Row()); }
  void Store() {
    // Nothing typed leaves the cell as it is, so passing through a field does not clear it.
    if (!typed.empty()) Cell() = typed;
  }
  void ShowText(std::string_view text) {
    q.Screen.PutText(std::string(kFieldWidth, ' '), FirstColumn(at), at.ScreenRow, kCurrentAttr);
    q.Screen.PutText(text, FirstColumn(at), at.ScreenRow, kCurrentAttr);
  }
  static int FirstColumn(const Position& p) { return p.Column == 1 ? 8 : 10 * p.Column - 2; }
};

// Each movement returns false when refused.
bool Down(Grid& g) {
  const int r = g.Row();
  if (r == kRows) return false;
  if (r == 0)
    g.at.ScreenRow = kFirstRow;
  else if (g.at.ScreenRow == kLastRow)
    ++g.Offset();
  else
    ++g.at.ScreenRow;
  return true;
}

bool Up(Grid& g) {
  // Row 1 implies offset 0, so the head row is reached unscrolled. Column 1 has no head field and
  // stops at row 1.
  const int r = g.Row();
  if (r == 0 || (r == 1 && g.at.Column == 1)) return false;
  if (r == 1)
    g.at.ScreenRow = kHeadRow;
  else if (g.at.ScreenRow == kFirstRow)
    --g.Offset();
  else
    --g.at.ScreenRow;
  return true;
}

bool Right(Grid& g) {
  // Tested before the wrap, so a refusal leaves the column alone; after the wrap Down cannot
  // refuse, as the row is less than 60.
  if (g.at.Column == kColumns && g.Row() == kRows) return false;
  if (g.at.Column < kColumns) {
    ++g.at.Column;
    return true;
  }
  g.at.Column = 1;
  return Down(g);
}

bool Left(Grid& g) {
  if (g.at.Column == 2 && g.Row() == 0) return false;
  if (g.at.Column > 1) {
    --g.at.Column;
    return true;
  }
  // The column changes before Up is asked: from the first name this leads to the head row's last
  // field, where column 1 would be refused.
  g.at.Column = kColumns;
  return Up(g);
}

bool PageDown(Grid& g) {
  if (g.Row() == kRows) return false;
  // Offsets go 0, 15, 30, 45 with the screen row kept; from 31 to 44 the page is cut short at 45,
  // and at 45 the field drops to the last row instead.
  if (g.Offset() <= kLastOffset - kPage) {
    if (g.Row() == 0) g.at.ScreenRow = kFirstRow;
    g.Offset() += kPage;
  } else if (g.Offset() == kLastOffset) {
    g.at.ScreenRow = kLastRow;
  } else {
    g.Offset() = kLastOffset;
  }
  return true;
}

bool PageUp(Grid& g) {
  if (g.Row() <= 1) return false;
  if (g.Offset() >= kPage)
    g.Offset() -= kPage;
  else if (g.Offset() == 0)
    g.at.ScreenRow = kFirstRow;
  else
    g.Offset() = 0;
  return true;
}

bool Home(Grid& g) {
  g.at = {1, kFirstRow};
  g.Offset() = 0;
  return true;
}

bool End(Grid& g) {
  g.at = {kColumns, kLastRow};
  g.Offset() = kLastOffset;
  return true;
}

// The movement of a scan code, or nullptr when the key is none.
bool (*MovementOf(uint8_t scan))(Grid&) {
  switch (scan) {
    case pc::scan::Home: return Home;
    case pc::scan::Up: return Up;
    case pc::scan::PgUp: return PageUp;
    case pc::scan::Left: return Left;
    case pc::scan::Right: return Right;
    case pc::scan::End: return End;
    case pc::scan::Down: return Down;
    case pc::scan::PgDn: return PageDown;
    default: return nullptr;
  }
}

void Move(Grid& g, bool (*movement)(Grid&)) {
  if (!movement(g)) g.q.Screen.Beep();
}

enum class After { SameField, NextField, Leave };

After ExtendedKey(Grid& g) {
  FormContext& q = g.q;
  const uint8_t scan = g.key.LastKey;
  g.previous = g.at;
  if (const auto movement = MovementOf(scan)) {
    // Store comes before the move, since Cell follows the position and the offset. A refused move
    // ends the field too, and the same field then starts afresh with its text kept.
    g.Store();
    Move(g, movement);
    return After::NextField;
  }
  if (scan == pc::scan::F2) {
    q.Engine.PopRequested = true;
    g.exit = FormExit::LeaveMenus;
    return After::Leave;
  }
  if (scan == pc::scan::F1) {
    ShowHelp(q, kHelpPanel, kFormStatus, "MultipleEntry");
    if (!g.IsTextField()) ShowNumLockMark(q);
  } else {
    q.Screen.Beep();
  }
  // The field starts again: what was typed is dropped and the cell shows.
  g.typed.clear();
  g.ShowText(g.Cell());
  return After::SameField;
}

After PlainKey(Grid& g) {
  FormContext& q = g.q;
  const uint8_t key = g.key.LastKey;
  switch (key) {
    case '/':
      q.Engine.MainRequested = true;
      g.exit = FormExit::TopBar;
      return After::Leave;
    case pc::ascii::Esc: return After::Leave;
    case pc::ascii::Enter:
      g.previous = g.at;
      g.Store();
      Move(g, Down);
      return After::NextField;
    case pc::ascii::Backspace:
      // With nothing left typed the cell itself is emptied at once, and Esc does not bring it
      // back. With 12 typed over a 5, the first Backspace leaves 1 on the screen and the 5 still
      // in the cell.
      if (!g.typed.empty()) g.typed.pop_back();
      if (g.typed.empty()) {
        g.Cell() = "";
        g.ShowText("");
      }
      return After::SameField;
    default:
      if (KindAccepts(g.IsTextField() ? 'n' : 'r', key) && g.typed.size() < kFieldWidth)
        g.typed.push_back(static_cast<char>(key));
      else
        q.Screen.Beep();
      return After::SameField;
  }
}

// One field, from the cursor coming to it until it moves on or the form is
// left; returns false when the form is left.
bool Field(Grid& g, int& shownOffset) {
  FormContext& q = g.q;
  g.typed.clear();
  // The kind holds for the whole loop, because the position changes only on the way out; so
  // NumLock is set once and put back once.
  const bool number = !g.IsTextField();
  const uint8_t savedFlags = number ? NumLockOn(q) : 0;
  After after = After::SameField;
  while (after == After::SameField) {
    if (q.Forms.RowOffset != shownOffset) {
      DrawDataGrid(q);
      shownOffset = q.Forms.RowOffset;
    }
    // The field left is painted before the current one: after a refused move both are the same,
    // and the current colour must win. A redraw of the grid would cover both, so it comes earlier.
    PaintRun(q.Screen, Grid::FirstColumn(g.previous), g.previous.ScreenRow, 8, kFieldAttr);
    if (!g.typed.empty()) g.ShowText(g.typed);
    q.Windows.CursorAt(g.at.ScreenRow, Grid::FirstColumn(g.at) + static_cast<int>(g.typed.size()));
    PaintRun(q.Screen, Grid::FirstColumn(g.at), g.at.ScreenRow, 8, kCurrentAttr);
    const GridField field{g.at.Column, g.at.ScreenRow, q.Forms.RowOffset};
    // A click becomes movement keys counted from this field: from column 2, screen row 6, a click
    // on column 4, screen row 8 gives two Down and two Right.
    const pc::ScopedMap<pc::PointerMap> clicks(q.machine.OnPointer, [field](const pc::Pointer& p) {
      return InputFormClickKeys(field, p);
    });
    g.key = NextKeyPair(q.machine);
    after = g.key.LastKeyExtended ? ExtendedKey(g) : PlainKey(g);
  }
  if (number) NumLockRestore(q, savedFlags);
  return after == After::NextField;
}

}  // namespace

FormExit InputDataForm(FormContext& q) {
  ShowStatusLine(q, kFormStatus);
  FormMemory& m = q.Forms;
  Grid g{q, {m.InputColumn, m.InputScreenRow}, {}, {}, {}, FormExit::Back};
  g.previous = g.at;
  q.Screen.PutText(kModeLine, kModeColumn, kModeRow, kModeAttr);
  if (g.at.ScreenRow == kHeadRow && q.Forms.RowOffset != 0) g.at.ScreenRow = kFirstRow;
  // Starting with the present offset skips the first redraw, so the grid must already be on the
  // screen.
  int shownOffset = q.Forms.RowOffset;
  while (Field(g, shownOffset)) {
  }
  m.InputColumn = static_cast<int16_t>(g.at.Column);
  m.InputScreenRow = static_cast<int16_t>(g.at.ScreenRow);
  q.Screen.PutText(std::string(kModeLine.size(), ' '), kModeColumn, kModeRow, kGridAttr);
  return g.exit;
}

void ResetInputDataForm(FormMemory& forms) {
  forms.InputColumn = kInputFormFirstColumn;
  forms.InputScreenRow = kInputFormFirstScreenRow;
  forms.RowOffset = 0;
}

}  // namespace quorva
