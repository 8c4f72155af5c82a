#include "platform/rtl/decimal_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

namespace rtl::detail {
namespace {

constexpr Real kInf = std::numeric_limits<Real>::infinity();
constexpr bool kExactReals = std::numeric_limits<Real>::digits <= 64;

// The digits of the C library's conversion of the real to text, which is
// exact and rounds to nearest, halves to even.
Digits TextDigits(Real x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17Le", x);
  Digits d{};
  std::size_t count = 0;
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digits[count++] = *p;
  d.exponent = std::atoi(p + 1);
  return d;
}

// The exact digits are the text's wherever they are given; they are given
// for every whole number below 1e18 and, on a real of at most 64 binary
// digits, for every magnitude from 0.01 to just below 1e17.
void ExpectSameDigits(Real x) {
  Digits exact;
  const bool whole = x < 1e18L && x == std::floor(x);
  const bool inRange = whole || (kExactReals && x >= 0.01L && x < 1e17L);
  ASSERT_EQ(ExactDigits(x, exact), inRange) << static_cast<double>(x);
  if (!inRange) return;
  const Digits text = TextDigits(x);
  EXPECT_EQ(exact.digits, text.digits) << static_cast<double>(x);
  EXPECT_EQ(exact.exponent, text.exponent) << static_cast<double>(x);
}

TEST(DecimalDigitsTest, ExactDigitsAreTheTextsOnBothSidesOfTheirEdges) {
  std::vector<Real> values = {
      // The range's ends, and the reals either side of them.
      0.01L, std::nextafter(0.01L, Real{0}), std::nextafter(0.01L, kInf), 1e17L,
      std::nextafter(1e17L, Real{0}), std::nextafter(1e17L, kInf), 1e18L,
      std::nextafter(1e18L, Real{0}), std::nextafter(1e18L, kInf), 0.0099L, 0.012L, 0.0156L,
      // Powers of ten and the reals just below them: the exponent's guess
      // and a rounding that carries into the next power.
      0.1L, 1, 10, 100, 1e16L, 99.99999999999999999999L, 9.9999999999999999999L,
      std::nextafter(Real{100}, Real{0}), std::nextafter(Real{10}, Real{0}),
      std::nextafter(Real{1}, Real{0}), std::nextafter(0.1L, Real{0}),
      // Halves at the 19th digit: to even, both ways.
      1234567890123456.125L, 1234567890123456.375L, 1234567890123456.625L, 1e16L + 0.5L,
      123456789012345.0625L,
      // Values as typed, and what charts compute.
      2.675L, 1.005L, 0.3L, 1.0L / 3, 2.0L / 3, 12.5L, 0.05L, 99.5L, 0};
  for (int total = 1; total <= 400; total += 7)
    for (int v = 0; v <= total; ++v) values.push_back(Real{100} * v / total);
  std::mt19937_64 rng(2025);
  std::uniform_real_distribution<double> power(-3, 18);
  for (int n = 0; n < 20000; ++n) {
    const Real x = std::pow(10.0L, static_cast<Real>(power(rng))) *
                   (1 + static_cast<Real>(rng() >> 11) / static_cast<Real>(uint64_t{1} << 53));
    values.push_back(x);
  }
  for (const Real x : values) ExpectSameDigits(x);
}

TEST(DecimalDigitsTest, OutsideTheRangeNothingIsGiven) {
  for (const Real x : {Real{0.001L}, Real{1e-30L}, Real{1.5e17L + 0.5L}, Real{1e30L}, -Real{1}}) {
    Digits d;
    EXPECT_FALSE(ExactDigits(x, d)) << static_cast<double>(x);
  }
}

}  // namespace
}  // namespace rtl::detail
