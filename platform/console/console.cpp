/*
 * Keeps the cursor in absolute screen cells and applies the window's edges when text is written.
 * Write, WriteLn and WriteChar feed bytes to PutChar, which draws through PutCell, on the text
 * screen or the overlay, then wraps and scrolls. PutChar also gathers overlay text into a run, and
 * the writers end with FlushOverlayText so that no run is left over for the next call.
 */
#include "platform/console/console.h"

namespace pc {

void Console::window(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x1 > x2 || y1 > y2 || x2 > TextScreen::kColumns ||
      y2 > TextScreen::kShownRows) {
    return;
  }
  window_ = {x1, y1, x2, y2};
  Home();
}

void Console::gotoxy(int x, int y) {
  if (x < 1 || y < 1 || x > window_.x2 - window_.x1 + 1 || y > window_.y2 - window_.y1 + 1) return;
  // In a window that starts at column 10, x = 10 is screen column 19.
  cursorCol_ = window_.x1 + x - 1;
  cursorRow_ = window_.y1 + y - 1;
}

void Console::SetCursorAbsolute(int col, int row) {
  if (col < 1 || row < 1 || col > TextScreen::kColumns || row > TextScreen::kShownRows) return;
  cursorCol_ = col;
  cursorRow_ = row;
}

// Asked again for each cell, so a change of DirectVideo or of the screen mode takes effect with
// the next character.
bool Console::Overlaid() const {
  return !DirectVideo && overlay_ != nullptr && overlay_->OverlayActive();
}

void Console::PutCell(int col, int row, uint8_t ch) {
  if (Overlaid()) {
    overlay_->OverlayPutChar(col, row, ch, TextAttr);
    return;
  }
  screen_.Put(col, row, ch, TextAttr);
}

void Console::clrscr() {
  for (int row = window_.y1; row <= window_.y2; ++row)
    for (int col = window_.x1; col <= window_.x2; ++col) PutCell(col, row, ' ');
  Home();
}

// The cursor stays where it is; right of the window there is nothing to clear.
void Console::clreol() {
  for (int col = CursorColumn(); col <= window_.x2; ++col) PutCell(col, CursorRow(), ' ');
}

// Copies from the top down, so each row is read before it is overwritten. Row `fromRow` is lost,
// and the bottom row is blanked in the current TextAttr.
void Console::ScrollUp(int fromRow) {
  for (int row = fromRow; row < window_.y2; ++row)
    for (int col = window_.x1; col <= window_.x2; ++col)
      screen_.Put(col, row, screen_.Char(col, row + 1), screen_.Attr(col, row + 1));
  for (int col = window_.x1; col <= window_.x2; ++col) screen_.Put(col, window_.y2, ' ', TextAttr);
}

// Both act on the window's rows from the cursor's down; a cursor outside
// the window's rows has none.
void Console::delline() {
  if (CursorRowInWindow()) ScrollUp(CursorRow());
}

void Console::insline() {
  if (!CursorRowInWindow()) return;
  // From the bottom up: the other direction would copy the cursor's row over all those below it.
  for (int row = window_.y2; row > CursorRow(); --row)
    for (int col = window_.x1; col <= window_.x2; ++col)
      screen_.Put(col, row, screen_.Char(col, row - 1), screen_.Attr(col, row - 1));
  for (int col = window_.x1; col <= window_.x2; ++col) screen_.Put(col, CursorRow(), ' ', TextAttr);
}

void Console::PutChar(uint8_t ch) {
  switch (ch) {
    case 7:
      // Ends the run first, so that its text is reported before the bell sounds.
      FlushOverlayText();
      if (Bell) Bell();
      return;
    case 8:
      if (cursorCol_ > window_.x1) --cursorCol_;
      return;
    case 13: cursorCol_ = window_.x1; return;
    // Leaves the switch instead of returning, because a line feed on the last row has to scroll.
    case 10: ++cursorRow_; break;
    default:
      if (OverlayText && Overlaid()) {
        const int col = CursorColumn(), row = CursorRow();
        // A run must be contiguous. After "uv\bw" from column 1 the run "uv" expects column 3, but
        // "w" comes at 2, so "uv" is reported and a new run starts.
        if (row != overlayRow_ || col != overlayCol_ + static_cast<int>(overlayRun_.size()))
          FlushOverlayText();
        if (overlayRun_.empty()) {
          overlayCol_ = col;
          overlayRow_ = row;
        }
        overlayRun_.push_back(static_cast<char>(ch));
      }
      PutCell(CursorColumn(), CursorRow(), ch);
      // Wraps as soon as the last column is written, so text that exactly fills the window already
      // scrolls it.
      if (++cursorCol_ > window_.x2) {
        cursorCol_ = window_.x1;
        ++cursorRow_;
      }
      break;
  }
  if (cursorRow_ > window_.y2) {
    // On the graphics screen the BIOS would scroll pixels; the cursor just
    // stays on the last row there.
    if (!Overlaid()) ScrollUp(window_.y1);
    // A cursor set far below the window also lands here, after a single scroll.
    cursorRow_ = window_.y2;
  }
}

void Console::FlushOverlayText() {
  if (overlayRun_.empty()) return;
  OverlayText(overlayCol_, overlayRow_, overlayRun_);
  overlayRun_.clear();
}

void Console::WriteChar(uint8_t ch) {
  PutChar(ch);
  FlushOverlayText();
}

void Console::Write(std::string_view text) {
  for (char c : text) PutChar(static_cast<uint8_t>(c));
  FlushOverlayText();
}

void Console::WriteLn(std::string_view text) {
  Write(text);
  Write("\r\n");
}

}  // namespace pc
