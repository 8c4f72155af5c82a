#include "platform/rtl/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rtl::detail {

namespace {

constexpr uint64_t kLowest18 = 100000000000000000;  // 10^17, the least 18-digit number
constexpr uint64_t kPast18 = 1000000000000000000;   // 10^18

// 10^0 .. 10^19: every power a scale below needs.
constexpr uint64_t kPowersOfTen[20] = {1,
                                       10,
                                       100,
                                       1000,
                                       10000,
                                       100000,
                                       1000000,
                                       10000000,
                                       100000000,
                                       1000000000,
                                       10000000000,
                                       100000000000,
                                       1000000000000,
                                       10000000000000,
                                       100000000000000,
                                       1000000000000000,
                                       10000000000000000,
                                       kLowest18,
                                       kPast18,
                                       10000000000000000000u};

// The digits of `whole`, padded with zeros to kSignificant; gives how many
// it has.
int SetDigits(Digits& d, uint64_t whole) {
  char buf[24];
  const int count = static_cast<int>(std::to_chars(buf, buf + sizeof buf, whole).ptr - buf);
  std::copy_n(buf, count, d.digits.begin());
  std::fill(d.digits.begin() + count, d.digits.end(), '0');
  return count;
}

}  // namespace

bool ExactDigits(Real magnitude, Digits& d) {
  // A whole number of at most 18 digits is exact as an integer (chart
  // values mostly are such).
  if (magnitude >= 0 && magnitude < 1e18L && magnitude == std::floor(magnitude)) {
    d.exponent = SetDigits(d, static_cast<uint64_t>(magnitude)) - 1;
    return true;
  }
  if constexpr (std::numeric_limits<Real>::digits > 64) {
    return false;
  } else {
    if (!(magnitude >= 0.01L && magnitude < 1e17L)) return false;
    // magnitude = m / 2^k exactly, m below 2^64; from 0.01 to 1e17, 7 <= k <= 70.
    int e = 0;
    const uint64_t m = static_cast<uint64_t>(std::ldexp(std::frexp(magnitude, &e), 64));
    const int k = 64 - e;
    // 10^E <= magnitude < 10^(E + 1). From 2^(e-1) <= magnitude, the guess
    // is E or one less; magnitude >= 0.01 puts E at -2 or more.
    for (int exponent = std::max(((e - 1) * 78913) >> 18, -2);; ++exponent) {
      // The digits are floor(magnitude * 10^(17 - E)), rounded on the rest:
      // m below 2^64 times at most 10^19 fits 128 bits.
      const int scale = kSignificant - 1 - exponent;
      if (scale < 1 || scale > 19) return false;
      const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * kPowersOfTen[scale];
      uint64_t whole = static_cast<uint64_t>(std::min<unsigned __int128>(scaled >> k, kPast18));
      if (whole >= kPast18) continue;  // E is one more
      const unsigned __int128 rest = scaled - (static_cast<unsigned __int128>(whole) << k),
                              half = static_cast<unsigned __int128>(1) << (k - 1);
      if (rest > half || (rest == half && whole % 2 == 1)) ++whole;
      if (whole == kPast18) {  // 99...9.5 rounds to the next power of ten
        whole = kLowest18;
        ++exponent;
      }
      SetDigits(d, whole);
      d.exponent = exponent;
      return true;
    }
  }
}

}  // namespace rtl::detail
