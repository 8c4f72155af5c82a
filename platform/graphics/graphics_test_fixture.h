#pragma once
// A started graphics surface for the tests of this folder, and ways to look
// at its pixels.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/graphics/graphics.h"

namespace pc::testing {

struct Box {
  int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN;
  bool Empty() const { return x1 > x2; }
  void Add(int x, int y) {
    x1 = std::min(x1, x);
    y1 = std::min(y1, y);
    x2 = std::max(x2, x);
    y2 = std::max(y2, y);
  }
};

class GraphicsTest : public ::testing::Test {
 protected:
  // Starts graphics with the driver and every font registered.
  void Start(int driver = gfx::EGA, int mode = gfx::EGAHi) {
    g.registerbgidriver(LinkedDriver::EgaVga);
    for (int f = 1; f <= 6; ++f) g.registerbgifont(LinkedFont::Numbered(f));
    g.initgraph(driver, mode, "");
    ASSERT_EQ(g.graphresult(), gfx::grOk);
  }
  void SetUp() override { Start(); }

  unsigned At(int x, int y) const {
    return g.Pixels()[static_cast<std::size_t>(y) * g.Width() + x];
  }

  int Count(unsigned colour) const {
    int n = 0;
    for (const uint8_t p : g.Pixels()) n += p == colour;
    return n;
  }

  // The box around every pixel that is not colour `except`.
  Box InkBox(unsigned except = 0) const {
    Box box;
    const uint8_t* p = g.Pixels().data();
    for (int y = 0; y < g.Height(); ++y)
      for (int x = 0; x < g.Width(); ++x, ++p)
        if (*p != except) box.Add(x, y);
    return box;
  }

  // Rows of a rectangle of the surface, '.' for colour 0, else the colour as
  // a hex digit.
  std::string Picture(int x1, int y1, int x2, int y2) const {
    std::string out;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) out += At(x, y) ? "0123456789ABCDEF"[At(x, y)] : '.';
      out += '\n';
    }
    return out;
  }

  Graphics g;
};

}  // namespace pc::testing
