#pragma once
// Where the texts drawn on the graphics screen go as characters on a
// picture of cols x rows cells: each centred on the cell nearest the middle
// of its box, left to right for horizontal text and top to bottom for
// upward text. Where a text would fall on the
// characters of a later one (lines drawn closer than the cells are tall) it
// moves to the nearest free row (column for upward text) within two; where
// none is free, later text stays over earlier, and a word of the earlier
// text that would touch it is left out whole. Nothing lies outside the
// picture.
#include <cstdint>
#include <vector>

#include "platform/graphics/drawn_texts.h"

namespace pc {

struct PlacedChar {
  int col = 0, row = 0;  // 0-based within the picture
  uint8_t ch = ' ';      // code page 437
  uint8_t colour = 0;    // palette entry
  friend bool operator==(const PlacedChar&, const PlacedChar&) = default;
};

// At most one character a cell; a text's blanks only where no text has a
// character.
std::vector<PlacedChar> PlaceTexts(const std::vector<DrawnText>& texts, int surfaceWidth,
                                   int surfaceHeight, int cols, int rows);

}  // namespace pc
