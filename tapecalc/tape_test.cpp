#include "tapecalc/tape.h"

#include <gtest/gtest.h>

#include "platform/dos/temp_dir_for_tests.h"
#include "tapecalc/calc_test_support.h"

namespace tapecalc {
namespace {

using testing::BlankLine;
using testing::CalcRun;
using testing::Line;

std::string Repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(TapeTest, KeepsTheFirst500Lines) {
  CalcRun run;
  ASSERT_EQ(run.Run("7+" + Repeat("1+", 509) + "Q"), 0);
  // 510 lines were added, but the store stops at 500 with TapeNext one past it. The first line is
  // still the 7, so it is the later ones that are dropped, while the panel count stops at its own
  // limit of 23.
  EXPECT_EQ(run.calc.Paper.TapeNext, 501);
  EXPECT_EQ(run.calc.Paper.TapeStore[1].str(), Line("+", "7"));
  EXPECT_EQ(run.calc.Paper.TapeStore[500].str(), Line("+", "1"));
  EXPECT_EQ(run.calc.Paper.PanelCount, 23);
}

TEST(TapeTest, PanelGrowsUpwardsNewestAtTheBottom) {
  CalcRun run;
  ASSERT_EQ(run.Run("12-5="), 3);
  const FaceGeometry& f = run.calc.Face;
  // The = adds its result and then a blank line, which makes four. The blank stands at FaceTop, so
  // the 7 is found one row up and the 12 three rows up.
  EXPECT_EQ(run.calc.Paper.PanelCount, 4);
  EXPECT_EQ(run.TextsAt(f.FaceLeft + 169, f.FaceTop - 10).back(), Line("=", "7"));
  EXPECT_EQ(run.TextsAt(f.FaceLeft + 169, f.FaceTop - 30).back(), Line("+", "12"));
  // Paper white up to the oldest line, blue above it.
  EXPECT_EQ(run.machine.graphics.getpixel(f.FaceLeft + 2, f.FaceTop - 40), 15u);
  // Four lines take 40 rows, so row 41 above FaceTop is the first outside the paper.
  EXPECT_EQ(run.machine.graphics.getpixel(f.FaceLeft + 2, f.FaceTop - 41), 1u);
  // The subtraction line is red.
  EXPECT_GT(run.CountColour(f.FaceLeft + 1, f.FaceTop - 28, f.FaceLeft + 174, f.FaceTop - 21, 4),
            0);
}

TEST(TapeScrollerTest, NeedsAFullPanel) {
  CalcRun run;
  // 22 lines just fill the rows the panel draws, so nothing is hidden yet; the 23rd makes the
  // scroller open.
  ASSERT_EQ(run.Run(Repeat("1+", 22) + "T Q"), 0);
  EXPECT_TRUE(run.Drew("    NO SCROLLING NEEDED!!    "));
  CalcRun full;
  ASSERT_EQ(full.Run(Repeat("1+", 23) + "T"), 3);
  EXPECT_TRUE(full.Drew("  TAPE SCROLLING ACTIVTED!   "));
}

struct ScrollCase {
  const char* keys;
  int bottomLine, topLine, tones;
  const char* status;  // the last status shown, or "" when it was removed
};

TEST(TapeScrollerTest, KeysEndsAndTones) {
  std::string lines;  // lines 1 to 30 hold their own numbers
  for (int i = 1; i <= 30; ++i) lines += std::to_string(i) + "+";
  for (const ScrollCase& c : {
           ScrollCase{"2", 30, 9, 1, "Bottom Displayed (Go up only)"},
           ScrollCase{"8", 29, 8, 0, ""},
           ScrollCase{"81", 30, 9, 0, "Bottom Displayed (Go up only)"},
           ScrollCase{"7", 22, 1, 0, "Top Displayed (Go down only)"},
           ScrollCase{"79", 22, 1, 1, "Top Displayed (Go down only)"},
           ScrollCase{"99", 22, 1, 1, "Top Displayed (Go down only)"},
           ScrollCase{"73", 30, 9, 0, "Bottom Displayed (Go up only)"},
           ScrollCase{"5", 30, 9, 1, "Bottom Displayed (Go up only)"},
       }) {
    CalcRun run;
    ASSERT_EQ(run.Run(lines + "T" + c.keys), 3);
    const FaceGeometry& f = run.calc.Face;
    const int x = f.FaceLeft + 169;
    EXPECT_EQ(run.TextsAt(x, f.FaceTop).back(), Line("+", std::to_string(c.bottomLine))) << c.keys;
    // The top row is 21 rows of 10 pixels above the bottom one.
    EXPECT_EQ(run.TextsAt(x, f.FaceTop - 210).back(), Line("+", std::to_string(c.topLine)))
        << c.keys;
    EXPECT_EQ(run.WarningTones(), c.tones) << c.keys;
    const std::vector<std::string> status = run.TextsAt(440, 155);
    if (*c.status) {
      EXPECT_EQ(status.back(), c.status) << c.keys;
    } else {  // a removed status box is blue again
      EXPECT_EQ(run.machine.graphics.getpixel(300, 150), 1u) << c.keys;
    }
  }
}

TEST(TapeScrollerTest, EscShowsTheNewestLinesAgain) {
  std::string lines;
  for (int i = 1; i <= 30; ++i) lines += std::to_string(i) + "+";
  CalcRun run;
  ASSERT_EQ(run.Run(lines + "T73\x1b"), 3);
  const FaceGeometry& f = run.calc.Face;
  EXPECT_EQ(run.TextsAt(f.FaceLeft + 169, f.FaceTop).back(), Line("+", "30"));
  // Esc redraws the panel by way of AddTapeLine, so the unchanged counts show that no line was
  // added or stored on the way out.
  EXPECT_EQ(run.calc.Paper.PanelCount, 23);
  EXPECT_EQ(run.calc.Paper.TapeNext, 31);
  EXPECT_EQ(run.machine.graphics.getpixel(300, 20), 1u);  // the help box is gone
}

TEST(TapeScrollerTest, EgaPageIsFifteen) {
  CalcRun run({"E"});
  std::string keys;
  for (int i = 1; i <= 40; ++i) keys += std::to_string(i) + "+";
  ASSERT_EQ(run.Run(keys + "T9"), 3);
  const FaceGeometry& f = run.calc.Face;
  EXPECT_EQ(run.TextsAt(f.FaceLeft + 169, f.FaceTop).back(), Line("+", "25"));
  EXPECT_TRUE(run.Drew(" PgUp/PgDn      - 21VGA;15EGA"));
}

TEST(TapePrinterTest, PrintsEachLineToTheTarget) {
  pc::testing::TempDir dir;
  const std::string path = dir / "lp.txt";
  {
    CalcRun run({}, pc::DeviceTargets{path, "", "", ""});
    // M1R stores 12 and adds no tape line. Then 12 + 2 = 14 is multiplied by the recalled 12,
    // which gives 168.
    ASSERT_EQ(run.Run("P12+M1R 2*R1=PQ"), 0);
    EXPECT_TRUE(run.Drew("On "));
    // The inner block ends the run before the file is read below.
    EXPECT_EQ(run.calc.Paper.PrinterOn, 0);
  }
  const std::string b = "\b";
  // The first of the two leading backspaces is the probe made when P switches printing on; every
  // line then brings its own.
  const std::string expected = b + b + " " + Line("+", "12") + "\r\n" + b + " " + Line("+", "2") +
                               "\r\n" + b + "M" + Line("*", "12") + "\r\n" + b + " " +
                               Line("=", "168") + "\r\n" + b + " " + BlankLine() + "\r\n";
  EXPECT_EQ(dir.Read("lp.txt"), expected);
}

TEST(TapePrinterTest, NotReadyShowsErrorAndStaysOff) {
  CalcRun run({}, pc::DeviceTargets{"/nonexistent-dir/lp", "", "", ""});
  // The blank after P is the key that closes the error box. Printing never came on, so the 5+
  // probes nothing and the tone sounds only once.
  ASSERT_EQ(run.Run("P 5+Q"), 0);
  EXPECT_TRUE(run.Drew("  *** Printer Error ***      "));
  EXPECT_TRUE(run.Drew("YOUR PRINTER IS NOT READY!   "));
  EXPECT_EQ(run.calc.Paper.PrinterOn, 0);
  EXPECT_FALSE(run.Drew("On "));
  EXPECT_EQ(run.WarningTones(), 1);
}

}  // namespace
}  // namespace tapecalc
