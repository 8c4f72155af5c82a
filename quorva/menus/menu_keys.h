#pragma once
// Keys as the menu loops see them: typed, or taken from the replayed path.
#include <cstdint>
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

// The keys of one menu loop. Constructed right after the loop's replay step:
// the first key is the replayed one when a replay is on; a replay still on
// when the loop wants its next key led nowhere, so it ends there and the
// keyboard takes over. While the loop itself reads a key, clicks and files
// to open mean what they do in the menu it reads keys in: `subMenu`, or the
// main menu open then for `mainMenu`, or else the top bar.
class KeySource {
 public:
  KeySource(MenuContext& q, const MenuRecord* subMenu, bool mainMenu)
      : q_(q), replayed_(q.Engine.ReplayActive), subMenu_(subMenu), mainMenu_(mainMenu) {}
  void Next();

 private:
  const MenuRecord* Reading() const;

  MenuContext& q_;
  bool replayed_;
  const MenuRecord* subMenu_;
  bool mainMenu_;
};

}  // namespace quorva
