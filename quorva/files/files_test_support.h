#pragma once
// The file dialogs run in process in a directory of their own: keys from a
// key script, snapshots of the screen at key waits.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/dos/temp_dir_for_tests.h"
#include "quorva/menus/menu_test_support.h"

namespace quorva::testing {

class FilesTest : public BuiltTree {
 protected:
  void SetUp() override {
    Build("A");
    frontend.program = &q;
    ASSERT_EQ(machine.dos.ChangeDirectory(dir.path()), pc::io::kOk);
  }
  void Keys(std::string_view script) {
    std::string error;
    auto steps = pc::ParseKeyScript(script, error);
    ASSERT_TRUE(steps) << error;
    frontend.steps.insert(frontend.steps.end(), steps->begin(), steps->end());
  }
  const Shot& At(const std::string& name) {
    static const Shot kNone;
    const auto it = frontend.shots.find(name);
    EXPECT_NE(it, frontend.shots.end()) << "no snapshot " << name;
    return it == frontend.shots.end() ? kNone : it->second;
  }
  // Writes a chart file whose first title is `title`.
  void WriteChart(std::string_view name, std::string_view title) {
    std::string file;
    for (int line = 1; line <= kChartLines; ++line)
      file += std::string(line == 872 ? title : std::string_view("0")) + "\r\n";
    dir.Write(name, file);
  }
  bool Exists(std::string_view name) const { return std::filesystem::exists(dir / name); }

  pc::testing::TempDir dir;
};

}  // namespace quorva::testing
