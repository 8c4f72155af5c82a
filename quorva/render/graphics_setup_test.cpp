#include "quorva/render/graphics_setup.h"

#include <gtest/gtest.h>

#include "quorva/render/render_test_support.h"

namespace quorva {
namespace {

using render_test::Bench;

TEST(StartGraphics, EntersEgaHighResolution) {
  Bench b;
  StartGraphics(*b.q);
  const DrawingValues& dv = b.q->Drawing;
  EXPECT_TRUE(b.machine.graphics.Shown());
  EXPECT_EQ(dv.ScreenMaxX, 639);
  EXPECT_EQ(dv.ScreenMaxY, 349);
  EXPECT_EQ(dv.GraphDriver, 3);
  EXPECT_EQ(dv.GraphMode, 1);
  EXPECT_EQ(dv.GraphError, 0);
  // Console text now goes onto the graphics screen.
  EXPECT_FALSE(b.machine.console.DirectVideo);
}

TEST(WarnNegativeStack, FourLinesABeepAKeyThenAClearScreen) {
  Bench b;
  StartGraphics(*b.q);
  WarnNegativeStack(*b.q);
  ASSERT_EQ(b.texts.size(), 4u);
  const char* lines[] = {"You are about to stack bars with some",
                         "negative values. That is normally not",
                         "done!  Results are unpredictable!", "   Press any key to continue..."};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(b.texts[i].text, lines[i]);
    EXPECT_EQ(b.texts[i].x, 10);
    EXPECT_EQ(b.texts[i].y, 10 * (i + 1));
  }
  EXPECT_EQ(b.keys.tones, (std::vector<int>{2000, 1000}));
  EXPECT_EQ(b.keys.waits, 1);
  for (int y = 0; y < 350; y += 7)
    for (int x = 0; x < 640; x += 3) ASSERT_EQ(b.Pixel(x, y), 0);
}

}  // namespace
}  // namespace quorva
