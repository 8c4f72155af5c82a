#pragma once
// The graphics surface as a picture of character cells, for terminals that
// show no images: two pixels a cell (an upper half block in the foreground
// colour over the lower half in the background colour), the texts the
// program drew placed over it as characters.
#include <array>
#include <cstdint>

#include "platform/frontends/terminal_writer.h"

namespace pc {

class Graphics;

// The text colour nearest to each palette entry's EGA colour.
std::array<uint8_t, 16> NearestTextColours(const std::array<uint8_t, 16>& palette);
// The colour of the 256-colour palette nearest to each entry's EGA colour,
// among its colour cube and grey ramp (16..255), which terminals do not
// change as they do the first 16.
std::array<uint8_t, 16> Nearest256Colours(const std::array<uint8_t, 16>& palette);

// The surface at cols x rows cells. Each half cell stands for its box of
// the surface: its own colour where it is of one colour, else the colour of
// what is drawn in it over the colour around it, so that a line one pixel
// thin, a tick mark or the edge of a slice still shows. Colours are the
// text colours nearest to the palette's.
TermFrame HalfBlockFrame(const Graphics& graphics, int cols, int rows);

// Where the picture goes on a terminal of cols x rows cells: the largest
// 4:3 area of half cells (taken as square) that fits, centred.
struct CellArea {
  int col = 1, row = 1;  // the top left cell, 1-based
  int cols = 0, rows = 0;
  friend bool operator==(const CellArea&, const CellArea&) = default;
};
CellArea HalfBlockPlacement(int cols, int rows);

// The whole terminal of cols x rows cells: the picture in its place, and
// over it each text on the screen (Graphics::TextsShown) as characters in
// its colour, from the cell nearest its start, left to right for
// horizontal text and top to bottom for upward text, later text over
// earlier, cut at the picture's edge. With palette256 the colours are the
// nearest of the 256-colour palette rather than the text colours.
TermFrame GraphicsPictureFrame(const Graphics& graphics, int cols, int rows,
                               bool palette256 = false);

}  // namespace pc
