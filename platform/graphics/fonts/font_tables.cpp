/*
 * Gives access to the linked glyph tables: bitmap fonts go out as the generated data itself,
 * stroked fonts as named copies built on first use and kept for the rest of the run.
 */
#include "platform/graphics/fonts/font_tables.h"

#include <array>
#include <cassert>

#include "platform/graphics/fonts/font_data.h"

namespace pc::fonts {

namespace {

// Only the struct is copied; glyphs and moves still point into the generated tables. That lets
// Small and Simplex share Rowmans under two names.
StrokeFont Named(const StrokeFont& data, const char* name) {
  StrokeFont font = data;
  font.name = name;
  return font;
}

}  // namespace

const BitmapFont& Cga8x8() { return data::Cga8x8; }
const BitmapFont& Ega8x14() { return data::Ega8x14; }
const BitmapFont& Vga8x16() { return data::Vga8x16; }

const StrokeFont& TriplexFont() {
  static const StrokeFont kFont = Named(data::Rowmant, "Triplex");
  return kFont;
}
const StrokeFont& SmallFont() {
  static const StrokeFont kFont = Named(data::Rowmans, "Small");
  return kFont;
}
const StrokeFont& SansSerifFont() {
  static const StrokeFont kFont = Named(data::Sans, "SansSerif");
  return kFont;
}
const StrokeFont& GothicFont() {
  static const StrokeFont kFont = Named(data::Gothiceng, "Gothic");
  return kFont;
}
const StrokeFont& ScriptFont() {
  static const StrokeFont kFont = Named(data::Scriptc, "Script");
  return kFont;
}
const StrokeFont& SimplexFont() {
  static const StrokeFont kFont = Named(data::Rowmans, "Simplex");
  return kFont;
}

const StrokeFont& StrokedFont(int font) {
  static constexpr std::array<const StrokeFont& (*)(), 6> kFonts = {
      &TriplexFont, &SmallFont, &SansSerifFont, &GothicFont, &ScriptFont, &SimplexFont,
  };
  assert(font >= 1 && font <= 6);
  // Where assert is compiled out, a number out of range is clamped: 0 gives Triplex, 9 gives
  // Simplex.
  const int index = font < 1 ? 0 : font > 6 ? 5 : font - 1;
  return kFonts[static_cast<std::size_t>(index)]();
}

}  // namespace pc::fonts
