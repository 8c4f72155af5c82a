#pragma once
// Turns the glyphs of a Hershey file (ASCII 32..126 in file order) into the
// stroke tables of a code page 437 font: moves relative to the glyph's left
// edge and the baseline, capital height and descent measured on the font.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/fonts/font_tables.h"
#include "tools/jhf_reader.h"

namespace tools {

struct StrokeTables {
  int capHeight = 0;
  int descent = 0;
  std::array<pc::fonts::StrokeGlyph, 256> glyphs{};
  std::vector<pc::fonts::StrokeMove> moves;
};

// The ASCII letter whose glyph a code page 437 code above 126 borrows (an
// accented letter its base letter, the no-break space a space), or 0.
char AsciiFallback(int code);

// Fails with `error` when the file has too few glyphs, lacks 'H', 'g' or 'p'
// for the metrics, or a coordinate does not fit the tables.
std::optional<StrokeTables> BuildStrokeTables(const std::vector<HersheyGlyph>& ascii,
                                              std::string& error);

}  // namespace tools
