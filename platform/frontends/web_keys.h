#pragma once
// The page's keyboard events (KeyboardEvent.code, .key and the modifiers)
// in the terms of the window's key events, so that the page types exactly
// the key pairs the window does. `code` names the physical key (the US
// layout's names); `key` is what the key types with the layout, a single
// character for character keys.
#include <SDL_keyboard.h>

#include <cstdint>
#include <string_view>

namespace pc {

// Modifier bits the page sends with a key event.
namespace page_mod {
constexpr int kShift = 1, kCtrl = 2, kAlt = 4, kAltGraph = 8;
}  // namespace page_mod

struct PageKey {
  SDL_Scancode code = SDL_SCANCODE_UNKNOWN;
  SDL_Keycode sym = SDLK_UNKNOWN;  // the character of the key unshifted, or the key's own code
  uint16_t mod = 0;                // KMOD_ bits
};

PageKey FromPageKey(std::string_view code, std::string_view key, int modifiers);

// The text a key event types: `key` when it is one character (UTF-8), else
// nothing ("Enter", "Shift", "Dead").
std::string_view PageKeyText(std::string_view key);

}  // namespace pc
