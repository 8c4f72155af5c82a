/*
 * Queues user input in arrival order and hands it out as keys. Next relies on Ready, which expands
 * a pointer action or paste in place once it reaches the front. PopFront keeps the counters in
 * step with the deque.
 */
#include "platform/frontends/input_queue.h"

#include <vector>

#include "platform/machine/machine.h"

namespace pc {

void InputQueue::Push(const Key& key) {
  if (keys_ >= keyLimit_) return;
  items_.emplace_back(key);
  ++keys_;
}

void InputQueue::Push(const Pointer& pointer) {
  if (pointers_ >= kPointersHeld) return;
  items_.emplace_back(pointer);
  ++pointers_;
}

void InputQueue::Paste(std::string text) {
  if (!text.empty()) items_.emplace_back(std::move(text));
}

void InputQueue::Clear() {
  items_.clear();
  keys_ = pointers_ = pasteKeys_ = 0;
}

void InputQueue::PopFront() {
  if (std::holds_alternative<Key>(items_.front())) {
    --keys_;
    // Expansion happens only with no key in front, so a paste's remaining keys are the first ones.
    if (pasteKeys_ > 0) --pasteKeys_;
  } else if (std::holds_alternative<Pointer>(items_.front())) {
    --pointers_;
  }
  items_.pop_front();
}

bool InputQueue::Ready(Machine& machine) {
  if (pasteKeys_ > 0 && machine.TonesSounded() != tonesBefore_) {
    while (pasteKeys_ > 0) PopFront();
  }
  while (!items_.empty() && !std::holds_alternative<Key>(items_.front())) {
    const Item item = std::move(items_.front());
    // The moved-from variant keeps its alternative, so PopFront still lowers pointers_.
    PopFront();
    const bool paste = std::holds_alternative<std::string>(item);
    const std::vector<Key> keys = paste ? machine.PasteKeys(std::get<std::string>(item))
                                        : machine.PointerKeys(std::get<Pointer>(item));
    items_.insert(items_.begin(), keys.begin(), keys.end());
    // These keys bypass keyLimit_ but count towards it: at limit 16, a lone 40-key paste blocks
    // Push until 25 are read.
    keys_ += keys.size();
    if (paste) {
      pasteKeys_ = keys.size();
      tonesBefore_ = machine.TonesSounded();
    }
  }
  return !items_.empty();
}

std::optional<Key> InputQueue::Next(Machine& machine) {
  if (!Ready(machine)) return std::nullopt;
  const Key key = std::get<Key>(items_.front());
  PopFront();
  tonesBefore_ = machine.TonesSounded();
  return key;
}

}  // namespace pc
