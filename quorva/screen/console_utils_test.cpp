/*
 * Checks the console helpers against an emulated machine whose text memory, BIOS fields, tones and
 * delays can be read back. Most cases write through the helpers and compare cells directly,
 * concentrating on the edges: row wrap, the screen's ends, the text limit and the extreme
 * integers. The printer test builds its own machines, since its result depends on the configured
 * device.
 */
#include "quorva/screen/console_utils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/machine/test_frontend.h"

namespace quorva {
namespace {

// Each test gets a fresh machine, so cells not yet written hold 0, which several tests rely on to
// show that nothing spilled over.
class ConsoleUtilsTest : public ::testing::Test {
 protected:
  // The characters of row `row` from column `col` on.
  std::string RowText(int col, int row, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(screen().Char(col + i, row)));
    return s;
  }
  pc::TextScreen& screen() { return t.machine.Screen; }

  pc::testing::TestMachine t;
  // Declared after t because it is built from t's machine.
  ConsoleUtils utils{t.machine};
};

TEST_F(ConsoleUtilsTest, PutTextOfNothingChangesNothing) {
  const auto before = screen().Memory;
  utils.PutText("", 10, 5, 0x1F);
  EXPECT_EQ(screen().Memory, before);
}

TEST_F(ConsoleUtilsTest, PutTextGoesOnAtTheStartOfTheNextRow) {
  utils.PutText("ABCDEFGHIJ", 75, 3, 0x1E);
  EXPECT_EQ(RowText(75, 3, 6), "ABCDEF");
  // Columns 75 to 80 take six characters, leaving four for the next row.
  EXPECT_EQ(RowText(1, 4, 4), "GHIJ");
  EXPECT_EQ(screen().Char(5, 4), 0);
  for (int col = 1; col <= 4; ++col) EXPECT_EQ(screen().Attr(col, 4), 0x1E);
}

TEST_F(ConsoleUtilsTest, PutTextWritesAtMostEightyCharacters) {
  const std::string text = std::string(80, 'x') + "yz";
  utils.PutText(text, 1, 2, 0x07);
  EXPECT_EQ(RowText(1, 2, 80), std::string(80, 'x'));
  EXPECT_EQ(screen().Char(1, 3), 0);
  EXPECT_EQ(screen().Char(2, 3), 0);
}

TEST_F(ConsoleUtilsTest, PutTextDropsWhatFallsOffTheCells) {
  utils.PutText("ABCDEFGHIJ", 75, 50, 0x07);  // the last 6 cells, then nothing
  EXPECT_EQ(RowText(75, 50, 6), "ABCDEF");
  // The screen has 4000 cells of two bytes; only the last 12 bytes may have changed.
  for (int i = 0; i < 8000 - 12; ++i) ASSERT_EQ(screen().Memory[i], 0) << i;

  // Starts at cell -2, so A and B are dropped and C lands in cell 0.
  utils.PutText("ABC", -1, 1, 0x07);  // two cells before the first
  EXPECT_EQ(screen().Char(1, 1), 'C');
  EXPECT_EQ(screen().Char(2, 1), 0);
}

TEST_F(ConsoleUtilsTest, PutAttrKeepsTheCharacter) {
  utils.PutText("Q", 40, 12, 0x07);
  utils.PutAttr(40, 12, 0x4F);
  EXPECT_EQ(screen().Char(40, 12), 'Q');
  EXPECT_EQ(screen().Attr(40, 12), 0x4F);
  utils.PutAttr(81, 12, 0x2A);  // linear: the first cell of the next row
  EXPECT_EQ(screen().Attr(1, 13), 0x2A);
  const auto before = screen().Memory;
  // These two calls aim at cell 4000, just past the end, and cell -1, just before the start.
  utils.PutAttr(1, 51, 0x2A);
  utils.PutAttr(0, 1, 0x2A);
  EXPECT_EQ(screen().Memory, before);
}

TEST_F(ConsoleUtilsTest, PutNumberRightAlignsInAFieldThatGrows) {
  struct Case {
    int32_t n;
    int width;
    std::string shown;
  };
  // The smallest integer is written as a subtraction because 2147483648 does not fit an int.
  const Case cases[] = {
      {7, 2, " 7"},
      {123, 2, "123"},
      {-5, 4, "  -5"},
      {0, 0, "0"},
      {-2147483647 - 1, 1, "-2147483648"},
  };
  int row = 1;
  for (const auto& c : cases) {
    utils.PutNumber(c.n, c.width, 3, row, 0x70);
    // Reads one cell beyond the expected text; the 0 there proves that the field grew no further
    // than needed.
    EXPECT_EQ(RowText(3, row, static_cast<int>(c.shown.size()) + 1), c.shown + '\0') << c.n;
    EXPECT_EQ(screen().Attr(3, row), 0x70);
    ++row;
  }
}

// The brace comes right after z in ASCII, so it would reveal a range that is one too wide.
TEST(UpperCaseTest, RaisesOnlyTheLettersAToZ) {
  EXPECT_EQ(UpperCase("chart1.dat"), "CHART1.DAT");
  EXPECT_EQ(UpperCase("Mixed Case {z}"), "MIXED CASE {Z}");
  EXPECT_EQ(UpperCase("\x81\x84\xA4\xE1"), "\x81\x84\xA4\xE1");  // accented, above 127
  EXPECT_EQ(UpperCase(""), "");
  EXPECT_EQ(UpperCase(std::string(85, 'a')), std::string(80, 'A'));
}

TEST(NumberTextTest, HasNoLeadingBlanks) {
  EXPECT_EQ(NumberText(0), "0");
  EXPECT_EQ(NumberText(42), "42");
  EXPECT_EQ(NumberText(-7), "-7");
  EXPECT_EQ(NumberText(2147483647), "2147483647");
  EXPECT_EQ(NumberText(-2147483647 - 1), "-2147483648");
}

TEST_F(ConsoleUtilsTest, DetectVideoReadsEquipmentBitsFourAndFive) {
  struct Case {
    uint16_t equipment, segment;
  };
  // 0x4031 has other bits set as well, which must be ignored; either of the two bits alone still
  // means colour.
  const Case cases[] = {
      {0x0030, 0xB000}, {0x4031, 0xB000}, {0x0020, 0xB800}, {0x0010, 0xB800}, {0x0000, 0xB800},
  };
  for (const auto& c : cases) {
    t.machine.Bios.EquipmentWord = c.equipment;
    utils.DetectVideo();
    EXPECT_EQ(utils.VideoSegment, c.segment) << std::hex << c.equipment;
  }
}

TEST_F(ConsoleUtilsTest, CursorShapeGoesToTheBios) {
  utils.CursorOff();
  EXPECT_EQ(t.machine.Bios.CursorStart, 0x20);
  EXPECT_EQ(t.machine.Bios.CursorEnd, 0);
  EXPECT_FALSE(t.machine.Bios.CursorVisible());
  utils.CursorOn();
  EXPECT_EQ(t.machine.Bios.CursorStart, 6);
  EXPECT_EQ(t.machine.Bios.CursorEnd, 7);
  EXPECT_TRUE(t.machine.Bios.CursorVisible());
  utils.SetCursorShape(0, 13);
  EXPECT_EQ(t.machine.Bios.CursorStart, 0);
  EXPECT_EQ(t.machine.Bios.CursorEnd, 13);
}

TEST_F(ConsoleUtilsTest, BeepFallsFromTwoThousandToOneThousandHertz) {
  utils.Beep();
  // The final 0 is the record of the sound being switched off.
  EXPECT_EQ(t.frontend.tones, (std::vector<int>{2000, 1000, 0}));
  EXPECT_EQ(t.frontend.delays, (std::vector<int>{25, 25}));
  EXPECT_EQ(t.machine.ClockMs(), 50u);
}

TEST_F(ConsoleUtilsTest, WaitKeyGivesTheBiosKeyWord) {
  t.frontend.keys = {{'a', 0x1E}, {0, pc::scan::F1}};
  // The scan code is the high byte and the character the low one: 0x1E and 0x61 for a. F1 has no
  // character, so its low byte is 0.
  EXPECT_EQ(utils.WaitKey(), 0x1E61);
  EXPECT_EQ(utils.WaitKey(), pc::scan::F1 << 8);
  EXPECT_TRUE(t.frontend.keys.empty());
}

TEST(PrinterStatusReadyTest, OnlySelectedAndNotBusyWithNoErrorIsReady) {
  struct Case {
    uint8_t status;
    bool ready;
  };
  // The false cases either lack one of the two required bits, such as 0x10 and 0x80, or add
  // another to them, such as 0x98 and 0xD0.
  const Case cases[] = {
      {0x90, true},  {0x10, false}, {0xD0, false}, {0x80, false}, {0x00, false},
      {0x98, false}, {0xB0, false}, {0x91, false}, {0x30, false}, {0xFF, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PrinterStatusReady(c.status), c.ready) << std::hex << +c.status;
}

TEST(PrinterReadyTest, FollowsTheLpt1Target) {
  const auto dir = std::filesystem::temp_directory_path();
  const std::string writable = (dir / "quorva_console_lpt1.prn").string();
  // Builds a new machine for each target, because the device setting is passed in at construction.
  const auto readyWith = [](const std::string& target) {
    pc::testing::TestFrontend fe;
    pc::DeviceTargets devices;
    devices.lpt1 = target;
    pc::Machine m(fe, devices);
    return ConsoleUtils(m).PrinterReady();
  };
  EXPECT_TRUE(readyWith(writable));
  // Clears away the file in case the check created it.
  std::remove(writable.c_str());
  // A file in a directory that does not exist cannot be opened, so the printer counts as not
  // ready.
  EXPECT_FALSE(readyWith((dir / "missing_dir" / "lpt1").string()));
}

}  // namespace
}  // namespace quorva
