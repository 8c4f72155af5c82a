// The device target pdf:T: a print from the PRINT window, or from --print
// --to=pdf:FILE, is one PDF page of the chart on the system's paper, upright
// or sideways as the mode prints; a pdf:|command gets the page on its
// standard input.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace {

// The keys from the data screen to a print in `mode` (the margin question,
// where there is one, answered no), Enter on the chart, and Quit.
std::string PrintKeys(char mode) {
  return std::string("<F2>/vp") + mode + "<Enter>" + (mode <= '4' ? "n" : "") + "x<Enter>/qq";
}

// What pdfinfo says of a file: "Pages: 1" and the like, one a line.
std::string PdfInfo(const std::string& path) {
  std::FILE* pipe = ::popen(("pdfinfo '" + path + "' 2>&1").c_str(), "r");
  if (pipe == nullptr) return {};
  std::string text;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  ::pclose(pipe);
  return text;
}

bool Says(const std::string& info, const std::string& key, const std::string& value) {
  const std::size_t at = info.find(key + ":");
  if (at == std::string::npos) return false;
  const std::size_t from = info.find_first_not_of(' ', at + key.size() + 1);
  return info.compare(from, value.size(), value) == 0;
}

struct Paper {
  std::string option, upright, sideways;
};
const std::vector<Paper> kPapers = {
    {"--paper=a4", "595.28 x 841.89 pts (A4)", "841.89 x 595.28 pts (A4)"},
    {"--paper=letter", "612 x 792 pts (letter)", "792 x 612 pts (letter)"},
};

TEST(PdfPrinter, ThePrintWindowPrintsOnePageUprightOrSideways) {
  e2e::Session s;
  s.CopyExample("SALES.QVX");
  for (const Paper& paper : kPapers) {
    for (const char mode : std::string("123456")) {
      const std::string pdf = s.Path("page.pdf");
      const e2e::RunResult r = s.Run({"--lpt1=pdf:" + pdf, paper.option, "SALES"}, PrintKeys(mode));
      EXPECT_EQ(r.status, 0) << r.err;
      const std::string info = PdfInfo(pdf);
      EXPECT_TRUE(Says(info, "Pages", "1")) << info;
      const bool sideways = mode == '2' || mode == '4' || mode == '6';
      EXPECT_TRUE(Says(info, "Page size", sideways ? paper.sideways : paper.upright))
          << mode << " " << paper.option << ": " << info;
      EXPECT_TRUE(Says(info, "Title", "SALES")) << info;
    }
  }
}

TEST(PdfPrinter, PrintWithoutAScreenAndTheSystemsPaper) {
  e2e::Session s;
  s.CopyExample("SALES.QVX");
  for (const Paper& paper : kPapers) {
    for (const char mode : {'1', '4'}) {
      const std::string pdf = s.Path("batch.pdf");
      const e2e::RunResult r = s.RunProgram(
          e2e::QuorvaExe(),
          {"--print=" + std::string(1, mode), "--to=pdf:" + pdf, paper.option, "SALES"});
      EXPECT_EQ(r.status, 0) << r.err;
      const std::string info = PdfInfo(pdf);
      EXPECT_TRUE(Says(info, "Pages", "1")) << info;
      EXPECT_TRUE(Says(info, "Page size", mode == '4' ? paper.sideways : paper.upright)) << info;
    }
  }
  // Without --paper, PAPERSIZE says.
  ::setenv("PAPERSIZE", "letter", 1);
  const e2e::RunResult r =
      s.RunProgram(e2e::QuorvaExe(), {"--print=1", "--to=pdf:" + s.Path("env.pdf"), "SALES"});
  ::unsetenv("PAPERSIZE");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Says(PdfInfo(s.Path("env.pdf")), "Page size", "612 x 792 pts (letter)"));
}

TEST(PdfPrinter, ACommandGetsThePageOnItsInput) {
  e2e::Session s;
  s.CopyExample("SALES.QVX");
  const e2e::RunResult r =
      s.Run({"--lpt1=pdf:|cat > '" + s.Path("piped.pdf") + "'", "SALES"}, PrintKeys('3'));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(s.ReadFile("piped.pdf").starts_with("%PDF-"));
  EXPECT_TRUE(Says(PdfInfo(s.Path("piped.pdf")), "Pages", "1"));
}

TEST(PdfPrinter, AnEmptyTargetIsAUsageError) {
  e2e::Session s;
  s.CopyExample("SALES.QVX");
  const e2e::RunResult device = s.Run({"--lpt1=pdf:", "SALES"}, "/qq");
  EXPECT_EQ(device.status, 2);
  EXPECT_NE(device.err.find("--lpt1=pdf:: pdf: needs where the pages go"), std::string::npos)
      << device.err;
  const e2e::RunResult to = s.RunProgram(e2e::QuorvaExe(), {"--print=1", "--to=pdf:", "SALES"});
  EXPECT_EQ(to.status, 2);
  EXPECT_EQ(to.err, "quorva: --to=pdf: needs a file: --to=pdf:FILE\n");
}

}  // namespace
