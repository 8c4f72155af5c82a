/*
 * Builds the character grids that the terminal writer sends, from the text screen or from plain
 * lines of text. For the text screen, TextViewTop picks the first row to show and TextScreenFrame
 * copies cells from there; TextCursor reports screen rows, so the caller must shift the cursor by
 * the same top. Notices and descriptions are wrapped as code page 437 bytes first and turned into
 * glyphs only when put in the frame, so one byte is one column. No state is kept between calls.
 */
#include "platform/frontends/terminal_frames.h"

#include <algorithm>
#include <string>

#include "platform/console/bios_data.h"
#include "platform/console/console.h"
#include "platform/console/text_screen.h"
#include "platform/frontends/cp437.h"

namespace pc {

TermFrame TextScreenFrame(const TextScreen& screen, int firstRow, int rows) {
  firstRow = std::clamp(firstRow, 1, TextScreen::kShownRows);
  // Uses the clamped firstRow, so the copy cannot run past row 25: from row 2, a request for 25
  // rows yields 24.
  rows = std::clamp(rows, 0, TextScreen::kShownRows - firstRow + 1);
  TermFrame frame(TextScreen::kColumns, rows);
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const int at = firstRow + row - 1;
      const uint8_t attr = screen.Attr(col, at);
      TermCell& cell = frame.At(col, row);
      cell.glyph = Cp437ToUnicode(screen.Char(col, at));
      cell.fg = attr & 0x0F;
      // Attribute 0x9E gives foreground 14, background 1 and blinking.
      cell.bg = (attr >> 4) & 0x07;
      cell.blink = (attr & 0x80) != 0;
    }
  }
  return frame;
}

namespace {

// Only characters count, not attributes: a row of coloured blanks is blank, and so is one of zero
// bytes.
bool Blank(const TextScreen& screen, int row) {
  for (int col = 1; col <= TextScreen::kColumns; ++col)
    if (screen.Char(col, row) != ' ' && screen.Char(col, row) != 0) return false;
  return true;
}

// A row that is the lower edge of a frame: its first glyph a lower left
// corner of the line-drawing set.
bool LowerEdge(const TextScreen& screen, int row) {
  for (int col = 1; col <= TextScreen::kColumns; ++col) {
    const uint8_t ch = screen.Char(col, row);
    if (ch == ' ' || ch == 0) continue;
    return ch == 0xC0 || ch == 0xC8 || ch == 0xD3 || ch == 0xD4;
  }
  // A row with nothing on it counts as an edge, since hiding it loses nothing.
  return true;
}

}  // namespace

int TextViewTop(const TextScreen& screen, const TermCursor& cursor, int rows) {
  const int last = TextScreen::kShownRows;
  const int hidden = last - std::clamp(rows, 1, last);
  if (hidden == 0) return 1;
  const int lower = 1 + hidden;  // the top of the view that holds row 25
  if (cursor.visible) {
    // Scrolls just far enough to put the cursor on the last visible row: row 25 in 24 rows gives
    // 25 - 24 + 1 = 2.
    if (cursor.row > rows) return std::min(lower, cursor.row - rows + 1);
    // The lower view would hide this cursor. With 24 rows, a cursor on rows 2 to 24 shows in both
    // views, so the contents decide below.
    if (cursor.row <= hidden) return 1;
  }
  if (LowerEdge(screen, last)) return 1;
  return Blank(screen, 1) ? lower : 1;
}

TermCursor TextCursor(const Console& console, const BiosData& bios) {
  TermCursor cursor;
  cursor.visible = bios.CursorVisible();
  cursor.col = console.CursorColumn();
  cursor.row = console.CursorRow();
  // A shape of three scan lines or fewer is the underline; taller, a block.
  const int start = bios.CursorStart & 0x1F;
  const int end = bios.CursorEnd & 0x1F;
  cursor.shape = end - start <= 2 ? CursorShape::Underline : CursorShape::Block;
  return cursor;
}

std::vector<std::string> WrappedLines(std::string_view text, int cols) {
  std::vector<std::string> lines;
  // At least 1, because with no width the cutting loop below would take nothing off the word and
  // never end.
  const auto width = static_cast<std::size_t>(std::max(cols, 1));
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(at, end - at);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(std::move(line));
      line.clear();
    }
    if (!line.empty()) line += ' ';
    // Cuts only from an empty line: a word that follows others was already found to fit, so the
    // subtraction cannot go below zero. At width 10, "abcdefghijkl" becomes "abcdefghij" and "kl".
    while (word.size() > width - line.size()) {
      const std::size_t room = width - line.size();
      lines.push_back(line + std::string(word.substr(0, room)));
      line.clear();
      word.remove_prefix(room);
    }
    line += word;
    at = end + 1;
  }
  // Added even when empty, so the result has at least one line, also for empty text.
  lines.push_back(std::move(line));
  return lines;
}

namespace {

// Cuts what passes the right edge and sets glyphs only, leaving the cells' colours alone. The
// caller must keep `row` inside the frame.
void PutLine(TermFrame& frame, int row, std::string_view cp437) {
  for (int col = 1; col <= frame.cols && col <= static_cast<int>(cp437.size()); ++col)
    frame.At(col, row).glyph = Cp437ToUnicode(static_cast<uint8_t>(cp437[col - 1]));
}

}  // namespace

TermFrame TooSmallFrame(int cols, int rows, int needCols, int needRows) {
  TermFrame frame(cols, rows);
  const std::string text = "The terminal is " + std::to_string(cols) + " x " +
                           std::to_string(rows) + " characters; this screen needs " +
                           std::to_string(needCols) + " x " + std::to_string(needRows) +
                           ". Please make the terminal larger, or press Ctrl+C to quit.";
  const std::vector<std::string> lines = WrappedLines(text, cols);
  // Lines beyond the last row are dropped, which is why the text opens with the sizes.
  for (int row = 1; row <= rows && row <= static_cast<int>(lines.size()); ++row)
    PutLine(frame, row, lines[static_cast<std::size_t>(row - 1)]);
  return frame;
}

TermFrame DescriptionFrame(const std::vector<std::string>& lines, int cols, int rows) {
  TermFrame frame(cols, rows);
  std::vector<std::string> shown;
  for (const std::string& line : lines) {
    // Leading blanks line up a table: lines that fit keep them.
    if (static_cast<int>(line.size()) <= cols) {
      shown.push_back(line);
      continue;
    }
    // Wrapping drops leading blanks, so a table line that is too long loses its indent.
    for (std::string& part : WrappedLines(line, cols)) shown.push_back(std::move(part));
  }
  // The last row is given up for the count only on overflow: five lines in three rows show two and
  // report 3 more. The count is of wrapped lines. With no rows at all `room` is -1, and the checks
  // below then draw nothing.
  const int room = static_cast<int>(shown.size()) <= rows ? rows : rows - 1;
  for (int row = 1; row <= room && row <= static_cast<int>(shown.size()); ++row)
    PutLine(frame, row, shown[static_cast<std::size_t>(row - 1)]);
  if (room < rows && rows > 0)
    PutLine(frame, rows,
            "(" + std::to_string(shown.size() - static_cast<std::size_t>(room)) +
                " more lines do not fit)");
  return frame;
}

}  // namespace pc
