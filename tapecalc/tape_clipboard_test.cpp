#include "tapecalc/tape_clipboard.h"

#include <gtest/gtest.h>

#include <algorithm>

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
      {"  -1,234.50 ", Float, 0, 0, 1, "-1234.50"},
      {"-5", Float, 2, 2, 1, "5"},   // a minus only on an empty entry
      {"2.5", Float, 2, 2, 2, "2"},  // the entry has its point already
      {".5", Float, 0, 0, 1, ".5"},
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
    const auto keys = PastedNumberKeys(state, c.text);
    ASSERT_TRUE(keys) << c.text;
    EXPECT_EQ(Typed(*keys), c.keys) << c.text;
  }
}

TEST(PastedNumber, ExactlyOneNumberOrNothing) {
  const struct {
    const char* text;
    const char* keys;  // nullptr: no number
  } cases[] = {
      // Text around a number, or two numbers, is no number.
      {"Invoice 2024: 1,234.56", nullptr},
      {"3 - 5", nullptr},
      {"12:30", nullptr},
      {"1e5", nullptr},
      {"$7", nullptr},
      {"1.2.3", nullptr},
      {"12-34", nullptr},
      {"abc", nullptr},
      {"-", nullptr},
      {"   ", nullptr},
      {".", nullptr},
      {"()", nullptr},
      {"--5", nullptr},
      {"- 5", nullptr},
      // Thousands in groups of three after the first.
      {"1,234.56", "1234.56"},
      {"1.234,56", "1234.56"},
      {"1,234,567", "1234567"},
      {"1.234.567", "1234567"},
      {"1 234", nullptr},
      {"12,34,567", nullptr},
      {"1,2345.6", nullptr},
      {",234.5", nullptr},
      {"0,234,567", nullptr},
      {"1,234,56", nullptr},
      {"1.234,5.6", nullptr},
      // A lone point is the decimal point; a lone comma separates thousands
      // only where it can.
      {"1.234", "1.234"},
      {"1,234", "1234"},
      {"1,5", "1.5"},
      {"12,34", "12.34"},
      {"0,234", "0.234"},
      {"1234,567", "1234.567"},
      {",5", ".5"},
      // Signs, accounting brackets, blanks and line ends around.
      {"(1,234.56)", "-1234.56"},
      {"+7", "7"},
      {"-0.5", "-0.5"},
      {"\t 42 \r\n", "42"},
      {"5.", "5"},
  };
  for (const auto& c : cases) {
    const auto keys = PastedNumberKeys(CalcState{}, c.text);
    if (!c.keys) {
      EXPECT_FALSE(keys) << c.text;
    } else {
      ASSERT_TRUE(keys) << c.text;
      EXPECT_EQ(Typed(*keys), c.keys) << c.text;
    }
  }
}

// The test frontend with pastes: they wait in an input queue in front of
// the keys and become keys when their turn comes, as in every frontend.
// A calculator whose keys come through the input queue, as pastes do.
struct PasteRun {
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

  // The tape after 12+, the pasted texts and =.
  std::vector<std::string> TapeAfter(std::initializer_list<std::string> pastes) {
    for (const char k : std::string("12+"))
      frontend.input.Push(pc::Key{static_cast<uint8_t>(k), 0});
    for (const std::string& text : pastes) frontend.input.Paste(text);
    frontend.input.Push(pc::Key{'=', 0});
    try {
      RunTapecalc(calc);
    } catch (const pc::RunEnded&) {
    }
    std::vector<std::string> tape;
    for (int i = 1; i < calc.Paper.TapeNext; ++i) tape.push_back(calc.Paper.TapeStore[i].str());
    return tape;
  }

  Frontend frontend;
  pc::Machine machine{frontend};
  Tapecalc calc{machine, {}};
};

TEST(PastedNumber, APasteInTheCalculatorEntersTheNumber) {
  PasteRun run;
  // A megabyte after the number: the entry limit holds.
  EXPECT_EQ(run.TapeAfter({" 3,400.5\r\n", std::string(1 << 20, '9')}),
            (std::vector<std::string>{Line("+", "12"), Line("+", "3,400.599999999"),
                                      Line("=", "3,412.599999999"), BlankLine()}));
}

TEST(PastedNumber, TextWithoutANumberTypesNothingAndSoundsTheToneOnce) {
  PasteRun run;
  EXPECT_EQ(run.TapeAfter({"Invoice 2024: 1,234.56"}),
            (std::vector<std::string>{Line("+", "12"), Line("=", "12"), BlankLine()}));
  EXPECT_EQ(std::count(run.frontend.tones.begin(), run.frontend.tones.end(), 2000), 1);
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
