#include "platform/frontends/terminal_frames.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/console/bios_data.h"
#include "platform/console/console.h"
#include "platform/console/text_screen.h"
#include "platform/frontends/cp437.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/png_writer.h"

namespace pc {

namespace {

// The text colour nearest to each palette entry's EGA colour.
std::array<uint8_t, 16> NearestTextColours(const std::array<uint8_t, 16>& palette) {
  std::array<uint8_t, 16> nearest{};
  for (int entry = 0; entry < 16; ++entry) {
    const Rgb want = EgaRgb(palette[entry]);
    int best = 0;
    int bestDistance = 1 << 30;
    for (int c = 0; c < 16; ++c) {
      const Rgb& have = TextColours()[c];
      const int dr = want.r - have.r, dg = want.g - have.g, db = want.b - have.b;
      const int distance = dr * dr + dg * dg + db * db;
      if (distance < bestDistance) {
        bestDistance = distance;
        best = c;
      }
    }
    nearest[entry] = static_cast<uint8_t>(best);
  }
  return nearest;
}

}  // namespace

TermFrame TextScreenFrame(const TextScreen& screen) {
  TermFrame frame(TextScreen::kColumns, TextScreen::kShownRows);
  for (int row = 1; row <= TextScreen::kShownRows; ++row) {
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const uint8_t attr = screen.Attr(col, row);
      TermCell& cell = frame.At(col, row);
      cell.glyph = Cp437ToUnicode(screen.Char(col, row));
      cell.fg = attr & 0x0F;
      cell.bg = (attr >> 4) & 0x07;
      cell.blink = (attr & 0x80) != 0;
    }
  }
  return frame;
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

TermFrame HalfBlockFrame(const Graphics& graphics, int cols, int rows) {
  TermFrame frame(cols, rows);
  const int width = graphics.Width();
  const int height = graphics.Height();
  const std::vector<uint8_t>& pixels = graphics.Pixels();
  if (cols <= 0 || rows <= 0 || pixels.size() < static_cast<std::size_t>(width * height)) return frame;
  const std::array<uint8_t, 16> colour = NearestTextColours(graphics.Palette());

  // The colour of one half cell: the palette entry covering most of its box.
  // The background (entry 0) counts a quarter, so that lines and text thinner
  // than a box still show.
  const auto sample = [&](int x, int y) {
    const int x0 = x * width / cols;
    const int x1 = std::max(x0 + 1, (x + 1) * width / cols);
    const int y0 = y * height / (2 * rows);
    const int y1 = std::max(y0 + 1, (y + 1) * height / (2 * rows));
    std::array<int, 16> weight{};
    for (int py = y0; py < y1 && py < height; ++py) {
      const uint8_t* line = &pixels[static_cast<std::size_t>(py * width)];
      for (int px = x0; px < x1 && px < width; ++px) {
        const int entry = line[px] & 0x0F;
        weight[entry] += entry == 0 ? 1 : 4;
      }
    }
    int best = 0;
    for (int e = 1; e < 16; ++e) {
      if (weight[e] > weight[best]) best = e;
    }
    return colour[best];
  };

  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= cols; ++col) {
      const uint8_t top = sample(col - 1, 2 * (row - 1));
      const uint8_t bottom = sample(col - 1, 2 * (row - 1) + 1);
      TermCell& cell = frame.At(col, row);
      cell.bg = bottom;
      if (top == bottom) {
        cell.glyph = U' ';
        cell.fg = 7;
      } else {
        cell.glyph = U'\u2580';
        cell.fg = top;
      }
    }
  }
  return frame;
}

TermFrame TooSmallFrame(int cols, int rows, int needCols, int needRows) {
  TermFrame frame(cols, rows);
  const std::string text = "The terminal is " + std::to_string(cols) + " x " + std::to_string(rows) +
                           " characters; this screen needs " + std::to_string(needCols) + " x " +
                           std::to_string(needRows) + ". Please make the terminal larger.";
  // Word-wrapped to the terminal's width, from the top left.
  int col = 1, row = 1;
  std::size_t at = 0;
  while (at < text.size() && row <= rows) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const int length = static_cast<int>(end - at);
    if (col > 1 && col + length - 1 > cols) {
      col = 1;
      ++row;
      continue;
    }
    for (std::size_t i = at; i < end && row <= rows; ++i) {
      if (col > cols) {
        col = 1;
        ++row;
        if (row > rows) break;
      }
      frame.At(col++, row).glyph = static_cast<unsigned char>(text[i]);
    }
    at = end + 1;
    ++col;  // the space
  }
  return frame;
}

}  // namespace pc
