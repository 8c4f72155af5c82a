#include "quorva/app/batch_render.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

TEST(ScaleFactors, WholeBlocksAndTheMonitorsShape) {
  struct Case {
    int n;
    bool aspect;
    int width, height;
    int across, down;
  };
  const Case cases[] = {
      {1, false, 640, 350, 1, 1},
      {3, false, 640, 350, 3, 3},
      {8, false, 640, 480, 8, 8},
      // 640 x 350 has tall pixels: N down, across as near to 4:3 as whole numbers go.
      {1, true, 640, 350, 1, 1},
      {2, true, 640, 350, 2, 2},
      {3, true, 640, 350, 2, 3},
      {4, true, 640, 350, 3, 4},
      {5, true, 640, 350, 4, 5},
      {6, true, 640, 350, 4, 6},
      {7, true, 640, 350, 5, 7},
      {8, true, 640, 350, 6, 8},
      // Square pixels stay square; wide ones get N across.
      {5, true, 640, 480, 5, 5},
      {4, true, 320, 350, 4, 3},
  };
  for (const Case& c : cases) {
    int across = 0, down = 0;
    ScaleFactors({c.n, c.aspect}, c.width, c.height, across, down);
    EXPECT_EQ(across, c.across) << c.n << (c.aspect ? " aspect " : " ") << c.width << "x"
                                << c.height;
    EXPECT_EQ(down, c.down) << c.n << (c.aspect ? " aspect " : " ") << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace quorva
