/*
 * Drives a real Machine with a do-nothing frontend, captures views at chosen times and reads back
 * single pixels. Time is just a number passed in, so blink phases are exact and no test waits. The
 * tests check both halves of the contract: views differ when the picture does, and stay equal when
 * it does not.
 */
#include "platform/frontends/window_screen.h"

#include <gtest/gtest.h>

#include "platform/graphics/png_writer.h"
#include "platform/machine/machine.h"

namespace pc {
namespace {

class NoFrontend : public Frontend {
 public:
  // There is no key to return, so a wait for one leaves by exception instead of hanging the test.
  Key WaitKey(Machine&) override { throw RunEnded{3}; }
  bool KeyWaiting(Machine&) override { return false; }
  void Tone(Machine&, int) override {}
  void Delay(Machine&, int) override {}
  void Present(Machine&) override {}
};

uint32_t Packed(const Rgb& c) { return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b; }

class WindowScreenTest : public testing::Test {
 protected:
  // Valid only after DrawView has filled `picture`.
  uint32_t At(int x, int y) const { return picture.pixels[y * picture.width + x]; }
  uint32_t Text(int colour) const { return Packed(TextColours()[colour]); }

  // Must stay above `machine`, which takes a reference to it: members are built in this order and
  // destroyed in reverse.
  NoFrontend frontend;
  Machine machine{frontend};
  Picture picture;
};

TEST_F(WindowScreenTest, TextCursorBlinksInTheColourOfItsCell) {
  // Attribute 0x1E is foreground 14 on background 1, the two colours looked for below.
  machine.Screen.Put(3, 2, 'A', 0x1E);
  machine.console.gotoxy(3, 2);
  machine.Bios.CursorStart = 6;  // the underline of the 8-line cell
  machine.Bios.CursorEnd = 7;

  const ScreenView on = CaptureView(machine, 0);
  EXPECT_FALSE(on.graphics);
  EXPECT_TRUE(on.timed);
  ASSERT_TRUE(on.cursorDrawn);
  EXPECT_EQ(on.cursorCol, 3);
  EXPECT_EQ(on.cursorRow, 2);
  const ScreenView off = CaptureView(machine, kCursorBlinkMs);
  EXPECT_FALSE(off.cursorDrawn);
  EXPECT_NE(on, off);
  EXPECT_EQ(on, CaptureView(machine, kCursorBlinkMs * 2));

  DrawView(machine, on, picture);
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 350);
  const int x0 = 2 * 8, y0 = 14;  // cell (3,2)
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(At(x0 + x, y0 + 12), Text(14));  // lines 12 and 13: the cursor
    EXPECT_EQ(At(x0 + x, y0 + 13), Text(14));
    EXPECT_EQ(At(x0 + x, y0 + 0), Text(1));  // above the glyph: background
  }
  DrawView(machine, off, picture);
  EXPECT_EQ(At(x0, y0 + 13), Text(1));
}

TEST_F(WindowScreenTest, StillTextScreenDoesNotChangeWithTime) {
  machine.Screen.Put(1, 1, 'x', 0x07);
  machine.Bios.CursorStart = 0x20;  // hidden
  const ScreenView a = CaptureView(machine, 5);
  EXPECT_FALSE(a.timed);
  EXPECT_FALSE(a.cursorDrawn);
  // At 405 ms both blinks are in their off phase (405 / 133 = 3, 405 / 267 = 1), at 5 ms both are
  // on. Equal views show that neither phase leaks into a still screen.
  EXPECT_EQ(a, CaptureView(machine, 5 + kCursorBlinkMs + kTextBlinkMs));

  machine.Screen.Put(80, 25, 'b', 0x8F);  // blinking
  const ScreenView b = CaptureView(machine, 0);
  EXPECT_TRUE(b.timed);
  EXPECT_FALSE(b.blinkHidden);
  EXPECT_TRUE(CaptureView(machine, kTextBlinkMs).blinkHidden);
  machine.Screen.Put(2, 1, 'y', 0x07);
  EXPECT_NE(CaptureView(machine, 0), b);
}

TEST_F(WindowScreenTest, GraphicsAsTheyAreInTheirPalette) {
  ASSERT_GE(machine.graphics.registerbgidriver(LinkedDriver::EgaVga), 0);
  int driver = gfx::EGA, mode = gfx::EGAHi;
  machine.graphics.initgraph(driver, mode, "");
  ASSERT_TRUE(machine.graphics.Shown());
  machine.graphics.putpixel(10, 20, 4);
  const ScreenView a = CaptureView(machine, 0);
  EXPECT_TRUE(a.graphics);
  EXPECT_FALSE(a.timed);
  DrawView(machine, a, picture);
  ASSERT_EQ(picture.width, machine.graphics.Width());
  ASSERT_EQ(picture.height, machine.graphics.Height());
  EXPECT_EQ(At(10, 20), Packed(EgaRgb(machine.graphics.Palette()[4])));
  EXPECT_EQ(At(11, 20), Packed(EgaRgb(machine.graphics.Palette()[0])));

  // Only the palette changes, not the pixel, yet the view must differ, or the new colour would not
  // be noticed.
  machine.graphics.setpalette(4, 0x3F);
  const ScreenView b = CaptureView(machine, 0);
  EXPECT_NE(a, b);
  DrawView(machine, b, picture);
  EXPECT_EQ(At(10, 20), 0xFFFFFFu);
}

TEST(MsToNextBlink, TheNearerOfTheTwoBlinks) {
  EXPECT_EQ(MsToNextBlink(0), kCursorBlinkMs);
  EXPECT_EQ(MsToNextBlink(kCursorBlinkMs - 1), 1u);
  // At 200 the cursor turns at 266, in 66 ms, just before the characters at 267.
  EXPECT_EQ(MsToNextBlink(200), 2 * kCursorBlinkMs - 200);
  EXPECT_EQ(MsToNextBlink(kTextBlinkMs - 1), 1u);  // the characters' turn comes first
}

}  // namespace
}  // namespace pc
