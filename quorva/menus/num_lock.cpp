/*
 * Sets the NumLock bit in the BIOS keyboard flags and marks it on the status row, then undoes both
 * with the flag byte that NumLockOn returned to its caller.
 */
#include "quorva/menus/num_lock.h"

#include <string>
#include <string_view>

namespace quorva {

namespace {

constexpr int kMarkColumn = 70;
constexpr uint8_t kMarkAttr = 0x30;
constexpr std::string_view kMark = "NUMLOCK";

}  // namespace

uint8_t NumLockOn(MenuContext& q) {
  uint8_t& flags = q.machine.Bios.KeyboardFlags;
  const uint8_t saved = flags;
  flags |= pc::BiosData::kNumLock;
  ShowNumLockMark(q);
  return saved;
}

void ShowNumLockMark(MenuContext& q) {
  q.Screen.PutText(kMark, kMarkColumn, q.Engine.Screen.StatusRow, kMarkAttr);
}

void NumLockRestore(MenuContext& q, uint8_t savedFlags) {
  uint8_t& flags = q.machine.Bios.KeyboardFlags;
  flags = static_cast<uint8_t>((flags & ~pc::BiosData::kNumLock) |
                               (savedFlags & pc::BiosData::kNumLock));
  // Blanks cover the mark even if NumLock was on beforehand and therefore stays on.
  q.Screen.PutText(std::string(kMark.size(), ' '), kMarkColumn, q.Engine.Screen.StatusRow,
                   q.Engine.Screen.StatusAttr);
}

}  // namespace quorva
