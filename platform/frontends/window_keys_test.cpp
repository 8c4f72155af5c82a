/*
 * Feeds tables of SDL codes, modifiers and BIOS flag bytes to the key mapping and compares the
 * pairs that come out. MapKeyDown has three outcomes: a key at once, text to follow, or neither.
 * The first test covers the first outcome, the second test the other two. MapTextInput is then
 * checked on the characters themselves.
 */
#include "platform/frontends/window_keys.h"

#include <gtest/gtest.h>

#include "platform/console/bios_data.h"

namespace pc {
namespace {

// No case sets SDL's own Num Lock or Caps Lock modifier, so the lock state reaches the mapping
// through these flag bits alone.
constexpr uint8_t kNum = BiosData::kNumLock;
constexpr uint8_t kCaps = BiosData::kCapsLock;

// `want` is {ch, scan}. A key without a character has ch 0 and its code in scan: F1 is {0, 59},
// Enter {13, 28}. `code` is the physical key, `sym` what the layout puts on it.
struct DownCase {
  const char* name;
  SDL_Scancode code;
  SDL_Keycode sym;
  uint16_t mod;
  uint8_t flags;
  Key want;
};

// A modifier can select a different code: F10 is 68 alone and 113 with Alt. Ctrl with a letter
// takes the character from `sym` and the scan code from `code`, so z on the W key gives 26 with
// scan 17.
TEST(MapKeyDown, KeysTheBiosGivesItsOwnCode) {
  const DownCase cases[] = {
      {"F1", SDL_SCANCODE_F1, SDLK_F1, 0, 0, {0, 59}},
      {"F10", SDL_SCANCODE_F10, SDLK_F10, 0, 0, {0, 68}},
      {"Shift+F2", SDL_SCANCODE_F2, SDLK_F2, KMOD_LSHIFT, 0, {0, 85}},
      {"Ctrl+F3", SDL_SCANCODE_F3, SDLK_F3, KMOD_LCTRL, 0, {0, 96}},
      {"Alt+F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_LALT, 0, {0, 113}},
      {"Up", SDL_SCANCODE_UP, SDLK_UP, 0, kNum, {0, 72}},
      {"Shift+Down", SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_RSHIFT, 0, {0, 80}},
      {"PgUp", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 0, 0, {0, 73}},
      {"Ctrl+Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL, 0, {0, 115}},
      {"Ctrl+Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_RCTRL, 0, {0, 116}},
      {"Ctrl+Home", SDL_SCANCODE_HOME, SDLK_HOME, KMOD_LCTRL, 0, {0, 119}},
      {"Ctrl+PgDn", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_LCTRL, 0, {0, 118}},
      {"Ins", SDL_SCANCODE_INSERT, SDLK_INSERT, 0, 0, {0, 82}},
      {"Ctrl+Ins", SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_LCTRL, 0, {0, 146}},
      {"Del", SDL_SCANCODE_DELETE, SDLK_DELETE, 0, kNum, {0, 83}},
      {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, 0, 0, {13, 28}},
      {"pad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 0, 0, {13, 28}},
      {"Ctrl+Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LCTRL, 0, {10, 28}},
      {"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, 0, {27, 1}},
      {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, 0, {8, 14}},
      {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, 0, 0, {9, 15}},
      {"Shift+Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, 0, {0, 15}},
      {"Ctrl+A", SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, 0, {1, 30}},
      {"Ctrl+Z on AZERTY's W key", SDL_SCANCODE_W, SDLK_z, KMOD_LCTRL, 0, {26, 17}},
      {"Alt+X", SDL_SCANCODE_X, SDLK_x, KMOD_LALT, 0, {0, 45}},
      {"Alt+1", SDL_SCANCODE_1, SDLK_1, KMOD_LALT, 0, {0, 120}},
      {"Alt+=", SDL_SCANCODE_EQUALS, SDLK_EQUALS, KMOD_RALT, 0, {0, 131}},
      // The key pad follows the BIOS Num Lock, Shift turning it over.
      {"pad 7, Num Lock", SDL_SCANCODE_KP_7, SDLK_KP_7, 0, kNum, {'7', 71}},
      {"pad 7", SDL_SCANCODE_KP_7, SDLK_KP_7, 0, 0, {0, 71}},
      {"Shift+pad 7, Num Lock", SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_LSHIFT, kNum, {0, 71}},
      {"Shift+pad 3", SDL_SCANCODE_KP_3, SDLK_KP_3, KMOD_LSHIFT, 0, {'3', 81}},
      {"pad 0, Num Lock", SDL_SCANCODE_KP_0, SDLK_KP_0, 0, kNum, {'0', 82}},
      {"pad 5, Num Lock", SDL_SCANCODE_KP_5, SDLK_KP_5, 0, kNum, {'5', 76}},
      {"pad point, Num Lock", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 0, kNum, {'.', 83}},
      {"pad point", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 0, 0, {0, 83}},
      {"Ctrl+pad 4", SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_LCTRL, kNum, {0, 115}},
      {"pad +", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, 0, 0, {'+', 78}},
      {"pad -", SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, 0, kNum, {'-', 74}},
      {"pad *", SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, 0, 0, {'*', 55}},
      {"pad /", SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, 0, 0, {'/', 53}},
  };
  for (const auto& c : cases) {
    const KeyDownMapping m = MapKeyDown(c.code, c.sym, c.mod, c.flags);
    // Ends the test at a row without a key, since the next lines dereference the optional.
    ASSERT_TRUE(m.key.has_value()) << c.name;
    EXPECT_EQ(m.key->ch, c.want.ch) << c.name;
    EXPECT_EQ(m.key->scan, c.want.scan) << c.name;
    EXPECT_FALSE(m.textFollows) << c.name;  // any text SDL sends with it is not a second key
  }
}

TEST(MapKeyDown, CharacterKeysWaitForTheirTextOthersTypeNothing) {
  // Shift alone does not make a character key type by itself. The scan code must be handed over
  // here, because SDL's text event carries no physical key.
  const KeyDownMapping a = MapKeyDown(SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, 0);
  EXPECT_FALSE(a.key);
  EXPECT_TRUE(a.textFollows);
  EXPECT_EQ(a.scan, 30);
  EXPECT_TRUE(MapKeyDown(SDL_SCANCODE_7, SDLK_7, 0, 0).textFollows);
  // AltGr is part of the layout: its characters come as text.
  EXPECT_TRUE(MapKeyDown(SDL_SCANCODE_Q, SDLK_q, KMOD_RALT | KMOD_MODE, 0).textFollows);

  struct Silent {
    const char* name;
    SDL_Scancode code;
    SDL_Keycode sym;
    uint16_t mod;
    uint8_t flags;
  };
  // Both answers must be no: a false `textFollows` is what gets a text event after, say,
  // Ctrl+comma dropped.
  const Silent silent[] = {
      {"Shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, 0},
      {"pad 5 without Num Lock", SDL_SCANCODE_KP_5, SDLK_KP_5, 0, 0},
      {"Alt+pad 1 (a code being typed)", SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_LALT, kNum},
      {"Ctrl+Alt+A", SDL_SCANCODE_A, SDLK_a, KMOD_LALT | KMOD_LCTRL, 0},
      {"Ctrl+comma", SDL_SCANCODE_COMMA, SDLK_COMMA, KMOD_LCTRL, 0},
      {"F11", SDL_SCANCODE_F11, SDLK_F11, 0, 0},
  };
  for (const auto& s : silent) {
    const KeyDownMapping m = MapKeyDown(s.code, s.sym, s.mod, s.flags);
    EXPECT_FALSE(m.key) << s.name;
    EXPECT_FALSE(m.textFollows) << s.name;
  }
}

// The case of the incoming letter does not count. Exactly one of Shift and the BIOS Caps Lock
// gives a capital, both or neither a small letter, so U'A' with neither comes out as 'a'.
TEST(MapTextInput, CodePage437WithTheBiosCapsLock) {
  struct Case {
    char32_t c;
    uint16_t mod;
    uint8_t flags;
    std::optional<uint8_t> want;
  };
  const Case cases[] = {
      {U'a', 0, 0, 'a'},
      {U'A', KMOD_LSHIFT, 0, 'A'},
      {U'a', 0, kCaps, 'A'},            // the BIOS Caps Lock capitalises
      {U'A', 0, 0, 'a'},                // the desktop's Caps Lock does not
      {U'A', KMOD_LSHIFT, kCaps, 'a'},  // Shift undoes Caps Lock
      {U'1', KMOD_LSHIFT, kCaps, '1'},
      {U'é', 0, kCaps, 0x82},  // only A..Z follow Caps Lock
      {U'£', 0, 0, 0x9C},
      {U'─', 0, 0, 0xC4},
      {U'€', 0, 0, std::nullopt},   // not in code page 437
      {U'\t', 0, 0, std::nullopt},  // controls come as key events
  };
  for (const auto& c : cases) {
    const auto key = MapTextInput(c.c, 30, c.mod, c.flags);
    // Once both optionals agree on being empty or not, `if (key)` also guarantees that `*c.want`
    // is valid. The character is printed as a number because C++20 deletes stream output of
    // char32_t to a narrow stream.
    ASSERT_EQ(key.has_value(), c.want.has_value()) << static_cast<uint32_t>(c.c);
    if (key) {
      EXPECT_EQ(key->ch, *c.want) << static_cast<uint32_t>(c.c);
      EXPECT_EQ(key->scan, 30);
    }
  }
}

// SDL numbers KP_1 to KP_9 in a row and puts KP_0 after them, so zero cannot be had by counting
// down from one. The digit row's 1 must not pass for a pad key.
TEST(KeypadDigit, OnlyTheDigitKeysOfThePad) {
  EXPECT_EQ(KeypadDigit(SDL_SCANCODE_KP_0), 0);
  EXPECT_EQ(KeypadDigit(SDL_SCANCODE_KP_1), 1);
  EXPECT_EQ(KeypadDigit(SDL_SCANCODE_KP_9), 9);
  EXPECT_EQ(KeypadDigit(SDL_SCANCODE_1), -1);
  EXPECT_EQ(KeypadDigit(SDL_SCANCODE_KP_PERIOD), -1);
}

}  // namespace
}  // namespace pc
