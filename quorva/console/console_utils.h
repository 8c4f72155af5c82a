#pragma once
// Direct writes of text, numbers and attributes into the text screen, the
// cursor shape, the BIOS key wait, the warning beep and the printer test.
// Positions here are (column, row), 1-based and absolute.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/machine/machine.h"

namespace quorva {

class ConsoleUtils {
 public:
  explicit ConsoleUtils(pc::Machine& machine) : machine_(machine) {}

  uint16_t VideoSegment = 0xB800;

  void DetectVideo();
  void SetCursorShape(uint8_t startLine, uint8_t endLine);
  void CursorOff();
  void CursorOn();
  void PutAttr(int col, int row, uint8_t attr);
  void PutText(std::string_view text, int col, int row, uint8_t attr);
  void PutNumber(int32_t n, int width, int col, int row, uint8_t attr);
  uint16_t WaitKey();
  void Beep();
  bool PrinterReady();

  pc::Machine& machine() { return machine_; }

 private:
  pc::Machine& machine_;
};

std::string UpperCase(std::string_view s);
std::string NumberText(int32_t n);

}  // namespace quorva
