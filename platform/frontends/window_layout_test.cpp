#include "platform/frontends/window_layout.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

TEST(FitScreen, WholeVerticalScaleAtFourThirdsCentred) {
  struct Case {
    int width, height, lines;
    ScreenRect want;
  };
  const Case cases[] = {
      {933, 700, 350, {0, 0, 933, 700}},       // the initial window: twice
      {1920, 1080, 350, {260, 15, 1400, 1050}}, // three times, centred
      {1000, 1000, 350, {33, 150, 933, 700}},   // the width allows only twice
      {640, 480, 480, {0, 0, 640, 480}},        // 640 x 480 is square already
      {1920, 1080, 480, {320, 60, 1280, 960}},
      {932, 700, 350, {232, 175, 467, 350}},     // a pixel short of twice
      {300, 200, 350, {16, 0, 267, 200}},      // smaller than once: shrunk
      {0, 700, 350, {}},
  };
  for (const auto& c : cases) {
    const ScreenRect r = FitScreen(c.width, c.height, c.lines);
    EXPECT_EQ(r, c.want) << c.width << "x" << c.height << " " << c.lines << ": got " << r.x << ","
                         << r.y << " " << r.w << "x" << r.h;
  }
}

TEST(FitScreen, AlwaysInsideTheDrawable) {
  for (int w = 1; w < 1400; w += 37) {
    for (int h = 1; h < 1100; h += 29) {
      for (int lines : {350, 480}) {
        const ScreenRect r = FitScreen(w, h, lines);
        ASSERT_GE(r.x, 0);
        ASSERT_GE(r.y, 0);
        ASSERT_LE(r.x + r.w, w);
        ASSERT_LE(r.y + r.h, h);
        ASSERT_GT(r.w, 0);
        ASSERT_GT(r.h, 0);
      }
    }
  }
}

TEST(InitialWindow, TwiceTheScreen) {
  EXPECT_EQ(InitialWindow(350), (ScreenRect{0, 0, 933, 700}));
  EXPECT_EQ(InitialWindow(480), (ScreenRect{0, 0, 1280, 960}));
}

TEST(CursorScanLines, ShapesOfTheBios) {
  struct Case {
    uint8_t start, end;
    int cell;
    std::optional<CursorLines> want;
  };
  const Case cases[] = {
      {6, 7, 14, CursorLines{12, 13}},   // the underline of the 8-line cell
      {6, 7, 8, CursorLines{6, 7}},
      {0, 7, 14, CursorLines{0, 13}},    // a whole block
      {0, 3, 14, CursorLines{0, 6}},     // the upper half
      {11, 12, 14, CursorLines{11, 12}}, // a shape for the 14-line cell itself
      {12, 20, 14, CursorLines{12, 13}}, // cut at the cell's foot
      {0x20, 0, 14, std::nullopt},       // bit 5: hidden
      {0x26, 7, 14, std::nullopt},
      {7, 6, 14, std::nullopt},          // start below end
      {15, 15, 14, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CursorScanLines(c.start, c.end, c.cell), c.want)
        << int{c.start} << "," << int{c.end} << " in " << c.cell;
  }
}

TEST(WindowLayout, ClicksMapBackThroughTheLetterbox) {
  // 640 x 350 twice as tall in a 1000 x 700 window: 933 x 700 from x 33.
  const ScreenRect fit = FitScreen(1000, 700, 350);
  ASSERT_EQ(fit, (ScreenRect{33, 0, 933, 700}));
  struct Case {
    int x, y;
    std::optional<Pointer> click;
  };
  const Case cases[] = {
      {33, 0, Pointer{Pointer::Kind::Click, 0, 0}},
      {965, 699, Pointer{Pointer::Kind::Click, 639, 349}},
      {33 + 466, 350, Pointer{Pointer::Kind::Click, 319, 175}},
      {32, 10, std::nullopt},   // the bar on the left
      {966, 10, std::nullopt},  // the bar on the right
      {500, 700, std::nullopt},
      {-5, -5, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ClickAt(fit, 350, c.x, c.y), c.click) << c.x << "," << c.y;
  EXPECT_EQ(ClickAt(ScreenRect{}, 350, 0, 0), std::nullopt);
  // The 480-line screen.
  EXPECT_EQ(ClickAt(FitScreen(640, 480, 480), 480, 639, 479), (Pointer{Pointer::Kind::Click, 639, 479}));
}

}  // namespace
}  // namespace pc
