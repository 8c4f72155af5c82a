#pragma once
// Number <-> text as the programs rely on it: cells are read after skipping
// leading blanks, text that is not a number counts as 0, reals are written in
// fixed or exponent form inside a field.
#include <cstdint>
#include <string>
#include <string_view>

namespace rtl {

// Extended precision, as the programs compute.
using Real = long double;

// Reads an integer after leading blanks; anything that is not a whole
// well-formed 32-bit integer (trailing junk included) gives 0.
int32_t ValInt(std::string_view text);

// Reads a real after leading blanks; not a number, or out of range, gives 0.
Real ValReal(std::string_view text);

// Rounds halves away from zero, saturating at the 32-bit edges.
int32_t RoundHalfAway(Real x);

// Truncates toward zero, saturating at the 32-bit edges.
int32_t TruncInt(Real x);

// Fixed notation with `decimals` digits after the point, right-aligned in a
// field of at least `width` characters.
std::string StrFixed(Real x, int width, int decimals);

// Exponent form in a field of `width` characters, as "-1.2345678900E+0002".
std::string StrExp(Real x, int width);

// Decimal integer right-aligned in a field of at least `width` characters.
std::string StrInt(int64_t n, int width = 0);

}  // namespace rtl
