#pragma once
// How the text cursor looks in the window.
#include <cstdint>
#include <optional>

namespace pc {

// The scan lines the text cursor covers in a cell of `cellHeight` lines,
// from the BIOS cursor shape (int 10h fn 01h), nothing when it is hidden:
// bit 5 of the start line set, or the start below the end. A shape made
// for the 8-line cell (both lines under 8) is fitted to the taller cell as
// the EGA/VGA BIOS does: the underline 6-7 becomes the cell's last two
// lines, a block from the top keeps its share of the cell.
struct CursorLines {
  int first = 0, last = 0;
  friend bool operator==(const CursorLines&, const CursorLines&) = default;
};
std::optional<CursorLines> CursorScanLines(uint8_t start, uint8_t end, int cellHeight);

}  // namespace pc
