/*
 * Holds the key hints for the bottom row and writes one of them on request. SetStatusLines has to
 * run before ShowStatusLine has anything to show.
 */
#include "quorva/menus/status_lines.h"

#include <string>
#include <string_view>

#include "quorva/menus/menu_engine.h"

namespace quorva {

namespace {

constexpr std::size_t kStatusWidth = 78;

// Fills up with blanks, which cover the tail of a longer hint shown before; a text over 78
// characters is not cut.
std::string Padded(std::string_view text) {
  std::string line(text);
  if (line.size() < kStatusWidth) line.append(kStatusWidth - line.size(), ' ');
  return line;
}

}  // namespace

void SetStatusLines(MenuEngine& engine) {
  auto& lines = engine.StatusLines;
  lines[1] =
      " F1-help\xB3 F2-pull\xB3 ESC-pull  \xB3 /-main \xB3 "
      "\x18 \x19 PgUp PgDn - roll data \xB3 F3 -Input ";
  lines[2] = Padded(
      " F1-help\xB3 F2-pop \xB3 ESC-return\xB3 Key-hilt&select\xB3 \x1A\x1B hilite\xB3 CR-select");
  lines[3] =
      " F1-help\xB3 F2-pop \xB3 ESC-return\xB3 Key-hilt&select\xB3 "
      "\x1A\x1B menus\xB3 \x18\x19-hilite\xB3 CR-select";
  lines[4] = Padded(
      " F1-help\xB3 F2-pop \xB3 ESC-return\xB3 Key-hilt&select\xB3 \x18\x19-hilite\xB3 CR-select");
  lines[5] = Padded(" F1-help\xB3 F2-pop \xB3 ESC-return\xB3 CR-enter");
  lines[6] = Padded(" F1-help\xB3 F2-pop \xB3 ESC-return\xB3 DEL-null\xB3 CR-enter");
  lines[7] = Padded(" F1-return\xB3 ESC-return");
  lines[8] = Padded(" SubProcess ... \xB3 ESC -return\xB3 Internal notations - other key usage");
  lines[9] = Padded(" F1-help\xB3 F2-pop \xB3 ESC-return\xB3 CR-accept entry/go to next line");
}

void ShowStatusLine(MenuContext& q, int k) {
  // A number outside the table leaves the row as it is.
  if (!q.Engine.StatusLines.InRange(k)) return;
  q.Windows.WriteAt(q.Engine.Screen.StatusRow, 2, q.Engine.Screen.StatusAttr,
                    q.Engine.StatusLines[k].view());
}

}  // namespace quorva
