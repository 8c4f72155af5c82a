#pragma once
// The tables font_tables_gen writes at build time, one per packaged font.
#include "platform/graphics/fonts/font_tables.h"

namespace pc::fonts::data {

extern const BitmapFont Cga8x8;
extern const BitmapFont Ega8x14;
extern const BitmapFont Vga8x16;

extern const StrokeFont Rowmant;    // Triplex
extern const StrokeFont Rowmans;    // Small and Simplex
extern const StrokeFont Sans;       // SansSerif (rowmand, or futural)
extern const StrokeFont Gothiceng;  // Gothic
extern const StrokeFont Scriptc;    // Script

}  // namespace pc::fonts::data
