/*
 * Runs the input data form on scripted keys and checks the cells, the remembered position, the
 * beeps and the screen. A test sets the starting field through FormMemory, which the form reads
 * when it opens, and its keys end with one that leaves the form, since the position is written
 * back just then. The tables reset the document, the tones and the field for each case, so their
 * cases do not depend on each other. The last test goes through the main loop instead.
 */
#include "quorva/forms/input_data_form.h"

#include <gtest/gtest.h>

#include <string>

#include "quorva/app/program_test_support.h"

namespace quorva {
namespace {

class InputData : public testing::FormTest {
 protected:
  // The form's field: grid column, screen row, and the grid scrolled by offset.
  void Place(int column, int screenRow, int offset) {
    q.Forms.InputColumn = static_cast<int16_t>(column);
    q.Forms.InputScreenRow = static_cast<int16_t>(screenRow);
    q.Forms.RowOffset = static_cast<int16_t>(offset);
  }
  FormExit Run(std::string_view keys) {
    Keys(keys);
    const FormExit exit = InputDataForm(q);
    // Keys left over would mean that the form ended early, and they would run into the next case.
    EXPECT_TRUE(frontend.steps.empty());
    return exit;
  }
};

TEST_F(InputData, MovementsOverTheGrid) {
  struct Case {
    const char* name;
    int col, row, offset;
    const char* keys;
    int toCol, toRow, toOffset;
    long beeps;
  };
  // An offset shows data rows offset + 1 to offset + 15. Left from the name at screen row 6 under
  // offset 15, which is row 16, therefore goes to column 7 of row 15: the grid scrolls to 14 and
  // the screen row stays 6.
  const Case cases[] = {
      {"right from column 7", 7, 9, 0, "<Right>", 1, 10, 0, 0},
      {"right from the head row", 7, 4, 0, "<Right>", 1, 6, 0, 0},
      {"right on the last field", 7, 20, 45, "<Right>", 7, 20, 45, 1},
      {"up to the head row", 3, 6, 0, "<Up>", 3, 4, 0, 0},
      {"up on the head row", 4, 4, 0, "<Up>", 4, 4, 0, 1},
      {"up on the first name", 1, 6, 0, "<Up>", 1, 6, 0, 1},
      {"up scrolls", 2, 6, 5, "<Up>", 2, 6, 4, 0},
      {"left on the first label", 2, 4, 0, "<Left>", 2, 4, 0, 1},
      {"left from the first name", 1, 6, 0, "<Left>", 7, 4, 0, 0},
      {"left from a scrolled name", 1, 6, 15, "<Left>", 7, 6, 14, 0},
      {"down scrolls", 2, 20, 0, "<Down>", 2, 20, 1, 0},
      {"down on row 60", 3, 20, 45, "<Down>", 3, 20, 45, 1},
      {"enter moves down", 2, 6, 0, "<Enter>", 2, 7, 0, 0},
      {"page down three times", 1, 6, 0, "<PgDn><PgDn><PgDn>", 1, 6, 45, 0},
      {"page down to row 60", 1, 6, 0, "<PgDn><PgDn><PgDn><PgDn>", 1, 20, 45, 0},
      {"page down on row 60", 1, 6, 0, "<PgDn><PgDn><PgDn><PgDn><PgDn>", 1, 20, 45, 1},
      {"page down from the head row", 3, 4, 0, "<PgDn>", 3, 6, 15, 0},
      {"page down near the end", 2, 8, 40, "<PgDn>", 2, 8, 45, 0},
      {"page up", 2, 10, 16, "<PgUp>", 2, 10, 1, 0},
      {"page up near the top", 2, 10, 5, "<PgUp>", 2, 10, 0, 0},
      {"page up at the top", 2, 10, 0, "<PgUp>", 2, 6, 0, 0},
      {"page up on row 1", 2, 6, 0, "<PgUp>", 2, 6, 0, 1},
      {"home", 5, 12, 30, "<Home>", 1, 6, 0, 0},
      {"end", 1, 6, 0, "<End>", 7, 20, 45, 0},
      {"other extended keys", 2, 6, 0, "<F5><Ins>", 2, 6, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetDocument(q);
    const ChartDocument fresh = q.Document;
    frontend.tones.clear();
    Place(c.col, c.row, c.offset);
    Run(std::string(c.keys) + "<Esc>");
    EXPECT_EQ(q.Forms.InputColumn, c.toCol);
    EXPECT_EQ(q.Forms.InputScreenRow, c.toRow);
    EXPECT_EQ(q.Forms.RowOffset, c.toOffset);
    EXPECT_EQ(Beeps(), c.beeps);
    EXPECT_TRUE(q.Document == fresh);  // moving stores nothing untyped
  }
}

TEST_F(InputData, TypingStoresTheTextOfTheField) {
  struct Case {
    const char* name;
    int col, row, offset, cell;
    const char* before;
    const char* keys;
    const char* after;
    long beeps;
  };
  // The cell index counts the values set by set, 60 to a set, then the 60 names, then the labels:
  // row 60 of set 6 is 300 + 60 = 360, the first name 361, the label of set 2 is 420 + 2 = 422. In
  // the set 6 case the beep is for the refused Right, which still stores the 9.
  const Case cases[] = {
      {"a value", 2, 6, 0, 1, "", "42<Enter>", "42", 0},
      {"a set label", 3, 6, 0, 422, "Label #2", "<Up>Costs<Enter>", "Costs", 0},
      {"a scrolled row", 2, 20, 0, 16, "", "<Down>7<Up>", "7", 0},
      {"a value of set 6", 7, 20, 45, 360, "", "9<Right>", "9", 1},
      {"a name", 1, 6, 0, 361, "", "Jan<Enter>", "Jan", 0},
      {"control characters", 1, 6, 0, 361, "", "J<#10>an<Right>", "Jan", 1},
      {"nine characters", 2, 6, 0, 1, "", "1234567890<Enter>", "123456789", 1},
      {"letters in a value", 2, 6, 0, 1, "", "a-1.5<Enter>", "-1.5", 1},
      {"backspace empties", 2, 6, 0, 1, "5", "<Bksp>", "", 0},
      {"backspace on typed", 2, 6, 0, 1, "5", "12<Bksp><Down>", "1", 0},
      {"esc drops typed", 2, 6, 0, 1, "3", "7", "3", 0},
      {"help drops typed", 2, 6, 0, 1, "3", "7<F1><Esc><Down>", "3", 0},
      {"other keys drop typed", 2, 6, 0, 1, "3", "7<F6><Down>", "3", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetDocument(q);
    frontend.tones.clear();
    q.Document.Cell9[c.cell] = c.before;
    Place(c.col, c.row, c.offset);
    // The added Esc stores nothing, so a change must come from a key before it.
    Run(std::string(c.keys) + "<Esc>");
    EXPECT_EQ(q.Document.Cell9[c.cell], c.after);
    EXPECT_EQ(Beeps(), c.beeps);
  }
}

TEST_F(InputData, APasteLongerThanTheFieldSoundsOneToneAndEscActsAtOnce) {
  Place(2, 6, 0);
  frontend.pastes.Paste(std::string(1000, '7'));
  Run("<Enter><Esc>");
  // Nine digits fill the field and the Enter after the paste stores them in row 1.
  EXPECT_EQ(q.Document.Cell9[1], "777777777");
  EXPECT_EQ(Beeps(), 1);  // for the tenth character; the rest of the paste is dropped
  EXPECT_EQ(machine.ClockMs(), 50u);
}

TEST_F(InputData, TheFieldIsMarkedAndTheModeLineShown) {
  // The help shot is taken after Esc has closed the help, still in a number field, so the NumLock
  // mark must be back by then.
  Keys("<Right><shot:value><F1><Esc><shot:help><Left><shot:name><Esc>");
  InputDataForm(q);
  EXPECT_EQ(At("help").Text(24, 70, 7), "NUMLOCK");
  const auto& value = At("value");
  EXPECT_EQ(value.Text(2, 2, 19), "  INPUT DATA MODE (");
  EXPECT_TRUE(value.AttrsAre(2, 2, 78, 0x70));
  EXPECT_TRUE(value.AttrsAre(6, 18, 9, 0x51));
  EXPECT_TRUE(value.AttrsAre(6, 8, 9, 0x1E));
  EXPECT_EQ(value.CursorRow, 6);
  EXPECT_EQ(value.CursorCol, 18);
  // A value field turns NumLock on; moving to the name puts the old state back, and it is still
  // off after the form.
  EXPECT_TRUE(value.KeyboardFlags & pc::BiosData::kNumLock);
  const auto& name = At("name");
  EXPECT_TRUE(name.AttrsAre(6, 8, 9, 0x51));
  EXPECT_TRUE(name.AttrsAre(6, 18, 9, 0x1E));
  EXPECT_FALSE(name.KeyboardFlags & pc::BiosData::kNumLock);
  EXPECT_FALSE(machine.Bios.NumLock());
  EXPECT_EQ(At("name").Text(2, 2, 78).find("\x18/\x19/\x1A/\x1B/PgUp"), 23u);
  for (int col = 2; col <= 79; ++col) {
    // Screen memory holds a character and then its colour for each position: row 2, column 2 is at
    // (80 + 1) * 2 = 162.
    const std::size_t at = static_cast<std::size_t>((80 + col - 1) * 2);
    EXPECT_EQ(machine.Screen.Memory[at], ' ');
    EXPECT_EQ(machine.Screen.Memory[at + 1], 0x1F);
  }
}

TEST_F(InputData, ScrollingRedrawsTheRows) {
  q.Document.Cell9[16] = "16.5";
  Place(2, 20, 0);
  Keys("<Down><shot:scrolled><Esc>");
  InputDataForm(q);
  const auto& s = At("scrolled");
  EXPECT_EQ(s.Text(6, 4, 3), " 2.");
  EXPECT_EQ(s.Text(20, 4, 3), "16.");
  EXPECT_EQ(s.Text(20, 18, 9), "16.5     ");
  // Down scrolled without changing the screen row, so the field left and the current one are both
  // painted at row 20, the current last. Row 15 has moved to screen row 19, which neither painting
  // touches.
  EXPECT_TRUE(s.AttrsAre(20, 18, 9, 0x51));
  EXPECT_EQ(s.Attr(19, 18), 0x1F);  // the field left, blank as the grid draws it
}

TEST_F(InputData, LeavingKeysAreHandedBack) {
  EXPECT_EQ(Run("<Esc>"), FormExit::Back);
  // Checked before F2, since nothing here clears the flag again.
  EXPECT_FALSE(q.Engine.PopRequested);
  EXPECT_EQ(Run("<F2>"), FormExit::LeaveMenus);
  EXPECT_TRUE(q.Engine.PopRequested);
  EXPECT_EQ(Run("/"), FormExit::TopBar);
  EXPECT_TRUE(q.Engine.MainRequested);
}

TEST_F(InputData, TheHeadRowIsLeftForTheFirstRowShownWhenScrolled) {
  Place(3, 4, 0);
  // Offset 10 puts row 11 on screen row 6, and its set 2 cell is 60 + 11 = 71; Enter then leaves
  // the field on screen row 7.
  q.Forms.RowOffset = 10;
  Keys("<shot:open>5<Enter><Esc>");
  InputDataForm(q);
  EXPECT_EQ(At("open").CursorRow, 6);
  EXPECT_EQ(q.Document.Cell9[71], "5");  // set 2, row 11
  EXPECT_EQ(q.Forms.InputScreenRow, 7);
}

TEST_F(InputData, ResetDocumentReturnsToTheFirstField) {
  Place(5, 12, 30);
  ResetDocument(q);
  EXPECT_EQ(q.Forms.InputColumn, 1);
  EXPECT_EQ(q.Forms.InputScreenRow, 6);
  EXPECT_EQ(q.Forms.RowOffset, 0);
}

// F3 on the data screen, in a run of the whole main loop.
class DataScreenF3 : public testing::QuorvaRun {};

TEST_F(DataScreenF3, EditsTheGridThenOpensTheMenusWithTheLeavingKey) {
  Run("<Esc><Esc><F3><Right>42<Enter><shot:form><Esc><shot:menus><Esc>"
      "<F3>/<shot:top>");
  const auto& form = At("form");
  EXPECT_EQ(form.Text(6, 18, 9), "42       ");
  EXPECT_EQ(form.CursorRow, 7);
  const auto& menus = At("menus");
  EXPECT_EQ(menus.Text(2, 2, 17), std::string(17, ' '));  // the mode line is gone
  EXPECT_TRUE(menus.AttrsAre(6, 18, 2, 0x1E));            // the grid redrawn
  // The form colours the whole field, the grid just the text of a value, so the seven blanks after
  // 42 tell that the grid was drawn again.
  EXPECT_TRUE(menus.AttrsAre(6, 20, 7, 0x1F));
  // The menus' status line has taken the place of the form's, which is number 9.
  EXPECT_EQ(menus.Text(24, 2, 78), q.Engine.StatusLines[2].view());
  EXPECT_EQ(At("top").Text(24, 2, 78), q.Engine.StatusLines[2].view());
  EXPECT_EQ(q.Document.Cell9[1], "42");
}

}  // namespace
}  // namespace quorva
