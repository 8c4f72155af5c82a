/*
 * Tests the calculator mostly by typing whole key sequences into a CalcRun and checking what they
 * leave: the stored tape, the texts in the display window, the warning tones and the fields of
 * CalcState. ChainTest runs a table of calculations against the full tape, the EngineTest cases
 * look at errors, entry rules, mode changes and keyboard flags, and FormatNumberTest sets the
 * state itself and calls FormatNumber without a run. Key strings that reach Q return 0; those that
 * run out of keys return 3.
 */
#include "tapecalc/calc_engine.h"

#include <gtest/gtest.h>

#include "tapecalc/calc_test_support.h"

namespace tapecalc {
namespace {

using testing::BlankLine;
using testing::CalcRun;
using testing::Line;
using Lines = std::vector<std::string>;

// The keys come without the final Q, which the test adds. The tape must list every stored line,
// blank ones included, because the vectors are compared whole.
struct ChainCase {
  const char* name;
  std::vector<std::string> params;
  const char* keys;
  Lines tape;
};

class ChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainTest, TapeShowsEachEntryAndTotal) {
  const ChainCase& c = GetParam();
  CalcRun run(c.params);
  ASSERT_EQ(run.Run(std::string(c.keys) + "Q"), 0);
  EXPECT_EQ(run.TapeLines(), c.tape);
}

// The name field becomes part of the test name, so it must be unique and free of spaces and
// punctuation. In DollarKeepsFullPrecision 10.00/3.00 is kept as 3.333... and not rounded to
// cents, so multiplying by 3.00 gives 10.00 and not 9.99. In FourteenthDigitClearsEntry the entry
// is already gone when the plus arrives, so the plus only selects and the equals sign prints a
// zero total alone.
INSTANTIATE_TEST_SUITE_P(
    Engine, ChainTest,
    ::testing::Values(
        ChainCase{"NoPrecedence",
                  {},
                  "2+3*4=",
                  {Line("+", "2"), Line("+", "3"), Line("*", "4"), Line("=", "20"), BlankLine()}},
        ChainCase{"SubtotalGoesOn",
                  {},
                  "5S3=",
                  {Line("+", "5"), Line("S", "5"), BlankLine(), Line("+", "3"), Line("=", "8"),
                   BlankLine()}},
        ChainCase{"OperatorBeforeNumberOnlySelects",
                  {},
                  "*5=",
                  {Line("*", "5"), Line("=", "0"), BlankLine()}},
        ChainCase{"TwoMinusesSubtract", {}, "--7=", {Line("-", "7"), Line("=", "-7"), BlankLine()}},
        ChainCase{"NegativeEntry", {}, "-7+=", {Line("+", "-7"), Line("=", "-7"), BlankLine()}},
        ChainCase{"EnterIsEquals",
                  {},
                  "4*2\r",
                  {Line("+", "4"), Line("*", "2"), Line("=", "8"), BlankLine()}},
        ChainCase{"FloatDropsTrailingZeros",
                  {},
                  "1.50+=",
                  {Line("+", "1.5"), Line("=", "1.5"), BlankLine()}},
        ChainCase{
            "ThousandsSeparators",
            {},
            "1234567.5-2=",
            {Line("+", "1,234,567.5"), Line("-", "2"), Line("=", "1,234,565.5"), BlankLine()}},
        ChainCase{"FloatTenDecimals",
                  {},
                  "10/3=",
                  {Line("+", "10"), Line("/", "3"), Line("=", "3.3333333333"), BlankLine()}},
        ChainCase{"DollarKeepsFullPrecision",
                  {"d"},
                  "1000/300*300=",
                  {Line("+", "10.00"), Line("/", "3.00"), Line("*", "3.00"), Line("=", "10.00"),
                   BlankLine()}},
        ChainCase{"DollarNegative",
                  {"D"},
                  "-125+=",
                  {Line("+", "-1.25"), Line("=", "-1.25"), BlankLine()}},
        ChainCase{"DivideWithoutNumberKeepsTotal",
                  {},
                  "7/=",
                  {Line("+", "7"), Line("=", "7"), BlankLine()}},
        ChainCase{"LimitIsAllowed",
                  {},
                  "999999999999+1=",
                  {Line("+", "999,999,999,999"), Line("+", "1"), Line("=", "1,000,000,000,000"),
                   BlankLine()}},
        ChainCase{"TotalOverflow",
                  {},
                  "999999999999+2+5=",
                  {Line("+", "999,999,999,999"), "   TOTAL OVERFLOW  ", Line("=", "0"),
                   std::string(19, ' '), Line("+", "5"), Line("=", "5"), BlankLine()}},
        ChainCase{"ThirteenDigitsAndAPoint",
                  {},
                  "1234567.890123+=",
                  {Line("+", "1,234,567.890123"), Line("=", "1,234,567.890123"), BlankLine()}},
        ChainCase{
            "FourteenthDigitClearsEntry", {}, "12345678901234+=", {Line("=", "0"), BlankLine()}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EngineTest, DivisionByZeroKeepsTotalAndOperator) {
  CalcRun run;
  ASSERT_EQ(run.Run("7/0=Q"), 0);
  EXPECT_TRUE(run.Drew("OOPS!DIVISION BY 0"));
  EXPECT_EQ(run.calc.Calc.Total, 7);
  // The slash is still pending, not the equals sign, because the failed division returns before
  // the new key is stored.
  EXPECT_EQ(run.calc.Calc.PendingOp, '/');
  EXPECT_EQ(run.WarningTones(), 1);
  // The last text is the total drawn again after the message, not the 0 that was keyed.
  EXPECT_EQ(run.Display().back(), "7");
}

TEST(EngineTest, FourteenthKeyIsEchoedThenOverflows) {
  CalcRun run;
  ASSERT_EQ(run.Run("12345678901234Q"), 0);
  const Lines shown = run.Display();
  // Stops the test here if too few texts were drawn, since the indexes below count back from the
  // end.
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[shown.size() - 3], "12,345,678,901,234");
  // The message is drawn with a blank in front, which Display strips.
  EXPECT_EQ(shown[shown.size() - 2], "OOPS!   OVERFLOW ");
  EXPECT_EQ(shown.back(), "0");
  EXPECT_EQ(run.calc.Calc.EntryKeys, 0);
}

TEST(EngineTest, BackspaceTakesBackAPointWithoutCounting) {
  CalcRun run;
  // 12 digits, a point taken back, then one more digit: 13 counted keys.
  ASSERT_EQ(run.Run("123456789012.\b3Q"), 0);
  EXPECT_EQ(run.Display().back(), "1,234,567,890,123");
  // The count is 12 after the digits, is still 12 after the point and its removal, and reaches 13
  // with the 3. One more would have cleared the entry.
  EXPECT_EQ(run.calc.Calc.DigitCount, 13);
  // With the point taken back, another one may be keyed.
  EXPECT_EQ(run.calc.Calc.PointState, 1);
}

TEST(EngineTest, DollarEntryFillsFromTheRight) {
  CalcRun run({"D"});
  ASSERT_EQ(run.Run("123\b.Q"), 0);
  // The backspace turns 1.23 back into .12. The refused point draws nothing in the window, so
  // there are four texts and not five.
  EXPECT_EQ(run.Display(), (Lines{".01", ".12", "1.23", ".12"}));
  EXPECT_EQ(run.WarningTones(), 1);  // the point
}

TEST(EngineTest, KeysWithoutFunction) {
  struct Case {
    const char* keys;
    int tones;
  };
  // One tone each for a backspace on a single digit, a second point, an unknown letter, R during
  // an entry and an extended key. H, and M during an entry, are ignored silently.
  for (const Case& c : {Case{"5\bQ", 1}, Case{"1.2.Q", 1}, Case{"XQ", 1}, Case{"HQ", 0},
                        Case{"5MQ", 0}, Case{"5RQ", 1}, Case{"\x01\x48Q", 1}}) {
    CalcRun run;
    ASSERT_EQ(run.Run(c.keys), 0) << c.keys;
    EXPECT_EQ(run.WarningTones(), c.tones) << c.keys;
  }
}

TEST(EngineTest, ClearEntryReturnsToTotal) {
  CalcRun run;
  ASSERT_EQ(run.Run("5S9C2=Q"), 0);
  // The 9 dropped by C leaves no line. The tape holds +5, S5, a blank line, +2 and =7, so index 4
  // is the final total, with the 5 kept from the subtotal.
  EXPECT_EQ(run.TapeLines().at(4), Line("=", "7"));
}

TEST(EngineTest, ModeToggleAndOver) {
  CalcRun run;
  // Status 3 because O does not end the run: the new session asks for a key and finds none.
  ASSERT_EQ(run.Run("$5+3=O"), 3);
  EXPECT_EQ(run.TapeLines(), Lines{});  // Over starts a new tape
  // The dollar sign had switched to dollar mode, but the restart went back to float, as no D
  // parameter was given.
  EXPECT_EQ(run.calc.Calc.Mode, Float);
  EXPECT_EQ(run.calc.Calc.Decimals, 10);
  EXPECT_TRUE(run.Drew("Dollar Mode"));
  EXPECT_TRUE(run.Drew(" Float Mode"));
}

TEST(EngineTest, EntryKeepsItsTextAcrossAModeSwitch) {
  CalcRun run;
  ASSERT_EQ(run.Run("12D3+=Q"), 0);
  // D acts as the dollar sign here. The switch itself does not touch the 12; the point comes in
  // with the next digit.
  EXPECT_EQ(run.TapeLines().at(0), Line("+", "1.23"));
}

TEST(EngineTest, PendingOperatorIsLitWhite) {
  CalcRun run;
  // There is no Q, because quitting takes the graphics screen away and the pixels could not be
  // checked.
  ASSERT_EQ(run.Run("5*"), 3);
  const int y = run.calc.Face.FaceTop + 69;
  // Labels end just left of and above their points.
  EXPECT_GT(run.CountColour(561, y - 8, 568, y - 1, 15), 0);
  // This label's operator is not pending, so it must have black pixels and no white ones.
  EXPECT_EQ(run.CountColour(521, y - 8, 528, y - 1, 15), 0);
  EXPECT_GT(run.CountColour(521, y - 8, 528, y - 1, 0), 0);
}

TEST(EngineTest, KeyboardFlagsForcedAndGivenBack) {
  CalcRun run;
  run.machine.Bios.KeyboardFlags = 0x93;
  run.machine.Bios.KeyboardFlags2 = 0x04;
  ASSERT_EQ(run.Run("1"), 3);
  // The low four bits of 0x93 are 0x03, and with 0x60 set the result is 0x63. The run ended for
  // lack of keys, so the forced flags are still in place.
  EXPECT_EQ(run.machine.Bios.KeyboardFlags, 0x63);
  EXPECT_EQ(run.machine.Bios.KeyboardFlags2, 0);
  CalcRun quit;
  quit.machine.Bios.KeyboardFlags = 0x93;
  quit.machine.Bios.KeyboardFlags2 = 0x04;
  ASSERT_EQ(quit.Run("Q"), 0);
  // Leaving with Q restores the full saved byte, including the high bits masked out during the
  // run.
  EXPECT_EQ(quit.machine.Bios.KeyboardFlags, 0x93);
  EXPECT_EQ(quit.machine.Bios.KeyboardFlags2, 0);
  EXPECT_FALSE(quit.machine.graphics.Shown());
}

// The integers are cast to CalcMode and EchoRule. In the rows, echo 1 strips trailing zeros in
// float mode and echo 2 keeps them as keyed.
struct FormatCase {
  const char* in;
  int mode;
  int echo;
  const char* out;
};

TEST(FormatNumberTest, Table) {
  for (const FormatCase& c : {
           FormatCase{"0.05", Dollar, 1, "0.05"},
           FormatCase{"     0.0500000000", Float, 1, "0.05"},
           FormatCase{"      3.0000000000", Float, 1, "3"},
           FormatCase{"1.50", Float, 2, "1.50"},
           FormatCase{"-1234.0000000000", Float, 1, "-1,234"},
           FormatCase{"-123.0000000000", Float, 1, "-123"},
           FormatCase{"1234567.5", Float, 2, "1,234,567.5"},
           FormatCase{"-", Float, 2, "-"},
           FormatCase{"100000000000000.0000000000", Float, 1, "100,000,000,000,000"},
           FormatCase{"200000000000000.00", Dollar, 1, "***,***,***,***.****"},
           FormatCase{"-99999999999999.99", Dollar, 1, "-99,999,999,999,999"},
       }) {
    // A new run for each row keeps state from carrying over; no keys are typed.
    CalcRun run;
    run.calc.Calc.Mode = static_cast<CalcMode>(c.mode);
    run.calc.Calc.EntryEcho = static_cast<EchoRule>(c.echo);
    run.calc.Calc.FormatBuffer = c.in;
    FormatNumber(run.calc);
    std::string want = c.out;
    // The table gives the texts without padding, so the blanks of the right-aligned 19-place form
    // are added here.
    if (want.size() < 19) want.insert(0, 19 - want.size(), ' ');
    EXPECT_EQ(run.calc.Calc.FormatBuffer.str(), want) << c.in;
  }
}

}  // namespace
}  // namespace tapecalc
