/*
 * Runs PrintChart on a sample chart in a temporary directory and checks the stream of each mode,
 * the refusals with their messages, and that a failed write keeps the old file. The Print helper
 * serves all three tests.
 */
#include "quorva/app/batch_print.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dos/limited_disk_for_tests.h"
#include "platform/dos/temp_dir_for_tests.h"
#include "quorva/app/chart_test_support.h"

namespace quorva {
namespace {

// The batch command on a machine whose every key wait is answered at once.
class BatchPrint : public ::testing::Test {
 protected:
  BatchPrint() {
    std::filesystem::create_directory(dir / "charts");
    std::filesystem::copy_file(std::string(QV_SOURCE_DIR) + "/examples/SALES.QVX",
                               dir / "charts/SALES.QVX");
  }
  int Print(const std::string& mode, const std::string& file, const std::string& name) {
    // A new machine for each print keeps the current directory and graphics state of one case out
    // of the next. The keys are declared first, so they outlive the machine that uses them.
    render_test::InstantKeys keys;
    pc::Machine machine(keys);
    return PrintChart(machine, name, mode, file);
  }

  pc::testing::TempDir dir;
};

TEST_F(BatchPrint, EachModeStartsAndEndsAsItsPrinterExpects) {
  struct Case {
    std::string mode, start, end;
    std::size_t size;
  };
  // Kept apart because a hex escape takes in all hex digits after it: "\x1bE" would be read as one
  // number, not as escape and E.
  const std::string esc = "\x1b";
  // Texts with a zero byte are given their length, as they would otherwise end at the zero. The
  // sizes follow from the stream: mode 3 has 24 bytes of start, 350 rows of 6 command bytes and 80
  // data bytes, and 7 bytes of end, 30131 in all.
  const std::vector<Case> cases = {
      {"1", esc + "@" + esc + "l\x04\r\n" + esc + "A\x08" + esc + "*\x06\x80\x02",
       std::string("\0\r\n", 3), 10 + 44 * 648},
      {"2", esc + "@" + esc + "l\x0b\r\n" + esc + "A\x08\n\n\n\n\n\n\n\n" + esc + "*",
       std::string("\0\r\n", 3), 18 + 80 * 358},
      {"3", esc + "E" + esc + "*t100R" + esc + "&a9C" + esc + "&a0R" + esc + "*r1A" + esc + "*b80W",
       esc + "*rB\f" + esc + "E", 24 + 350 * 86 + 7},
      {"4", esc + "E" + esc + "*t75R" + esc + "&a18C" + esc + "&a5R" + esc + "*r1A" + esc + "*b45W",
       esc + "*rB\f" + esc + "E", 24 + 640 * 51 + 7},
      {"5", "\x02" + esc + "K" + std::string("\0\xbc", 2), "\x04", 1 + 3 * 350 * 2 * 192 + 3},
      {"6", "\x02L\n", "\x04", 2 + 3 * (105 + 350 * 4 * 244) + 3},
  };
  for (const Case& c : cases) {
    const std::string out = "out" + c.mode + ".prn";
    ASSERT_EQ(Print(c.mode, dir / out, dir / "charts/SALES"), 0) << c.mode;
    const std::string s = dir.Read(out);
    // Stops the test on a wrong size, so the substr calls below cannot start beyond the end.
    ASSERT_EQ(s.size(), c.size) << c.mode;
    EXPECT_EQ(s.substr(0, c.start.size()), c.start) << c.mode;
    EXPECT_EQ(s.substr(s.size() - c.end.size()), c.end) << c.mode;
    EXPECT_NE(s.find_first_not_of(std::string("\0", 1), c.start.size()), std::string::npos);
  }
}

TEST_F(BatchPrint, RefusesWithAMessage) {
  struct Case {
    std::string mode, file, name, message;
  };
  // The first five are refused before a chart is looked for. The sixth fails at the load and the
  // last only when the output is opened, after the chart was drawn.
  const std::vector<Case> cases = {
      {"7", "x.prn", "charts/SALES", "quorva: --print takes a mode from 1 to 6\n"},
      {"", "x.prn", "charts/SALES", "quorva: --print takes a mode from 1 to 6\n"},
      {"12", "x.prn", "charts/SALES", "quorva: --print takes a mode from 1 to 6\n"},
      {"1", "", "charts/SALES", "quorva: --print needs --to=FILE\n"},
      {"1", "x.prn", "", "quorva: --print needs the name of a chart\n"},
      {"1", "x.prn", dir / "charts/NONE",
       "quorva: cannot read the chart " + dir / "charts/NONE.QVX\n"},
      {"1", dir / "no/dir/x.prn", dir / "charts/SALES",
       "quorva: cannot write " + dir / "no/dir/x.prn\n"},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Print(c.mode, c.file, c.name), 1) << c.message;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.message);
  }
  EXPECT_FALSE(dir.Exists("x.prn"));
}

TEST_F(BatchPrint, AFileThatCannotTakeTheStreamIsLeftAsItWas) {
  const std::string old = "the print before\r\n";
  std::filesystem::create_directory(dir / "small");
  for (const char* mode : {"1", "6"}) {
    // Gives 0 only when the print failed with its message, the old bytes are still there and the
    // directory lists no leftover temporary file.
    auto printOver = [&] {
      dir.Write("out.prn", old);
      ::testing::internal::CaptureStderr();
      const int rc = Print(mode, dir / "out.prn", dir / "charts/SALES");
      const bool told =
          ::testing::internal::GetCapturedStderr() == "quorva: cannot write " + dir / "out.prn\n";
      return rc == 1 && told && dir.Read("out.prn") == old && dir.List() == "charts out.prn small"
                 ? 0
                 : 1;
    };
    // Mode 1, the shorter of the two, sends 10 + 44 * 648 = 28522 bytes, so neither stream fits in
    // 2048 bytes here or 16384 below. The old text of 18 bytes does.
    EXPECT_EQ(pc::testing::WithFileSizeLimit(2048, printOver), 0)
        << mode << " under a file-size limit";
    EXPECT_EQ(dir.Read("out.prn"), old);
    const int full = pc::testing::OnSmallDisk(dir / "small", 16 << 10, [&] {
      dir.Write("small/out.prn", old);
      ::testing::internal::CaptureStderr();
      const int rc = Print(mode, dir / "small/out.prn", dir / "charts/SALES");
      ::testing::internal::GetCapturedStderr();
      // Exactly one entry, the old out.prn, may remain on the small disk.
      return rc == 1 && dir.Read("small/out.prn") == old &&
                     std::filesystem::directory_entry(dir / "small").exists() &&
                     std::distance(std::filesystem::directory_iterator(dir / "small"),
                                   std::filesystem::directory_iterator()) == 1
                 ? 0
                 : 1;
    });
    // With kNoSmallDisk there is no result to judge, and the file-size limit alone tests this
    // mode.
    if (full != pc::testing::kNoSmallDisk) {
      EXPECT_EQ(full, 0) << mode << " on a full disk";
    }
  }
}

}  // namespace
}  // namespace quorva
