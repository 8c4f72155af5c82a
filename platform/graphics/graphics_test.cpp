/*
 * Checks how a graphics session starts, fails and ends, and which settings it holds in between.
 * The start tests build their own Graphics, because they need one with no driver registered or
 * with failures switched on; the others mostly take the fixture's surface, already started in the
 * 640 x 350 EGA mode. Errors are read through graphresult, which resets the code, so each expected
 * error is read once, right after the call that caused it. Drawing is used mainly as a probe, to
 * show which colour, pattern or viewport is in force.
 */
#include "platform/graphics/graphics.h"

#include <gtest/gtest.h>

#include "platform/graphics/graphics_test_fixture.h"

namespace pc {
namespace {

using testing::GraphicsTest;

// On failure driverAfter is the error code and modeAfter the mode passed in; maxx and maxy are
// then not compared, so those rows hold 0.
struct ModeCase {
  int driver, mode;
  int result, driverAfter, modeAfter, maxx, maxy;
};

class InitgraphModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(InitgraphModes, SetsModeOrFails) {
  const ModeCase& c = GetParam();
  Graphics g;
  // Without the driver every row would end in grFileNotFound, so the case stops here if
  // registration fails.
  ASSERT_GE(g.registerbgidriver(LinkedDriver::EgaVga), 0);
  int driver = c.driver, mode = c.mode;
  g.initgraph(driver, mode, "");
  EXPECT_EQ(g.graphresult(), c.result);
  EXPECT_EQ(driver, c.driverAfter);
  EXPECT_EQ(mode, c.modeAfter);
  EXPECT_EQ(g.Shown(), c.result == gfx::grOk);
  if (c.result == gfx::grOk) {
    EXPECT_EQ(g.getmaxx(), c.maxx);
    EXPECT_EQ(g.getmaxy(), c.maxy);
    // The surface takes one byte a pixel, and maxx and maxy are the last coordinates, hence the +
    // 1: 640 * 350 for 639 and 349.
    EXPECT_EQ(g.Pixels().size(), static_cast<std::size_t>((c.maxx + 1) * (c.maxy + 1)));
  }
}

// The failing rows cover three separate checks: a known driver with a mode it lacks, driver 1,
// which is in range but not supported, and 42 and -3, which are outside the range of driver
// numbers.
INSTANTIATE_TEST_SUITE_P(
    Drivers, InitgraphModes,
    ::testing::Values(ModeCase{gfx::EGA, gfx::EGAHi, gfx::grOk, gfx::EGA, gfx::EGAHi, 639, 349},
                      ModeCase{gfx::Detect, 0, gfx::grOk, gfx::VGA, gfx::VGAHi, 639, 479},
                      ModeCase{gfx::EGA64, 1, gfx::grOk, gfx::EGA64, 1, 639, 349},
                      ModeCase{gfx::VGA, gfx::VGAHi, gfx::grOk, gfx::VGA, gfx::VGAHi, 639, 479},
                      ModeCase{gfx::VGA, gfx::VGAMed, gfx::grOk, gfx::VGA, gfx::VGAMed, 639, 349},
                      ModeCase{gfx::EGA, 0, gfx::grInvalidMode, gfx::grInvalidMode, 0, 0, 0},
                      ModeCase{gfx::VGA, 3, gfx::grInvalidMode, gfx::grInvalidMode, 3, 0, 0},
                      ModeCase{1, 0, gfx::grNotDetected, gfx::grNotDetected, 0, 0, 0},
                      ModeCase{42, 1, gfx::grInvalidDriver, gfx::grInvalidDriver, 1, 0, 0},
                      ModeCase{-3, 1, gfx::grInvalidDriver, gfx::grInvalidDriver, 1, 0, 0}));

TEST(GraphicsStart, NeedsTheRegisteredDriver) {
  Graphics g;
  int driver = gfx::EGA, mode = gfx::EGAHi;
  // The driver and mode are a valid pair, so the missing registration alone causes the error.
  g.initgraph(driver, mode, "");
  EXPECT_EQ(g.graphresult(), gfx::grFileNotFound);
  EXPECT_FALSE(g.Shown());
}

TEST(GraphicsStart, SimulatedFailuresAndGraphresultReset) {
  Graphics g;
  g.SimulateRegisterFailure(gfx::grInvalidDriver);
  // The simulated code replaces the normal return value of both kinds of registration, even though
  // grInvalidDriver says nothing about fonts.
  EXPECT_EQ(g.registerbgidriver(LinkedDriver::EgaVga), gfx::grInvalidDriver);
  EXPECT_EQ(g.registerbgifont(LinkedFont::Small), gfx::grInvalidDriver);
  EXPECT_EQ(g.graphresult(), gfx::grInvalidDriver);
  EXPECT_EQ(g.graphresult(), gfx::grOk);  // read once, then reset
  g.SimulateRegisterFailure(0);
  EXPECT_GE(g.registerbgidriver(LinkedDriver::EgaVga), 0);
  // A successful font registration returns the font's own number, 2 for Small.
  EXPECT_EQ(g.registerbgifont(LinkedFont::Small), 2);

  g.SimulateStartFailure(gfx::grNotDetected);
  int driver = gfx::EGA, mode = gfx::EGAHi;
  g.initgraph(driver, mode, "");
  EXPECT_EQ(g.graphresult(), gfx::grNotDetected);
  EXPECT_EQ(driver, gfx::grNotDetected);
  EXPECT_FALSE(g.Shown());
  g.putpixel(1, 1, 15);  // nothing is drawn before a good start
  EXPECT_EQ(g.getpixel(1, 1), 0u);

  g.SimulateStartFailure(0);
  // The failed start wrote its error code into driver, so it must be set again; mode was left at
  // EGAHi and can be reused.
  driver = gfx::EGA;
  g.initgraph(driver, mode, "");
  EXPECT_EQ(g.graphresult(), gfx::grOk);
  EXPECT_TRUE(g.Shown());
}

TEST(GraphicsStart, ErrorTexts) {
  // The last two rows are codes without a text of their own: -99 lies beyond the table and 5 is
  // positive.
  const std::pair<int, const char*> cases[] = {
      {gfx::grOk, "No error"},
      {gfx::grNoInitGraph, "(BGI) graphics not installed"},
      {gfx::grNotDetected, "Graphics hardware not detected"},
      {gfx::grFileNotFound, "Device driver file not found"},
      {gfx::grInvalidDriver, "Invalid device driver file"},
      {gfx::grNoLoadMem, "Not enough memory to load driver"},
      {gfx::grFontNotFound, "Font file not found"},
      {gfx::grInvalidMode, "Invalid graphics mode for selected driver"},
      {gfx::grError, "Graphics error"},
      {gfx::grInvalidFont, "Invalid font file"},
      {gfx::grInvalidFontNum, "Invalid font number"},
      {-99, "Graphics error"},
      {5, "Graphics error"},
  };
  // The left side is a std::string, so the characters are compared and not the pointers; the code
  // is printed to show which row failed.
  for (const auto& [code, text] : cases) EXPECT_EQ(Graphics::grapherrormsg(code), text) << code;
}

TEST_F(GraphicsTest, ShownAndGenerationFollowTheLifecycle) {
  EXPECT_TRUE(g.Shown());
  const uint64_t before = g.Generation();
  g.putpixel(3, 3, 4);
  EXPECT_GT(g.Generation(), before);
  const uint64_t drawn = g.Generation();
  g.restorecrtmode();
  // restorecrtmode hides the surface without drawing on it, yet the generation must still rise so
  // that a change of visibility can be noticed.
  EXPECT_FALSE(g.Shown());
  EXPECT_GT(g.Generation(), drawn);
  g.closegraph();
  EXPECT_FALSE(g.Shown());
  g.putpixel(5, 5, 4);
  EXPECT_EQ(g.getpixel(5, 5), 0u);
  EXPECT_EQ(g.getpixel(3, 3), 4u);  // the surface stays as it was
}

TEST_F(GraphicsTest, DefaultsAfterInitgraph) {
  // Colour, viewport and one pixel are changed first, so that the second Start on the same object
  // has something to undo. With this viewport the pixel lands at 10, 10 of the surface.
  g.setcolor(3);
  g.setviewport(10, 10, 20, 20, false);
  g.putpixel(0, 0, 9);
  Start();
  EXPECT_EQ(g.getcolor(), 15);
  EXPECT_EQ(g.getmaxcolor(), 15);
  EXPECT_EQ(g.getbkcolor(), 0);
  EXPECT_EQ(Count(0), 640 * 350);  // cleared
  ViewPortType view;
  g.getviewsettings(view);
  EXPECT_EQ(view.left, 0);
  EXPECT_EQ(view.top, 0);
  EXPECT_EQ(view.right, 639);
  EXPECT_EQ(view.bottom, 349);
  EXPECT_TRUE(view.clip);
  TextSettingsType text;
  g.gettextsettings(text);
  EXPECT_EQ(text.font, 0);
  EXPECT_EQ(text.direction, 0);
  EXPECT_EQ(text.charsize, 1);
  EXPECT_EQ(text.horiz, gfx::LeftText);
  EXPECT_EQ(text.vert, gfx::TopText);
  EXPECT_EQ(g.Palette(), DefaultEgaPalette());
  // Corners are inclusive, so this bar covers two pixels and the check reads the second one.
  g.bar(0, 0, 1, 0);  // solid fill in the highest colour
  EXPECT_EQ(At(1, 0), 15u);
}

TEST(EgaPalette, ColoursAndDefaultMapping) {
  // Bits 1, 2 and 4 add 0xAA to blue, green and red, and bits 8, 16 and 32 add 0x55 to the same
  // three. So 20 = 16 + 4 gives red 0xAA and green 0x55, a brown.
  const std::pair<int, Rgb> cases[] = {
      {0, {0, 0, 0}},           {1, {0, 0, 0xAA}},        {2, {0, 0xAA, 0}},
      {4, {0xAA, 0, 0}},        {7, {0xAA, 0xAA, 0xAA}},  {20, {0xAA, 0x55, 0}},
      {56, {0x55, 0x55, 0x55}}, {62, {0xFF, 0xFF, 0x55}}, {63, {0xFF, 0xFF, 0xFF}},
      {64 + 1, {0, 0, 0xAA}},  // only six bits count
  };
  for (const auto& [ega, rgb] : cases) {
    const Rgb got = EgaRgb(ega);
    EXPECT_EQ(got.r, rgb.r) << ega;
    EXPECT_EQ(got.g, rgb.g) << ega;
    EXPECT_EQ(got.b, rgb.b) << ega;
  }
  // Entries and colour numbers differ from 6 on: entry 6 is 20, and entries 8 to 15 are 56 to 63.
  const std::array<uint8_t, 16> expected{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  EXPECT_EQ(DefaultEgaPalette(), expected);
}

TEST_F(GraphicsTest, BackgroundAndPaletteEntries) {
  g.putpixel(0, 0, 1);
  g.setbkcolor(6);
  EXPECT_EQ(g.getbkcolor(), 6);
  // Entry 0 receives the EGA number behind entry 6, which is 20, while getbkcolor still answers
  // with the entry, 6.
  EXPECT_EQ(g.Palette()[0], 20);
  EXPECT_EQ(g.getpixel(0, 0), 1u);  // pixels keep their numbers
  // The chart set-up: background blue, then its own entry black.
  g.setbkcolor(1);
  // The order matters: entry 0 has already taken the number 1, so making entry 1 black afterwards
  // does not change the background.
  g.setpalette(1, 0);
  EXPECT_EQ(g.Palette()[0], 1);
  EXPECT_EQ(g.Palette()[1], 0);
  // 16 and -1 lie just outside the sixteen entries on either side.
  g.setpalette(16, 3);
  EXPECT_EQ(g.graphresult(), gfx::grError);
  g.setpalette(-1, 3);
  EXPECT_EQ(g.graphresult(), gfx::grError);
  // Only the low six bits are kept: 0x7F becomes 0x3F.
  g.setpalette(15, 0x7F);
  EXPECT_EQ(g.Palette()[15], 0x3F);
}

TEST_F(GraphicsTest, AspectRatioOfEachHeight) {
  int xasp = 0, yasp = 0;
  g.getaspectratio(xasp, yasp);
  EXPECT_EQ(xasp, 7750);
  EXPECT_EQ(yasp, 10000);
  // Detect selects the 480-line mode, where the two values are equal; at 350 lines a pie of radius
  // 100 gets a y radius of 77.
  Start(gfx::Detect, 0);
  g.getaspectratio(xasp, yasp);
  EXPECT_EQ(xasp, 10000);
  EXPECT_EQ(yasp, 10000);
}

TEST_F(GraphicsTest, ViewportMovesOriginAndClearsOnlyItself) {
  g.setfillstyle(gfx::SolidFill, 2);
  // The whole surface is filled with colour 2 so that the pixels cleared later, which turn 0, can
  // be counted and boxed.
  g.bar(0, 0, 639, 349);
  g.setviewport(100, 50, 199, 149, true);
  g.moveto(7, 7);
  g.putpixel(0, 0, 4);
  // At reads surface coordinates and getpixel viewport ones, so both lines look at the same pixel.
  EXPECT_EQ(At(100, 50), 4u);
  EXPECT_EQ(g.getpixel(0, 0), 4u);
  g.moveto(9, 9);
  g.clearviewport();
  EXPECT_EQ(g.getx(), 0);
  EXPECT_EQ(g.gety(), 0);
  // The corners 100..199 and 50..149 are inclusive, which makes 100 x 100 pixels. InkBox(2) then
  // finds the box of everything that is not colour 2, the cleared area.
  EXPECT_EQ(Count(0), 100 * 100);
  EXPECT_EQ(InkBox(2).x1, 100);
  EXPECT_EQ(InkBox(2).y2, 149);

  // One fault in each row: left below 0, right one past 639, left greater than right, and bottom
  // one past 349.
  for (const auto& [x1, y1, x2, y2] : {std::array{-1, 0, 10, 10}, std::array{0, 0, 640, 10},
                                       std::array{20, 0, 10, 10}, std::array{0, 0, 10, 350}}) {
    g.setviewport(x1, y1, x2, y2, true);
    EXPECT_EQ(g.graphresult(), gfx::grError);
  }
  ViewPortType view;
  g.getviewsettings(view);
  EXPECT_EQ(view.left, 100);  // refused: unchanged
}

TEST_F(GraphicsTest, RefusedSettingsLeaveTheStateAlone) {
  g.setlinestyle(gfx::DottedLn, 0, 1);
  g.setlinestyle(5, 0, 1);
  EXPECT_EQ(g.graphresult(), gfx::grError);
  g.line(0, 0, 3, 0);  // still dotted
  // The dotted pattern starts with two set bits and two clear ones; a solid line would read FFFF.
  EXPECT_EQ(Picture(0, 0, 3, 0), "FF..\n");

  g.setfillstyle(gfx::SolidFill, 3);
  g.setfillstyle(13, 5);
  EXPECT_EQ(g.graphresult(), gfx::grError);
  g.bar(10, 10, 10, 10);
  EXPECT_EQ(At(10, 10), 3u);

  g.settextjustify(gfx::CenterText, gfx::TopText);
  g.settextjustify(3, 0);
  EXPECT_EQ(g.graphresult(), gfx::grError);
  // The font is registered and the size valid, so direction 2 alone causes the refusal, and the
  // font must stay 0.
  g.settextstyle(gfx::SmallFont, 2, 4);
  EXPECT_EQ(g.graphresult(), gfx::grError);
  TextSettingsType text;
  g.gettextsettings(text);
  EXPECT_EQ(text.horiz, gfx::CenterText);
  EXPECT_EQ(text.font, 0);
}

TEST(GraphicsText, SettingsNormaliseFontAndSize) {
  struct Case {
    int font, size;
    int font_after, size_after, result;
  };
  Graphics g;
  g.registerbgidriver(LinkedDriver::EgaVga);
  // Only Small is registered, which lets font 1 stand for a known font that is not available.
  g.registerbgifont(LinkedFont::Small);
  int driver = gfx::Detect, mode = 0;
  g.initgraph(driver, mode, "");
  // Size 0 becomes 1 for the bitmap font but 4 for a stroked one, and 12 is cut to 10. An unusable
  // font falls back to 0 with an error, yet the size still takes effect: font 1 at size 3 ends as
  // font 0 at size 3.
  const Case cases[] = {
      {0, 0, 0, 1, gfx::grOk},
      {0, 12, 0, 10, gfx::grOk},
      {2, 0, 2, 4, gfx::grOk},
      {2, -3, 2, 4, gfx::grOk},
      {2, 7, 2, 7, gfx::grOk},
      {1, 3, 0, 3, gfx::grFontNotFound},  // not registered
      {8, 1, 0, 1, gfx::grFontNotFound},
      {11, 2, 0, 2, gfx::grInvalidFontNum},
      {-1, 2, 0, 2, gfx::grInvalidFontNum},
  };
  for (const Case& c : cases) {
    g.settextstyle(c.font, gfx::VertDir, c.size);
    EXPECT_EQ(g.graphresult(), c.result) << c.font << "," << c.size;
    // A fresh struct has direction 0, so the VertDir expected below must come from the settings,
    // even for rows that report an error.
    TextSettingsType t;
    g.gettextsettings(t);
    EXPECT_EQ(t.font, c.font_after) << c.font << "," << c.size;
    EXPECT_EQ(t.charsize, c.size_after) << c.font << "," << c.size;
    EXPECT_EQ(t.direction, gfx::VertDir);
  }
}

}  // namespace
}  // namespace pc
