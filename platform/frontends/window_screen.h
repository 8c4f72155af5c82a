#pragma once
// What the window shows of the machine at a moment, and the picture of it:
// the graphics surface as it is, or the text screen in the 8x14 font with
// the cursor, both as 32-bit RGB pixels.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/console/text_screen.h"

namespace pc {

class Machine;

// The hardware blink: the cursor turns every 8 frames of 60 Hz, blinking
// characters every 16.
constexpr uint64_t kCursorBlinkMs = 133;
constexpr uint64_t kTextBlinkMs = 267;

struct ScreenView {
  bool graphics = false;
  uint64_t generation = 0;  // of the graphics surface
  std::array<uint8_t, TextScreen::kShownBytes> text{};
  bool cursorDrawn = false;
  int cursorCol = 0, cursorRow = 0;     // 1-based
  int cursorFirst = 0, cursorLast = 0;  // scan lines of the cell
  bool blinkHidden = false;             // blinking characters in their off phase
  bool timed = false;                   // the view changes with time (a blink is on screen)
  friend bool operator==(const ScreenView&, const ScreenView&) = default;
};

// The view at `nowMs` (milliseconds on any steady clock).
ScreenView CaptureView(const Machine& machine, uint64_t nowMs);

// Milliseconds from `nowMs` to the next blink change of a timed view.
uint64_t MsToNextBlink(uint64_t nowMs);

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB
};

// The picture of `view` (the surface's pixels come from the machine).
void DrawView(const Machine& machine, const ScreenView& view, Picture& picture);

}  // namespace pc
