#pragma once
// What the terminal shows of the machine, as cell grids for the writer: the
// text screen and the notice for a terminal too small for the screen (the
// picture of the graphics surface is terminal_picture.h's).
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/text_screen.h"
#include "platform/frontends/terminal_writer.h"

namespace pc {

struct BiosData;
class Console;

// `rows` of the 80 x 25 shown rows from `firstRow` on: code page 437
// glyphs, foreground from the low nibble, background from bits 4-6, bit 7
// blinking.
TermFrame TextScreenFrame(const TextScreen& screen, int firstRow = 1,
                          int rows = TextScreen::kShownRows);

// The first row of the text screen shown on a terminal of `rows` rows (at
// least 24): all 25 where they fit. With 24, the view holds the row the user
// works on: the cursor's; else it gives up the frame's lower edge on row 25
// (a row that begins with a lower corner), and the top row only where row
// 25 holds more than an edge and the top row nothing.
int TextViewTop(const TextScreen& screen, const TermCursor& cursor, int rows);

// The console's cursor where the BIOS shape lets it show.
TermCursor TextCursor(const Console& console, const BiosData& bios);

// A cols x rows terminal that cannot hold the needCols x needRows screen.
TermFrame TooSmallFrame(int cols, int rows, int needCols, int needRows);

// Text word-wrapped to `cols`: a word longer than a line is cut at its end.
std::vector<std::string> WrappedLines(std::string_view text, int cols);

// The picture in words (code page 437 lines) in the cols x rows terminal,
// each line wrapped, from the top left; lines that find no room are counted
// on the last row.
TermFrame DescriptionFrame(const std::vector<std::string>& lines, int cols, int rows);

}  // namespace pc
