#include "platform/rtl/number_text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/rtl/decimal_digits.h"

namespace rtl {

namespace {

using detail::Digits;
using detail::kSignificant;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes the blanks and the sign off the front of text.
void TakeBlanksAndSign(std::string_view& text, bool& negative) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  text.remove_prefix(i);
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
}

// Takes the blanks and the sign off the front of text; true when what is
// left is digits [ "." digits ] [ ("E" | "e") [sign] digits ], with a digit
// somewhere before the exponent, and nothing after.
bool TakeRealForm(std::string_view& text, bool& negative) {
  TakeBlanksAndSign(text, negative);
  std::size_t i = 0, mantissaDigits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == start) return false;
  }
  return i == text.size();
}

std::string PadLeft(std::string text, int width) {
  if (width > 0 && text.size() < static_cast<std::size_t>(width))
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

// Where the standard library has no floating-point to_chars and from_chars
// for long double (libc++ of the web build), the C library's conversions
// serve: both paths round correctly, and the text they read has already
// been checked to be plain decimal.
#if defined(__cpp_lib_to_chars)
// The magnitude in scientific form with `decimals` digits after the point;
// gives the end of the text.
char* ScientificText(char* buf, std::size_t size, Real magnitude, int decimals) {
  return std::to_chars(buf, buf + size, magnitude, std::chars_format::scientific, decimals).ptr;
}
// The value of plain decimal text; false when it is not one.
bool ParseDecimal(std::string_view text, Real& value) {
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  return res.ec == std::errc{} && res.ptr == text.data() + text.size();
}
#else
char* ScientificText(char* buf, std::size_t size, Real magnitude, int decimals) {
  const int n = std::snprintf(buf, size, "%.*Le", decimals, magnitude);
  return buf + (n < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(n), size - 1));
}
bool ParseDecimal(std::string_view text, Real& value) {
  const std::string copy(text);
  char* end = nullptr;
  value = std::strtold(copy.c_str(), &end);
  return end == copy.c_str() + copy.size() && std::isfinite(value);
}
#endif

// The magnitude as kSignificant digits: exactly by integers where that
// serves, else through the real's text.
Digits DecimalDigits(Real magnitude) {
  Digits d;
  if (detail::ExactDigits(magnitude, d)) return d;
  char buf[64];
  const char* end = ScientificText(buf, sizeof buf, magnitude, kSignificant - 1);
  const char* p = buf;
  std::size_t count = 0;
  for (; p < end && *p != 'e'; ++p)
    if (IsDigit(*p) && count < d.digits.size()) d.digits[count++] = *p;
  if (p < end) std::from_chars(p + 1 + (p[1] == '+'), end, d.exponent);
  return d;
}

