#pragma once
// The file dialogs run in process in a directory of their own: keys from a
// key script, snapshots of the screen at key waits.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/dos/temp_dir_for_tests.h"
#include "quorva/document/chart_document.h"
#include "quorva/files/file_context.h"
#include "quorva/menus/menu_test_support.h"

namespace quorva::testing {

// The parts the file dialogs work on, owned here as the program owns them.
struct FileBench : ConsoleBench {
  using ConsoleBench::ConsoleBench;

  ChartDocument Document;
  pc::TextFile ChartFile{machine.dos};
  struct {
    rtl::ShortString<12> CurrentFileName, FileNameEntry;
  } Shared;

  operator FileContext&() { return files_; }

 private:
  FileContext files_{Console(), Document, ChartFile, Shared.CurrentFileName, Shared.FileNameEntry};
};

// A fresh document as the program's reset leaves it: the cells at their
// defaults and no current file.
inline void ResetDocument(FileBench& b) {
  ResetCells(b.Document);
  b.Shared.CurrentFileName = "";
}

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDocument(q);
    frontend.windows = &q.Windows;
    ASSERT_EQ(machine.dos.ChangeDirectory(dir.path()), pc::io::kOk);
  }
  void Keys(std::string_view script) { frontend.Queue(script); }
  const Shot& At(const std::string& name) { return frontend.At(name); }
  // Writes a chart file whose first title is `title`.
  void WriteChart(std::string_view name, std::string_view title) {
    std::string file;
    for (int line = 1; line <= kChartLines; ++line)
      file += std::string(line == 872 ? title : std::string_view("0")) + "\r\n";
    dir.Write(name, file);
  }
  bool Exists(std::string_view name) const { return std::filesystem::exists(dir / name); }

  ShotFrontend frontend;
  pc::Machine machine{frontend};
  FileBench q{machine};
  pc::testing::TempDir dir;
};

}  // namespace quorva::testing
