/*
 * Drives a Machine through a scripted frontend: a test queues keys, calls the machine, then
 * compares the characters returned, the screen cells, the tones and delays the frontend recorded,
 * and the trace file. Keys leave the queue in order, and a read on an empty queue throws RunEnded
 * instead of waiting. The last two tests use no fixture, since one needs just the BIOS flags and
 * the other builds its own machine for each of two frontends.
 */
#include "platform/machine/machine.h"

#include <gtest/gtest.h>

#include "platform/dos/temp_dir_for_tests.h"
#include "platform/machine/test_frontend.h"

namespace pc {
namespace {

class MachineTest : public ::testing::Test {
 protected:
  void Type(std::initializer_list<Key> keys) { frontend.keys.insert(frontend.keys.end(), keys); }
  // Call it after the last traced action: lines written later go to the other file.
  std::string TraceLines() {
    machine.trace.Open(dir / "other");  // closes the trace so all of it is read
    return dir.Read("trace");
  }
  // Both end columns are included, and positions count on the whole screen, not inside the console
  // window.
  std::string Row(int row, int x1, int x2) const {
    std::string s;
    for (int col = x1; col <= x2; ++col)
      s.push_back(static_cast<char>(machine.Screen.Char(col, row)));
    return s;
  }

  // Declared ahead of machine, which keeps a reference to it, so it is built first and destroyed
  // after it.
  testing::TestFrontend frontend;
  Machine machine{frontend};
  testing::TempDir dir;
};

TEST_F(MachineTest, ReadkeyDeliversExtendedKeysAsTwoCharacters) {
  Type({{'a', 0}, {0, scan::F1}, {13, 0}});
  EXPECT_EQ(machine.readkey(), 'a');
  EXPECT_EQ(machine.readkey(), 0);
  EXPECT_TRUE(machine.keypressed());  // the scan code waits
  EXPECT_EQ(machine.readkey(), static_cast<char>(scan::F1));
  EXPECT_TRUE(machine.keypressed());
  EXPECT_EQ(machine.readkey(), 13);
  EXPECT_FALSE(machine.keypressed());
  EXPECT_THROW(machine.readkey(), RunEnded);
}

TEST_F(MachineTest, ReadKeyGivesOneWholeKeyAsTheProgramsTakeIt) {
  Type({{'a', 30}, {0, scan::F1}, {13, 28}, {0, 0}});
  EXPECT_EQ(machine.ReadKey(), (Key{'a', 0}));  // a character key without its scan code
  EXPECT_EQ(machine.ReadKey(), (Key{0, scan::F1}));
  EXPECT_EQ(machine.ReadKey(), (Key{13, 0}));
  // Both characters of this key are 0, so a waiting scan code cannot be told by its value being
  // nonzero.
  EXPECT_EQ(machine.ReadKey(), (Key{0, 0}));
  EXPECT_FALSE(machine.keypressed());  // nothing of an extended key is left behind
  EXPECT_THROW(machine.ReadKey(), RunEnded);
}

TEST_F(MachineTest, BiosWaitKeyGivesTheKeyWord) {
  Type({{'x', 0}, {0, scan::Down}, {0, scan::PgUp}});
  EXPECT_EQ(machine.BiosWaitKey(), 'x');
  // The scan code fills the high byte and the character, 0 for an extended key, the low one.
  EXPECT_EQ(machine.BiosWaitKey(), scan::Down << 8);
  EXPECT_EQ(machine.readkey(), 0);
  // A scan code readkey has not handed out yet is the next key word.
  EXPECT_EQ(machine.BiosWaitKey(), scan::PgUp << 8);
  EXPECT_FALSE(machine.keypressed());
}

TEST_F(MachineTest, ReadLineEchoesAndEdits) {
  machine.console.gotoxy(5, 2);
  // The line grows to "ab", Backspace leaves "a", Left and Escape add nothing, and 'c' makes it
  // "ac".
  Type({{'a', 0}, {'b', 0}, {8, 0}, {0, scan::Left}, {27, 0}, {'c', 0}, {13, 0}});
  EXPECT_EQ(machine.ReadLine(), "ac");
  EXPECT_EQ(Row(2, 5, 6), "ac");
  EXPECT_EQ(machine.console.wherex(), 1);
  EXPECT_EQ(machine.console.wherey(), 3);
  Type({{8, 0}, {13, 0}});  // Backspace on an empty line does nothing
  EXPECT_EQ(machine.ReadLine(), "");
}

TEST_F(MachineTest, ReadLineBackspaceCrossesAWrappedRow) {
  machine.console.window(10, 5, 13, 8);  // 4 wide
  machine.console.gotoxy(3, 1);
  // '1' and '2' fill screen columns 12 and 13 of row 5, and '3' wraps to column 10 of row 6. The
  // first Backspace blanks that cell, the second goes back up to column 13, and 'x' lands there.
  Type({{'1', 0}, {'2', 0}, {'3', 0}, {8, 0}, {8, 0}, {'x', 0}, {13, 0}});
  EXPECT_EQ(machine.ReadLine(), "1x");
  EXPECT_EQ(Row(5, 12, 13), "1x");
  EXPECT_EQ(machine.Screen.Char(10, 6), ' ');
}

TEST_F(MachineTest, ReadLineKeepsAtMost127Characters) {
  // Three characters over the limit are dropped, yet Enter still ends the line.
  for (int i = 0; i < 130; ++i) Type({{'z', 0}});
  Type({{13, 0}});
  EXPECT_EQ(machine.ReadLine(), std::string(127, 'z'));
}

TEST_F(MachineTest, SoundAndDelayReachTheFrontendAndTheTrace) {
  ASSERT_TRUE(machine.trace.Open(dir / "trace"));
  machine.sound(2000);
  machine.delay(25);
  machine.sound(1000);
  machine.delay(25);
  machine.nosound();
  machine.delay(-5);
  EXPECT_EQ(frontend.tones, (std::vector<int>{2000, 1000, 0}));
  EXPECT_EQ(frontend.delays, (std::vector<int>{25, 25, 0}));
  EXPECT_EQ(machine.ClockMs(), 50u);
  EXPECT_EQ(machine.SoundingHz(), 0);
  // A tone's line comes after the delay it sounded through, because its length is known only when
  // it ends. A new tone ends the one before without a silence between, and the negative delay
  // counts as 0, so the clock stays at 25 + 25 = 50.
  EXPECT_EQ(TraceLines(), "delay 25\ntone 2000 25\ndelay 25\ntone 1000 25\ndelay 0\n");
}

TEST_F(MachineTest, BellSoundsATone) {
  ASSERT_TRUE(machine.trace.Open(dir / "trace"));
  machine.console.Write("\a");
  EXPECT_EQ(frontend.tones, (std::vector<int>{800, 0}));
  EXPECT_EQ(TraceLines(), "delay 100\ntone 800 100\n");
}

TEST_F(MachineTest, TraceNamesKeysAndEscapesText) {
  ASSERT_TRUE(machine.trace.Open(dir / "trace"));
  Type({{'a', 0}, {0, scan::CtrlRight}, {'<', 0}, {0x82, 0}, {0, 45}});
  // Five keys take seven reads, as the two extended ones give two characters each, but each key is
  // traced once.
  for (int i = 0; i < 7; ++i) machine.readkey();
  machine.trace.TextDrawn(12, 300, std::string("Q1 \"net\" a\\b\x82\n", 14));
  machine.trace.ShotTaken("end");
  EXPECT_EQ(TraceLines(),
            "key a\nkey <C-Right>\nkey <lt>\nkey <#130>\nkey <#0><#45>\n"
            "text 12 300 \"Q1 \\\"net\\\" a\\\\b\\x82\\x0A\"\nshot end\n");
}

TEST_F(MachineTest, ConsoleTextOnTheGraphicsScreenIsTraced) {
  ASSERT_TRUE(machine.trace.Open(dir / "trace"));
  machine.graphics.registerbgidriver(LinkedDriver::EgaVga);
  int driver = gfx::EGA, mode = gfx::EGAHi;
  machine.graphics.initgraph(driver, mode, "");
  machine.console.gotoxy(3, 2);
  machine.console.Write("in video memory");  // DirectVideo on: not drawn
  machine.console.DirectVideo = false;
  machine.console.gotoxy(3, 2);
  machine.console.WriteLn("Room!");
  machine.graphics.outtextxy(100, 50, "Q1");
  // Column 3, row 2 becomes pixel (3 - 1) * 8 = 16, (2 - 1) * 14 = 14; outtextxy already counts in
  // pixels.
  EXPECT_EQ(TraceLines(), "text 16 14 \"Room!\"\ntext 100 50 \"Q1\"\n");
}

TEST_F(MachineTest, NoTraceWithoutAFile) {
  EXPECT_FALSE(machine.trace.Enabled());
  EXPECT_FALSE(machine.trace.Open(dir / "missing/trace"));
  machine.delay(1);  // nothing to write to, nothing fails
}

TEST(BiosDataTest, LockKeysKeepTheOtherFlags) {
  BiosData bios;
  bios.KeyboardFlags = 0x83;
  // Num Lock is bit 0x20 and Caps Lock 0x40: 0x83 becomes 0xA3, then 0xC3, with the low bits and
  // 0x80 kept.
  bios.SetLockKeys(true, false);
  EXPECT_EQ(bios.KeyboardFlags, 0xA3);
  EXPECT_TRUE(bios.NumLock());
  EXPECT_FALSE(bios.CapsLock());
  bios.SetLockKeys(false, true);
  EXPECT_EQ(bios.KeyboardFlags, 0xC3);
  EXPECT_EQ(bios.EquipmentWord & 0x30, 0x20);  // 80 x 25 colour
  EXPECT_EQ(bios.ScreenColumns, 80);
  bios.CursorStart = 0x20;
  EXPECT_FALSE(bios.CursorVisible());
}

// The graphics keep the texts they draw only for a frontend that shows them.
TEST(MachineTexts, KeptOnlyForAFrontendThatShowsThem) {
  struct ShowingFrontend : testing::TestFrontend {
    bool ShowsDrawnTexts() const override { return true; }
  };
  testing::TestFrontend quiet;
  ShowingFrontend showing;
  // The casts give both pointers one type, which the braced list needs.
  for (Frontend* frontend : {static_cast<Frontend*>(&quiet), static_cast<Frontend*>(&showing)}) {
    Machine machine(*frontend);
    machine.graphics.registerbgidriver(LinkedDriver::EgaVga);
    int driver = gfx::EGA, mode = gfx::EGAHi;
    machine.graphics.initgraph(driver, mode, "");
    machine.graphics.outtextxy(10, 10, "Sales");
    EXPECT_EQ(machine.graphics.TextsShown().size(), frontend == &showing ? 1u : 0u);
  }
}

}  // namespace
}  // namespace pc
