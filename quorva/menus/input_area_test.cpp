/*
 * Drives the menus with scripted keys and checks the screens, cells, tones and keyboard flags that
 * result. In a script, <shot:name> saves the screen for At(name) and runs the frontend action of
 * that name, which lets a test change or read state midway. The letters after '/' are hot letters,
 * one for each menu level, and what follows them is typed into the area.
 */
#include "quorva/menus/input_area.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/number_text.h"
#include "quorva/app/program_test_support.h"

namespace quorva {
namespace {

constexpr const char* kDataScreen = "<Esc><Esc>";

class InputAreaRun : public testing::QuorvaRun {
 protected:
  int Run(const std::string& keys) { return QuorvaRun::Run(kDataScreen + keys); }
  std::string Error(int message) { return "ERROR: " + q.Menus.ErrorMessages[message].str(); }
  std::string Status(int k) { return q.Engine.StatusLines[k].str(); }
};

TEST_F(InputAreaRun, TextAreaOpensAtRowNineteenColumnTwelve) {
  // The three Esc close the area, its sub-menu and the main menu in turn, leaving the top bar,
  // where n opens another main menu.
  Run("/tft<shot:title><Esc><Esc><Esc>n9t<shot:note>");
  for (const char* name : {"title", "note"}) {
    SCOPED_TRACE(name);
    const auto& s = At(name);
    EXPECT_EQ(s.Char(19, 12), 0xD5);
    EXPECT_EQ(s.Char(22, 68), 0xBE);
    EXPECT_EQ(s.Attr(19, 12), 0x60);
    EXPECT_EQ(s.Text(20, 14, 10), "Currently:");
    EXPECT_EQ(s.Text(21, 14, 11), "Enter text:");
    EXPECT_EQ(s.Text(20, 26, 2), "\"\"");
    EXPECT_EQ(s.Char(21, 26), 0xAF);
    EXPECT_EQ(s.Char(21, 67), 0xAE);
    EXPECT_TRUE(s.CursorVisible);
    EXPECT_EQ(s.CursorRow, 21);
    // The field starts right after the opening mark at 26; its 40 columns end at 66, with the
    // closing mark at 67.
    EXPECT_EQ(s.CursorCol, 27);
    EXPECT_EQ(s.Text(24, 2, 78), Status(6));
  }
}

TEST_F(InputAreaRun, RefusedColourBeepsAtEveryKeyUntilEsc) {
  // 20 is refused, x only sounds again, and Esc dismisses the message. The two Backspaces then
  // empty the kept text before 9 is typed.
  Run("/tfc20<Enter><shot:err>x<shot:x><Esc><shot:after><Bksp><Bksp>9<shot:typed><Enter><shot:"
      "stored>");
  const auto& err = At("err");
  const std::string message = Error(1);
  EXPECT_EQ(err.Text(24, 2, static_cast<int>(message.size())), message);
  EXPECT_TRUE(err.AttrsAre(24, 2, static_cast<int>(message.size()), 0x74));
  EXPECT_EQ(err.Tones, 1u);
  EXPECT_EQ(At("x").Tones, 2u);
  const auto& after = At("after");
  // Esc adds no tone: one came with the message and one with x.
  EXPECT_EQ(after.Tones, 2u);
  // The status line comes back whole, over the NumLock mark.
  EXPECT_EQ(after.Text(24, 2, 78), Status(5));
  EXPECT_TRUE(after.AttrsAre(24, 2, 78, 0x70));
  EXPECT_EQ(after.Text(7, 56, 2), "20");  // the field keeps what was typed
  EXPECT_EQ(At("typed").Text(7, 56, 2), " 9");
  // The area is gone; the main menu and sub-menu remain over the one window that is open without
  // menus.
  EXPECT_EQ(At("stored").OpenWindows, 3);
  EXPECT_EQ(q.Document.Cell2[181], " 9");
  for (int hz : frontend.tones) EXPECT_TRUE(hz == 400 || hz == 0) << hz;
}

TEST_F(InputAreaRun, ColourIsStoredRightAligned) {
  std::string twelve;
  // Reads the cell between the two stores, since the second one overwrites it.
  frontend.actions["mid"] = [&] { twelve = q.Document.Cell2[181].str(); };
  Run("/tfc12<shot:typed><Enter><shot:mid>c7<Enter><shot:end>");
  const auto& typed = At("typed");
  EXPECT_EQ(typed.Text(7, 56, 2), "12");
  EXPECT_EQ(typed.Char(7, 58), 0xAE);
  EXPECT_EQ(typed.Char(7, 55), 0xAF);
  EXPECT_EQ(typed.CursorCol, 57);
  EXPECT_EQ(twelve, "12");
  EXPECT_EQ(q.Document.Cell2[181], " 7");
}

TEST_F(InputAreaRun, LoneMinusInAFontFieldIsNotANumber) {
  // The minus passes the key filter, so the refusal comes from the conversion on Enter.
  Run("/tff-<Enter><shot:err>");
  const std::string message = Error(1);
  EXPECT_EQ(At("err").Text(24, 2, static_cast<int>(message.size())), message);
  EXPECT_EQ(q.Document.Cell1[121], "0");
}

TEST_F(InputAreaRun, DelThenEnterEmptiesTheText) {
  frontend.actions["start"] = [&] { q.Document.Cell40[1] = "Old title"; };
  // Enter stores the empty text here because Del set `cleared`; without Del an empty field is left
  // unstored.
  Run("<shot:start>/tftab<Del><shot:del><Enter>");
  const auto& del = At("del");
  EXPECT_EQ(del.Text(20, 26, 11), "\"Old title\"");
  EXPECT_EQ(del.Text(21, 27, 40), std::string(40, ' '));
  EXPECT_EQ(del.CursorCol, 27);
  EXPECT_EQ(q.Document.Cell40[1], "");
}

TEST_F(InputAreaRun, EnterOnAnUntouchedFieldStoresNothing) {
  frontend.actions["start"] = [&] { q.Document.Cell40[1] = "Old title"; };
  Run("<shot:start>/tft<Enter><shot:closed>");
  EXPECT_EQ(At("closed").OpenWindows, 3);
  EXPECT_EQ(q.Document.Cell40[1], "Old title");
}

TEST_F(InputAreaRun, DelInANumberFieldDoesNothing) {
  Run("/tfc5<Del><Enter>");
  EXPECT_EQ(q.Document.Cell2[181], " 5");
}

TEST_F(InputAreaRun, EscLeavesTheCellAsItWas) {
  Run("/tfc9<Esc><shot:menu>");
  EXPECT_EQ(q.Document.Cell2[181], "15");
  EXPECT_EQ(At("menu").OpenWindows, 3);
  EXPECT_EQ(At("menu").Text(24, 2, 78), Status(4));
}

TEST_F(InputAreaRun, F2ClosesEveryMenuAndEscComesBack) {
  Run("/tfc9<F2><shot:data><Esc><shot:again>");
  EXPECT_EQ(At("data").OpenWindows, 1);
  EXPECT_EQ(q.Document.Cell2[181], "15");
  const auto& again = At("again");
  // F2 kept the menu path, so Esc replays t, f, c and reopens main menu, sub-menu and area: 1 + 3
  // windows.
  EXPECT_EQ(again.OpenWindows, 4);
  EXPECT_EQ(again.Text(7, 56, 2), "  ");  // a fresh field
  EXPECT_EQ(again.Text(6, 56, 2), "15");
}

TEST_F(InputAreaRun, TextFieldTakesFortyCharacters) {
  // Forty of the 45 x fit, Backspace leaves 39, and y fills the last place.
  Run("/tft" + std::string(45, 'x') + "<Bksp>y<Enter>");
  EXPECT_EQ(q.Document.Cell40[1], std::string(39, 'x') + "y");
}

TEST_F(InputAreaRun, SlashInANumberFieldGoesToTheTopBar) {
  Run("/tfc/<shot:bar>");
  EXPECT_EQ(At("bar").OpenWindows, 1);
  EXPECT_EQ(At("bar").Text(24, 2, 78), Status(2));
  // Leaving by '/' must switch NumLock off again as well.
  EXPECT_EQ(At("bar").KeyboardFlags & 0x20, 0);
}

TEST_F(InputAreaRun, NumLockIsOnWhileANumberAreaIsOpen) {
  frontend.actions["start"] = [&] { machine.Bios.KeyboardFlags = 0x40; };
  std::string fetched;
  frontend.actions["open"] = [&] {
    fetched = q.Document.Cell3[31].str();
    machine.Bios.KeyboardFlags &= static_cast<uint8_t>(~0x40);  // Caps Lock turned off meanwhile
  };
  Run("<shot:start>/ecrt<shot:open><Esc><shot:closed>");
  // The shot is taken before its action runs, so Caps Lock still shows: 0x40 + 0x20 = 0x60.
  const auto& open = At("open");
  EXPECT_EQ(open.KeyboardFlags, 0x60);
  EXPECT_EQ(open.Text(24, 70, 7), "NUMLOCK");
  EXPECT_TRUE(open.AttrsAre(24, 70, 7, 0x30));
  // The fetch rewrote the room in its standard form.
  EXPECT_EQ(fetched, " 45");
  EXPECT_EQ(open.Text(16, 64, 3), " 45");
  EXPECT_EQ(open.CursorRow, 17);
  EXPECT_EQ(open.CursorCol, 66);
  // Restoring touches only the NumLock bit. Writing back the whole saved byte would give 0x40 and
  // turn Caps Lock on again.
  EXPECT_EQ(At("closed").KeyboardFlags, 0x00);
}

TEST_F(InputAreaRun, NumLockAlreadyOnStaysOn) {
  frontend.actions["start"] = [&] { machine.Bios.KeyboardFlags = 0x20; };
  Run("<shot:start>/ecrt5<Enter><shot:closed>");
  EXPECT_EQ(At("closed").KeyboardFlags, 0x20);
  EXPECT_EQ(q.Document.Cell3[31], "  5");
}

TEST_F(InputAreaRun, TextAreasLeaveNumLockAlone) {
  Run("/tft<shot:open>");
  EXPECT_EQ(At("open").KeyboardFlags, 0x00);
  EXPECT_EQ(At("open").Text(24, 70, 7), Status(6).substr(68, 7));
}

TEST_F(InputAreaRun, RealLimits) {
  frontend.actions["start"] = [&] { q.Document.Cell9[429] = "1E+20"; };
  // After the refusal the first Esc dismisses the message and the second closes the area, so h is
  // a menu letter again.
  Run("<shot:start>/ecl0.250<Enter>s1.2.3<Enter><shot:err><Esc><Esc>h<shot:high>");
  EXPECT_EQ(q.Document.Cell9[428], "0.25");
  const std::string message = Error(9);
  EXPECT_EQ(At("err").Text(24, 2, static_cast<int>(message.size())), message);
  EXPECT_EQ(q.Document.Cell9[427], "0");
  EXPECT_EQ(At("high").Text(13, 54, 17), rtl::StrExp(1e20L, 17));
  EXPECT_EQ(q.Document.Cell9[429], "1E+20");
}

TEST_F(InputAreaRun, DepthOfFourDigitsIsRefused) {
  // All four digits fit the field, so the refusal comes at Enter. Two Backspaces leave 12, and 5
  // makes 125.
  Run("/ecp1234<Enter><shot:err><Esc><Bksp><Bksp>5<Enter>");
  const std::string message = Error(9);
  EXPECT_EQ(At("err").Text(24, 2, static_cast<int>(message.size())), message);
  EXPECT_EQ(q.Document.Cell3[35], "125");
}

TEST_F(InputAreaRun, PercentThatIsNotANumberGetsTheRangeMessage) {
  // A failed conversion and a value out of range give the same message. Backspace turns 151 into
  // 15, and 0 makes 150, the highest value shown to be accepted.
  Run("/ci<Esc>es-<Enter><shot:err><Esc><Bksp>151<Enter><shot:range><Esc><Bksp>0<Enter>");
  const std::string message = Error(6);
  EXPECT_EQ(At("err").Text(24, 2, static_cast<int>(message.size())), message);
  EXPECT_EQ(At("range").Text(24, 2, static_cast<int>(message.size())), message);
  EXPECT_EQ(q.Document.Cell3[36], "150");
}

TEST_F(InputAreaRun, PieNamesAskWhereTheyGo) {
  // Here n opens a sub-menu inside a sub-menu and e an area from it, which makes five windows.
  Run("/ci<Esc>ean<shot:names>e<shot:where>b<Enter><shot:done>");
  const auto& where = At("where");
  EXPECT_EQ(where.OpenWindows, 5);
  EXPECT_EQ(q.Menus.InputDescriptors[4].Prompt, "(S)ide or (B)ot:");
  EXPECT_EQ(
      where.Text(q.Menus.InputDescriptors[4].Top + 2, q.Menus.InputDescriptors[4].Left + 2, 16),
      "(S)ide or (B)ot:");
  EXPECT_EQ(q.Document.Cell1[140], "b");
  EXPECT_EQ(q.Document.Cell1[136], "3");
}

}  // namespace
}  // namespace quorva
