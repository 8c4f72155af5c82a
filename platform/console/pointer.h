#pragma once
// What a mouse or a finger did, at a pixel of the screen shown now: the
// 640 x 350 text screen (a cell is 8 x 14 pixels) or the graphics surface
// at its own size. The programs never see these: the screen that reads
// keys says which keys each one stands for (Machine::PointerKeys).
#include <cstdint>
#include <string>

namespace pc {

struct Pointer {
  enum class Kind : uint8_t { Click, WheelUp, WheelDown };
  Kind kind = Kind::Click;
  int x = 0, y = 0;  // a click's pixel; wheels keep 0
  int clicks = 1;    // 2 for the second click of a double click
  friend bool operator==(const Pointer&, const Pointer&) = default;

  // The text cell (1-based column, row) of a click on the text screen.
  int Column() const { return x / 8 + 1; }
  int Row() const { return y / 14 + 1; }
};

// The name a key script gives a pointer action: "<click:X,Y>", "<wheel:up>",
// "<wheel:down>". A double click is two clicks named alike.
std::string PointerScriptName(const Pointer& pointer);

}  // namespace pc
