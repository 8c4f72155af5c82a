// quorva --render=OUT.png --scale=N [--aspect] [--png=small|fast]: the
// chart's picture with each pixel a whole block, the same pixels however
// the file is compressed.
#include <png.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace {

// The picture rendered without options is the yardstick: every case is compared with it byte by
// byte, so no stored image is needed.
TEST(RenderScale, PicturesAreExactBlockEnlargementsOfTheScreen) {
  e2e::Session s;
  s.CopyExample("SALES.QVX");
  ASSERT_EQ(s.RunProgram(e2e::QuorvaExe(), {"--render=one.png", "SALES"}).status, 0);
  const e2e::PngPixels one = e2e::ReadPng(s.Path("one.png"), PNG_FORMAT_RGB);
  ASSERT_EQ(one.width, 640);
  ASSERT_EQ(one.height, 350);
  struct Case {
    std::vector<std::string> options;
    // The block each source pixel becomes, kept as two numbers because --aspect makes it narrower
    // than it is high.
    int across, down;
  };
  // One source pixel is (4/3) / (640/350), about 0.73, as wide as high. So N = 4 gives 2.92,
  // rounded to 3 across, and N = 1 gives 0.73, rounded to 1.
  const Case cases[] = {
      {{"--scale=1"}, 1, 1},
      {{"--scale=2"}, 2, 2},
      {{"--scale=5"}, 5, 5},
      // 640 x 350 is shown at 4:3: N down, across the nearest whole number.
      {{"--scale=3", "--aspect"}, 2, 3},
      {{"--scale=4", "--aspect"}, 3, 4},
      {{"--scale=8", "--aspect"}, 6, 8},
      {{"--aspect", "--scale=1"}, 1, 1},
      {{"--png=small"}, 1, 1},
      {{"--png=small", "--scale=3"}, 3, 3},
      {{"--png=fast", "--scale=4", "--aspect"}, 3, 4},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.options;
    args.push_back("--render=big.png");
    args.push_back("SALES");
    const e2e::RunResult r = s.RunProgram(e2e::QuorvaExe(), args);
    ASSERT_EQ(r.status, 0) << c.options[0] << ": " << r.err;
    const e2e::PngPixels big = e2e::ReadPng(s.Path("big.png"), PNG_FORMAT_RGB);
    // Both sizes must hold before the loop below, or its divided coordinates could index past the
    // end of `one`.
    ASSERT_EQ(big.width, 640 * c.across) << c.options[0];
    ASSERT_EQ(big.height, 350 * c.down) << c.options[0];
    // Differing channel bytes are counted, so a bad picture gives one failure and not thousands.
    int differing = 0;
    // Integer division leads each pixel back to its source: with blocks 3 across and 4 down, (7,
    // 9) must equal (2, 2).
    for (int y = 0; y < big.height; ++y)
      for (int x = 0; x < big.width; ++x)
        for (int k = 0; k < 3; ++k)
          differing +=
              big.bytes[(static_cast<std::size_t>(y) * big.width + x) * 3 + k] !=
              one.bytes[(static_cast<std::size_t>(y / c.down) * 640 + x / c.across) * 3 + k];
    EXPECT_EQ(differing, 0) << c.options[0];
  }
}

TEST(RenderScale, TheScaleGoesWithRenderAlone) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  // --aspect needs both other options: with --render alone it asks for --scale=N, and without
  // --render it asks for that first. --png needs only --render.
  const std::vector<Case> cases{
      {{"--render=x.png", "--scale=9", "SALES"},
       2,
       "quorva: --scale=9: the choices are sharp, pixel, smooth, or a whole number 1 to 8 (see "
       "quorva --help)\nUsage: quorva [options] [name]\n"},
      {{"--render=x.png", "--aspect", "SALES"}, 2, "quorva: --aspect goes with --scale=N\n"},
      {{"--export=x.csv", "--scale=2", "SALES"}, 2, "quorva: --scale=N goes with --render\n"},
      {{"--print=1", "--to=x.prn", "--scale=2", "SALES"},
       2,
       "quorva: --scale=N goes with --render\n"},
      {{"--ui=headless", "--aspect", "SALES"}, 2, "quorva: --aspect goes with --render\n"},
      {{"--render=x.png", "--png=big", "SALES"},
       2,
       "quorva: --png is small or fast, not \"big\"\n"},
      {{"--export=x.csv", "--png=small", "SALES"}, 2, "quorva: --png goes with --render\n"},
      {{"--png=small", "SALES"}, 2, "quorva: --png goes with --render\n"},
  };
  for (const Case& c : cases) {
    // A new session for each case, so an x.png found below can only come from this run.
    e2e::Session s;
    s.CopyExample("SALES.QVX");
    const e2e::RunResult r = s.RunProgram(e2e::QuorvaExe(), c.args);
    EXPECT_EQ(r.status, c.status) << c.message;
    EXPECT_EQ(r.err, c.message);
    EXPECT_FALSE(s.Exists("x.png"));
  }
}

}  // namespace
