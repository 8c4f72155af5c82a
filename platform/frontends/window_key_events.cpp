#include "platform/frontends/window_key_events.h"

#include <algorithm>

#include "platform/console/bios_data.h"
#include "platform/frontends/cp437.h"
#include "platform/frontends/window_keys.h"

namespace pc {

void KeyEvents::Push(const Key& key) {
  if (keys_.size() < kBuffer) keys_.push_back(key);
}

std::optional<Key> KeyEvents::Take() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyEvents::KeyDown(SDL_Scancode code, SDL_Keycode sym, uint16_t mod, bool repeat,
                        uint8_t& biosFlags) {
  // The lock keys toggle the BIOS's bits, which the programs may also set;
  // the desktop's own lock state does not count.
  if (code == SDL_SCANCODE_NUMLOCKCLEAR || code == SDL_SCANCODE_CAPSLOCK) {
    textFollows_ = false;
    if (repeat) return;
    biosFlags ^= code == SDL_SCANCODE_CAPSLOCK ? BiosData::kCapsLock : BiosData::kNumLock;
    return;
  }
  const int digit = KeypadDigit(code);
  if ((mod & KMOD_ALT) != 0 && digit >= 0) {
    altCode_ = (std::max(altCode_, 0) * 10 + digit) % 1000;
  } else if (code != SDL_SCANCODE_LALT && code != SDL_SCANCODE_RALT) {
    altCode_ = -1;
  }
  const KeyDownMapping m = MapKeyDown(code, sym, mod, biosFlags);
  textFollows_ = m.textFollows;
  textScan_ = m.scan;
  textMod_ = mod;
  if (m.key) Push(*m.key);
}

void KeyEvents::KeyUp(SDL_Scancode code) {
  if (code != SDL_SCANCODE_LALT && code != SDL_SCANCODE_RALT) return;
  // Alt let go after key pad digits types the character of that code;
  // code 0 types nothing, as on the PC.
  if (altCode_ % 256 > 0) Push(Key{static_cast<uint8_t>(altCode_ % 256), 0});
  altCode_ = -1;
}

void KeyEvents::Text(std::string_view text, uint8_t biosFlags) {
  if (!textFollows_) return;  // the key down typed its own key already
  textFollows_ = false;
  uint8_t scan = textScan_;
  while (!text.empty()) {
    if (auto key = MapTextInput(PopUtf8(text), scan, textMod_, biosFlags)) Push(*key);
    scan = 0;  // a composed run of characters has one key down at most
  }
}

}  // namespace pc
