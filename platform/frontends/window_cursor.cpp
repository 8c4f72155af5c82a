/*
 * Turns a BIOS cursor shape into cell lines, rejecting hidden shapes before it fits and clips the
 * rest.
 */
#include "platform/frontends/window_cursor.h"

#include <algorithm>

namespace pc {

std::optional<CursorLines> CursorScanLines(uint8_t start, uint8_t end, int cellHeight) {
  if ((start & 0x20) != 0 || cellHeight <= 0) return std::nullopt;
  int first = start & 0x1F;
  int last = end & 0x1F;
  if (first > last) return std::nullopt;
  if (last < 8 && cellHeight > 8) {
    if (first >= 4) {
      first += cellHeight - 8;
      last += cellHeight - 8;
    } else {
      last = (last + 1) * cellHeight / 8 - 1;
    }
  }
  if (first >= cellHeight) return std::nullopt;
  return CursorLines{first, std::min(last, cellHeight - 1)};
}

}  // namespace pc
