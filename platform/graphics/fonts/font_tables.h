#pragma once
// Glyph tables linked into the programs, generated at build time from the
// packaged fonts; no font file is read at run time.
#include <cstdint>

namespace pc::fonts {

// A bitmap font of 256 code page 437 glyphs, `height` bytes per glyph, one
// byte per row, the most significant bit the leftmost pixel.
struct BitmapFont {
  int width;
  int height;
  const uint8_t* glyphs;  // 256 * height bytes
};

const BitmapFont& Cga8x8();   // font 0 and BIOS text on the 8-line cell
const BitmapFont& Ega8x14();  // the text screen and BIOS text on 350 lines
const BitmapFont& Vga8x16();  // BIOS text on 480 lines

// A stroked font: each glyph a run of pen moves in font units, x from the
// glyph's left edge, y downwards with 0 on the baseline (negative is above).
struct StrokeMove {
  int8_t x;
  int8_t y;
  uint8_t draw;  // 0: move the pen up to (x,y); 1: draw a line to (x,y)
};

struct StrokeGlyph {
  int8_t width;    // advance in font units; 0 with count 0 for a missing glyph
  uint16_t first;  // index of the first move
  uint16_t count;  // number of moves
};

struct StrokeFont {
  const char* name;
  int8_t capHeight;           // height of a capital above the baseline, positive
  int8_t descent;             // depth of descenders below the baseline, positive
  const StrokeGlyph* glyphs;  // 256 entries by code page 437 code
  const StrokeMove* moves;
};

// Fonts 1..6: Triplex, Small, SansSerif, Gothic, Script, Simplex.
const StrokeFont& StrokedFont(int font);

// Each font on its own, so that a program links the glyphs of the fonts it
// registers and no others.
const StrokeFont& TriplexFont();
const StrokeFont& SmallFont();
const StrokeFont& SansSerifFont();
const StrokeFont& GothicFont();
const StrokeFont& ScriptFont();
const StrokeFont& SimplexFont();

}  // namespace pc::fonts
