/*
 * Reads and writes single cells of the text memory, each access going through Offset, which
 * screens out positions beyond the cells.
 */
#include "platform/console/text_screen.h"

namespace pc {

namespace {
// Gives the character byte's index, or -1 outside; (80, 25) gives (24 * 80 + 79) * 2 = 3998.
int Offset(int col, int row) {
  if (col < 1 || col > TextScreen::kColumns || row < 1 || row > TextScreen::kRows) return -1;
  return ((row - 1) * TextScreen::kColumns + (col - 1)) * 2;
}
}  // namespace

uint8_t TextScreen::Char(int col, int row) const {
  const int at = Offset(col, row);
  return at < 0 ? 0 : Memory[at];
}

uint8_t TextScreen::Attr(int col, int row) const {
  const int at = Offset(col, row);
  return at < 0 ? 0 : Memory[at + 1];
}

void TextScreen::Put(int col, int row, uint8_t ch, uint8_t attr) {
  const int at = Offset(col, row);
  if (at < 0) return;
  Memory[at] = ch;
  Memory[at + 1] = attr;
}

void TextScreen::SetAttr(int col, int row, uint8_t attr) {
  const int at = Offset(col, row);
  if (at >= 0) Memory[at + 1] = attr;
}

}  // namespace pc
