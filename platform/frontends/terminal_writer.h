#pragma once
// ANSI output of a grid of coloured cells. The writer remembers what the
// terminal shows and sends only what differs: the changed cells, the SGR
// parameters that change between them, the cursor moves that reach them.
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

// One character cell in PC colours (0..15, the text attribute's order).
struct TermCell {
  char32_t glyph = U' ';
  uint8_t fg = 7;
  uint8_t bg = 0;
  bool blink = false;
  friend bool operator==(const TermCell&, const TermCell&) = default;
};

// What the terminal should show, from its top left corner.
struct TermFrame {
  int cols = 0, rows = 0;
  std::vector<TermCell> cells;  // row by row
  // The cells' colours are entries 16..255 of the 256-colour palette (a
  // picture in its own colours), not PC text colours.
  bool palette256 = false;

  TermFrame() = default;
  TermFrame(int c, int r) : cols(c), rows(r), cells(static_cast<std::size_t>(c * r)) {}
  // 1-based.
  TermCell& At(int col, int row) {
    return cells[static_cast<std::size_t>((row - 1) * cols + col - 1)];
  }
  const TermCell& At(int col, int row) const {
    return cells[static_cast<std::size_t>((row - 1) * cols + col - 1)];
  }
};

enum class CursorShape { Underline, Block };

struct TermCursor {
  bool visible = false;
  int col = 1, row = 1;  // 1-based
  CursorShape shape = CursorShape::Underline;
  friend bool operator==(const TermCursor&, const TermCursor&) = default;
};

// What the terminal can take beyond plain ANSI.
struct TermOutputCaps {
  bool brightColours = true;  // SGR 90-97 and 100-107; else bold for a bright foreground
  bool cursorShape = true;    // DECSCUSR
  bool eraseChars = false;    // ECH erases in the current background colour
  bool palette256 = false;    // SGR 38;5 and 48;5: pictures in their own colours
};

class TerminalWriter {
 public:
  explicit TerminalWriter(TermOutputCaps caps) : caps_(caps) {}

  // Appends to `out` what turns the terminal's picture into `frame` with the
  // cursor as given. Appends nothing when both are as last rendered.
  void Render(const TermFrame& frame, const TermCursor& cursor, std::string& out);

  // What the terminal shows is no longer known (first paint, after graphics,
  // a resize, a resume): the next Render clears the screen and paints all.
  // Whether a cursor shape was ever sent: the terminal's own shape is gone.
  bool ShapeSent() const { return shapeSent_; }

  void Invalidate() {
    valid_ = false;
    cursorVisible_ = cursorShape_ = -1;
  }

 private:
  struct Sgr {
    int fg = -1, bg = -1, blink = -1, bold = -1;  // -1: not known
  };

  void FullClear(std::string& out);
  Sgr Wanted(const TermCell& cell, bool palette256) const;
  void SetColours(const TermCell& cell, std::string& out);
  bool SameColours(const TermCell& cell) const;
  bool palette256_ = false;  // of the frame being rendered
  void MoveTo(const TermFrame& frame, int col, int row, std::string& out);
  void PutCell(const TermFrame& frame, int col, int row, std::string& out);
  int BlankRun(const TermFrame& frame, int col, int row, bool full) const;

  TermOutputCaps caps_;
  bool valid_ = false;
  TermFrame shown_;
  Sgr sgr_;
  // Where the terminal's cursor is; unknown after a write to the last column
  // (the terminal may hold a pending wrap there).
  bool posKnown_ = false;
  int curCol_ = 1, curRow_ = 1;
  int cursorVisible_ = -1;  // -1: not known
  int cursorShape_ = -1;
  bool shapeSent_ = false;
};

}  // namespace pc
