// Random console work: windows (valid or not), cursor moves, text of any
// bytes, clearing and line insertion, with and without the graphics overlay.
// Checks that the cursor stays inside the active window, that text output
// never touches a cell outside it, and that the hidden rows stay untouched.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/console/console.h"

namespace {

class Overlay : public pc::ConsoleOverlay {
 public:
  bool active = false;
  pc::TextRect window;
  bool OverlayActive() const override { return active; }
  void OverlayPutChar(int col, int row, uint8_t, uint8_t) override {
    if (col < window.x1 || col > window.x2 || row < window.y1 || row > window.y2) std::abort();
  }
};

struct Reader {
  const uint8_t* data;
  size_t size;
  bool Empty() const { return size == 0; }
  uint8_t Byte() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
};

void CheckCursor(const pc::Console& console) {
  const pc::TextRect& w = console.ActiveWindow();
  if (console.wherex() < 1 || console.wherex() > w.x2 - w.x1 + 1 || console.wherey() < 1 ||
      console.wherey() > w.y2 - w.y1 + 1)
    std::abort();
}

bool OutsideUnchanged(const pc::TextScreen& before, const pc::TextScreen& after,
                      const pc::TextRect& w) {
  for (int row = 1; row <= pc::TextScreen::kRows; ++row)
    for (int col = 1; col <= pc::TextScreen::kColumns; ++col) {
      if (col >= w.x1 && col <= w.x2 && row >= w.y1 && row <= w.y2) continue;
      if (before.Char(col, row) != after.Char(col, row) ||
          before.Attr(col, row) != after.Attr(col, row))
        return false;
    }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pc::TextScreen screen;
  pc::Console console(screen);
  Overlay overlay;
  console.SetOverlay(&overlay);
  int bells = 0;
  console.Bell = [&] { ++bells; };
  // Text reported as drawn on the graphics screen lies inside the window.
  console.OverlayText = [&](int col, int row, std::string_view text) {
    const pc::TextRect& w = console.ActiveWindow();
    if (text.empty() || !overlay.active || console.DirectVideo || row < w.y1 || row > w.y2 ||
        col < w.x1 || col + static_cast<int>(text.size()) - 1 > w.x2)
      std::abort();
  };
  Reader in{data, size};
  while (!in.Empty()) {
    const uint8_t op = in.Byte();
    switch (op % 9) {
      case 0: {
        // Coordinates a little past the screen, so refused windows happen.
        const int x1 = in.Byte() % 84, y1 = in.Byte() % 28, x2 = in.Byte() % 84,
                  y2 = in.Byte() % 28;
        console.window(x1, y1, x2, y2);
        break;
      }
      case 1: console.gotoxy(in.Byte() % 84, in.Byte() % 28); break;
      case 2: {
        const size_t n = std::min<size_t>(in.Byte(), in.size);
        const pc::TextScreen before = screen;
        console.Write(std::string_view(reinterpret_cast<const char*>(in.data), n));
        in.data += n;
        in.size -= n;
        if (!OutsideUnchanged(before, screen, console.ActiveWindow())) std::abort();
        break;
      }
      case 3: console.clrscr(); break;
      case 4: console.clreol(); break;
      case 5: console.insline(); break;
      case 6: console.delline(); break;
      case 7: console.TextAttr = in.Byte(); break;
      case 8:
        console.DirectVideo = !console.DirectVideo;
        overlay.active = (op & 0x10) != 0;
        break;
    }
    overlay.window = console.ActiveWindow();
    CheckCursor(console);
  }
  // Rows 26..50 are addressable but no console service reaches them.
  for (int at = pc::TextScreen::kShownBytes; at < pc::TextScreen::kBytes; ++at)
    if (screen.Memory[at] != 0) std::abort();
  return 0;
}
