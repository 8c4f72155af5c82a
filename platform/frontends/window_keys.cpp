/*
 * Maps SDL key downs, and the characters that follow them, to BIOS pairs of character and scan
 * code. MapKeyDown tries function keys, the editing keys and pad, keys with fixed codes, then Alt
 * and Ctrl combinations, and the first match decides. A plain character key gives no pair yet,
 * only its scan code and the word that text follows; MapTextInput later joins that scan code to
 * the character. Nothing is stored here: the modifiers and the BIOS flag byte come in with each
 * call.
 */
#include "platform/frontends/window_keys.h"

#include "platform/console/bios_data.h"
#include "platform/frontends/bios_keys.h"
#include "platform/frontends/cp437.h"

namespace pc {

namespace {

struct ScanEntry {
  SDL_Scancode code;
  uint8_t scan;
};

// The main block and the key pad, in PC scan codes (set 1).
constexpr ScanEntry kScanCodes[] = {
    {SDL_SCANCODE_ESCAPE, 1},
    {SDL_SCANCODE_1, 2},
    {SDL_SCANCODE_2, 3},
    {SDL_SCANCODE_3, 4},
    {SDL_SCANCODE_4, 5},
    {SDL_SCANCODE_5, 6},
    {SDL_SCANCODE_6, 7},
    {SDL_SCANCODE_7, 8},
    {SDL_SCANCODE_8, 9},
    {SDL_SCANCODE_9, 10},
    {SDL_SCANCODE_0, 11},
    {SDL_SCANCODE_MINUS, 12},
    {SDL_SCANCODE_EQUALS, 13},
    {SDL_SCANCODE_BACKSPACE, 14},
    {SDL_SCANCODE_TAB, 15},
    {SDL_SCANCODE_Q, 16},
    {SDL_SCANCODE_W, 17},
    {SDL_SCANCODE_E, 18},
    {SDL_SCANCODE_R, 19},
    {SDL_SCANCODE_T, 20},
    {SDL_SCANCODE_Y, 21},
    {SDL_SCANCODE_U, 22},
    {SDL_SCANCODE_I, 23},
    {SDL_SCANCODE_O, 24},
    {SDL_SCANCODE_P, 25},
    {SDL_SCANCODE_LEFTBRACKET, 26},
    {SDL_SCANCODE_RIGHTBRACKET, 27},
    {SDL_SCANCODE_RETURN, 28},
    {SDL_SCANCODE_A, 30},
    {SDL_SCANCODE_S, 31},
    {SDL_SCANCODE_D, 32},
    {SDL_SCANCODE_F, 33},
    {SDL_SCANCODE_G, 34},
    {SDL_SCANCODE_H, 35},
    {SDL_SCANCODE_J, 36},
    {SDL_SCANCODE_K, 37},
    {SDL_SCANCODE_L, 38},
    {SDL_SCANCODE_SEMICOLON, 39},
    {SDL_SCANCODE_APOSTROPHE, 40},
    {SDL_SCANCODE_GRAVE, 41},
    {SDL_SCANCODE_BACKSLASH, 43},
    {SDL_SCANCODE_Z, 44},
    {SDL_SCANCODE_X, 45},
    {SDL_SCANCODE_C, 46},
    {SDL_SCANCODE_V, 47},
    {SDL_SCANCODE_B, 48},
    {SDL_SCANCODE_N, 49},
    {SDL_SCANCODE_M, 50},
    {SDL_SCANCODE_COMMA, 51},
    {SDL_SCANCODE_PERIOD, 52},
    {SDL_SCANCODE_SLASH, 53},
    {SDL_SCANCODE_KP_MULTIPLY, 55},
    {SDL_SCANCODE_SPACE, 57},
    {SDL_SCANCODE_KP_7, 71},
    {SDL_SCANCODE_KP_8, 72},
    {SDL_SCANCODE_KP_9, 73},
    {SDL_SCANCODE_KP_MINUS, 74},
    {SDL_SCANCODE_KP_4, 75},
    {SDL_SCANCODE_KP_5, 76},
    {SDL_SCANCODE_KP_6, 77},
    {SDL_SCANCODE_KP_PLUS, 78},
    {SDL_SCANCODE_KP_1, 79},
    {SDL_SCANCODE_KP_2, 80},
    {SDL_SCANCODE_KP_3, 81},
    {SDL_SCANCODE_KP_0, 82},
    {SDL_SCANCODE_KP_PERIOD, 83},
    {SDL_SCANCODE_NONUSBACKSLASH, 86},
    {SDL_SCANCODE_NONUSHASH, 43},
};

// The grey keys and the key pad keys they share a scan code with.
struct EditKey {
  SDL_Scancode grey;
  SDL_Scancode keypad;
  uint8_t scan;
  uint8_t ctrlScan;  // with Ctrl, 0 for the plain code
  char digit;        // what the key pad key types with Num Lock
};
// Pad 5 has no grey partner and is handled by itself in MapKeyDown.
constexpr EditKey kEditKeys[] = {
    {SDL_SCANCODE_HOME, SDL_SCANCODE_KP_7, scan::Home, 119, '7'},
    {SDL_SCANCODE_UP, SDL_SCANCODE_KP_8, scan::Up, 0, '8'},
    {SDL_SCANCODE_PAGEUP, SDL_SCANCODE_KP_9, scan::PgUp, 132, '9'},
    {SDL_SCANCODE_LEFT, SDL_SCANCODE_KP_4, scan::Left, scan::CtrlLeft, '4'},
    {SDL_SCANCODE_RIGHT, SDL_SCANCODE_KP_6, scan::Right, scan::CtrlRight, '6'},
    {SDL_SCANCODE_END, SDL_SCANCODE_KP_1, scan::End, 117, '1'},
    {SDL_SCANCODE_DOWN, SDL_SCANCODE_KP_2, scan::Down, 0, '2'},
    {SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_KP_3, scan::PgDn, 118, '3'},
    {SDL_SCANCODE_INSERT, SDL_SCANCODE_KP_0, scan::Ins, 146, '0'},
    {SDL_SCANCODE_DELETE, SDL_SCANCODE_KP_PERIOD, scan::Del, 0, '.'},
};

// Alt + the top row types 0 with scan codes 120..131.
constexpr SDL_Scancode kTopRow[] = {SDL_SCANCODE_1, SDL_SCANCODE_2,     SDL_SCANCODE_3,
                                    SDL_SCANCODE_4, SDL_SCANCODE_5,     SDL_SCANCODE_6,
                                    SDL_SCANCODE_7, SDL_SCANCODE_8,     SDL_SCANCODE_9,
                                    SDL_SCANCODE_0, SDL_SCANCODE_MINUS, SDL_SCANCODE_EQUALS};

// Character 0 says that the key is known by its scan code alone.
constexpr Key Ext(uint8_t s) { return Key{0, s}; }

// The sym is the unshifted character, so the lower-case range is enough.
bool IsLetter(SDL_Keycode sym) { return sym >= SDLK_a && sym <= SDLK_z; }

// A finished pair; the false says that no text is to follow, so the key is not typed a second time
// by its text event.
KeyDownMapping Types(Key key) { return KeyDownMapping{key, false, key.scan}; }

// The function keys: F1..F10 and their Shift, Ctrl and Alt codes.
std::optional<Key> FunctionKey(SDL_Scancode code, uint16_t mod) {
  // SDL numbers F1 to F10 in a row, so the difference below is an index from 0: F5 gives 4.
  if (code < SDL_SCANCODE_F1 || code > SDL_SCANCODE_F10) return std::nullopt;
  return BiosFunctionKey(code - SDL_SCANCODE_F1, (mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0,
                         (mod & KMOD_ALT) != 0);
}

}  // namespace

// Gives 0 for a key that is not in the table, such as the grey arrows, whose codes stand in
// kEditKeys.
uint8_t PcScanCode(SDL_Scancode code) {
  for (const auto& e : kScanCodes) {
    if (e.code == code) return e.scan;
  }
  return 0;
}

// SDL puts pad 0 after pad 9, so it needs its own test; pad 7 gives 6 + 1 = 7. Other keys give -1,
// since 0 is a digit.
int KeypadDigit(SDL_Scancode code) {
  if (code == SDL_SCANCODE_KP_0) return 0;
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) return code - SDL_SCANCODE_KP_1 + 1;
  return -1;
}

KeyDownMapping MapKeyDown(SDL_Scancode code, SDL_Keycode sym, uint16_t mod, uint8_t biosFlags) {
  const bool shift = (mod & KMOD_SHIFT) != 0;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  // AltGr is a character key of the layout, not Alt.
  const bool alt = (mod & KMOD_ALT) != 0 && (mod & KMOD_MODE) == 0;
  const uint8_t pcScan = PcScanCode(code);

  if (auto f = FunctionKey(code, mod)) return Types(*f);

  for (const auto& e : kEditKeys) {
    if (code != e.grey && code != e.keypad) continue;
    if (code == e.keypad && !ctrl && !alt) {
      // Num Lock and Shift each turn the key pad between digits and moves.
      const bool numLock = (biosFlags & BiosData::kNumLock) != 0;
      // Exactly one of the two gives the digit: pad 7 with Num Lock types '7' with scan code 71,
      // and with Shift added it types Home, 0 with 71.
      if (numLock != shift) return Types(Key{static_cast<uint8_t>(e.digit), e.scan});
    }
    // No pair for Alt here; KeyEvents gathers the pad digits typed with Alt into a character code.
    if (alt) return {};
    // Ctrl+Home gives 119, while Ctrl+Up has no code of its own and falls to the plain 72.
    if (ctrl && e.ctrlScan != 0) return Types(Ext(e.ctrlScan));
    return Types(Ext(e.scan));
  }
  if (code == SDL_SCANCODE_KP_5) {
    const bool numLock = (biosFlags & BiosData::kNumLock) != 0;
    if (numLock != shift && !ctrl && !alt) return Types(Key{'5', 76});
    return {};  // the middle of the pad moves nowhere
  }

  // These keys are settled before the Alt and Ctrl rules below, so each case deals with the
  // modifiers that matter to it.
  switch (code) {
    case SDL_SCANCODE_KP_DIVIDE: return Types(Key{'/', 53});
    case SDL_SCANCODE_KP_MULTIPLY: return Types(Key{'*', 55});
    case SDL_SCANCODE_KP_MINUS: return Types(Key{'-', 74});
    case SDL_SCANCODE_KP_PLUS: return Types(Key{'+', 78});
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      if (alt) return {};
      // Enter types 13, and Ctrl+Enter types 10 with the same scan code.
      return Types(Key{static_cast<uint8_t>(ctrl ? 10 : 13), 28});
    case SDL_SCANCODE_ESCAPE: return Types(Key{27, 1});
    case SDL_SCANCODE_BACKSPACE:
      if (alt) return {};
      return Types(Key{static_cast<uint8_t>(ctrl ? 127 : 8), 14});
    case SDL_SCANCODE_TAB:
      if (alt || ctrl) return {};
      return Types(shift ? Ext(15) : Key{9, 15});
    default: break;
  }

  if (alt) {
    if (ctrl) return {};
    // The layout says whether the key is a letter, the physical key gives the scan code: Alt+X on
    // a US layout types 0 with 45.
    if (IsLetter(sym) && pcScan != 0) return Types(Ext(pcScan));
    for (int i = 0; i < 12; ++i) {
      // The key 1 has index 0 and gives 120; the equals key has index 11 and gives 131.
      if (code == kTopRow[i]) return Types(Ext(static_cast<uint8_t>(120 + i)));
    }
    return {};
  }
  if (ctrl) {
    // Letters become control codes 1 to 26: Ctrl+A gives 1, Ctrl+W gives 23.
    if (IsLetter(sym)) return Types(Key{static_cast<uint8_t>(sym - SDLK_a + 1), pcScan});
    // The ASCII control codes past the letters: '[' is 0x5B, and its low five bits are 27. Minus
    // stands for the underscore on its US key, 0x5F, which gives 31.
    switch (sym) {
      case SDLK_LEFTBRACKET: return Types(Key{27, pcScan});
      case SDLK_BACKSLASH: return Types(Key{28, pcScan});
      case SDLK_RIGHTBRACKET: return Types(Key{29, pcScan});
      case SDLK_MINUS: return Types(Key{31, pcScan});
      default: return {};
    }
  }
  // A character key (its key code is the character it types unshifted):
  // the character follows as text.
  if ((sym & SDLK_SCANCODE_MASK) == 0 && sym >= ' ')
    return KeyDownMapping{std::nullopt, true, pcScan};
  return {};
}

// Makes the pair for one typed character. One that code page 437 lacks, or a control code, types
// nothing.
std::optional<Key> MapTextInput(char32_t c, uint8_t scan, uint16_t mod, uint8_t biosFlags) {
  const auto byte = UnicodeToCp437(c);
  if (!byte || *byte < 0x20) return std::nullopt;
  uint8_t ch = *byte;
  // Only the plain letters are recased; accented ones keep the case they came in.
  if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) {
    // The case is worked out anew from Shift and the BIOS Caps Lock, whatever case the text
    // arrived in. Caps Lock alone turns 'a' into 'A', and Shift with Caps Lock gives 'a' again.
    const bool capital = ((mod & KMOD_SHIFT) != 0) != ((biosFlags & BiosData::kCapsLock) != 0);
    // Bit 0x20 is the difference between the cases: 'a' is 0x61 and 'A' is 0x41.
    ch = static_cast<uint8_t>(capital ? (ch & ~0x20) : (ch | 0x20));
  }
  return Key{ch, scan};
}

}  // namespace pc
