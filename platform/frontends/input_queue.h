#pragma once
// What a frontend took from its user and the program has not read yet:
// keys, pointer actions and pastes, in the order they came. A pointer action
// or a paste becomes its keys only when its turn comes, so that it means
// what the screen shows by then (Machine::PointerKeys, PasteKeys).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>

#include "platform/console/key.h"
#include "platform/console/pointer.h"

namespace pc {

class Machine;

class InputQueue {
 public:
  // Pointer actions waiting at most: a flood of wheel turns keeps its first.
  static constexpr std::size_t kPointersHeld = 16;

  // keyLimit: keys waiting at most (the BIOS buffer of the window); later
  // keys are dropped.
  explicit InputQueue(std::size_t keyLimit = SIZE_MAX) : keyLimit_(keyLimit) {}

  // Each in constant time, however many wait.
  void Push(const Key& key);
  void Push(const Pointer& pointer);
  void Paste(std::string text);  // code page 437
  void Clear();

  // Whether a key is ready, turning the pointer actions and pastes in front
  // into their keys.
  bool Ready(Machine& machine);
  // The next key; nothing when none is ready. Once a key of a paste has
  // sounded a tone (the program refused it: a field is full, a character is
  // not taken there), the rest of that paste is dropped, so that a long
  // paste sounds one tone and what is typed after it acts at once.
  std::optional<Key> Next(Machine& machine);

 private:
  using Item = std::variant<Key, Pointer, std::string>;
  void PopFront();

  std::deque<Item> items_;
  std::size_t keyLimit_;
  std::size_t keys_ = 0, pointers_ = 0;  // of items_
  std::size_t pasteKeys_ = 0;            // the keys in front that a paste became
  uint64_t tonesBefore_ = 0;             // the machine's tones when its last key was given
};

}  // namespace pc
