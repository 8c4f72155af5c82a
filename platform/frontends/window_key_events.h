#pragma once
// The keyboard as a BIOS sees it, fed with key events as SDL names them (the
// window's events, and the page's, which the web frontend names the same
// way): key downs, key ups and the text they type become the key pairs of
// the BIOS keyboard buffer, with Num Lock and Caps Lock kept in the BIOS
// flag byte and Alt + key pad digits typing the character of their code.
#include <SDL_keyboard.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "platform/console/key.h"

namespace pc {

class KeyEvents {
 public:
  // What the BIOS keyboard buffer holds.
  static constexpr std::size_t kBuffer = 15;

  // `biosFlags` is the BIOS keyboard flag byte (0040:0017), which the lock
  // keys toggle.
  void KeyDown(SDL_Scancode code, SDL_Keycode sym, uint16_t mod, bool repeat, uint8_t& biosFlags);
  void KeyUp(SDL_Scancode code);
  // The text the last key down typed (UTF-8).
  void Text(std::string_view text, uint8_t biosFlags);

  bool Empty() const { return keys_.empty(); }
  // The oldest key typed, taken out of the buffer.
  std::optional<Key> Take();

 private:
  void Push(const Key& key);

  std::deque<Key> keys_;
  bool textFollows_ = false;  // the last key down types the next text event
  uint8_t textScan_ = 0;
  uint16_t textMod_ = 0;
  int altCode_ = -1;  // Alt + key pad digits typed so far
};

}  // namespace pc
