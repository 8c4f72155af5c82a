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

// Reads an integer after leading blanks: an optional sign and decimal digits
// to the end of the text. Anything else gives 0: a lone sign, trailing junk
// (a trailing blank included), a value outside the 32-bit range.
int32_t ValInt(std::string_view text);

// Reads a real after leading blanks: an optional sign, digits with an
// optional point ("2." and ".5" are numbers), an optional exponent, to the
// end of the text. Not a number, or beyond the range of a double, gives 0.
Real ValReal(std::string_view text);

// True when the text has the form ValReal reads, whatever its size: a value
// beyond the range still has it.
bool IsReal(std::string_view text);

// Rounds halves away from zero, saturating at the 32-bit edges; NaN gives 0.
int32_t RoundHalfAway(Real x);

// Truncates toward zero, saturating at the 32-bit edges; NaN gives 0.
int32_t TruncInt(Real x);

// Fixed notation with `decimals` digits after the point (none and no point
// for 0), right-aligned in a field of at least `width` characters. The value
// is taken to 18 significant digits and then rounded half away from zero, so
// 2.675 gives 2.68; a value that rounds to zero has no sign.
std::string StrFixed(Real x, int width, int decimals);

// Exponent form: sign or blank, a digit, ".", 1 to 10 decimals as the width
// allows, "E", the exponent's sign and four digits, as "-1.2345678900E+0002";
// never narrower than " 1.2E+0002", padded on the left beyond 19 characters.
std::string StrExp(Real x, int width);

// Both write an infinity as "INF" or "-INF" and not-a-number as "NAN", in
// the field like any other text.

// Decimal integer right-aligned in a field of at least `width` characters.
std::string StrInt(int64_t n, int width = 0);

}  // namespace rtl
