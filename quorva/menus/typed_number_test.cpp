/*
 * Runs both readers over tables of typed texts, each row giving the text, whether it is accepted
 * and the value expected.
 */
#include "quorva/menus/typed_number.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

TEST(TypedNumber, Integers) {
  struct Row {
    const char* text;
    bool ok;
    int32_t value;
  };
  // The rows around 2147483647 and -2147483648 test both ends of the range, one step inside and
  // one outside.
  const Row rows[] = {{"0", true, 0},
                      {"7", true, 7},
                      {"-5", true, -5},
                      {"007", true, 7},
                      {"2147483647", true, 2147483647},
                      {"-2147483648", true, INT32_MIN},
                      {"2147483648", false, 0},
                      {"-2147483649", false, 0},
                      {"99999999999", false, 0},
                      {"-", false, 0},
                      {"", false, 0},
                      {"--5", false, 0},
                      {"5-", false, 0},
                      {"1-2", false, 0}};
  for (const Row& r : rows) {
    // No row yields 12345, so a refused text that still changed the output would be noticed.
    int32_t v = 12345;
    EXPECT_EQ(ReadTypedInteger(r.text, v), r.ok) << r.text;
    EXPECT_EQ(v, r.ok ? r.value : 12345) << r.text;
  }
}

TEST(TypedNumber, Reals) {
  struct Row {
    const char* text;
    bool ok;
    rtl::Real value;
  };
  // 1E400 and 1E-400 are well formed and fail by range alone.
  const Row rows[] = {
      {"0", true, 0},      {"0.250", true, 0.25L},  {"-3.5", true, -3.5L}, {"+2", true, 2},
      {"1E3", true, 1000}, {"2.5e-1", true, 0.25L}, {".5", true, 0.5L},    {"5.", true, 5},
      {"0.000", true, 0},  {"1E400", false, 0},     {"1E-400", false, 0},  {"-", false, 0},
      {".", false, 0},     {"E5", false, 0},        {"1E", false, 0},      {"1.2.3", false, 0},
      {"1-2", false, 0},   {"", false, 0},          {"1e+", false, 0}};
  for (const Row& r : rows) {
    rtl::Real v = 99;
    EXPECT_EQ(ReadTypedReal(r.text, v), r.ok) << r.text;
    // The fractions used, such as 0.25 and 3.5, are exact in binary, so equality needs no
    // tolerance.
    EXPECT_EQ(v, r.ok ? r.value : 99) << r.text;
  }
}

}  // namespace
}  // namespace quorva
