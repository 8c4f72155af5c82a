#include "quorva/console/console_utils.h"

namespace quorva {

void ConsoleUtils::PutText(std::string_view text, int col, int row, uint8_t attr) {
  if (text.size() > 80) text = text.substr(0, 80);
  // Cells are addressed linearly: past column 80 the text goes on at
  // column 1 of the next row; past the 4000th cell it is dropped.
  int cell = (row - 1) * pc::TextScreen::kColumns + (col - 1);
  for (char c : text) {
    if (cell >= 0 && cell < pc::TextScreen::kColumns * pc::TextScreen::kRows)
      machine_.Screen.Put(cell % 80 + 1, cell / 80 + 1, static_cast<uint8_t>(c), attr);
    ++cell;
  }
}

}  // namespace quorva
