#pragma once
// The console platform's text services: the active window, the cursor inside
// it, TextAttr, and text output that wraps and scrolls inside the window.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/console/text_screen.h"

namespace pc {

// Where console text goes while the graphics screen is shown and DirectVideo
// is off: the video BIOS draws the characters on the graphics surface.
class ConsoleOverlay {
 public:
  virtual ~ConsoleOverlay() = default;
  virtual bool OverlayActive() const = 0;
  // Draws one character cell at the 1-based text position (col,row).
  virtual void OverlayPutChar(int col, int row, uint8_t ch, uint8_t attr) = 0;
};

struct TextRect {
  int x1 = 1, y1 = 1, x2 = 80, y2 = 25;  // 1-based screen columns and rows
  friend bool operator==(const TextRect&, const TextRect&) = default;
};

class Console {
 public:
  explicit Console(TextScreen& screen) : screen_(screen) {}

  uint8_t TextAttr = 0x07;
  bool DirectVideo = true;

  void SetOverlay(ConsoleOverlay* overlay) { overlay_ = overlay; }

  // window(x1,y1,x2,y2): ignored when the rectangle is not on the 80 x 25
  // screen, as the console platform does; homes the cursor.
  void window(int x1, int y1, int x2, int y2);
  const TextRect& ActiveWindow() const { return window_; }

  void gotoxy(int x, int y);  // relative to the active window; ignored outside it
  // Relative to the active window; below 1 or beyond its size while the
  // cursor is outside it.
  int wherex() const { return cursorCol_ - window_.x1 + 1; }
  int wherey() const { return cursorRow_ - window_.y1 + 1; }

  // The video BIOS's own cursor setting: any cell of the 80 x 25 screen,
  // inside the active window or not; ignored off the screen. Text written
  // there goes there, and wraps and scrolls at the window's edges as usual.
  void SetCursorAbsolute(int col, int row);

  void clrscr();
  void clreol();
  void insline();
  void delline();

  // Writes at the cursor with TextAttr: CR, LF, BS and BEL act as controls,
  // every other byte is a glyph; wraps at the window's right edge and scrolls
  // the window up at its bottom. BEL rings `Bell`.
  void Write(std::string_view text);
  void WriteLn(std::string_view text = {});
  void WriteChar(uint8_t ch);

  // Sounds each BEL written; the machine connects it to the speaker.
  std::function<void()> Bell;
  // Each run of text written on one row of the graphics screen through the
  // overlay, at its 1-based text position (for traces).
  std::function<void(int col, int row, std::string_view text)> OverlayText;

  // Absolute 1-based cursor position on the screen.
  int CursorColumn() const { return cursorCol_; }
  int CursorRow() const { return cursorRow_; }

 private:
  void ScrollUp(int fromRow);
  void PutCell(int col, int row, uint8_t ch);
  bool Overlaid() const;
  void PutChar(uint8_t ch);
  void FlushOverlayText();

  TextScreen& screen_;
  ConsoleOverlay* overlay_ = nullptr;
  TextRect window_{};
  void Home() {
    cursorCol_ = window_.x1;
    cursorRow_ = window_.y1;
  }
  bool CursorRowInWindow() const { return cursorRow_ >= window_.y1 && cursorRow_ <= window_.y2; }

  // On the screen, usually inside the window.
  int cursorCol_ = 1, cursorRow_ = 1;
  // The run of text being written on the graphics screen.
  std::string overlayRun_;
  int overlayCol_ = 0, overlayRow_ = 0;
};

}  // namespace pc
