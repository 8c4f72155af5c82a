/*
 * Checks that keyboard events as a page reports them become the BIOS key pairs expected of the
 * window. Typed runs the events through FromPageKey and KeyEvents and drains the resulting keys,
 * which the first test compares with a table. The second test passes one flag byte through several
 * calls, since that is where the lock keys leave their state.
 */
#include "platform/frontends/web_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/console/bios_data.h"
#include "platform/frontends/headless_frontend.h"
#include "platform/frontends/window_key_events.h"
#include "platform/machine/machine.h"

namespace pc {
namespace {

constexpr int kShift = page_mod::kShift, kCtrl = page_mod::kCtrl, kAlt = page_mod::kAlt;

struct PageEvent {
  const char* code;
  const char* key;
  int mods;
  bool up = false;
};

// What the BIOS buffer holds after the page's events, as the web frontend
// feeds them.
std::vector<Key> Typed(const std::vector<PageEvent>& events, uint8_t& flags) {
  // A new KeyEvents for each call: only the caller's flag byte carries over from one call to the
  // next.
  KeyEvents keys;
  for (const PageEvent& e : events) {
    const PageKey k = FromPageKey(e.code, e.key, e.mods);
    if (e.up) {
      keys.KeyUp(k.code);
      continue;
    }
    // The key down must come before its text: it decides whether the text counts and which scan
    // code the character gets.
    keys.KeyDown(k.code, k.sym, k.mod, false, flags);
    keys.Text(PageKeyText(e.key), flags);
  }
  std::vector<Key> out;
  HeadlessFrontend headless;
  Machine machine(headless);
  while (const std::optional<Key> key = keys.Next(machine)) out.push_back(*key);
  return out;
}

struct Case {
  const char* name;
  std::vector<PageEvent> events;
  uint8_t flags;
  std::vector<Key> want;
};

TEST(PageKeys, TypeTheKeyPairsOfTheWindow) {
  const uint8_t num = BiosData::kNumLock, caps = BiosData::kCapsLock;
  // A wanted pair is the character, then the scan code, with character 0 for keys that type none.
  // The umlaut arrives as the UTF-8 bytes C3 A4 and is wanted as 0x84, its code page 437 byte. In
  // Alt + pad 6 5 the digits make 6 * 10 + 5 = 65, typed as 'A' with scan code 0 once Alt is let
  // go.
  const Case cases[] = {
      {"a", {{"KeyA", "a", 0}}, 0, {{'a', 30}}},
      {"Shift+a", {{"KeyA", "A", kShift}}, 0, {{'A', 30}}},
      {"a under Caps Lock", {{"KeyA", "a", 0}}, caps, {{'A', 30}}},
      {"digit", {{"Digit7", "7", 0}}, 0, {{'7', 8}}},
      {"Shift+8 types *", {{"Digit8", "*", kShift}}, 0, {{'*', 9}}},
      {"space", {{"Space", " ", 0}}, 0, {{' ', 57}}},
      {"a German umlaut", {{"Quote", "\xC3\xA4", 0}}, 0, {{0x84, 40}}},
      {"F1", {{"F1", "F1", 0}}, 0, {{0, 59}}},
      {"Shift+F2", {{"F2", "F2", kShift}}, 0, {{0, 85}}},
      {"Ctrl+F3", {{"F3", "F3", kCtrl}}, 0, {{0, 96}}},
      {"Alt+F10", {{"F10", "F10", kAlt}}, 0, {{0, 113}}},
      {"Enter", {{"Enter", "Enter", 0}}, 0, {{13, 28}}},
      {"Esc", {{"Escape", "Escape", 0}}, 0, {{27, 1}}},
      {"Backspace", {{"Backspace", "Backspace", 0}}, 0, {{8, 14}}},
      {"Tab", {{"Tab", "Tab", 0}}, 0, {{9, 15}}},
      {"Shift+Tab", {{"Tab", "Tab", kShift}}, 0, {{0, 15}}},
      {"arrows", {{"ArrowUp", "ArrowUp", 0}, {"ArrowLeft", "ArrowLeft", 0}}, 0, {{0, 72}, {0, 75}}},
      {"Ctrl+Right", {{"ArrowRight", "ArrowRight", kCtrl}}, 0, {{0, 116}}},
      {"Home End", {{"Home", "Home", 0}, {"End", "End", 0}}, 0, {{0, 71}, {0, 79}}},
      {"PgUp PgDn", {{"PageUp", "PageUp", 0}, {"PageDown", "PageDown", 0}}, 0, {{0, 73}, {0, 81}}},
      {"Ins Del", {{"Insert", "Insert", 0}, {"Delete", "Delete", 0}}, 0, {{0, 82}, {0, 83}}},
      {"Ctrl+A", {{"KeyA", "a", kCtrl}}, 0, {{1, 30}}},
      {"Ctrl+W", {{"KeyW", "w", kCtrl}}, 0, {{23, 17}}},
      {"Alt+X", {{"KeyX", "x", kAlt}}, 0, {{0, 45}}},
      // The pad follows the BIOS Num Lock, whatever the browser says it types.
      {"pad 7 with Num Lock", {{"Numpad7", "7", 0}}, num, {{'7', 71}}},
      {"pad 7 without", {{"Numpad7", "Home", 0}}, 0, {{0, 71}}},
      {"pad point without", {{"NumpadDecimal", "Delete", 0}}, 0, {{0, 83}}},
      {"pad +", {{"NumpadAdd", "+", 0}}, 0, {{'+', 78}}},
      {"pad Enter", {{"NumpadEnter", "Enter", 0}}, 0, {{13, 28}}},
      {"Alt + pad 6 5",
       {{"AltLeft", "Alt", kAlt},
        {"Numpad6", "6", kAlt},
        {"Numpad5", "5", kAlt},
        {"AltLeft", "Alt", 0, true}},
       num,
       {{'A', 0}}},
      {"Shift alone types nothing", {{"ShiftLeft", "Shift", kShift}}, 0, {}},
      {"a dead key types nothing", {{"BracketLeft", "Dead", 0}}, 0, {}},
  };
  for (const Case& c : cases) {
    // A copy, because lock keys write to the byte and the cases are const.
    uint8_t flags = c.flags;
    EXPECT_EQ(Typed(c.events, flags), c.want) << c.name;
  }
}

TEST(PageKeys, LockKeysTurnTheBiosFlags) {
  uint8_t flags = 0;
  Typed({{"NumLock", "NumLock", 0}}, flags);
  EXPECT_EQ(flags, BiosData::kNumLock);
  // The pad types 1 because the call before left Num Lock on in the same byte.
  EXPECT_EQ(Typed({{"Numpad1", "1", 0}}, flags), (std::vector<Key>{{'1', 79}}));
  // The second Num Lock press clears its bit again, which leaves Caps Lock alone.
  Typed({{"CapsLock", "CapsLock", 0}, {"NumLock", "NumLock", 0}}, flags);
  EXPECT_EQ(flags, BiosData::kCapsLock);
}

}  // namespace
}  // namespace pc
