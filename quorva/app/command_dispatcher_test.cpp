/*
 * Calls DispatchCommand directly, without the main loop, and checks the returned step together
 * with its side effects: the document's cells, the engine's flags and path, and the status row on
 * the screen. Dialogs, forms and the viewer read their keys from a script, which has to be queued
 * before the call that uses it. The Files commands run in a temporary directory, where a saved
 * chart is later read back.
 */
#include "quorva/app/command_dispatcher.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/dos/temp_dir_for_tests.h"
#include "quorva/app/program_test_support.h"

namespace quorva {
namespace {

class Dispatch : public testing::ProgramTree {
 protected:
  void SetUp() override {
    Build("A");
    q.Windows.InitWindows(MakeAttr(14, 0));
  }
  std::string StatusRow() {
    std::string out;
    for (int col = 2; col <= 79; ++col)
      out.push_back(static_cast<char>(machine.Screen.Char(col, 24)));
    return out;
  }
  std::string Status(int k) { return q.Engine.StatusLines[k].str(); }
  void Keys(std::string_view script) { frontend.Queue(script); }
};

TEST_F(Dispatch, ChartTypeSetsTheLetterAndLeavesTheDataScreen) {
  EXPECT_EQ(DispatchCommand(q, kChartTypeMenu, 0, 3), NextStep::DataScreen);
  EXPECT_EQ(q.Document.Cell1[170], "C");
  EXPECT_TRUE(q.Engine.PopRequested);
  // The form line is still there because a closing menu does not draw its own line again.
  EXPECT_EQ(StatusRow(), Status(9));
  DispatchCommand(q, kChartTypeMenu, 0, 13);
  EXPECT_EQ(q.Document.Cell1[170], "M");
}

TEST_F(Dispatch, GraphAsksTheMainLoopToDraw) {
  EXPECT_EQ(DispatchCommand(q, kViewMenu, 0, kGraphItem), NextStep::ShowChart);
  EXPECT_TRUE(q.Engine.PopRequested);
  EXPECT_EQ(StatusRow(), Status(8));
}

TEST_F(Dispatch, ViewDataShowsTheSaveFormatUntilEsc) {
  // The shot keeps the screen as it is between the two keys, since after the call the menu's
  // status line has replaced the viewer's.
  Keys("<Down><shot:viewer><Esc>");
  EXPECT_EQ(DispatchCommand(q, kViewMenu, 0, kDataItem), NextStep::Stay);
  const auto& viewer = frontend.shots.at("viewer");
  EXPECT_EQ(viewer.Text(5, 10, 3), "  2");
  EXPECT_EQ(viewer.Text(24, 2, 78), Status(8));
  // An empty queue shows that the viewer read the Esc and did not return early.
  EXPECT_TRUE(frontend.steps.empty());
  EXPECT_FALSE(q.Engine.PopRequested);
  EXPECT_EQ(StatusRow(), Status(3));
}

TEST_F(Dispatch, QuitAndStay) {
  EXPECT_EQ(DispatchCommand(q, kQuitMenu, 0, kStayItem), NextStep::Stay);
  EXPECT_FALSE(q.Engine.PopRequested);
  EXPECT_EQ(StatusRow(), Status(3));
  EXPECT_EQ(DispatchCommand(q, kQuitMenu, 0, kQuitItem), NextStep::Quit);
  EXPECT_TRUE(q.Engine.PopRequested);
}

TEST_F(Dispatch, MenusWithoutCommandsOnlyShowTheirStatusLine) {
  // A full copy, so that a change to any compared part of the document shows, not just to a chosen
  // cell.
  const ChartDocument before = q.Document;
  for (int main : {kDataMenu, kTitlesMenu, kNotesMenu, kEnhancementsMenu}) {
    DispatchCommand(q, main, 0, 1);
    EXPECT_EQ(StatusRow(), Status(3)) << main;
  }
  EXPECT_EQ(DispatchCommand(q, kEnhancementsMenu, kChartLimitsMenu, 1), NextStep::Stay);
  EXPECT_EQ(StatusRow(), Status(4));
  EXPECT_TRUE(q.Document == before);
  EXPECT_FALSE(q.Engine.PopRequested);
}

TEST_F(Dispatch, AnnotationChoiceStoresItsDigit) {
  // Highlight k selects Cell1[134 + k]: 2 goes to 136, 1 to 135 and 4 to 138. The sub-menu passed
  // with each call does not affect the cell.
  Sub(kAnnotationMenu).Hilite = 2;
  DispatchCommand(q, kEnhancementsMenu, kAnnotationNamesMenu, 4);
  EXPECT_EQ(q.Document.Cell1[136], "4");
  Sub(kAnnotationMenu).Hilite = 1;
  DispatchCommand(q, kEnhancementsMenu, kAnnotationValuesMenu, 1);
  EXPECT_EQ(q.Document.Cell1[135], "1");
  Sub(kAnnotationMenu).Hilite = 4;
  DispatchCommand(q, kEnhancementsMenu, kAnnotationLabelsMenu, 2);
  EXPECT_EQ(q.Document.Cell1[138], "2");
  EXPECT_EQ(StatusRow(), Status(4));
}

TEST_F(Dispatch, FormItemsSetThePathOfTheirSubMenu) {
  struct Row {
    int sub, item;
    const char* path;
  };
  // Gives the note rows their "n4", as the path is built from this highlight.
  Main(kNotesMenu).Hilite = 4;
  const Row rows[] = {{kValuesMenu, 3, "dv"}, {kValuesMenu, 7, "dv"}, {kNamesMenu, 2, "dn"},
                      {kNoteMenu, 5, "n4"},   {kNoteMenu, 1, "n4"},   {kCentersMenu, 6, "ec"}};
  for (const Row& r : rows) {
    // A path and a replay flag that must not survive: leaving by Esc replaces the whole path,
    // without adding the item's letter, and switches the replay off.
    q.Engine.MenuPath = "XY";
    q.Engine.ReplayActive = true;
    Keys("<Esc>");  // leaves the form the item opens
    DispatchCommand(q, 2, r.sub, r.item);
    // Drops an Esc that was not read, which would otherwise leave the next row's form or disturb
    // its keys.
    frontend.steps.clear();
    EXPECT_EQ(q.Engine.MenuPath, r.path) << r.sub << " " << r.item;
    EXPECT_FALSE(q.Engine.ReplayActive);
    EXPECT_FALSE(q.Engine.PopRequested);
  }
}

TEST_F(Dispatch, AFormLeftWithF2IsReopenedByItsLetter) {
  q.Engine.MenuPath = "EC";
  // The centers menu does not clear this flag before its form opens, unlike the values, names and
  // note menus.
  q.Engine.PopRequested = true;
  Keys("<F2><F2>");  // each form left with F2
  DispatchCommand(q, kEnhancementsMenu, kCentersMenu, 3);
  EXPECT_EQ(q.Engine.MenuPath, "EC3");
  // The path holds six characters, so the seventh, the "1" for this item, is cut off and the path
  // looks unchanged.
  q.Engine.MenuPath = "ABCDEF";
  DispatchCommand(q, kEnhancementsMenu, kCentersMenu, 1);
  EXPECT_EQ(q.Engine.MenuPath, "ABCDEF");
}

// The "Files" commands in a directory of their own.
class Dialogs : public Dispatch {
 protected:
  void SetUp() override {
    Dispatch::SetUp();
    // Files named without a directory then land in the temporary one. The base set-up runs first,
    // as it builds the program tree and the windows.
    ASSERT_EQ(machine.dos.ChangeDirectory(dir.path()), pc::io::kOk);
  }
  pc::testing::TempDir dir;
};

// The steps build on each other: the get at the end needs the file that the save before it wrote.
TEST_F(Dialogs, FilesCommandsThroughTheDispatcher) {
  q.Document.Cell40[1] = "Work";
  q.Shared.CurrentFileName = "work.QVX";
  Keys("n");
  EXPECT_EQ(DispatchCommand(q, kFilesMenu, 0, kResetItem), NextStep::Stay);
  EXPECT_EQ(q.Document.Cell40[1], "Work");
  EXPECT_FALSE(q.Engine.PopRequested);
  // Depth 1 after both answers shows that the dialog's window was popped whether or not the
  // document was reset.
  EXPECT_EQ(q.Windows.Depth(), 1);

  Keys("Y");
  EXPECT_EQ(DispatchCommand(q, kFilesMenu, 0, kResetItem), NextStep::DataScreen);
  EXPECT_EQ(q.Document.Cell40[1], "");
  EXPECT_EQ(q.Shared.CurrentFileName, "");
  EXPECT_TRUE(q.Engine.PopRequested);
  EXPECT_EQ(q.Windows.Depth(), 1);

  // The dispatcher does not clear the flag for main menu commands, so the request left by the
  // reset would hide whether the save sets its own.
  q.Engine.PopRequested = false;
  Keys("keep<Enter>");
  EXPECT_EQ(DispatchCommand(q, kFilesMenu, 0, kSaveItem), NextStep::Stay);
  EXPECT_TRUE(q.Engine.PopRequested && q.Engine.ReplayActive);

  q.Engine.PopRequested = q.Engine.ReplayActive = false;
  // A save given up with Esc must leave the menus open, even though a name was typed.
  Keys("keep<Esc>");
  EXPECT_EQ(DispatchCommand(q, kFilesMenu, 0, kSaveItem), NextStep::Stay);
  EXPECT_FALSE(q.Engine.PopRequested);

  Keys("keep<Enter>y");
  EXPECT_EQ(DispatchCommand(q, kFilesMenu, 0, kGetItem), NextStep::DataScreen);
  EXPECT_TRUE(q.Engine.PopRequested);
  EXPECT_EQ(q.Shared.CurrentFileName, "keep.QVX");
}

}  // namespace
}  // namespace quorva
