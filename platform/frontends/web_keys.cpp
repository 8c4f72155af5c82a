/*
 * Translates a browser key event into SDL terms, so that the page's keys can go through the same
 * KeyEvents calls as a window's. WebFrontend's event loop calls FromPageKey for each key event,
 * and for a key down also PageKeyText, whose result it passes on as typed text. The event's code,
 * the place on the keyboard, selects the scancode; its key, what the layout makes of it, matters
 * for letters and for the text. Nothing is kept between calls.
 */
#include "platform/frontends/web_keys.h"

#include <SDL_keycode.h>

#include "platform/frontends/cp437.h"

namespace pc {

namespace {

// Ties a KeyboardEvent.code name to the scancode of the same physical key.
struct CodeName {
  std::string_view name;
  SDL_Scancode code;
  char unshifted;  // what the key types on the US layout, 0 for none
};

// Searched from the top by name, so the order has no effect as long as no name appears twice. The
// keypad rows have 0 although those keys can type: FromPageKey then gives them their own keypad
// key codes, and Numpad7 stays distinct from Digit7.
constexpr CodeName kCodes[] = {
    {"Escape", SDL_SCANCODE_ESCAPE, 0},
    {"Digit1", SDL_SCANCODE_1, '1'},
    {"Digit2", SDL_SCANCODE_2, '2'},
    {"Digit3", SDL_SCANCODE_3, '3'},
    {"Digit4", SDL_SCANCODE_4, '4'},
    {"Digit5", SDL_SCANCODE_5, '5'},
    {"Digit6", SDL_SCANCODE_6, '6'},
    {"Digit7", SDL_SCANCODE_7, '7'},
    {"Digit8", SDL_SCANCODE_8, '8'},
    {"Digit9", SDL_SCANCODE_9, '9'},
    {"Digit0", SDL_SCANCODE_0, '0'},
    {"Minus", SDL_SCANCODE_MINUS, '-'},
    {"Equal", SDL_SCANCODE_EQUALS, '='},
    {"Backspace", SDL_SCANCODE_BACKSPACE, 0},
    {"Tab", SDL_SCANCODE_TAB, 0},
    {"KeyQ", SDL_SCANCODE_Q, 'q'},
    {"KeyW", SDL_SCANCODE_W, 'w'},
    {"KeyE", SDL_SCANCODE_E, 'e'},
    {"KeyR", SDL_SCANCODE_R, 'r'},
    {"KeyT", SDL_SCANCODE_T, 't'},
    {"KeyY", SDL_SCANCODE_Y, 'y'},
    {"KeyU", SDL_SCANCODE_U, 'u'},
    {"KeyI", SDL_SCANCODE_I, 'i'},
    {"KeyO", SDL_SCANCODE_O, 'o'},
    {"KeyP", SDL_SCANCODE_P, 'p'},
    {"BracketLeft", SDL_SCANCODE_LEFTBRACKET, '['},
    {"BracketRight", SDL_SCANCODE_RIGHTBRACKET, ']'},
    {"Enter", SDL_SCANCODE_RETURN, 0},
    {"KeyA", SDL_SCANCODE_A, 'a'},
    {"KeyS", SDL_SCANCODE_S, 's'},
    {"KeyD", SDL_SCANCODE_D, 'd'},
    {"KeyF", SDL_SCANCODE_F, 'f'},
    {"KeyG", SDL_SCANCODE_G, 'g'},
    {"KeyH", SDL_SCANCODE_H, 'h'},
    {"KeyJ", SDL_SCANCODE_J, 'j'},
    {"KeyK", SDL_SCANCODE_K, 'k'},
    {"KeyL", SDL_SCANCODE_L, 'l'},
    {"Semicolon", SDL_SCANCODE_SEMICOLON, ';'},
    {"Quote", SDL_SCANCODE_APOSTROPHE, '\''},
    {"Backquote", SDL_SCANCODE_GRAVE, '`'},
    {"Backslash", SDL_SCANCODE_BACKSLASH, '\\'},
    {"KeyZ", SDL_SCANCODE_Z, 'z'},
    {"KeyX", SDL_SCANCODE_X, 'x'},
    {"KeyC", SDL_SCANCODE_C, 'c'},
    {"KeyV", SDL_SCANCODE_V, 'v'},
    {"KeyB", SDL_SCANCODE_B, 'b'},
    {"KeyN", SDL_SCANCODE_N, 'n'},
    {"KeyM", SDL_SCANCODE_M, 'm'},
    {"Comma", SDL_SCANCODE_COMMA, ','},
    {"Period", SDL_SCANCODE_PERIOD, '.'},
    {"Slash", SDL_SCANCODE_SLASH, '/'},
    {"Space", SDL_SCANCODE_SPACE, ' '},
    {"IntlBackslash", SDL_SCANCODE_NONUSBACKSLASH, '\\'},
    {"CapsLock", SDL_SCANCODE_CAPSLOCK, 0},
    {"NumLock", SDL_SCANCODE_NUMLOCKCLEAR, 0},
    {"F1", SDL_SCANCODE_F1, 0},
    {"F2", SDL_SCANCODE_F2, 0},
    {"F3", SDL_SCANCODE_F3, 0},
    {"F4", SDL_SCANCODE_F4, 0},
    {"F5", SDL_SCANCODE_F5, 0},
    {"F6", SDL_SCANCODE_F6, 0},
    {"F7", SDL_SCANCODE_F7, 0},
    {"F8", SDL_SCANCODE_F8, 0},
    {"F9", SDL_SCANCODE_F9, 0},
    {"F10", SDL_SCANCODE_F10, 0},
    {"F11", SDL_SCANCODE_F11, 0},
    {"F12", SDL_SCANCODE_F12, 0},
    {"Home", SDL_SCANCODE_HOME, 0},
    {"End", SDL_SCANCODE_END, 0},
    {"PageUp", SDL_SCANCODE_PAGEUP, 0},
    {"PageDown", SDL_SCANCODE_PAGEDOWN, 0},
    {"Insert", SDL_SCANCODE_INSERT, 0},
    {"Delete", SDL_SCANCODE_DELETE, 0},
    {"ArrowUp", SDL_SCANCODE_UP, 0},
    {"ArrowDown", SDL_SCANCODE_DOWN, 0},
    {"ArrowLeft", SDL_SCANCODE_LEFT, 0},
    {"ArrowRight", SDL_SCANCODE_RIGHT, 0},
    {"Numpad0", SDL_SCANCODE_KP_0, 0},
    {"Numpad1", SDL_SCANCODE_KP_1, 0},
    {"Numpad2", SDL_SCANCODE_KP_2, 0},
    {"Numpad3", SDL_SCANCODE_KP_3, 0},
    {"Numpad4", SDL_SCANCODE_KP_4, 0},
    {"Numpad5", SDL_SCANCODE_KP_5, 0},
    {"Numpad6", SDL_SCANCODE_KP_6, 0},
    {"Numpad7", SDL_SCANCODE_KP_7, 0},
    {"Numpad8", SDL_SCANCODE_KP_8, 0},
    {"Numpad9", SDL_SCANCODE_KP_9, 0},
    {"NumpadDecimal", SDL_SCANCODE_KP_PERIOD, 0},
    {"NumpadAdd", SDL_SCANCODE_KP_PLUS, 0},
    {"NumpadSubtract", SDL_SCANCODE_KP_MINUS, 0},
    {"NumpadMultiply", SDL_SCANCODE_KP_MULTIPLY, 0},
    {"NumpadDivide", SDL_SCANCODE_KP_DIVIDE, 0},
    {"NumpadEnter", SDL_SCANCODE_KP_ENTER, 0},
    {"ShiftLeft", SDL_SCANCODE_LSHIFT, 0},
    {"ShiftRight", SDL_SCANCODE_RSHIFT, 0},
    {"ControlLeft", SDL_SCANCODE_LCTRL, 0},
    {"ControlRight", SDL_SCANCODE_RCTRL, 0},
    {"AltLeft", SDL_SCANCODE_LALT, 0},
    {"AltRight", SDL_SCANCODE_RALT, 0},
};

// Plain ranges do not depend on the locale, and a byte of a multi-byte character falls outside
// both.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// A key that types has its character as its name, while other keys have a word, so the name is
// text exactly when one character is all of it. "a" and the two-byte "é" come back whole; "Enter"
// leaves "nter" after the first character and gives an empty view. The result points into the
// caller's buffer and is valid only as long as that is.
std::string_view PageKeyText(std::string_view key) {
  std::string_view rest = key;
  if (rest.empty()) return {};
  PopUtf8(rest);
  return rest.empty() ? key : std::string_view{};
}

// Fills in the scancode from the place, the key code from the letter or the place, and the
// modifiers from the bit mask. A code without a row in the table can still get a key code if the
// key is an ASCII letter.
PageKey FromPageKey(std::string_view code, std::string_view key, int modifiers) {
  PageKey k;
  char unshifted = 0;
  for (const CodeName& c : kCodes) {
    if (c.name == code) {
      k.code = c.code;
      unshifted = c.unshifted;
      break;
    }
  }
  // The layout's letter counts for Ctrl and Alt + letter, as the window's key
  // code does; every other key types as its place on the keyboard.
  if (key.size() == 1 && IsAsciiLetter(key[0])) {
    // Setting bit 0x20 makes the letter lower case: 'Q' (0x51) becomes 'q' (0x71), so Shift and
    // Caps Lock do not change the key code. On a French layout the code "KeyQ" with the key "a"
    // gives the scancode of Q but the key code 'a'.
    k.sym = static_cast<SDL_Keycode>(key[0] | 0x20);
  } else if (unshifted != 0) {
    // Shift+1 arrives as "Digit1" with "!" and gets '1'. A Cyrillic letter is more than one byte
    // long, so it also ends here, and its key acts as the US letter in that place.
    k.sym = static_cast<SDL_Keycode>(unshifted);
  } else if (k.code != SDL_SCANCODE_UNKNOWN) {
    // For keys without a character in the table, the key code is derived from the scancode: F1
    // becomes SDLK_F1 and Numpad7 becomes SDLK_KP_7.
    k.sym = static_cast<SDL_Keycode>(SDL_SCANCODE_TO_KEYCODE(k.code));
  }
  // The mask does not tell left from right, so the left flags stand for both sides; which Shift
  // was itself pressed is still seen in the scancode. AltGraph has its own flag, apart from Alt.
  if ((modifiers & page_mod::kShift) != 0) k.mod |= KMOD_LSHIFT;
  if ((modifiers & page_mod::kCtrl) != 0) k.mod |= KMOD_LCTRL;
  if ((modifiers & page_mod::kAlt) != 0) k.mod |= KMOD_LALT;
  if ((modifiers & page_mod::kAltGraph) != 0) k.mod |= KMOD_MODE;
  return k;
}

}  // namespace pc
