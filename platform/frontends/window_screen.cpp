/*
 * Turns the machine's display into pixels in two steps. CaptureView takes a small, comparable
 * snapshot with the blink phases already decided, and DrawView paints it, so equal views of one
 * machine mean the same picture. Text is copied into the view, while graphics are represented by a
 * generation number and read from the machine when drawn.
 */
#include "platform/frontends/window_screen.h"

#include <algorithm>

#include "platform/frontends/window_cursor.h"
#include "platform/graphics/fonts/font_tables.h"
#include "platform/graphics/png_writer.h"
#include "platform/machine/machine.h"

namespace pc {

namespace {

uint32_t Packed(const Rgb& c) { return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b; }

// Colour numbers 0..15 as pixels in `rgb`.
void Paint(int width, int height, const std::vector<uint8_t>& indices,
           const std::array<Rgb, 16>& rgb, Picture& picture) {
  std::array<uint32_t, 16> colours{};
  for (int i = 0; i < 16; ++i) colours[i] = Packed(rgb[i]);
  picture.width = width;
  picture.height = height;
  picture.pixels.resize(indices.size());
  std::transform(indices.begin(), indices.end(), picture.pixels.begin(),
                 [&](uint8_t p) { return colours[p & 0x0F]; });
}

bool AnyBlinking(const ScreenView& view) {
  // Cells are character and attribute pairs, so attributes sit at the odd offsets; bit 7 marks
  // blinking.
  for (std::size_t i = 1; i < view.text.size(); i += 2) {
    if (view.text[i] & 0x80) return true;
  }
  return false;
}

}  // namespace

ScreenView CaptureView(const Machine& machine, uint64_t nowMs) {
  ScreenView view;
  view.graphics = machine.graphics.Shown();
  if (view.graphics) {
    view.generation = machine.graphics.Generation();
    return view;
  }
  std::copy_n(machine.Screen.Memory.begin(), view.text.size(), view.text.begin());
  const bool blinking = AnyBlinking(view);
  // Set only when something blinks. Otherwise a still screen would compare unequal every 267 ms
  // and be redrawn for nothing.
  if (blinking) view.blinkHidden = (nowMs / kTextBlinkMs) % 2 == 1;

  const int col = machine.console.CursorColumn();
  const int row = machine.console.CursorRow();
  const auto lines =
      CursorScanLines(machine.Bios.CursorStart, machine.Bios.CursorEnd, fonts::Ega8x14().height);
  // DrawView relies on this range: it turns the position straight into an offset in the image.
  const bool onScreen =
      col >= 1 && col <= TextScreen::kColumns && row >= 1 && row <= TextScreen::kShownRows;
  const bool cursor = lines && onScreen;
  // A cursor in its off phase still counts, as it has to come back.
  view.timed = blinking || cursor;
  if (cursor && (nowMs / kCursorBlinkMs) % 2 == 0) {
    view.cursorDrawn = true;
    view.cursorCol = col;
    view.cursorRow = row;
    view.cursorFirst = lines->first;
    view.cursorLast = lines->last;
  }
  return view;
}

// The result is at least 1: exactly on a change, as at 133, the remainder is 0 and the cursor's
// full 133 ms remain.
uint64_t MsToNextBlink(uint64_t nowMs) {
  const uint64_t cursor = kCursorBlinkMs - nowMs % kCursorBlinkMs;
  const uint64_t text = kTextBlinkMs - nowMs % kTextBlinkMs;
  return std::min(cursor, text);
}

void DrawView(const Machine& machine, const ScreenView& view, Picture& picture) {
  if (view.graphics) {
    const Graphics& g = machine.graphics;
    std::array<Rgb, 16> rgb{};
    for (int i = 0; i < 16; ++i) rgb[i] = EgaRgb(g.Palette()[i]);
    Paint(g.Width(), g.Height(), g.Pixels(), rgb, picture);
    return;
  }
  TextScreen screen;
  std::copy(view.text.begin(), view.text.end(), screen.Memory.begin());
  std::vector<uint8_t> indices;
  DrawTextScreen(screen, view.blinkHidden, indices);
  if (view.cursorDrawn) {
    // The cursor takes the foreground colour of the character under it.
    const uint8_t attr = screen.Attr(view.cursorCol, view.cursorRow);
    const int cell = fonts::Ega8x14().height;
    for (int line = view.cursorFirst; line <= view.cursorLast; ++line) {
      const int y = (view.cursorRow - 1) * cell + line;
      std::fill_n(indices.begin() + y * kTextImageWidth + (view.cursorCol - 1) * 8, 8,
                  static_cast<uint8_t>(attr & 0x0F));
    }
  }
  Paint(kTextImageWidth, kTextImageHeight, indices, TextColours(), picture);
}

}  // namespace pc
