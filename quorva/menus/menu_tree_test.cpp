/*
 * Checks the menu tree by the numbers and texts that address it. Tests call Build with a chart
 * type and read the resulting records through Main and Sub, or look into the tables of `q`
 * directly. The choice test writes document cells itself and then clears, builds and lays out the
 * menus in that order, because marks are taken from the document during the build. The expected
 * texts are compared exactly, blanks included.
 */
#include "quorva/menus/menu_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quorva/menus/help.h"
#include "quorva/menus/menu_test_support.h"

namespace quorva {
namespace {

using testing::BuiltTree;

// Copies slots 1 to Count, so one comparison with a list checks the number of items, their order
// and their texts.
std::vector<std::string> Items(const MenuRecord& m) {
  std::vector<std::string> out;
  for (int k = 1; k <= m.Count; ++k) out.push_back(m.Items[k].str());
  return out;
}

class MenuTree : public BuiltTree {};

TEST_F(MenuTree, BarChartHasEightEnhancementsAndTwoAnnotations) {
  Build("A");
  EXPECT_EQ(
      Items(Main(kEnhancementsMenu)),
      (std::vector<std::string>{"BackGround", "Outline", "X Axis Line", "Y Axis Line",
                                "Horizontal Grid", "Vertical Grid", "Annotation", "Chart Limits"}));
  EXPECT_EQ(Items(Sub(kAnnotationMenu)), (std::vector<std::string>{"Values", "Labels"}));
  // The second item reads "Labels" but leads to the names menu, which holds annotation setting 2.
  EXPECT_EQ(Sub(kAnnotationMenu).Target[2], kAnnotationNamesMenu);
  // Outside labels of bar charts are plain choices.
  EXPECT_EQ(Sub(kAnnotationNamesMenu).Kind[3], kCommandItem);
  EXPECT_EQ(Main(kEnhancementsMenu).Kind[8], kSubMenuItem);
  EXPECT_EQ(Main(kEnhancementsMenu).Target[8], kChartLimitsMenu);
}

// Ties the item constants to the positions in the literal lists; swapping two items in a list
// without their constants fails here.
TEST_F(MenuTree, CommandItemsStandWhereTheirNamesSay) {
  Build("A");
  const struct {
    int menu, item;
    std::string_view text;
  } cases[] = {
      {kViewMenu, kGraphItem, "Graph"},  {kViewMenu, kDataItem, "Data"},
      {kViewMenu, kPrintItem, "Print"},  {kFilesMenu, kGetItem, "Get"},
      {kFilesMenu, kSaveItem, "Save"},   {kFilesMenu, kDirectoryItem, "Directory"},
      {kFilesMenu, kResetItem, "Reset"}, {kQuitMenu, kStayItem, "Stay"},
      {kQuitMenu, kQuitItem, "Quit"},
  };
  for (const auto& c : cases) EXPECT_EQ(Main(c.menu).Items[c.item], c.text) << c.text;
  // The last constant of each menu equals its Count, so an item appended without a constant is
  // noticed as well.
  EXPECT_EQ(Main(kViewMenu).Count, kPrintItem);
  EXPECT_EQ(Main(kFilesMenu).Count, kResetItem);
  EXPECT_EQ(Main(kQuitMenu).Count, kQuitItem);
}

TEST_F(MenuTree, PieHasTenEnhancementsAndFourAnnotations) {
  Build("I");
  const MenuRecord& e = Main(kEnhancementsMenu);
  EXPECT_EQ(Items(e), (std::vector<std::string>{
                          "BackGround", "Outline", "Values Attr", "Pecent Attr", "Labels Attr",
                          "InBox  Attr", "Annotation", "Size", "Relationship", "Center(s)"}));
  // The same position opens the chart limits in a bar chart, so Kind and Target are both checked.
  EXPECT_EQ(e.Kind[8], kInputItem);
  EXPECT_EQ(e.Target[8], 6);
  EXPECT_EQ(e.Kind[9], kInputItem);
  EXPECT_EQ(e.Target[9], 3);
  EXPECT_EQ(e.Target[10], kCentersMenu);
  EXPECT_EQ(Items(Sub(kAnnotationMenu)),
            (std::vector<std::string>{"Values", "Names", "Percentages", "Labels"}));
  for (int item : {3, 4}) {
    EXPECT_EQ(Sub(kAnnotationNamesMenu).Kind[item], kInputItem);
    EXPECT_EQ(Sub(kAnnotationNamesMenu).Target[item], 4);
  }
  // Target 4 above is only a number; this shows that it reaches the side-or-bottom question.
  EXPECT_EQ(q.Menus.InputDescriptors[4].Prompt, "(S)ide or (B)ot:");
}

// Eight enhancements are the bar chart's count; a pie would have ten.
TEST_F(MenuTree, OnlyAnUpperCaseIMakesThePieTree) {
  Build("i");
  EXPECT_EQ(Main(kEnhancementsMenu).Count, 8);
}

TEST_F(MenuTree, ChoiceMenusFollowTheDocument) {
  // The reset comes first, or it would wipe the cells set below; those in turn must be in place
  // before BuildMenuTree reads them.
  ResetDocument(q);
  // Cell 170 holds the chart type, and 136 to 138 hold annotations 2 to 4. "C" is the third
  // letter, hence choice 3 below.
  q.Document.Cell1[170] = "C";
  q.Document.Cell1[136] = "2";
  q.Document.Cell1[137] = "x";  // not a number: no choice at all
  q.Document.Cell1[138] = "9";  // beyond the menu
  ClearMenuTables(q.Menus);
  BuildMenuTree(q);
  // Hilite and Marked are checked only after the layout step, while Chosen comes from the build
  // itself.
  LayoutMenus(q);
  EXPECT_EQ(Main(kChartTypeMenu).Chosen, 3);
  EXPECT_EQ(Main(kChartTypeMenu).Hilite, 3);
  EXPECT_EQ(Main(kChartTypeMenu).Marked[3], 1);
  EXPECT_EQ(Sub(kAnnotationNamesMenu).Chosen, 2);
  EXPECT_EQ(Sub(kAnnotationNamesMenu).Hilite, 2);
  EXPECT_EQ(Sub(kAnnotationNamesMenu).Marked[2], 1);
  EXPECT_EQ(Sub(kAnnotationValuesMenu).Chosen, 3);  // the default "3"
  for (int sub : {kAnnotationPercentMenu, kAnnotationLabelsMenu}) {
    EXPECT_EQ(Sub(sub).Chosen, 0);
    EXPECT_EQ(Sub(sub).Hilite, 1);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Sub(sub).Marked[k], 0);
  }
}

// "Z" works out as choice 26 in a menu of 13.
TEST_F(MenuTree, ATypeLetterOutsideTheMenuMarksNothing) {
  Build("Z");
  EXPECT_EQ(Main(kChartTypeMenu).Chosen, 0);
  EXPECT_EQ(Main(kChartTypeMenu).Hilite, 1);
}

TEST_F(MenuTree, ChartLimitsHasTwoNoteLinesWithoutHotLetters) {
  Build("A");
  const MenuRecord& m = Sub(kChartLimitsMenu);
  EXPECT_EQ(m.Items[6], " (Platform used");
  EXPECT_EQ(m.Items[7], "  on 3D only)");
  EXPECT_EQ(m.Kind[6], kNoteItem);
  EXPECT_EQ(m.Kind[7], kNoteItem);
  // The length is given because the two note lines have null characters as their letters; without
  // it the view would end after "P" and the comparison would miss them.
  EXPECT_EQ(m.HotLetters, std::string_view("LHSRP\0\0", 7));
}

TEST_F(MenuTree, InputDescriptorsAndMessages) {
  Build("A");
  struct Row {
    const char* prompt;
    int type, length, decimals, status, message;
  };
  // Rows count from 0 and descriptors from 1, so descriptor i is checked against rows[i - 1].
  const Row rows[] = {
      {"Enter number:", kIntegerValue, 1, 0, 5, 1}, {"Color #  :", kIntegerValue, 2, 0, 5, 1},
      {"Enter Y/N:", kTextValue, 1, 0, 5, 0},       {"(S)ide or (B)ot:", kTextValue, 1, 0, 6, 0},
      {"Enter text:", kTextValue, 40, 0, 6, 0},     {"Enter %:", kIntegerValue, 3, 0, 6, 6},
      {"Number:", kIntegerValue, 9, 0, 5, 5},       {"Room:", kIntegerValue, 3, 0, 5, 5},
      {"Number:", kRealValue, 17, 7, 5, 9}};
  for (int i = 1; i <= kInputCount; ++i) {
    const InputDescriptor& d = q.Menus.InputDescriptors[i];
    const Row& r = rows[i - 1];
    SCOPED_TRACE(i);
    EXPECT_EQ(d.CurrentLabel, "Currently:");
    EXPECT_EQ(d.Prompt, r.prompt);
    EXPECT_EQ(d.ValueType, r.type);
    EXPECT_EQ(d.FieldLength, r.length);
    EXPECT_EQ(d.Decimals, r.decimals);
    EXPECT_EQ(d.StatusLine, r.status);
    EXPECT_EQ(d.HelpKind, 7);
    EXPECT_EQ(d.ConvertMessage, r.message);
  }
  const auto& msg = q.Menus.ErrorMessages;
  EXPECT_EQ(msg[1], " 0 - 15 (or 16) only. ESC to return..");
  EXPECT_EQ(msg[9], " Invalid Value.       ESC to return..");
  // Message numbers 4 and 8 have gaps in the table and must stay without text.
  EXPECT_TRUE(msg[4].empty());
  EXPECT_TRUE(msg[8].empty());
}

TEST_F(MenuTree, StatusLinesAreAllSeventyEightCharacters) {
  Build("A");
  for (int k = 1; k <= kStatusLineCount; ++k) EXPECT_EQ(q.Engine.StatusLines[k].size(), 78u) << k;
  // The escape \xB3 is a single character, so the prefix is 10 + 1 + 11 = 22 long.
  EXPECT_EQ(q.Engine.StatusLines[7].view().substr(0, 22), " F1-return\xB3 ESC-return");
}

TEST_F(MenuTree, BuildingSetsReplayAndTheFirstMainMenu) {
  // Starts from a value other than 1, so that the check below cannot pass merely because nothing
  // was changed.
  q.Engine.CurrentMainMenu = 6;
  Build("A");
  EXPECT_TRUE(q.Engine.ReplayActive);
  EXPECT_EQ(q.Engine.CurrentMainMenu, 1);
}

TEST_F(MenuTree, ClearingEmptiesEveryTable) {
  // A full tree is built first, so the zeros below come from the clearing. One record of each of
  // the four tables stands for the rest.
  Build("I");
  ClearMenuTables(q.Menus);
  EXPECT_EQ(Main(kChartTypeMenu).Count, 0);
  EXPECT_EQ(Sub(kRoomMenu).Count, 0);
  EXPECT_EQ(q.Menus.InputDescriptors[5].FieldLength, 0);
  EXPECT_EQ(q.Menus.HelpDescriptors[1].LineCount, 0);
}

TEST_F(MenuTree, HelpLinesAreTheTwentySevenTexts) {
  // The texts are set up directly, without building a tree.
  SetUpHelpTexts(q.Help);
  const auto& h = q.Help.HelpLines;
  EXPECT_EQ(h[1], "This is the \"Data Screen\". It shows most of the");
  EXPECT_EQ(h[8], "selection is indicated by a \"\x10\". A choice from");
  EXPECT_EQ(h[12], "This is a \"Mixed Menu\".  Items marked with a \"\x8C\"");
  EXPECT_EQ(h[24], "\"Multiple Entry\" sub-process.");
  EXPECT_EQ(h[27], "clear a field,backspace out all data and hit ENTER");
  EXPECT_EQ(h[27].size(), 50u);
  for (int i = 1; i <= kHelpLineCount; ++i) EXPECT_FALSE(h[i].empty()) << i;
}

}  // namespace
}  // namespace quorva
