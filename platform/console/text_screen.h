#pragma once
// The text video memory: 80 x 50 addressable cells of a character byte and an
// attribute byte, of which the first 25 rows are shown.
#include <array>
#include <cstdint>

namespace pc {

class TextScreen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 50;
  static constexpr int kShownRows = 25;
  static constexpr int kBytes = kColumns * kRows * 2;
  static constexpr int kShownBytes = kColumns * kShownRows * 2;

  // Raw video memory, cell (col,row) at ((row-1)*80 + col-1)*2.
  std::array<uint8_t, kBytes> Memory{};

  // 1-based, absolute; positions outside the 80 x 50 cells read as 0.
  uint8_t Char(int col, int row) const;
  uint8_t Attr(int col, int row) const;
  // Positions outside the 80 x 50 cells are ignored.
  void Put(int col, int row, uint8_t ch, uint8_t attr);
  void SetAttr(int col, int row, uint8_t attr);
};

}  // namespace pc
