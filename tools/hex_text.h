#pragma once
// A byte as the generators print it in tables and messages: 0x followed by
// two upper-case hex digits.
#include <cstdio>
#include <string>

namespace tools {

inline std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%02X", value);
  return text;
}

}  // namespace tools
