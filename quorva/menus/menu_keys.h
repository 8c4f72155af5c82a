#pragma once
// Keys as the menu loops see them: typed, or taken from the replayed path.
#include <cstdint>
#include <functional>
#include <utility>

#include "quorva/menus/menu_context.h"

namespace quorva {

constexpr uint8_t kBlank = ' ';
constexpr uint8_t kNoKey = 1;       // as LastKey to the menu engine: no key is waiting
constexpr int kWindowAttr = -1;     // WriteAt: the current TextAttr
constexpr int kHighlightAttr = -2;  // WriteAt: its highlight

inline bool IsPlainKey(const KeyPair& s, uint8_t ch) {
  return !s.LastKeyExtended && s.LastKey == ch;
}
inline bool IsExtendedKey(const KeyPair& s, uint8_t scan) {
  return s.LastKeyExtended && s.LastKey == scan;
}

// The key as a hot letter: a-z upper-cased.
char UpperKey(uint8_t key);
// Esc closing one level takes its letter off MenuPath.
void DropLastPathLetter(MenuEngine& engine);

// The menu a loop reads keys in, as it is when the key comes: a main menu
// or a sub-menu, or null for the top bar.
using ReadingMenu = std::function<const MenuRecord*()>;

// The keys of one menu loop. Constructed right after the loop's replay step:
// the first key is the replayed one when a replay is on; a replay still on
// when the loop wants its next key led nowhere, so it ends there and the
// keyboard takes over. While the loop itself reads a key, clicks and files
// to open mean what they do in the menu `reading` gives.
class KeySource {
 public:
  KeySource(MenuContext& q, ReadingMenu reading)
      : q_(q), replayed_(q.Engine.ReplayActive), reading_(std::move(reading)) {}
  void Next();

 private:
  MenuContext& q_;
  bool replayed_;
  ReadingMenu reading_;
};

}  // namespace quorva
