/*
 * Checks the scale arithmetic against a table, and a failing vector render by what it leaves on
 * disk and on stderr. The render test draws a real chart from a copied example, twice for each
 * format: first over an existing file while file sizes are limited, then into a directory that
 * does not exist. Both must return 1 with the same message, and the first must also leave the old
 * bytes in place.
 */
#include "quorva/app/batch_render.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dos/limited_disk_for_tests.h"
#include "platform/dos/temp_dir_for_tests.h"
#include "quorva/render/render_test_support.h"

namespace quorva {
namespace {

TEST(ScaleFactors, WholeBlocksAndTheMonitorsShape) {
  struct Case {
    int n;
    bool aspect;
    int width, height;
    int across, down;
  };
  // Nearness to 4:3 goes by ratio, not by difference, as the row for 2 shows: 2 x 2 gives 1280 x
  // 700, 1.37 times too wide, while 1 x 2 gives 640 x 700, 1.46 times too narrow, so 2 x 2 wins.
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

TEST(RenderChart, AVectorPictureThatCannotBeWrittenLeavesTheOldFile) {
  pc::testing::TempDir dir;
  std::filesystem::copy_file(std::string(QV_SOURCE_DIR) + "/examples/SALES.QVX", dir / "SALES.QVX");
  const auto render = [&](const std::string& out, PictureFormat format) {
    render_test::InstantKeys keys;
    pc::Machine machine(keys);
    return RenderChart(machine, dir / "SALES", out, {}, pc::PngCompression::Fast, format);
  };
  const std::string old = "the picture before\n";
  for (const PictureFormat format : {PictureFormat::Svg, PictureFormat::Pdf}) {
    const std::string out = dir / ("old" + std::string(FormatExtension(format)));
    // Write and Read take a name inside the directory, so the path is cut after its last slash.
    dir.Write(out.substr(out.rfind('/') + 1), old);
    const int status = pc::testing::WithFileSizeLimit(1024, [&] {
      ::testing::internal::CaptureStderr();
      const int rc = render(out, format);
      const bool told =
          ::testing::internal::GetCapturedStderr() == "quorva: cannot write " + out + "\n";
      // Folds both checks into the status handed back through WithFileSizeLimit: 0 only when the
      // render returned 1 and printed exactly this message.
      return rc == 1 && told ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(dir.Read(out.substr(out.rfind('/') + 1)), old);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(render(dir / "no/dir/x.svg", format), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "quorva: cannot write " + dir / "no/dir/x.svg" + "\n");
  }
  // The full listing also proves that no partly written or temporary file stays behind after the
  // four failures.
  EXPECT_EQ(dir.List(), "SALES.QVX old.pdf old.svg");
}

}  // namespace
}  // namespace quorva
