/*
 * Writes characters and attributes straight into the machine's text memory, two bytes per cell,
 * and wraps a few BIOS services. Positions become linear cell numbers that are checked per cell,
 * and texts are cut to 80 characters first.
 */
#include "quorva/screen/console_utils.h"

#include <algorithm>

#include "platform/rtl/number_text.h"

namespace quorva {

namespace {

constexpr std::size_t kMaxText = 80;
constexpr int kCells = pc::TextScreen::kColumns * pc::TextScreen::kRows;

// Not limited to the screen: column 75 of row 3 is cell 234, while column 0 of row 1 is -1.
// Callers check the range.
int CellOf(int col, int row) { return (row - 1) * pc::TextScreen::kColumns + (col - 1); }

std::string_view First80(std::string_view text) {
  return text.substr(0, std::min(text.size(), kMaxText));
}

}  // namespace

void ConsoleUtils::DetectVideo() {
  // Equipment bits 4 and 5 both set: initial video mode 80 x 25 monochrome.
  VideoSegment = (machine_.Bios.EquipmentWord & 0x30) == 0x30 ? kMonoSegment : kColourSegment;
}

void ConsoleUtils::SetCursorShape(uint8_t startLine, uint8_t endLine) {
  machine_.Bios.CursorStart = startLine;
  machine_.Bios.CursorEnd = endLine;
}

// Bit 5 of the start line hides the cursor.
void ConsoleUtils::CursorOff() { SetCursorShape(0x20, 0); }

void ConsoleUtils::CursorOn() { SetCursorShape(6, 7); }

void ConsoleUtils::PutAttr(int col, int row, uint8_t attr) {
  const int cell = CellOf(col, row);
  if (cell >= 0 && cell < kCells)
    machine_.Screen.Memory[static_cast<std::size_t>(cell) * 2 + 1] = attr;
}

void ConsoleUtils::PutText(std::string_view text, int col, int row, uint8_t attr) {
  int cell = CellOf(col, row);
  for (char c : First80(text)) {
    if (cell >= 0 && cell < kCells) {
      const auto at = static_cast<std::size_t>(cell) * 2;
      machine_.Screen.Memory[at] = static_cast<uint8_t>(c);
      machine_.Screen.Memory[at + 1] = attr;
    }
    // Advances over dropped cells too, so text starting before the screen still shows its
    // remainder in the right place.
    ++cell;
  }
}

void ConsoleUtils::PutNumber(int32_t n, int width, int col, int row, uint8_t attr) {
  PutText(rtl::StrInt(n, width), col, row, attr);
}

uint16_t ConsoleUtils::WaitKey() { return machine_.BiosWaitKey(); }

void ConsoleUtils::Beep() {
  machine_.sound(2000);
  machine_.delay(25);
  machine_.sound(1000);
  machine_.delay(25);
  // A tone goes on until stopped, so this ends the second one.
  machine_.nosound();
}

bool ConsoleUtils::PrinterReady() { return PrinterStatusReady(machine_.dos.PrinterStatus(0)); }

bool PrinterStatusReady(uint8_t status) { return status == 0x90; }

std::string UpperCase(std::string_view s) {
  std::string out(First80(s));
  // Bytes above 127 pass unchanged.
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string NumberText(int32_t n) { return rtl::StrInt(n); }

}  // namespace quorva
