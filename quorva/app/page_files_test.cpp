#include "quorva/app/page_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dos/temp_dir_for_tests.h"
#include "quorva/app/program_test_support.h"
#include "quorva/document/chart_cells.h"

namespace quorva {
namespace {

const std::string kExamples = std::string(QV_SOURCE_DIR) + "/examples/";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program in a folder of its own holding SALES, given files as the
// page gives them: the file is taken and opened at a key wait of the run.
class GivenFiles : public testing::QuorvaRun {
 protected:
  void SetUp() override {
    ASSERT_EQ(machine.dos.ChangeDirectory(dir.path()), pc::io::kOk);
    std::filesystem::copy_file(kExamples + "SALES.QVX", dir / "SALES.QVX");
  }
  // At the key wait where the keys before reach, `file` (in the folder
  // "given") is given to open as `name`; then `after` is typed. Whether
  // that screen opened it.
  bool OpenAt(const std::string& before, const std::string& file, const std::string& name,
              const std::string& after = "") {
    bool opened = false;
    frontend.actions["give"] = [&] {
      if (!machine.OnOpen) return;
      ASSERT_EQ(machine.OnTakeFile, &TakePageFile);
      std::string chart;
      if (!machine.OnTakeFile(machine, dir / ("given/" + file), name, chart)) return;
      // A chart file is kept by the page, once taken.
      if (name.ends_with(".QVX"))
        std::filesystem::copy_file(dir / ("given/" + file), dir / name,
                                   std::filesystem::copy_options::overwrite_existing);
      opened = true;
      const std::vector<pc::Key> keys = machine.OnOpen(chart);
      for (auto k = keys.rbegin(); k != keys.rend(); ++k) frontend.steps.push_front({*k, {}, {}});
    };
    Run(before + "<shot:give>" + after);
    return opened;
  }
  void Give(const std::string& file, const std::string& bytes) {
    std::filesystem::create_directory(dir / "given");
    dir.Write("given/" + file, bytes);
  }

  pc::testing::TempDir dir;
};

// From every screen that reads keys for the menus or the data screen, a
// given CSV is imported into the chart of its name and got, as
// `--import` and Files > Get do; a screen that opens no file leaves it.
TEST_F(GivenFiles, ACsvIsImportedAndGotFromTheMenusAndTheDataScreen) {
  struct Case {
    const char* keys;
    bool opens;
  };
  const Case cases[] = {
      {"", true},                 // the Files menu of the start
      {"<Esc>", true},            // the top bar
      {"<Esc><Esc>", true},       // the data screen
      {"<Esc>EC", true},          // a sub-menu (Enhancements, Centers)
      {"<Esc><Esc><F3>", false},  // the input data form
      {"<Esc>FG", false},         // the GET window's name prompt
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Give("new data.csv", "Region,North,South\nQ1,12,x7\nQ2,5,6\n");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(OpenAt(c.keys, "new data.csv", "NEW_DATA.CSV"), c.opens);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(dir.Exists("NEW_DATA.QVX"), c.opens);
    if (!c.opens) continue;
    EXPECT_EQ(said,
              "quorva: new data.csv: row 2, column 3: warning: \"x7\" is not a number; "
              "stored as text\n");
    EXPECT_EQ(q.Shared.CurrentFileName, "NEW_DATA.QVX");
    EXPECT_EQ(SetLabel(q.Document, 1), "North");
    EXPECT_EQ(ValueName(q.Document, 2), "Q2");
    std::filesystem::remove(dir / "NEW_DATA.QVX");
  }
}

TEST_F(GivenFiles, AChartIsTakenAndGot) {
  Give("a chart.qvx", ReadFile(kExamples + "SHARE.QVX"));
  EXPECT_TRUE(OpenAt("", "a chart.qvx", "A_CHART.QVX"));
  EXPECT_EQ(dir.Read("A_CHART.QVX"), ReadFile(kExamples + "SHARE.QVX"));
  EXPECT_EQ(q.Shared.CurrentFileName, "A_CHART.QVX");
}

// What is no chart writes nothing, replaces no chart of its name, leaves
// the chart in hand, and the program says why.
TEST_F(GivenFiles, WhatIsNoChartChangesNothing) {
  struct Case {
    const char* file;
    const char* name;
    std::string bytes;
    const char* said;
  };
  const Case cases[] = {
      {"sales.qvx", "SALES.QVX", std::string(3000, 'x'),
       "quorva: sales.qvx is not a chart file (885 lines); nothing was opened\n"},
      {"empty.qvx", "EMPTY.QVX", "",
       "quorva: empty.qvx is not a chart file (885 lines); nothing was opened\n"},
      {"sales.csv", "SALES.CSV", "a,b\n1,\"2\n",
       "quorva: sales.csv: row 2, column 2: the quote that opens this field is never closed; "
       "nothing was written\n"},
      {"sales.csv", "SALES.CSV", std::string("a\0b", 3),
       "quorva: sales.csv: row 1, column 1: the byte 0x00 is not text; this is not a CSV file; "
       "nothing was written\n"},
      {"empty.csv", "EMPTY.CSV", "",
       "quorva: empty.csv: the file holds no data; nothing was written\n"},
  };
  const std::string sales = dir.Read("SALES.QVX");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Give(c.file, c.bytes);
    const std::string listed = dir.List();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(OpenAt("<Esc>FGSALES<Enter>y", c.file, c.name));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.said);
    EXPECT_EQ(dir.List(), listed);
    EXPECT_EQ(dir.Read("SALES.QVX"), sales);
    EXPECT_EQ(q.Shared.CurrentFileName, "SALES.QVX");
    EXPECT_EQ(Title(q.Document, 1), "Quarterly Sales");
  }
}

}  // namespace
}  // namespace quorva
