/*
 * Converts between terminal cells and pixels of the PC screen. TextOnTerminal and
 * PictureOnTerminal describe where the screen stands, and PointerOfReport takes that description
 * with a mouse report, leaving the position to PointerAt. The description must match what the
 * terminal currently shows, since nothing here checks it.
 */
#include "platform/frontends/terminal_pointer.h"

#include <cmath>

#include "platform/frontends/terminal_picture.h"

namespace pc {

namespace {

// A cell's pixels where the terminal does not tell: twice as high as wide.
constexpr double kCellWidth = 8, kCellHeight = 16;

// A picture placed in whole cells.
template <typename Place>
void InCells(ScreenOnTerminal& screen, const Place& place) {
  screen.col = place.col;
  screen.row = place.row;
  screen.cols = place.cols;
  screen.rows = place.rows;
}

}  // namespace

ScreenOnTerminal TextOnTerminal(int top) {
  ScreenOnTerminal screen;
  // With top 5 the screen starts at row -3, so a click on terminal row 1 gives y = 4.5 / 25 * 350
  // = 63, in text row 5.
  screen.row = 2 - top;
  return screen;
}

ScreenOnTerminal PictureOnTerminal(GraphicsMode mode, const TermGeometry& g, int width,
                                   int height) {
  ScreenOnTerminal screen;
  screen.width = width;
  screen.height = height;
  switch (mode) {
    case GraphicsMode::HalfBlock: InCells(screen, HalfBlockPlacement(g.cols, g.rows)); break;
    case GraphicsMode::Kitty: InCells(screen, KittyPlacement(g)); break;
    case GraphicsMode::Sixel: {
      const ImagePlacement place = SixelPlacement(g);
      // All four must be positive, which also keeps the divisions below from a zero divisor.
      const bool told = g.pixelWidth > 0 && g.pixelHeight > 0 && g.cols > 0 && g.rows > 0;
      const double cellWidth = told ? static_cast<double>(g.pixelWidth) / g.cols : kCellWidth;
      const double cellHeight = told ? static_cast<double>(g.pixelHeight) / g.rows : kCellHeight;
      screen.col = place.col;
      screen.row = place.row;
      screen.cols = place.width / cellWidth;
      screen.rows = place.height / cellHeight;
      break;
    }
  }
  return screen;
}

std::optional<Pointer> PointerAt(const ScreenOnTerminal& s, int col, int row) {
  if (s.byTargets) {
    // Backwards, so that where targets overlap the latest one wins.
    for (auto t = s.targets.rbegin(); t != s.targets.rend(); ++t) {
      if (col >= t->col1 && col <= t->col2 && row >= t->row1 && row <= t->row2) {
        Pointer click;
        click.x = t->x;
        click.y = t->y;
        return click;
      }
    }
    return std::nullopt;
  }
  // An empty placement, as HalfBlockPlacement gives for a terminal without cells, would divide by
  // zero below.
  if (s.cols <= 0 || s.rows <= 0) return std::nullopt;
  const double fx = (col - s.col + 0.5) / s.cols;
  const double fy = (row - s.row + 0.5) / s.rows;
  if (fx < 0 || fx >= 1 || fy < 0 || fy >= 1) return std::nullopt;
  Pointer click;
  click.x = static_cast<int>(std::floor(fx * s.width));
  click.y = static_cast<int>(std::floor(fy * s.height));
  return click;
}

std::optional<Pointer> PointerOfReport(const ScreenOnTerminal& screen, const TermMouse& mouse) {
  if (mouse.WheelUp() || mouse.WheelDown()) {
    // With targets a wheel turn counts anywhere, even over cells that stand for no pixel.
    if (!screen.byTargets && !PointerAt(screen, mouse.col, mouse.row)) return std::nullopt;
    return Pointer{mouse.WheelUp() ? Pointer::Kind::WheelUp : Pointer::Kind::WheelDown};
  }
  if (!mouse.LeftPress()) return std::nullopt;
  return PointerAt(screen, mouse.col, mouse.row);
}

}  // namespace pc
