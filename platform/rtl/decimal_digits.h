#pragma once
// The significant decimal digits of a real, as numbers are written: the
// magnitude taken to 18 significant digits, rounded to nearest (halves to
// even) on its exact binary value. Every 18-digit decimal survives the trip
// into an extended real and back, so 2.675 keeps the digits the user typed.
#include <array>

#include "platform/rtl/number_text.h"

namespace rtl::detail {

constexpr int kSignificant = 18;

// magnitude = d0.d1...d17 * 10^exponent.
struct Digits {
  std::array<char, kSignificant> digits;
  int exponent = 0;
};

// By integer arithmetic on the real's binary digits, which is exact: for a
// whole number below 1e18, and for any magnitude from 0.01 up to 1e17 when
// the real has at most 64 binary digits (the extended real of x86, a
// double). False, with nothing written, for any other magnitude: the
// library's conversion of the real to text serves there, and gives the same
// digits where these are given.
bool ExactDigits(Real magnitude, Digits& d);

}  // namespace rtl::detail
