/*
 * Turns keys into the names a key script uses, turns such names back into keys, and names pointer
 * actions. Both key directions search the same table, so a key listed there reads back from its
 * own name unchanged. KeyScriptName writes the angle brackets itself, while KeyFromScriptName
 * takes the text between them, and neither keeps state between calls.
 */
#include <array>
#include <cctype>
#include <string>

#include "platform/console/key.h"
#include "platform/console/pointer.h"

namespace pc {
namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

// Keys with a name of their own, as a key script writes them.
constexpr std::array<NamedKey, 27> kNamedKeys = {{
    {"Esc", {27, 0}},
    {"Enter", {13, 0}},
    {"Tab", {9, 0}},
    {"Bksp", {8, 0}},
    {"lt", {'<', 0}},
    {"F1", {0, scan::F1}},
    {"F2", {0, scan::F2}},
    {"F3", {0, scan::F3}},
    {"F4", {0, scan::F4}},
    {"F5", {0, scan::F5}},
    {"F6", {0, scan::F6}},
    {"F7", {0, scan::F7}},
    {"F8", {0, scan::F8}},
    {"F9", {0, scan::F9}},
    {"F10", {0, scan::F10}},
    {"Up", {0, scan::Up}},
    {"Down", {0, scan::Down}},
    {"Left", {0, scan::Left}},
    {"Right", {0, scan::Right}},
    {"PgUp", {0, scan::PgUp}},
    {"PgDn", {0, scan::PgDn}},
    {"Home", {0, scan::Home}},
    {"End", {0, scan::End}},
    {"Ins", {0, scan::Ins}},
    {"Del", {0, scan::Del}},
    {"C-Left", {0, scan::CtrlLeft}},
    {"C-Right", {0, scan::CtrlRight}},
}};

// The cast keeps bytes above 127 from reaching std::tolower as negative values, for which it is
// undefined.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// The first match wins, and the pointer stays valid because the table has static storage; nullptr
// means no entry matched.
template <typename F>
const NamedKey* FindNamed(F matches) {
  for (const NamedKey& named : kNamedKeys)
    if (matches(named)) return &named;
  return nullptr;
}

std::string ByteName(int byte) { return "<#" + std::to_string(byte) + ">"; }

}  // namespace

std::string KeyScriptName(const Key& key) {
  // Character keys are told apart by their character alone.
  const Key probe = key.Extended() ? key : Key{key.ch, 0};
  // The table comes before the printable range, or '<' (0x3C) would be written bare instead of as
  // <lt>.
  if (const NamedKey* named = FindNamed([&](const NamedKey& n) { return n.key == probe; }))
    return "<" + std::string(named->name) + ">";
  if (key.Extended()) return ByteName(0) + ByteName(key.scan);
  if (key.ch >= 0x20 && key.ch < 0x7F) return std::string(1, static_cast<char>(key.ch));
  return ByteName(key.ch);
}

std::optional<Key> KeyFromScriptName(std::string_view name) {
  // One to three digits after '#', so value reaches 999 at most and cannot overflow; "#013" gives
  // 13.
  if (name.size() >= 2 && name.size() <= 4 && name[0] == '#') {
    int value = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    // Larger values would wrap in the byte: 256 would become 0.
    if (value > 255) return std::nullopt;
    return Key{static_cast<uint8_t>(value), 0};
  }
  if (const NamedKey* named = FindNamed([&](const NamedKey& n) { return SameName(n.name, name); }))
    return named->key;
  return std::nullopt;
}

}  // namespace pc

namespace pc {

std::string PointerScriptName(const Pointer& pointer) {
  switch (pointer.kind) {
    case Pointer::Kind::WheelUp: return "<wheel:up>";
    case Pointer::Kind::WheelDown: return "<wheel:down>";
    case Pointer::Kind::Click: break;
  }
  return "<click:" + std::to_string(pointer.x) + "," + std::to_string(pointer.y) + ">";
}

}  // namespace pc
