#pragma once
// SDL key events -> the key pairs a PC keyboard BIOS delivers. Printable
// characters come from SDL_TEXTINPUT (so the desktop's keyboard layout
// counts); everything else, and every key the BIOS gives its own code (the
// numeric key pad, Ctrl and Alt combinations), from SDL_KEYDOWN. Num Lock
// and Caps Lock are the BIOS's: its flag bytes decide what the key pad and
// the letter keys type, whatever the desktop's lock lights say.
#include <SDL_keyboard.h>

#include <cstdint>
#include <optional>

#include "platform/console/key.h"

namespace pc {

struct KeyDownMapping {
  // The key this event types by itself.
  std::optional<Key> key;
  // True when the character comes with the SDL_TEXTINPUT that follows;
  // otherwise a text event that follows belongs to this key and is dropped.
  bool textFollows = false;
  // The PC scan code of the physical key, for the character that follows.
  uint8_t scan = 0;
};

// `biosFlags` is the BIOS keyboard flag byte (0040:0017).
KeyDownMapping MapKeyDown(SDL_Scancode code, SDL_Keycode sym, uint16_t mod, uint8_t biosFlags);

// A character of SDL_TEXTINPUT as the key it types: code page 437, letters
// in capitals when Shift or the BIOS Caps Lock (not both) is on. Nothing for
// a character code page 437 does not have.
std::optional<Key> MapTextInput(char32_t c, uint8_t scan, uint16_t mod, uint8_t biosFlags);

// The digit of a key pad key (for Alt + key pad codes), or -1.
int KeypadDigit(SDL_Scancode code);

// The PC scan code of a physical key of the main block, or 0.
uint8_t PcScanCode(SDL_Scancode code);

}  // namespace pc
