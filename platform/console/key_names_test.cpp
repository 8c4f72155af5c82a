/*
 * Checks the key names in both directions: table keys there and back, case folding, numbered
 * bytes, refused names, and the names of keys outside the table. Names go to KeyFromScriptName
 * without angle brackets and come out of KeyScriptName with them where it writes a name.
 */
#include <gtest/gtest.h>

#include "platform/console/key.h"

namespace pc {
namespace {

struct NameCase {
  const char* name;
  Key key;
};

// Scan codes stand here as plain numbers, not as the scan constants, so a changed constant in
// key.h makes a test fail.
const NameCase kNamed[] = {
    {"Esc", {27, 0}}, {"Enter", {13, 0}},   {"Tab", {9, 0}},       {"Bksp", {8, 0}},
    {"lt", {'<', 0}}, {"F1", {0, 59}},      {"F2", {0, 60}},       {"F3", {0, 61}},
    {"F4", {0, 62}},  {"F5", {0, 63}},      {"F6", {0, 64}},       {"F7", {0, 65}},
    {"F8", {0, 66}},  {"F9", {0, 67}},      {"F10", {0, 68}},      {"Home", {0, 71}},
    {"Up", {0, 72}},  {"PgUp", {0, 73}},    {"Left", {0, 75}},     {"Right", {0, 77}},
    {"End", {0, 79}}, {"Down", {0, 80}},    {"PgDn", {0, 81}},     {"Ins", {0, 82}},
    {"Del", {0, 83}}, {"C-Left", {0, 115}}, {"C-Right", {0, 116}},
};

TEST(KeyNames, EveryNamedKeyBothWays) {
  for (const NameCase& c : kNamed) {
    EXPECT_EQ(KeyFromScriptName(c.name), c.key) << c.name;
    EXPECT_EQ(KeyScriptName(c.key), "<" + std::string(c.name) + ">");
  }
}

TEST(KeyNames, NamesAreCaseInsensitive) {
  for (const char* name : {"ESC", "esc", "eNtEr", "f10", "c-left", "C-RIGHT", "PGDN", "LT"})
    EXPECT_TRUE(KeyFromScriptName(name).has_value()) << name;
}

TEST(KeyNames, ByteNumbers) {
  EXPECT_EQ(KeyFromScriptName("#0"), (Key{0, 0}));
  EXPECT_EQ(KeyFromScriptName("#65"), (Key{'A', 0}));
  EXPECT_EQ(KeyFromScriptName("#255"), (Key{255, 0}));
  EXPECT_EQ(KeyFromScriptName("#013"), (Key{13, 0}));
  // Refused for different reasons: "#" has no digit, "#256" exceeds a byte, "#1000" is too long,
  // and the others hold a character that is no decimal digit.
  for (const char* bad : {"#", "#256", "#1000", "#-1", "#1a", "# 1", "#0x1"})
    EXPECT_FALSE(KeyFromScriptName(bad).has_value()) << bad;
}

TEST(KeyNames, UnknownNamesAreRefused) {
  // The lengths must agree, so "Enter " with its trailing blank and "lt2" are refused.
  for (const char* bad : {"", "F11", "F0", "Escape", "Enter ", "C-Up", "shot:x", "lt2"})
    EXPECT_FALSE(KeyFromScriptName(bad).has_value()) << bad;
}

TEST(KeyNames, ScriptNameOfEveryOtherKey) {
  EXPECT_EQ(KeyScriptName({'a', 0}), "a");
  EXPECT_EQ(KeyScriptName({' ', 0}), " ");
  EXPECT_EQ(KeyScriptName({'>', 0}), ">");
  EXPECT_EQ(KeyScriptName({'a', 30}), "a");  // a character key's scan code is not named
  // The scan code 28 is dropped before the table search, otherwise the entry {13, 0} would not
  // match.
  EXPECT_EQ(KeyScriptName({13, 28}), "<Enter>");
  EXPECT_EQ(KeyScriptName({1, 0}), "<#1>");
  EXPECT_EQ(KeyScriptName({10, 0}), "<#10>");
  EXPECT_EQ(KeyScriptName({127, 0}), "<#127>");
  EXPECT_EQ(KeyScriptName({130, 0}), "<#130>");
  // An extended key without a name: the two bytes readkey delivers.
  EXPECT_EQ(KeyScriptName({0, 45}), "<#0><#45>");
  EXPECT_EQ(KeyScriptName({0, 0}), "<#0><#0>");
}

}  // namespace
}  // namespace pc
