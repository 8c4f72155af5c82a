/*
 * Checks the conversions between numbers and text by running tables of inputs through them and
 * comparing with the result written beside each input. Reading is compared as values, with no
 * tolerance, and writing as whole strings, so a lost bit or a missing pad blank fails. Where a
 * table would be too small, for whole numbers on both sides of the 18-digit limit, the C library's
 * own conversion supplies the expected result. The tests share only constants and case types, so
 * they can run in any order.
 */
#include "platform/rtl/number_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <cmath>
#include <limits>

namespace rtl {
namespace {

// At these edges reading and rounding part ways: ValInt gives 0 for a value past them, while
// RoundHalfAway and TruncInt stop at the edge.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct IntCase {
  const char* text;
  int32_t value;
};

TEST(ValIntTest, ReadsWholeIntegersAfterLeadingBlanks) {
  // 2147483648 passes the digit loop, since its limit is 2^31 so that the lowest integer can be
  // read; without a minus it is turned to 0 afterwards. The twenty nines stop the loop early,
  // before the 64-bit sum could overflow. Leading zeros add nothing to the sum, so the length of
  // the text does not matter.
  const IntCase cases[] = {
      {"", 0},
      {"0", 0},
      {"42", 42},
      {"   42", 42},
      {"+5", 5},
      {"-17", -17},
      {"  -17", -17},
      {"007", 7},
      {"-", 0},
      {"+", 0},
      {" ", 0},
      {"12 ", 0},
      {"1 2", 0},
      {"- 5", 0},
      {"--5", 0},
      {"+-5", 0},
      {"12a", 0},
      {"abc", 0},
      {"1.5", 0},
      {"1e3", 0},
      {"\t7", 0},
      {"2147483647", kMax},
      {"-2147483648", kMin},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"99999999999999999999", 0},
      {"00000000000000000000042", 42},
  };
  for (const auto& c : cases) EXPECT_EQ(ValInt(c.text), c.value) << '"' << c.text << '"';
}

struct RealCase {
  const char* text;
  Real value;
};

