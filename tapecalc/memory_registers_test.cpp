/*
 * Types key strings into a whole calculator run and then checks the memory registers: the stored
 * number, its 19-character text, the messages drawn and the tones sounded. Each CalcRun starts
 * fresh and leaves the calculator's state, its drawn texts and its tape open to the checks. Runs
 * whose keys end with Q are expected to return 0, the ones that stop without it 3. Some overflow
 * cases call MemoryResult directly, without a screen.
 */
#include "tapecalc/memory_registers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "platform/dos/temp_dir_for_tests.h"
#include "tapecalc/calc_test_support.h"

namespace tapecalc {
namespace {

using testing::BlankLine;
using testing::CalcRun;
using testing::Line;

// Right-aligns a text in the 19 columns of MemoryText, so "4" gets 18 blanks in front. The text
// must not be longer than 19 characters, since the size is unsigned and the subtraction would
// wrap.
std::string Shown(std::string_view text) {
  return std::string(19 - text.size(), ' ') + std::string(text);
}

// Register 3 holds 10 and the total is 4, then the option is applied.
struct OptionCase {
  char option;
  Real value;
  const char* text;
  const char* report;
};

// S and Z, like X and D, differ only in the order of the operands: S gives 10 - 4 = 6 and Z 4 - 10
// = -6, X gives 10 / 4 = 2.5 and D 4 / 10 = 0.4. The small a shows that options work in either
// case. The reports are compared letter by letter, spelling included.
TEST(MemoryStorageTest, OptionsOnRegisterThree) {
  for (const OptionCase& c : {
           OptionCase{'R', 4, "4", "Memory 3 has been REPLACED by Total:"},
           OptionCase{'a', 14, "14", "Memory 3 has been ADDED TO Total:"},
           OptionCase{'S', 6, "6", "Total has been SUBTRACTED FROM Memory 3:"},
           OptionCase{'M', 40, "40", "Memory 3 has been MULTPLIED by Total:"},
           OptionCase{'D', 0.4L, "0.4", "Total has been DIVIDED BY Memory 3:"},
           OptionCase{'Z', -6, "-6", "Memory 3 has been SUBTRACTED FROM Total:"},
           OptionCase{'X', 2.5L, "2.5", "Memory 3 has been DIVIDED BY Total:"},
           OptionCase{'L', 10, "10", "Memory has been LEFT Intact:"},
       }) {
    CalcRun run;
    const std::string keys = std::string("10SM3R =4SM3") + c.option + " Q";
    ASSERT_EQ(run.Run(keys), 0) << c.option;
    EXPECT_EQ(run.calc.Mem.Memory[3], c.value) << c.option;
    EXPECT_EQ(run.calc.Mem.MemoryText[3].str(), Shown(c.text)) << c.option;
    EXPECT_TRUE(run.Drew(c.report)) << c.option;
    EXPECT_EQ(run.calc.Calc.Total, 4) << "the total never changes";
  }
}

TEST(MemoryStorageTest, ReportsOldAndNewValues) {
  CalcRun run;
  ASSERT_EQ(run.Run("10SM3R =4SM3Z Q"), 0);
  // Several texts may have been drawn at this spot, so back() picks the one from the last option,
  // Z.
  EXPECT_EQ(run.TextsAt(203, 70).back(), Shown("10"));
  EXPECT_EQ(run.TextsAt(203, 80).back(), Shown("-6"));
  // The list in the legend panel shows the new value.
  EXPECT_TRUE(run.Drew("3." + Shown("-6")));
}

// Register and total are both still 0 here. X divides by the total and D by the register, so each
// of the two options meets a zero divisor and sounds one 400 tone.
TEST(MemoryStorageTest, DivisionByZeroRefused) {
  CalcRun run;
  ASSERT_EQ(run.Run("M1X M2D Q"), 0);
  EXPECT_TRUE(run.Drew(" NO DIVISION BY 0!!"));
  EXPECT_TRUE(run.Drew(" MEMORY 2 HAS NOT BEEN CHANGED"));
  EXPECT_EQ(run.calc.Mem.Memory[1], 0);
  EXPECT_EQ(run.calc.Mem.MemoryText[1].str(), "               0.00");
  EXPECT_EQ(std::count(run.frontend.tones.begin(), run.frontend.tones.end(), 400), 2);
}

TEST(MemoryStorageTest, WrongKeysSoundAndZeroReturns) {
  CalcRun run;
  // The 0 leaves the register page without choosing a register, which is why M is typed a second
  // time before the 1.
  ASSERT_EQ(run.Run("5SMx0M1q?r Q"), 0);
  EXPECT_EQ(run.WarningTones(), 3);  // x on the register page, q and ? on the options
  EXPECT_EQ(run.calc.Mem.Memory[1], 5);
}

TEST(MemoryRecallTest, AppliesWithPendingOperator) {
  CalcRun run;
  ASSERT_EQ(run.Run("5SM2R =3*R2=Q"), 0);
  // The 3 goes on the tape with its own plus line, then the waiting * takes the recalled 5, which
  // gives 15. The M in front marks the recalled line.
  const std::vector<std::string> tape = run.TapeLines();
  ASSERT_EQ(tape.size(), 9u);
  EXPECT_EQ(tape[3], Line("=", "5"));
  EXPECT_EQ(tape[5], Line("+", "3"));
  EXPECT_EQ(tape[6], "M" + Line("*", "5"));
  EXPECT_EQ(tape[7], Line("=", "15"));
  EXPECT_TRUE(run.Drew("[Based on the current hilited operator(*),"));
  EXPECT_TRUE(run.Drew(" will be MULTIPLIED BY the selected value.]"));
}

TEST(MemoryRecallTest, ZeroRegisterOrSelectionIsReported) {
  for (const char* keys : {"R4Q", "RxR0Q"}) {
    CalcRun run;
    ASSERT_EQ(run.Run(keys), 0);
    // The second key tells the two strings apart: R4Q asks for register 4, the other one ends with
    // register 0.
    EXPECT_TRUE(run.Drew(keys[1] == '4' ? "MEMORY 4 VALUE=0" : "MEMORY 0 VALUE=0")) << keys;
    EXPECT_TRUE(run.TapeLines().empty());
  }
}

TEST(MemoryRegistersTest, SurviveOverAndKeepTheirForm) {
  CalcRun run;
  ASSERT_EQ(run.Run("2.5SM7R D O"), 3);
  EXPECT_EQ(run.calc.Mem.Memory[7], 2.5L);
  // The text is still the one made when the value was stored, not one made anew after D and O.
  EXPECT_EQ(run.calc.Mem.MemoryText[7].str(), Shown("2.5"));
  EXPECT_EQ(run.calc.Calc.Mode, Float);
  EXPECT_TRUE(run.Drew("7." + Shown("2.5")));
}

TEST(MemoryRegistersTest, DialogAreaIsBlueAgain) {
  CalcRun run;
  ASSERT_EQ(run.Run("M0"), 3);
  // Both corners count, so columns 0 to 370 and rows 0 to 200 make 371 * 201 pixels, all of them
  // blue (1).
  EXPECT_EQ(run.CountColour(0, 0, 370, 200, 1), 371 * 201);
}

// Whether a text shows an infinity or a NaN, in any case.
bool ShowsNoNumber(std::string text) {
  // toupper is only defined for values of unsigned char, so a negative char has to be cast first.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text.find("INF") != std::string::npos || text.find("NAN") != std::string::npos;
}

struct OverflowCase {
  const char* name;
  char option;
  Real memory, total;
};

// Each pair passes the largest number by another route: Z computes total minus memory, kMax -
// (-kMax), and X computes kMax / 0.5, both twice the limit. The refused result tests as false.
TEST(MemoryOverflowTest, ResultsBeyondTheLargestNumberAreRefused) {
  constexpr Real kMax = std::numeric_limits<Real>::max();
  for (const OverflowCase& c : {
           OverflowCase{"multiply", 'M', kMax, 2},
           OverflowCase{"add", 'A', kMax, kMax},
           OverflowCase{"subtract total", 'S', -kMax, kMax},
           OverflowCase{"subtract memory", 'Z', -kMax, kMax},
           OverflowCase{"divide total", 'D', std::numeric_limits<Real>::denorm_min(), 1e12L},
           OverflowCase{"divide memory", 'X', kMax, 0.5L},
       }) {
    EXPECT_FALSE(MemoryResult(c.memory, c.total, c.option)) << c.name;
  }
  // Up to the largest number every result is taken.
  EXPECT_EQ(MemoryResult(kMax / 2, 2, 'M'), kMax);
  // 1e12 is far smaller than the gap between neighbouring numbers near kMax, so the sum rounds
  // back to kMax and counts as a valid result.
  EXPECT_EQ(MemoryResult(kMax, 1e12L, 'A'), kMax);
  EXPECT_EQ(MemoryResult(kMax, 4, 'L'), kMax);
}

TEST(MemoryOverflowTest, RegisterKeepsItsLastNumberOnScreenTapeAndPrinter) {
  pc::testing::TempDir dir;
  const std::string printer = dir / "lp.txt";
  // The printer's target is a file, so that the printed tape can be searched as well.
  CalcRun run({}, pc::DeviceTargets{printer, "", "", ""});
  // 999999999999 multiplied into register 1 until no number is left, then
  // the huge register recalled into the total.
  std::string keys = "P999999999999SM1R ";
  // The total stays near 1e12 and every round multiplies the register by it, so 420 rounds ask for
  // about 1e5052. That is beyond even an 80-bit long double, which ends near 1.2e4932.
  for (int i = 0; i < 420; ++i) keys += "M1M ";
  keys += "R1=Q";
  ASSERT_EQ(run.Run(keys), 0);
  const Real kept = run.calc.Mem.Memory[1];
  EXPECT_TRUE(std::isfinite(kept));
  // One more factor of 999999999999 would have passed the maximum, so the kept number must lie
  // above the maximum divided by 1e12.
  EXPECT_GT(kept, std::numeric_limits<Real>::max() / 1e12L) << "the last product that was a number";
  EXPECT_TRUE(run.Drew("  MEMORY OVERFLOW  "));
  EXPECT_TRUE(run.Drew(" MEMORY 1 HAS NOT BEEN CHANGED"));
  EXPECT_EQ(run.calc.Mem.MemoryText[1].str(), "***,***,***,***.***");
  EXPECT_TRUE(run.Drew("  TOTAL OVERFLOW  ")) << "the recall overflows the total";
  for (const auto& t : run.texts) EXPECT_FALSE(ShowsNoNumber(t.text)) << t.text;
  for (const std::string& line : run.TapeLines()) EXPECT_FALSE(ShowsNoNumber(line)) << line;
  const std::string printed = dir.Read("lp.txt");
  EXPECT_NE(printed.find("TOTAL OVERFLOW"), std::string::npos);
  EXPECT_FALSE(ShowsNoNumber(printed));
}

}  // namespace
}  // namespace tapecalc
