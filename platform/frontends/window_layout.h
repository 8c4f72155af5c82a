#pragma once
// Where the PC screen goes in the window, and how the text cursor looks.
#include <cstdint>
#include <optional>

#include "platform/console/pointer.h"

namespace pc {

struct ScreenRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The screen of `lines` scan lines (350 or 480, always 640 wide) in a
// drawable of `width` x `height`: shown at 4:3, as a monitor shows it,
// scaled by the largest whole number that fits vertically and to the aspect
// horizontally, centred. A drawable smaller than one screen gets the screen
// shrunk to fit.
ScreenRect FitScreen(int width, int height, int lines);

// The pixel of the screen of `lines` scan lines shown in `fit` under the
// point (x, y) of the drawable, as a click there; nothing in the letterbox
// around it.
std::optional<Pointer> ClickAt(const ScreenRect& fit, int lines, int x, int y);

// The window size that shows the screen twice as tall as its lines.
ScreenRect InitialWindow(int lines);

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