TEST(ValRealTest, ReadsDecimalRealsAfterLeadingBlanks) {
  // The form is checked before any library parser runs, which keeps out "inf", "nan" and "0x10".
  // 1e400 and 1e-400 have the right form but fall outside a double's normal range, so they give 0
  // even where Real could hold them.
  const RealCase cases[] = {
      {"", 0},
      {"0", 0},
      {"12.5", 12.5L},
      {"  12.5", 12.5L},
      {"-3", -3},
      {"+3", 3},
      {"2.", 2},
      {".5", 0.5L},
      {"-.25", -0.25L},
      {"1e3", 1000},
      {"1E+3", 1000},
      {"2.5e-1", 0.25L},
      {"1e300", 1e300L},
      {"-1e300", -1e300L},
      {"-", 0},
      {"+", 0},
      {".", 0},
      {"e5", 0},
      {"1e", 0},
      {"1e+", 0},
      {"12.5 ", 0},
      {"1,5", 0},
      {"abc", 0},
      {"1..2", 0},
      {"0x10", 0},
      {"inf", 0},
      {"nan", 0},
      {"1e400", 0},
      {"-1e400", 0},
      {"1e-400", 0},
      {"1e99999999999", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ValReal(c.text), c.value) << '"' << c.text << '"';
}

TEST(IsRealTest, TellsTheFormValRealReads) {
  // 1e400 is true here though ValReal gives 0 for it: the form is judged without the size, so a
  // caller can tell a real zero from text that is no number.
  const struct {
    const char* text;
    bool real;
  } cases[] = {
      {"12.5", true},  {"  -3", true},  {"2.", true},    {".5", true},   {"1E+3", true},
      {"1e400", true}, {"0", true},     {"", false},     {"   ", false}, {"-", false},
      {".", false},    {"e5", false},   {"1e", false},   {"1e+", false}, {"12.5 ", false},
      {"1,5", false},  {"1..2", false}, {"0x10", false}, {"inf", false}, {"\t1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsReal(c.text), c.real) << '"' << c.text << '"';
}

TEST(ValRealTest, KeepsExtendedPrecision) {
  // The L suffix matters: where Real is wider than a double, a plain 0.1 would already be rounded
  // to double and differ from the value read.
  EXPECT_EQ(ValReal("0.1"), 0.1L);
  EXPECT_EQ(ValReal("123456789012.345678"), 123456789012.345678L);
}

TEST(ValRealTest, WholeNumbersReadAsTheRealsTheyAre) {
  // Up to 18 digits they are read as integers, beyond as reals: the same
  // values either way.
  for (const char* text : {"0", "000", "7", "0042", "999999999999999999", "123456789012345678",
                           "1000000000000000000", "18446744073709551617"}) {
    // 18446744073709551617 is 2^64 + 1, which would wrap to 1 if it were summed as a 64-bit
    // integer.
    EXPECT_EQ(ValReal(text), std::strtold(text, nullptr)) << text;
    EXPECT_EQ(ValReal(std::string("-") + text), -std::strtold(text, nullptr)) << text;
  }
}

struct RoundCase {
  Real x;
  int32_t rounded, truncated;
};

TEST(RoundingTest, HalvesAwayFromZeroAndSaturates) {
  const Real inf = std::numeric_limits<Real>::infinity();
  // 2147483647.5 rounds to 2147483648 and is then held at kMax. NaN has to be tested before the
  // edges, because it compares false with both and would reach the cast.
  const RoundCase cases[] = {
      {0, 0, 0},
      {2.5L, 3, 2},
      {-2.5L, -3, -2},
      {2.4999L, 2, 2},
      {-0.5L, -1, 0},
      {0.5L, 1, 0},
      {7.9L, 8, 7},
      {-7.9L, -8, -7},
      {2147483647.0L, kMax, kMax},
      {2147483647.5L, kMax, kMax},
      {-2147483648.0L, kMin, kMin},
      {-2147483648.7L, kMin, kMin},
      {1e12L, kMax, kMax},
      {-1e12L, kMin, kMin},
      {inf, kMax, kMax},
      {-inf, kMin, kMin},
      {std::numeric_limits<Real>::quiet_NaN(), 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfAway(c.x), c.rounded) << static_cast<double>(c.x);
    EXPECT_EQ(TruncInt(c.x), c.truncated) << static_cast<double>(c.x);
  }
}

struct FixedCase {
  Real x;
  int width, decimals;
  const char* text;
};

TEST(StrFixedTest, WritesFixedNotationRoundedInAField) {
  // 2.675 has the digits 2675 and zeros; two decimals keep 267, the 5 dropped makes it 268, and
  // the point goes in last. 5e-31 at 30 decimals keeps no digits at all, yet its first dropped
  // digit is 5, so the empty string carries to "1". 1e-30 at 3 decimals lies further down and is
  // plain zero.
  const FixedCase cases[] = {
      {0, 0, 0, "0"},
      {0, 0, 2, "0.00"},
      {12.5L, 0, 7, "12.5000000"},
      {12.5L, 9, 2, "    12.50"},
      {-3.25L, 8, 2, "   -3.25"},
      {0.125L, 0, 2, "0.13"},
      {-0.125L, 0, 2, "-0.13"},
      {2.675L, 0, 2, "2.68"},
      {1.005L, 0, 2, "1.01"},
      {2.5L, 0, 0, "3"},
      {-2.5L, 0, 0, "-3"},
      {0.4L, 0, 0, "0"},
      {9.995L, 0, 2, "10.00"},
      {999.9999L, 6, 2, "1000.00"},
      {0.05L, 0, 10, "0.0500000000"},
      {0.3L, 0, 10, "0.3000000000"},
      {1.0L / 3, 17, 10, "     0.3333333333"},
      {123456.789L, 0, 7, "123456.7890000"},
      {250000000, 0, 7, "250000000.0000000"},
      {1e15L, 0, 2, "1000000000000000.00"},
      {1e30L, 0, 0, "1000000000000000000000000000000"},
      {0.000001L, 0, 2, "0.00"},
      {0.005L, 0, 2, "0.01"},
      {0.0049L, 0, 2, "0.00"},
      {-0.001L, 0, 2, "0.00"},
      {-0.0L, 0, 1, "0.0"},
      {1e-30L, 0, 3, "0.000"},
      {5e-31L, 0, 30, "0.000000000000000000000000000001"},
      {42, 1, 0, "42"},
      {42, -5, -1, "42"},
      {std::numeric_limits<Real>::infinity(), 5, 2, "  INF"},
      {-std::numeric_limits<Real>::infinity(), 0, 2, "-INF"},
      {std::numeric_limits<Real>::quiet_NaN(), 0, 2, "NAN"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StrFixed(c.x, c.width, c.decimals), c.text)
        << static_cast<double>(c.x) << ':' << c.width << ':' << c.decimals;
}

TEST(StrFixedTest, WholeNumbersAreWrittenExactly) {
  // Up to eighteen digits a whole number is taken as an integer; beyond,
  // the real's conversion serves: both give its exact digits.
  const auto exact = [](Real x, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Lf", decimals, x);
    return std::string(buf);
  };
  std::vector<Real> wholes = {0,     1,    7, 10, 99, 100, 12345, 1e17L, 999999999999999999.0L,
                              1e18L, 1e19L};
  std::mt19937_64 rng(1414);
  // The remainder is below 10^18 and the shift of 0 to 59 bits spreads the values over all
  // lengths, down to 0 or 1.
  for (int n = 0; n < 2000; ++n)
    wholes.push_back(static_cast<Real>(rng() % 1000000000000000000ULL >> (n % 60)));
  for (const Real x : wholes) {
    EXPECT_EQ(StrFixed(x, 0, 2), exact(x, 2)) << exact(x, 0);
    // Zero is left out because StrFixed writes no sign for it, while the expected text would be
    // "-0".
    if (x != 0) {
      EXPECT_EQ(StrFixed(-x, 0, 0), "-" + exact(x, 0)) << exact(x, 0);
    }
  }
  EXPECT_EQ(StrExp(37, 19), " 3.7000000000E+0001");
  // One decimal keeps the digits 99; the next 9 carries them to 100, so the last digit is dropped
  // and the exponent goes from 17 to 18.
  EXPECT_EQ(StrExp(-999999999999999999.0L, 10), "-1.0E+0018");
}

struct ExpCase {
  Real x;
  int width;
  const char* text;
};

TEST(StrExpTest, WritesExponentFormAsTheFieldAllows) {
  // The decimals are the width less 9, held to 1 to 10: width 12 gives 3, so 1.23456789 becomes
  // 1.235, and width 25 gives 10 with six blanks in front.
  const ExpCase cases[] = {
      {123.456789L, 19, " 1.2345678900E+0002"},
      {123.456789L, 0, " 1.2E+0002"},
      {123.456789L, 10, " 1.2E+0002"},
      {123.456789L, 12, " 1.235E+0002"},
      {123.456789L, 25, "       1.2345678900E+0002"},
      {-123.456789L, 19, "-1.2345678900E+0002"},
      {0, 19, " 0.0000000000E+0000"},
      {-0.0L, 10, " 0.0E+0000"},
      {1, 10, " 1.0E+0000"},
      {0.00012345L, 13, " 1.2345E-0004"},
      {9.96L, 10, " 1.0E+0001"},
      {-9.96L, 10, "-1.0E+0001"},
      {1.25L, 10, " 1.3E+0000"},
      {1e300L, 10, " 1.0E+0300"},
      {1e-300L, 10, " 1.0E-0300"},
      {1e4000L, 10, " 1.0E+4000"},
      {std::numeric_limits<Real>::quiet_NaN(), 5, "  NAN"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StrExp(c.x, c.width), c.text) << static_cast<double>(c.x) << ':' << c.width;
}

TEST(StrIntTest, RightAlignsInAFieldThatGrows) {
  EXPECT_EQ(StrInt(7), "7");
  EXPECT_EQ(StrInt(7, 2), " 7");
  EXPECT_EQ(StrInt(123, 2), "123");
  EXPECT_EQ(StrInt(-45, 5), "  -45");
  EXPECT_EQ(StrInt(0, -3), "0");
  EXPECT_EQ(StrInt(kMin), "-2147483648");
  // The lowest 64-bit integer has no positive counterpart, so code that negated it to write the
  // sign apart would overflow.
  EXPECT_EQ(StrInt(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

}  // namespace
}  // namespace rtl
