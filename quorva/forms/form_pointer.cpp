#include "quorva/forms/form_pointer.h"

#include <cstdlib>

namespace quorva {

namespace {

constexpr pc::Key kUp{0, pc::scan::Up}, kDown{0, pc::scan::Down};
constexpr pc::Key kLeft{0, pc::scan::Left}, kRight{0, pc::scan::Right};
constexpr int kHeadRow = 4, kFirstRow = 6, kLastRow = 20, kColumns = 7;

void Repeat(std::vector<pc::Key>& keys, int times, pc::Key less, pc::Key more) {
  for (int i = 0; i < std::abs(times); ++i) keys.push_back(times < 0 ? less : more);
}

// The wheel, or nothing for a click.
bool Wheel(const pc::Pointer& p, std::vector<pc::Key>& keys) {
  if (p.kind == pc::Pointer::Kind::Click) return false;
  keys.push_back(p.kind == pc::Pointer::Kind::WheelUp ? kUp : kDown);
  return true;
}

// The grid column of a screen column: 1 names 8..16, c = 2..7 from 10c - 2
// to 10c + 6; 0 between the fields.
int GridColumn(int col) {
  if (col >= 8 && col <= 16) return 1;
  for (int c = 2; c <= kColumns; ++c)
    if (col >= 10 * c - 2 && col <= 10 * c + 6) return c;
  return 0;
}

}  // namespace

std::vector<pc::Key> InputFormClickKeys(const GridField& at, const pc::Pointer& p) {
  std::vector<pc::Key> keys;
  if (Wheel(p, keys)) return keys;
  const int column = GridColumn(p.Column()), screenRow = p.Row();
  const bool head = screenRow == kHeadRow;
  if (column == 0 || (!head && (screenRow < kFirstRow || screenRow > kLastRow))) return {};
  if (head && (column == 1 || at.RowOffset != 0)) return {};  // no field there
  const auto rowOf = [&](int row) { return row == kHeadRow ? 0 : at.RowOffset + row - 5; };
  const int rows = rowOf(screenRow) - rowOf(at.ScreenRow), columns = column - at.Column;
  // Across within a row, and up to the head row only once in its column:
  // the head row has no name field to pass through.
  if (head) {
    Repeat(keys, columns, kLeft, kRight);
    Repeat(keys, rows, kUp, kDown);
  } else {
    Repeat(keys, rows, kUp, kDown);
    Repeat(keys, columns, kLeft, kRight);
  }
  return keys;
}

std::vector<pc::Key> EntryFormClickKeys(const FormLines& form, const pc::Pointer& p) {
  std::vector<pc::Key> keys;
  if (Wheel(p, keys)) return keys;
  const int row = p.Row(), col = p.Column();
  if (row <= form.top || row > form.top + form.lines || col <= form.left ||
      col >= form.left + form.width + 7)
    return {};
  Repeat(keys, row - form.cursorRow, kUp, kDown);
  return keys;
}

}  // namespace quorva
