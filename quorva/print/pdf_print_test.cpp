// Printing to a device whose target is "pdf:FILE": each print one PDF page
// of the chart, replacing the file only when the whole page is written.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/dos/limited_disk_for_tests.h"
#include "platform/dos/temp_dir_for_tests.h"
#include "platform/machine/test_frontend.h"
#include "quorva/app/graph_pass.h"
#include "quorva/app/quorva.h"
#include "quorva/print/print_setup.h"
#include "quorva/print/printer_output.h"

namespace quorva {
namespace {

// Members are built in the order declared: the machine's printer target needs `dir`, and the
// program needs the machine. They are destroyed in reverse, so the directory outlasts both.
class PdfPrint : public ::testing::Test {
 protected:
  PdfPrint() {
    machine.dos.ChangeDirectory(dir.path());
    ResetDocument(*q);
    q->Document.Cell9[1] = "10";
    q->Print.PrintDevice = "LPT1";
  }
  // Draws the chart for printing in the mode and answers its wait with Enter.
  void Print(char mode) {
    SelectPrintMode(q->Print, mode);
    // Enter starts the print; the second key is there for the "Press any key..." that follows a
    // failed one.
    frontend.keys = {{13, 28}, {'x', 0}};
    DrawChart(*q, Medium::Printer);
    machine.graphics.closegraph();
  }

  pc::testing::TempDir dir;
  pc::testing::TestFrontend frontend;
  pc::Machine machine{frontend, {"pdf:" + dir / "chart.pdf", {}, {}, {}}};
  std::unique_ptr<Quorva> q = std::make_unique<Quorva>(machine);
};

TEST_F(PdfPrint, EachPrintIsOnePageUprightOrSideways) {
  // All six modes print to the same name, so each pass also replaces the previous page. The final
  // listing shows that no second file stays behind.
  for (const char mode : std::string("123456")) {
    Print(mode);
    const std::string pdf = dir.Read("chart.pdf");
    ASSERT_TRUE(pdf.starts_with("%PDF-")) << mode;
    EXPECT_NE(pdf.find("/Count 1 "), std::string::npos) << mode;
    // The even modes are the landscape ones, whose page has width and height exchanged.
    const bool sideways = mode == '2' || mode == '4' || mode == '6';
    EXPECT_NE(
        pdf.find(sideways ? "/MediaBox [0 0 841.89 595.28]" : "/MediaBox [0 0 595.28 841.89]"),
        std::string::npos)
        << mode;
  }
  EXPECT_EQ(dir.List(), "chart.pdf");
}

TEST_F(PdfPrint, APageThatCannotBeWrittenKeepsTheOldFile) {
  std::vector<std::string> texts;
  machine.graphics.OnText = [&](int, int, std::string_view t) { texts.emplace_back(t); };
  const std::string old = "the print before\n";
  // Puts the old file back before each attempt and returns 0 only if the failure was shown, the
  // old contents remain and no other file is left.
  auto printOver = [&] {
    dir.Write("chart.pdf", old);
    Print('1');
    const bool told =
        !texts.empty() && texts.back() == "Printing to LPT1 failed.  Press any key...";
    return told && dir.Read("chart.pdf") == old && dir.List() == "chart.pdf" ? 0 : 1;
  };
  // The limit leaves room for the 17 bytes of the old file but not for the page.
  EXPECT_EQ(pc::testing::WithFileSizeLimit(1024, printOver), 0) << "under a file-size limit";
  EXPECT_EQ(dir.Read("chart.pdf"), old);
  const int full = pc::testing::OnSmallDisk(dir.path(), 8 << 10, printOver);
  // Where no small disk can be set up, the test is skipped, not failed.
  if (full == pc::testing::kNoSmallDisk) GTEST_SKIP() << "no small file system to fill here";
  EXPECT_EQ(full, 0) << "on a full disk";
}

}  // namespace
}  // namespace quorva
