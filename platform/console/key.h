#pragma once
#include <cstdint>

namespace pc {

// One keystroke as the BIOS delivers it: a character, or 0 with a scan code
// for an extended key.
struct Key {
  uint8_t ch = 0;
  uint8_t scan = 0;
  bool Extended() const { return ch == 0; }
  uint16_t Word() const { return static_cast<uint16_t>(scan << 8 | ch); }
  friend bool operator==(const Key&, const Key&) = default;
};

// Scan codes of the extended keys the programs name.
namespace scan {
constexpr uint8_t F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66, F9 = 67,
                  F10 = 68, Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79,
                  Down = 80, PgDn = 81, Ins = 82, Del = 83, CtrlLeft = 115, CtrlRight = 116;
}  // namespace scan

// Characters of the plain keys the programs name.
namespace ascii {
constexpr uint8_t Backspace = 8, Tab = 9, Enter = 13, Esc = 27;
}  // namespace ascii

}  // namespace pc

#include <optional>
#include <string>
#include <string_view>

namespace pc {

// The name a key script gives a key: "a", "<Esc>", "<F1>", "<lt>", "<#N>".
std::string KeyScriptName(const Key& key);
// The key of a name inside <...> (case-insensitive), or nothing.
std::optional<Key> KeyFromScriptName(std::string_view name);

}  // namespace pc
