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
  static constexpr uint16_t kColourSegment = 0xB800;
  static constexpr uint16_t kMonoSegment = 0xB000;

  explicit ConsoleUtils(pc::Machine& machine) : machine_(machine) {}

  // Where the text screen lives; the cells are the machine's text screen
  // whichever segment the adapter uses.
  uint16_t VideoSegment = kColourSegment;

  void DetectVideo();
  void SetCursorShape(uint8_t startLine, uint8_t endLine);
  void CursorOff();
  void CursorOn();
  // Cells are addressed linearly, so past column 80 writing goes on at column
  // 1 of the next row; cells outside the 80 x 50 screen are not written.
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
// The status of printer 0 means ready only when it is exactly "selected and
// not busy" with no error bit.
bool PrinterStatusReady(uint8_t status);

}  // namespace quorva
