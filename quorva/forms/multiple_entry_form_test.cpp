/*
 * Plays scripted keys into the multiple-entry forms and compares document cells, beeps, remembered
 * rows and screen snapshots with what is expected. Choose goes through DispatchCommand, while the
 * table of typing cases calls MultipleEntry directly on what MenuFormOf returns. A <shot:name> in
 * the script is read back with At(name). The rows in the checks follow from the form's top: its
 * first line is one row below.
 */
#include "quorva/forms/multiple_entry_form.h"

#include <gtest/gtest.h>

#include <string>

#include "quorva/app/command_dispatcher.h"
#include "quorva/app/program_test_support.h"
#include "quorva/forms/menu_forms.h"

namespace quorva {
namespace {

class MultipleEntryForm : public testing::FormTest {
 protected:
  std::string Cell(int width, int i) { return std::string(CellText(q.Document, width, i)); }
  void SetCell(int width, int i, const std::string& text) {
    quorva::SetCell(q.Document, width, i, text);
  }
  // Chooses a form item as the menus do.
  void Choose(int main, int sub, int item) { DispatchCommand(q, main, sub, item); }
};

TEST_F(MultipleEntryForm, TheListOfSetTwoScrollsOverItsSixtyValues) {
  std::string keys = "1<Enter>";
  for (int i = 0; i < 13; ++i) keys += "<Down>";
  for (int i = 0; i < 45; ++i) keys += "<Enter>";
  Keys(keys + "<shot:last>9<Enter><Esc>");
  Choose(kDataMenu, kValuesMenu, 2);  // left 42, top 5: lines on rows 6..20
  EXPECT_EQ(q.Document.Cell9[61], "1");
  EXPECT_EQ(q.Document.Cell9[120], "9");
  // The Enters passed over this cell with nothing typed, which must not write.
  EXPECT_EQ(q.Document.Cell9[119], "");
  EXPECT_EQ(Beeps(), 1);  // Enter on the last line of the scrolled-out list
  const auto& last = At("last");
  EXPECT_EQ(last.Text(6, 43, 3), "46.");
  EXPECT_EQ(last.Text(20, 43, 3), "60.");
  EXPECT_EQ(last.CursorRow, 20);
  EXPECT_EQ(q.Forms.FormLineMemory[2], 20);
}

TEST_F(MultipleEntryForm, TypingStoresOnlyTheAcceptedCharacters) {
  struct Case {
    const char* name;
    int sub, item, cell;
    const char* before;
    const char* keys;
    const char* after;
    long beeps;
    int leftOnRow;
  };
  // The field of "font digits only" is one wide: 5 is taken, the dot is refused by its kind and 6
  // by the full field, hence two beeps; Enter then moves from row 8 to 9. In "up on the first
  // line" the beep is for Up, and Esc drops the 4.
  const Case cases[] = {
      {"up stores and moves", kValuesMenu, 1, 3, "", "<Down><Down>12.5<Up><Esc>", "12.5", 0, 6},
      {"tenth character", kValuesMenu, 1, 1, "", "1234567890<Enter><Esc>", "123456789", 1, 6},
      {"colour letter", kValuesMenu, 7, 1, " 1", "a-<Enter><Esc>", "-", 1, 5},
      {"backspace empties", kValuesMenu, 1, 1, "7", "<Bksp><Esc>", "", 0, 5},
      {"esc drops typed", kValuesMenu, 1, 1, "3", "7<Esc>", "3", 0, 5},
      {"backspace on typed", kValuesMenu, 1, 1, "3", "12<Bksp><Enter><Esc>", "1", 0, 6},
      {"names take text", kNamesMenu, 1, 361, "", "J<#9>an<Enter><Esc>", "Jan", 1, 7},
      {"font digits only", kNamesMenu, 3, 1, "0", "5.6<Enter><Esc>", "5", 2, 9},
      {"up on the first line", kValuesMenu, 1, 1, "", "<Up>4<Esc>", "", 1, 5},
      {"other extended keys", kValuesMenu, 1, 1, "2", "<F5><Home><Esc>", "2", 2, 5},
      {"help drops typed", kValuesMenu, 1, 1, "3", "7<F1><Esc><Enter><Esc>", "3", 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetDocument(q);
    // A row remembered from the case before could change the starting line.
    q.Forms = {};
    frontend.tones.clear();
    const auto form = MenuFormOf(q.Menus, c.sub, c.item);
    ASSERT_TRUE(form);
    SetCell(form->Width, c.cell, c.before);
    Keys(c.keys);
    MultipleEntry(q, *form);
    EXPECT_EQ(Cell(form->Width, c.cell), c.after);
    EXPECT_EQ(Beeps(), c.beeps);
    EXPECT_EQ(q.Forms.FormLineMemory[form->Slot], c.leftOnRow);
    EXPECT_TRUE(frontend.steps.empty());
  }
}

TEST_F(MultipleEntryForm, TheFieldIsMarkedAndNumLockOnWhileTheFormIsOpen) {
  // Taken before the form opens, to show below that closing it puts the covered characters back.
  const auto before = machine.Screen.Memory;
  Keys("<shot:open><F1><Esc><shot:help><Esc>");
  Choose(kDataMenu, kValuesMenu, 1);  // left 42, top 4
  // The shot follows the closing of the help panel, so the mark must have been written again after
  // the status line.
  EXPECT_EQ(At("help").Text(24, 70, 7), "NUMLOCK");
  const auto& open = At("open");
  EXPECT_EQ(open.Text(5, 43, 14), " 1.\xAF         \xAE");
  EXPECT_TRUE(open.AttrsAre(5, 47, 9, 0x76));
  EXPECT_TRUE(open.AttrsAre(6, 43, 14, 0x6F));
  EXPECT_EQ(open.Text(20, 45, 13), " L for Label ");
  EXPECT_EQ(open.Text(4, 46, 11), " Label #1 \xCD");
  EXPECT_EQ(open.CursorRow, 5);
  EXPECT_EQ(open.CursorCol, 47);
  EXPECT_TRUE(open.CursorVisible);
  EXPECT_TRUE(open.KeyboardFlags & pc::BiosData::kNumLock);
  EXPECT_EQ(open.Text(24, 70, 7), "NUMLOCK");
  EXPECT_FALSE(machine.Bios.NumLock());
  EXPECT_FALSE(machine.Bios.CursorVisible());
  for (int row = 3; row <= 22; ++row)
    for (int col = 42; col <= 60; ++col) {
      // A screen cell is two bytes, character first; the factor 2 picks the characters, so colours
      // are not compared.
      const std::size_t at = static_cast<std::size_t>(((row - 1) * 80 + col - 1) * 2);
      ASSERT_EQ(machine.Screen.Memory[at], before[at]) << row << "," << col;
    }

  // A text form leaves NumLock as it was, here off.
  Keys("<shot:names><Esc>");
  Choose(kDataMenu, kNamesMenu, 1);
  EXPECT_FALSE(At("names").KeyboardFlags & pc::BiosData::kNumLock);
}

TEST_F(MultipleEntryForm, LKeyEditsTheSetLabelOverTheTopEdge) {
  q.Document.Cell9[121] = "8";
  // The first L replaces the label, the second keeps it with a bare Enter, and the third beeps on
  // Backspace and drops the X with Esc. The last Esc leaves the form.
  Keys("L<shot:editor>Sales<shot:typed><Enter><shot:edge>L<Enter>L<Bksp>X<Esc><Esc>");
  Choose(kDataMenu, kValuesMenu, 3);  // left 42, top 6
  const auto& editor = At("editor");
  EXPECT_EQ(editor.Text(6, 42, 17), "\xC6\xCD\xCD\xCD\xAFLabel #3 \xAE\xCD\xB5");
  EXPECT_EQ(editor.Text(7, 42, 17),
            "\xB3 1.\xAF"
            "8        \xAE \xB3");
  EXPECT_TRUE(editor.AttrsAre(6, 47, 9, 0x76));
  EXPECT_EQ(At("typed").Text(6, 47, 9), "Sales    ");
  EXPECT_EQ(At("typed").CursorCol, 52);
  EXPECT_EQ(At("edge").Text(6, 46, 11), " Sales \xCD\xCD\xCD\xCD");
  EXPECT_EQ(q.Document.Cell9[423], "Sales");
  EXPECT_EQ(Beeps(), 1);  // Backspace with nothing typed
}

// Set 5 and the position of note 1 both use slot 5. The remembered row 15 lies below the small
// form's last row, 10, so that form opens on Y and the 9 goes to cell 1 + 1 = 2.
TEST_F(MultipleEntryForm, FormsOfOneSlotShareTheCursorLine) {
  Keys("<Down><Down><Down><Down><Down><Down><Esc>");
  Choose(kDataMenu, kValuesMenu, 5);  // top 8: line 7 on row 15
  EXPECT_EQ(q.Forms.FormLineMemory[5], 15);
  Main(kNotesMenu).Hilite = 1;
  Keys("<shot:position>9<Enter><Esc>");
  Choose(kNotesMenu, kNoteMenu, 5);  // top 8: X on row 9, Y on row 10
  EXPECT_EQ(At("position").CursorRow, 10);
  EXPECT_EQ(q.Document.Cell3[2], "9");
  EXPECT_EQ(q.Forms.FormLineMemory[5], 9);  // Enter on the last line wrapped
}

TEST_F(MultipleEntryForm, SmallFormsNameTheirLinesAndWrap) {
  Keys("<shot:open>100<Enter>200<Enter><shot:wrapped><Up><shot:up><Esc>");
  Choose(kEnhancementsMenu, kCentersMenu, 4);  // left 20, top 16
  const auto& open = At("open");
  EXPECT_EQ(open.Text(17, 21, 4), " X \xAF");
  EXPECT_EQ(open.Text(18, 21, 4), " Y \xAF");
  EXPECT_EQ(q.Document.Cell3[25], "100");
  EXPECT_EQ(q.Document.Cell3[26], "200");
  EXPECT_EQ(At("wrapped").CursorRow, 17);
  EXPECT_EQ(At("up").CursorRow, 18);

  Main(kNotesMenu).Hilite = 2;
  // This form has rows 11 to 14 and cells 41 to 44: Up from X1 wraps to Y2, so the 5 goes to cell
  // 44, and Enter wraps back to row 11.
  Keys("<shot:line><Up>5<Enter><Esc>");
  Choose(kNotesMenu, kNoteMenu, 6);  // left 59, top 10
  const auto& line = At("line");
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(line.Text(11 + i, 60, 4), std::string(&"X1Y1X2Y2"[2 * i], 2) + ".\xAF");
  EXPECT_EQ(q.Document.Cell3[44], "5");
  EXPECT_EQ(q.Forms.FormLineMemory[7], 11);
}

TEST_F(MultipleEntryForm, LeavingTellsTheMenusWhereToGo) {
  struct Case {
    const char* keys;
    bool pop, main;
    const char* path;
  };
  const Case cases[] = {
      {"<Esc>", false, false, "dv"}, {"<F2>", true, false, "dv3"}, {"/", false, true, "dv"}};
  const int depth = q.Windows.Depth();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    q.Engine.MenuPath = "dv";
    q.Engine.MainRequested = false;
    // A 4 is typed first in each case, so the empty cell below shows that none of the three exits
    // stores it.
    Keys(std::string("4") + c.keys);
    Choose(kDataMenu, kValuesMenu, 3);
    EXPECT_EQ(q.Engine.PopRequested, c.pop);
    EXPECT_EQ(q.Engine.MainRequested, c.main);
    EXPECT_EQ(q.Engine.MenuPath, c.path);
    EXPECT_EQ(q.Keys.LastKey, ' ');
    EXPECT_EQ(q.Document.Cell9[121], "");  // what was typed is not stored
    EXPECT_EQ(q.Windows.Depth(), depth);
  }
}

// Top 9 plus 15 lines puts the last line on row 24 and the frame on 25. Up beeps at offset 0; two
// Downs then go from row 10 to 12.
TEST_F(MultipleEntryForm, TheLowestFormReachesTheLastScreenRow) {
  Keys("<shot:set6><Up><Down><Down><Esc>");
  Choose(kDataMenu, kValuesMenu, 6);  // left 42, top 9: the bottom edge on row 25
  const auto& set6 = At("set6");
  EXPECT_EQ(set6.Text(25, 45, 13), " L for Label ");
  EXPECT_EQ(set6.Text(24, 43, 3), "15.");
  EXPECT_EQ(q.Forms.FormLineMemory[6], 12);
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(MultipleEntryForm, ItemsWithoutAFormOpenNone) {
  EXPECT_FALSE(MenuFormOf(q.Menus, kNoteMenu, 1));
  EXPECT_FALSE(MenuFormOf(q.Menus, kValuesMenu, 9));
  EXPECT_FALSE(MenuFormOf(q.Menus, kTitleMenu, 1));
  // For note 9, 4 * 9 + 33 = 69 makes its cells 69 to 72, and 9 + 5 = 14 is the highest slot
  // MenuFormOf gives.
  Main(kNotesMenu).Hilite = 9;
  const auto line = MenuFormOf(q.Menus, kNoteMenu, 6);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->FirstCell, 69);
  EXPECT_EQ(line->Slot, 14);
}

}  // namespace
}  // namespace quorva
