/*
 * Shows the document's cells as numbered lines, sixteen at a time, in a window that stays up until
 * Esc. Each turn of the loop redraws the page from the offset top, waits for a key and moves top,
 * which is clamped before the next redraw so that the lines asked for stay within 1..885.
 */
#include "quorva/app/save_format_viewer.h"

#include <algorithm>
#include <string>

#include "platform/console/key.h"
#include "platform/rtl/number_text.h"

namespace quorva {

namespace {

constexpr uint8_t kTextAttr = 0x20, kFrameAttr = 0x70;
constexpr int kLines = 16;
constexpr int kLastTop = kChartLines - kLines;  // 869: lines 870..885 shown

}  // namespace

void ShowSaveFormat(MenuContext& q) {
  q.Windows.PushWindow(9, 4, 58, 21, kTextAttr, kFrameAttr, 2, 1, 1, "DATA - (Save File Format)");
  q.Screen.PutText(" Use \x18/\x19/PgUp/PgDn to scroll ", 11, 21, kFrameAttr);
  q.Screen.PutText(" Esc to Exit ", 43, 21, kFrameAttr);
  int top = 0;
  uint8_t key = 0;
  do {
    for (int r = 1; r <= kLines; ++r) {
      const int n = top + r;
      q.Screen.PutText(rtl::StrInt(n, 3), 10, r + 4, kTextAttr);
      // The blanks wipe columns 15..54 first; otherwise a shorter cell would leave the tail of the
      // longer one shown there before.
      q.Screen.PutText(std::string(40, ' '), 15, r + 4, kTextAttr);
      q.Screen.PutText(". " + std::string(CellOfLine(q.Document, n)), 13, r + 4, kTextAttr);
    }
    const pc::Key pressed = q.machine.ReadKey();
    key = pressed.ch;
    if (pressed.Extended()) {
      switch (pressed.scan) {
        case pc::scan::Down: top += 1; break;
        case pc::scan::Up: top -= 1; break;
        case pc::scan::PgDn: top += kLines; break;
        case pc::scan::PgUp: top -= kLines; break;
        case pc::scan::Home: top = 0; break;
        case pc::scan::End: top = kLastTop; break;
        default: break;
      }
      // PgDn from 860 gives 876, which is pulled back to 869.
      top = std::clamp(top, 0, kLastTop);
    }
  } while (key != 27);
  q.Windows.PopWindow();
}

}  // namespace quorva
