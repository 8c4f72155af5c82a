#pragma once
// What the terminal shows of the machine, as cell grids for the writer: the
// text screen, a half-block picture of the graphics surface, the notice for
// a terminal too small for the screen.
#include "platform/frontends/terminal_writer.h"

namespace pc {

class Graphics;
class TextScreen;
struct BiosData;
class Console;

// The 80 x 25 shown rows: code page 437 glyphs, foreground from the low
// nibble, background from bits 4-6, bit 7 blinking.
TermFrame TextScreenFrame(const TextScreen& screen);

// The console's cursor where the BIOS shape lets it show.
TermCursor TextCursor(const Console& console, const BiosData& bios);

// The surface at cols x rows cells, two pixels a cell (upper half block in
// the foreground colour over the lower in the background colour), each the
// colour that covers most of its part of the surface.
TermFrame HalfBlockFrame(const Graphics& graphics, int cols, int rows);

// A cols x rows terminal that cannot hold the needCols x needRows screen.
TermFrame TooSmallFrame(int cols, int rows, int needCols, int needRows);

}  // namespace pc
