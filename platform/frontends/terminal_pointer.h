#pragma once
// Mouse reports of the terminal, in cells, back to pixels of the PC screen
// as the terminal shows it: the text screen from the top left cell, or the
// picture of the graphics surface where it was placed.
#include <optional>
#include <vector>

#include "platform/console/pointer.h"
#include "platform/frontends/terminal_caps.h"
#include "platform/frontends/terminal_face.h"
#include "platform/frontends/terminal_graphics.h"
#include "platform/frontends/terminal_input.h"

namespace pc {

// Where the PC screen stands: its top left corner (1-based cells), the cells
// it covers (fractions where a picture's pixels do not fill whole cells),
// and its size in pixels.
struct ScreenOnTerminal {
  double col = 1, row = 1;
  double cols = 80, rows = 25;
  int width = 640, height = 350;
  // A face laid out as text: the cells that stand for pixels, the latest
  // over the earlier; the face's other cells stand for none.
  bool byTargets = false;
  std::vector<CellTarget> targets;
};

// The 80 x 25 text screen of 640 x 350 pixels from the top left cell, its
// row `top` there.
ScreenOnTerminal TextOnTerminal(int top = 1);
// The graphics surface of width x height pixels as `mode` shows it on a
// terminal of `geometry`.
ScreenOnTerminal PictureOnTerminal(GraphicsMode mode, const TermGeometry& geometry, int width,
                                   int height);

// The pixel under the centre of cell (col, row); nothing outside the screen.
std::optional<Pointer> PointerAt(const ScreenOnTerminal& screen, int col, int row);

// The pointer action of a mouse report: a left press (its click count left
// to the caller) or a wheel turn; nothing for releases, motion, other
// buttons, or a place off the screen.
std::optional<Pointer> PointerOfReport(const ScreenOnTerminal& screen, const TermMouse& mouse);

}  // namespace pc
