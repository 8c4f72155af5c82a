/*
 * Turns a pointer event in the file list into the arrow keys that a user would have pressed, so
 * the browser needs no other way to move its highlight.
 */
#include "quorva/files/browser_pointer.h"

#include <cstdlib>

namespace quorva {

namespace {

constexpr pc::Key kUp{0, pc::scan::Up}, kDown{0, pc::scan::Down};
constexpr pc::Key kLeft{0, pc::scan::Left}, kRight{0, pc::scan::Right};
constexpr pc::Key kEnter{13, 0};
constexpr int kRows = 9, kColumns = 3, kEntryWidth = 12;

void Repeat(std::vector<pc::Key>& keys, int times, pc::Key less, pc::Key more) {
  for (int i = 0; i < std::abs(times); ++i) keys.push_back(times < 0 ? less : more);
}

}  // namespace

std::vector<pc::Key> BrowserClickKeys(const BrowserSpot& at, const pc::Pointer& p) {
  if (p.kind != pc::Pointer::Kind::Click)
    return {p.kind == pc::Pointer::Kind::WheelUp ? kUp : kDown};
  const int row = p.Row() - 5;
  int column = -1;
  // The columns start at 13, 30 and 47 and are 12 wide; a click in the gaps between them gives no
  // keys.
  for (int k = 0; k < kColumns; ++k)
    if (p.Column() >= 13 + 17 * k && p.Column() < 13 + 17 * k + kEntryWidth) column = k;
  if (row < 1 || row > kRows || column < 0) return {};
  // From entry 5 at row 2, column 1, a click on row 3, column 0 means entry 5 + 3 - 1 = 7.
  const int target = at.Current + 3 * (row - at.Row) + (column - at.Column);
  if (target < 1 || target > at.Count) return {};
  // Across the highlight's own row first: the rows between are full.
  std::vector<pc::Key> keys;
  Repeat(keys, column - at.Column, kLeft, kRight);
  Repeat(keys, row - at.Row, kUp, kDown);
  if (p.clicks == 2) keys.push_back(kEnter);
  return keys;
}

}  // namespace quorva
