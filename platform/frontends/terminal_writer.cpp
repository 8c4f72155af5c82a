#include "platform/frontends/terminal_writer.h"

#include <string_view>
#include <utility>

#include "platform/frontends/cp437.h"

namespace pc {

namespace {

// PC colour order (blue, green, cyan, red, ...) to the ANSI order (red,
// green, yellow, blue, ...).
constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Rewriting unchanged cells is cheaper than a cursor move over a short gap.
constexpr int kMaxRewriteGap = 4;
// From this many blanks on, erasing them (and moving on) is shorter than
// writing them.
constexpr int kMinErase = 9;
// Marks a colour of the 256-colour palette among the SGR parameters.
constexpr int kIndexed = 0x10000;

// Cells that look the same on the terminal: a blank shows its background only.
bool LooksSame(const TermCell& a, const TermCell& b) {
  if (a.glyph != b.glyph || a.bg != b.bg) return false;
  return a.glyph == U' ' || (a.fg == b.fg && a.blink == b.blink);
}

void AppendNumber(std::string& out, int n) { out += std::to_string(n); }

// One colour parameter: a plain SGR number, or 38;5;N / 48;5;N.
void AppendColour(std::string& out, int code, bool background) {
  if (code & kIndexed) {
    out += background ? "48;5;" : "38;5;";
    code &= ~kIndexed;
  }
  AppendNumber(out, code);
}

}  // namespace

void TerminalWriter::FullClear(std::string& out) {
  out += "\x1b[0m\x1b[H\x1b[2J";
  sgr_ = Sgr{-1, -1, 0, 0};
  posKnown_ = true;
  curCol_ = curRow_ = 1;
}

TerminalWriter::Sgr TerminalWriter::Wanted(const TermCell& cell, bool palette256) const {
  Sgr want = sgr_;
  want.blink = cell.blink ? 1 : 0;
  if (palette256) {
    want.fg = kIndexed | cell.fg;
    want.bg = kIndexed | cell.bg;
    want.bold = 0;
  } else if (caps_.brightColours) {
    want.fg = cell.fg < 8 ? 30 + kAnsi[cell.fg] : 90 + kAnsi[cell.fg & 7];
    want.bg = cell.bg < 8 ? 40 + kAnsi[cell.bg] : 100 + kAnsi[cell.bg & 7];
  } else {
    // Without the bright colours a bright foreground is bold, and the
    // background keeps its colour without the brightness.
    want.fg = 30 + kAnsi[cell.fg & 7];
    want.bold = cell.fg >= 8 ? 1 : 0;
    want.bg = 40 + kAnsi[cell.bg & 7];
  }
  return want;
}

bool TerminalWriter::SameColours(const TermCell& cell) const {
  const Sgr want = Wanted(cell, palette256_);
  return sgr_.blink == want.blink && sgr_.fg == want.fg && sgr_.bg == want.bg &&
         sgr_.bold == want.bold;
}

void TerminalWriter::SetColours(const TermCell& cell, std::string& out) {
  if (SameColours(cell)) return;
  const Sgr want = Wanted(cell, palette256_);
  out += "\x1b[";
  bool first = true;
  const auto param = [&](int n, bool background = false) {
    if (!first) out += ';';
    first = false;
    AppendColour(out, n, background);
  };
  if (want.bold != sgr_.bold) param(want.bold ? 1 : 22);
  if (want.blink != sgr_.blink) param(want.blink ? 5 : 25);
  if (want.fg != sgr_.fg) param(want.fg);
  if (want.bg != sgr_.bg) param(want.bg, true);
  out += 'm';
  sgr_ = want;
}

void TerminalWriter::MoveTo(const TermFrame& frame, int col, int row, std::string& out) {
  if (posKnown_ && curRow_ == row && curCol_ == col) return;

  std::string best = "\x1b[";
  if (row != 1 || col != 1) {
    AppendNumber(best, row);
    if (col != 1) {
      best += ';';
      AppendNumber(best, col);
    }
  }
  best += 'H';

  if (posKnown_ && curRow_ == row) {
    std::string along = "\x1b[";
    if (col > curCol_) {
      const int gap = col - curCol_;
      if (gap > 1) AppendNumber(along, gap);
      along += 'C';
      // The cells in between are unchanged: writing them again in the
      // current colours may be shorter than the move.
      if (gap <= kMaxRewriteGap && valid_) {
        std::string cells;
        bool sameColours = true;
        for (int c = curCol_; c < col && sameColours; ++c) {
          const TermCell& cell = frame.At(c, row);
          sameColours = SameColours(cell);
          AppendUtf8(cells, cell.glyph);
        }
        if (sameColours && cells.size() < along.size()) {
          along = cells;
          for (int c = curCol_; c < col; ++c) shown_.At(c, row) = frame.At(c, row);
        }
      }
    } else {
      AppendNumber(along, col);
      along += 'G';
    }
    if (along.size() < best.size()) best = along;
  }
  out += best;
  posKnown_ = true;
  curCol_ = col;
  curRow_ = row;
}

void TerminalWriter::PutCell(const TermFrame& frame, int col, int row, std::string& out) {
  const TermCell& cell = frame.At(col, row);
  SetColours(cell, out);
  AppendUtf8(out, cell.glyph);
  shown_.At(col, row) = cell;
  if (col == frame.cols) {
    posKnown_ = false;
  } else {
    curCol_ = col + 1;
  }
}

// The blanks in one background from (col,row) up to the last of them that
// must change.
int TerminalWriter::BlankRun(const TermFrame& frame, int col, int row, bool full) const {
  const TermCell& first = frame.At(col, row);
  if (first.glyph != U' ') return 0;
  int run = 0;
  for (int c = col; c <= frame.cols; ++c) {
    const TermCell& cell = frame.At(c, row);
    if (cell.glyph != U' ' || cell.bg != first.bg) break;
    if (full || !LooksSame(cell, shown_.At(c, row))) run = c - col + 1;
  }
  return run;
}

namespace {

// A cell for a terminal of eight colours, which shows no bright background:
// a bright colour goes into the foreground (bold) where the glyph lets it,
// a blank as a full block, an upper half as the lower one the other way
// round; text keeps a foreground that differs from its background.
TermCell ForEightColours(TermCell cell) {
  if (cell.bg < 8) return cell;
  if (cell.glyph == U' ') {
    cell.glyph = U'\u2588';
    cell.fg = cell.bg;
    cell.bg &= 7;
  } else if (cell.glyph == U'\u2580' && cell.fg < 8) {
    cell.glyph = U'\u2584';
    std::swap(cell.fg, cell.bg);
  } else {
    cell.bg &= 7;
    if ((cell.fg & 7) == cell.bg) cell.fg = cell.bg == 0 ? 7 : 0;
  }
  return cell;
}

}  // namespace

void TerminalWriter::Render(const TermFrame& given, const TermCursor& cursor, std::string& out) {
  palette256_ = given.palette256;
  TermFrame dimmed;
  if (!caps_.brightColours && !given.palette256) {
    dimmed = given;
    for (TermCell& cell : dimmed.cells) cell = ForEightColours(cell);
  }
  const TermFrame& frame = dimmed.cols > 0 ? dimmed : given;
  const bool full = !valid_ || shown_.cols != frame.cols || shown_.rows != frame.rows;
  if (full) {
    FullClear(out);
    shown_ = frame;
  }
  for (int row = 1; row <= frame.rows; ++row) {
    for (int col = 1; col <= frame.cols; ++col) {
      if (!full && LooksSame(frame.At(col, row), shown_.At(col, row))) continue;
      MoveTo(frame, col, row, out);
      if (const int run = caps_.eraseChars ? BlankRun(frame, col, row, full) : 0;
          run >= kMinErase) {
        // ECH leaves the cursor where it is.
        SetColours(frame.At(col, row), out);
        out += "\x1b[";
        AppendNumber(out, run);
        out += 'X';
        for (int c = col; c < col + run; ++c) shown_.At(c, row) = frame.At(c, row);
        col += run - 1;
        continue;
      }
      PutCell(frame, col, row, out);
    }
  }
  valid_ = true;

  const bool visible = cursor.visible && cursor.col >= 1 && cursor.col <= frame.cols &&
                       cursor.row >= 1 && cursor.row <= frame.rows;
  if (visible) {
    const int shape = static_cast<int>(cursor.shape);
    if (caps_.cursorShape && cursorShape_ != shape) {
      // Blinking, as the PC's cursor: 1 a block, 3 an underline.
      out += cursor.shape == CursorShape::Block ? "\x1b[1 q" : "\x1b[3 q";
      cursorShape_ = shape;
      shapeSent_ = true;
    }
    MoveTo(frame, cursor.col, cursor.row, out);
    if (cursorVisible_ != 1) {
      out += "\x1b[?25h";
      cursorVisible_ = 1;
    }
  } else if (cursorVisible_ != 0) {
    out += "\x1b[?25l";
    cursorVisible_ = 0;
  }
}

}  // namespace pc