// Adds one unit in the last place of a digit string; true when it carried
// out of the first digit ("999" becomes "000").
bool Increment(std::string& digits) {
  for (auto i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  return true;
}

// Keeps the first `keep` digits (0 <= keep <= digits.size()), rounding half
// away from zero on the first digit dropped; true when it carried out.
bool RoundTo(std::string& digits, std::size_t keep) {
  const bool up = keep < digits.size() && digits[keep] >= '5';
  digits.resize(keep);
  if (!up) return false;
  if (Increment(digits)) {
    digits.insert(digits.begin(), '1');
    return true;
  }
  return false;
}

bool AllZero(std::string_view digits) {
  return digits.find_first_not_of('0') == std::string_view::npos;
}

// Text for what has no digits to show.
std::string NotFinite(Real x) {
  if (std::isnan(x)) return "NAN";
  return x < 0 ? "-INF" : "INF";
}

int32_t Saturate(Real whole) {
  if (std::isnan(whole)) return 0;
  if (whole >= static_cast<Real>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (whole <= static_cast<Real>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(whole);
}

}  // namespace

int32_t ValInt(std::string_view text) {
  bool negative = false;
  TakeBlanksAndSign(text, negative);
  if (text.empty()) return 0;
  int64_t value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return 0;
    value = value * 10 + (c - '0');
    if (value > int64_t{1} << 31) return 0;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) return 0;
  return static_cast<int32_t>(value);
}

bool IsReal(std::string_view text) {
  bool negative = false;
  return TakeRealForm(text, negative);
}

Real ValReal(std::string_view text) {
  bool negative = false;
  if (!TakeRealForm(text, negative)) return 0;

  // The sign in front was taken above: from_chars reads none there. A
  // whole number of at most 18 digits (as chart values mostly are) is exact
  // as an integer and needs no conversion of a real.
  Real value = 0;
  if (text.size() <= 18 && std::all_of(text.begin(), text.end(), IsDigit)) {
    uint64_t whole = 0;
    for (const char c : text) whole = whole * 10 + static_cast<uint64_t>(c - '0');
    value = static_cast<Real>(whole);
  } else if (!ParseDecimal(text, value)) {
    return 0;
  }
  // Out of range is beyond what a double holds, as for the programs' own
  // reals; what is too small to tell from zero reads as zero.
  if (value > static_cast<Real>(DBL_MAX) || value < static_cast<Real>(DBL_MIN)) return 0;
  return negative ? -value : value;
}

int32_t RoundHalfAway(Real x) { return Saturate(std::roundl(x)); }

int32_t TruncInt(Real x) { return Saturate(std::truncl(x)); }

std::string StrFixed(Real x, int width, int decimals) {
  if (!std::isfinite(x)) return PadLeft(NotFinite(x), width);
  if (decimals < 0) decimals = 0;
  const bool negative = x < 0;
  const Digits d = DecimalDigits(std::fabs(x));
  const std::string_view digits(d.digits.data(), d.digits.size());

  // The digits of |x| * 10^decimals as a whole number, rounded half away
  // from zero on the first digit dropped.
  std::string units;
  const int shift = d.exponent - (kSignificant - 1) + decimals;
  if (shift >= 0) {
    units.assign(digits);
    units.append(static_cast<std::size_t>(shift), '0');
  } else {
    const int drop = -shift;
    if (drop > kSignificant) {
      units = "0";
    } else {
      const auto keep = static_cast<std::size_t>(kSignificant - drop);
      units.assign(digits.substr(0, keep));
      if (digits[keep] >= '5' && Increment(units)) units.insert(units.begin(), '1');
      if (units.empty()) units = "0";
    }
  }
  const auto lead = units.find_first_not_of('0');
  units.erase(0, lead == std::string::npos ? units.size() - 1 : lead);

  const auto dec = static_cast<std::size_t>(decimals);
  if (units.size() < dec + 1) units.insert(0, dec + 1 - units.size(), '0');
  std::string text = negative && !AllZero(units) ? "-" : "";
  text.append(units, 0, units.size() - dec);
  if (dec > 0) {
    text.push_back('.');
    text.append(units, units.size() - dec, dec);
  }
  return PadLeft(std::move(text), width);
}

std::string StrExp(Real x, int width) {
  if (!std::isfinite(x)) return PadLeft(NotFinite(x), width);
  // Sign or blank, digit, ".", the decimals, "E", sign, four digits: nine
  // characters around the decimals, of which there are 1 to 10.
  constexpr int kFixedPart = 9, kMinDecimals = 1, kMaxDecimals = 10;
  int decimals = width - kFixedPart;
  if (decimals < kMinDecimals) decimals = kMinDecimals;
  if (decimals > kMaxDecimals) decimals = kMaxDecimals;

  const bool negative = x < 0;
  const Digits d = DecimalDigits(std::fabs(x));
  std::string digits(d.digits.begin(), d.digits.end());
  int exponent = x == 0 ? 0 : d.exponent;
  if (RoundTo(digits, static_cast<std::size_t>(decimals + 1))) {
    digits.pop_back();
    ++exponent;
  }
  const bool zero = AllZero(digits);
  if (zero) exponent = 0;

  std::string text(1, negative && !zero ? '-' : ' ');
  text.push_back(digits[0]);
  text.push_back('.');
  text.append(digits, 1, std::string::npos);
  text.push_back('E');
  text.push_back(exponent < 0 ? '-' : '+');
  std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
  text.append(e.size() < 4 ? 4 - e.size() : 0, '0');
  text.append(e);
  return PadLeft(std::move(text), width);
}

std::string StrInt(int64_t n, int width) { return PadLeft(std::to_string(n), width); }

}  // namespace rtl
