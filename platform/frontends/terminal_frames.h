#pragma once
// What the terminal shows of the machine, as cell grids for the writer: the
// text screen and the notice for a terminal too small for the screen (the
// picture of the graphics surface is terminal_picture.h's).
#include "platform/frontends/terminal_writer.h"

namespace pc {

class TextScreen;
struct BiosData;
class Console;

// The 80 x 25 shown rows: code page 437 glyphs, foreground from the low
// nibble, background from bits 4-6, bit 7 blinking.
TermFrame TextScreenFrame(const TextScreen& screen);

// The console's cursor where the BIOS shape lets it show.
TermCursor TextCursor(const Console& console, const BiosData& bios);

// A cols x rows terminal that cannot hold the needCols x needRows screen.
TermFrame TooSmallFrame(int cols, int rows, int needCols, int needRows);

}  // namespace pc
