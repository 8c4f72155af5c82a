/*
 * Decides whether a typed text is a number from end to end and gives its value. Both readers drop
 * one leading sign, step over runs of digits and refuse leftovers. The output is written only on
 * success, so the caller's value survives a refused entry.
 */
#include "quorva/menus/typed_number.h"

#include <limits>

namespace quorva {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view WithoutSign(std::string_view text) {
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  return text;
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

}  // namespace

bool ReadTypedInteger(std::string_view text, int32_t& value) {
  const std::string_view digits = WithoutSign(text);
  if (digits.empty() || SkipDigits(digits, 0) != digits.size()) return false;
  const bool negative = text[0] == '-';
  int64_t magnitude = 0;
  for (char c : digits) {
    magnitude = magnitude * 10 + (c - '0');
    // The limit is 2147483648, one above the largest int32_t, to let -2147483648 through. Testing
    // after each digit also keeps long input from overflowing the 64-bit sum.
    if (magnitude > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
  }
  const int64_t v = negative ? -magnitude : magnitude;
  if (v > std::numeric_limits<int32_t>::max()) return false;
  value = static_cast<int32_t>(v);
  return true;
}

bool ReadTypedReal(std::string_view text, rtl::Real& value) {
  const std::string_view body = WithoutSign(text);
  std::size_t i = SkipDigits(body, 0);
  // Looks at mantissa digits only, so 0E5 counts as a true zero and 1E-400 does not.
  bool nonZero = body.substr(0, i).find_first_not_of('0') != std::string_view::npos;
  std::size_t mantissa = i;
  if (i < body.size() && body[i] == '.') {
    const std::size_t start = ++i;
    i = SkipDigits(body, i);
    mantissa += i - start;
    nonZero =
        nonZero || body.substr(start, i - start).find_first_not_of('0') != std::string_view::npos;
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, "." and "E5" fail.
  if (mantissa == 0) return false;
  if (i < body.size() && (body[i] == 'E' || body[i] == 'e')) {
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
    const std::size_t start = i;
    i = SkipDigits(body, i);
    if (i == start) return false;
  }
  if (i != body.size()) return false;
  const rtl::Real v = rtl::ValReal(text);
  // A number that reads as 0 without being 0 is beyond the range of reals.
  if (v == 0 && nonZero) return false;
  value = v;
  return true;
}

}  // namespace quorva
