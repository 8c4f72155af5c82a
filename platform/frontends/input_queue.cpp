/*
 * Keeps keys, pointer actions and pastes in one queue and hands them out as keys, asking the
 * machine to translate the others when they reach the front.
 */
#include "platform/frontends/input_queue.h"

#include <algorithm>
#include <vector>

#include "platform/machine/machine.h"

namespace pc {

// The index is the alternative's place in Item: 0 for a key, 1 for a pointer action.
std::size_t InputQueue::Count(std::size_t index) const {
  return static_cast<std::size_t>(std::count_if(
      items_.begin(), items_.end(), [index](const Item& item) { return item.index() == index; }));
}

void InputQueue::Push(const Key& key) {
  if (Count(0) < keyLimit_) items_.emplace_back(key);
}

void InputQueue::Push(const Pointer& pointer) {
  if (Count(1) < kPointersHeld) items_.emplace_back(pointer);
}

void InputQueue::Paste(std::string text) {
  if (!text.empty()) items_.emplace_back(std::move(text));
}

bool InputQueue::Ready(Machine& machine) {
  // Loops because an action may yield no keys, which brings the next item to the front.
  while (!items_.empty() && !std::holds_alternative<Key>(items_.front())) {
    const Item item = std::move(items_.front());
    items_.pop_front();
    const std::vector<Key> keys = std::holds_alternative<Pointer>(item)
                                      ? machine.PointerKeys(std::get<Pointer>(item))
                                      : machine.PasteKeys(std::get<std::string>(item));
    // The keys go in front, ahead of later input, and are not held to keyLimit_.
    items_.insert(items_.begin(), keys.begin(), keys.end());
  }
  return !items_.empty();
}

std::optional<Key> InputQueue::Next(Machine& machine) {
  if (!Ready(machine)) return std::nullopt;
  const Key key = std::get<Key>(items_.front());
  items_.pop_front();
  return key;
}

}  // namespace pc
