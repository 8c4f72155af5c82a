#include "tapecalc/tape_clipboard.h"

#include <gtest/gtest.h>

#include "platform/frontends/input_queue.h"
#include "tapecalc/calc_test_support.h"

namespace tapecalc {
namespace {

using testing::BlankLine;
using testing::CalcRun;
using testing::Line;

std::string Typed(const std::vector<pc::Key>& keys) {
  std::string text;
  for (const pc::Key& k : keys) text.push_back(static_cast<char>(k.ch));
  return text;
}

TEST(PastedNumber, TheKeysThatTypeIt) {
  struct Case {
    const char* text;
    int mode;
    int entryKeys, digitCount, pointState;
    const char* keys;
  };
  const Case cases[] = {
      {"12.5", Float, 0, 0, 1, "12.5"},
      {"  -1,234.50 EUR", Float, 0, 0, 1, "-1234.50"},
      {"$7", Float, 0, 0, 1, "7"},
      {"1.2.3", Float, 0, 0, 1, "1.23"},
      {"12-34", Float, 0, 0, 1, "1234"},
      {"-5", Float, 2, 2, 1, "5"},   // a minus only on an empty entry
      {"2.5", Float, 2, 2, 2, "2"},  // the entry has its point already
      {".5", Float, 0, 0, 1, ".5"},
      {"abc", Float, 0, 0, 1, ""},
      {"-", Float, 0, 0, 1, ""},
      {"12345678901234567", Float, 0, 0, 1, "1234567890123"},  // the entry limit
      {"123456789.01234", Float, 0, 0, 1, "123456789.0123"},
      {"99", Float, 3, 12, 1, "9"},
      {"12", Dollar, 0, 0, 2, "1200"},  // dollars are typed as their cents
      {"12.5", Dollar, 0, 0, 2, "1250"},
      {"-0.125", Dollar, 0, 0, 2, "-012"},
  };
  for (const Case& c : cases) {
    CalcState state;
    state.Mode = static_cast<CalcMode>(c.mode);
    state.EntryKeys = c.entryKeys;
    state.DigitCount = c.digitCount;
    state.PointState = static_cast<PointRule>(c.pointState);
    EXPECT_EQ(Typed(PastedNumberKeys(state, c.text)), c.keys) << c.text;
  }
}

// The test frontend with pastes: they wait in an input queue in front of
// the keys and become keys when their turn comes, as in every frontend.
struct PasteRun : CalcRun {
  struct Frontend : pc::testing::TestFrontend {
    pc::InputQueue input;
    pc::Key WaitKey(pc::Machine& m) override {
      if (const auto key = input.Next(m)) return *key;
      return TestFrontend::WaitKey(m);
    }
    bool KeyWaiting(pc::Machine& m) override {
      return input.Ready(m) || TestFrontend::KeyWaiting(m);
    }
  };
};

TEST(PastedNumber, APasteInTheCalculatorEntersTheNumber) {
  PasteRun::Frontend frontend;
  pc::Machine machine(frontend);
  Tapecalc calc(machine, {});
  for (const char k : std::string("12+")) frontend.input.Push(pc::Key{static_cast<uint8_t>(k), 0});
  frontend.input.Paste("3,400.5 (net)\x01\x1b");
  frontend.input.Paste(std::string(1 << 20, '9'));  // a megabyte: the entry limit holds
  frontend.input.Push(pc::Key{'=', 0});
  try {
    RunTapecalc(calc);
  } catch (const pc::RunEnded&) {
  }
  std::vector<std::string> tape;
  for (int i = 1; i < calc.Paper.TapeNext; ++i) tape.push_back(calc.Paper.TapeStore[i].str());
  EXPECT_EQ(tape, (std::vector<std::string>{Line("+", "12"), Line("+", "3,400.599999999"),
                                            Line("=", "3,412.599999999"), BlankLine()}));
}

TEST(TapeCopy, CtrlInsAndCtrlCCopyTheTapeWhereThereIsAClipboard) {
  for (const char* copy : {"\x01\x92", "\x03"}) {
    CalcRun run;
    run.frontend.hasClipboard = true;
    EXPECT_EQ(run.Run(std::string("5-2=") + copy + "7Q"), 0);
    ASSERT_EQ(run.frontend.copied.size(), 1u);
    EXPECT_EQ(run.frontend.copied[0],
              "+                  5\n-                  2\n=                  3\n\n");
    EXPECT_EQ(run.WarningTones(), 0);
    EXPECT_EQ(run.Display().back(), "7");  // the key typed after the copy
  }
}

TEST(TapeCopy, WithoutAClipboardTheKeysSoundTheToneAsBefore) {
  CalcRun plain, copying;
  EXPECT_EQ(plain.Run("5\x01\x92Q"), 0);
  EXPECT_EQ(copying.Run("5\x01\x92Q"), 0);
  EXPECT_TRUE(copying.frontend.copied.empty());
  EXPECT_EQ(copying.WarningTones(), 2);  // the 0 and the code 146, as any extended key
  CalcRun ctrlC;
  EXPECT_EQ(ctrlC.Run("\x03Q"), 0);
  EXPECT_EQ(ctrlC.WarningTones(), 1);
}

}  // namespace
}  // namespace tapecalc
