/*
 * Hands out the generated glyph tables: bitmap fonts directly, stroked fonts by number from an
 * array of named copies built on first use.
 */
#include "platform/graphics/fonts/font_tables.h"

#include <array>
#include <cassert>

#include "platform/graphics/fonts/font_data.h"

namespace pc::fonts {

namespace {

// Copies the record but shares its glyph and move tables, so Rowmans can serve under two names.
StrokeFont Named(const StrokeFont& data, const char* name) {
  StrokeFont font = data;
  font.name = name;
  return font;
}

}  // namespace

const BitmapFont& Cga8x8() { return data::Cga8x8; }
const BitmapFont& Ega8x14() { return data::Ega8x14; }
const BitmapFont& Vga8x16() { return data::Vga8x16; }

const StrokeFont& StrokedFont(int font) {
  static const std::array<StrokeFont, 6> kFonts = {
      Named(data::Rowmant, "Triplex"), Named(data::Rowmans, "Small"),
      Named(data::Sans, "SansSerif"),  Named(data::Gothiceng, "Gothic"),
      Named(data::Scriptc, "Script"),  Named(data::Rowmans, "Simplex"),
  };
  assert(font >= 1 && font <= 6);
  // Where assert is compiled out, a bad number is clamped: 0 gives Triplex, 9 gives Simplex.
  const int index = font < 1 ? 0 : font > 6 ? 5 : font - 1;
  return kFonts[index];
}

}  // namespace pc::fonts
