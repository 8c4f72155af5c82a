#include "quorva/app/data_copy.h"

#include <gtest/gtest.h>

#include "platform/machine/test_frontend.h"
#include "quorva/app/main_loop.h"

namespace quorva {
namespace {

TEST(DataCopy, TheSetsWithValuesAsTabSeparatedLines) {
  ChartDocument doc;
  ResetCells(doc);
  EXPECT_EQ(DataSheetText(doc), "\n");  // nothing to copy but the head line
  doc.Cell9[421] = "North";
  doc.Cell9[423] = "  East";
  doc.Cell9[361] = "Q1";
  doc.Cell9[363] = "Q3 ";
  doc.Cell9[1] = "      120";
  doc.Cell9[3] = "-1.5";
  doc.Cell9[122] = "7";      // set 3, value 2
  doc.Cell9[422] = "South";  // a label without values is not copied
  EXPECT_EQ(DataSheetText(doc), "\tNorth\tEast\nQ1\t120\t\n\t\t7\nQ3\t-1.5\t\n");
  doc.Cell9[365] = "Q5";  // a name alone still counts its row
  EXPECT_EQ(DataSheetText(doc), "\tNorth\tEast\nQ1\t120\t\n\t\t7\nQ3\t-1.5\t\n\t\t\nQ5\t\t\n");
}

// The data screen after the start: the Files menu and the top bar left with
// Esc, then `keys`.
std::vector<std::string> CopiesOf(std::vector<pc::Key> keys, bool clipboard, int* tones = nullptr) {
  pc::testing::TestMachine tm;
  tm.frontend.hasClipboard = clipboard;
  tm.frontend.keys = {{27, 1}, {27, 1}};
  tm.frontend.keys.insert(tm.frontend.keys.end(), keys.begin(), keys.end());
  Quorva q(tm.machine);
  try {
    RunMainLoop(q, "");
  } catch (const pc::RunEnded&) {
  }
  if (tones) *tones = static_cast<int>(tm.frontend.tones.size());
  return tm.frontend.copied;
}

TEST(DataCopy, CtrlInsAndCtrlCOnTheDataScreenCopyWhereThereIsAClipboard) {
  EXPECT_EQ(CopiesOf({{0, 146}}, true), std::vector<std::string>{"\n"});
  EXPECT_EQ(CopiesOf({{3, 46}}, true), std::vector<std::string>{"\n"});
  int tones = -1;
  EXPECT_TRUE(CopiesOf({{0, 146}, {3, 46}}, false, &tones).empty());
  EXPECT_EQ(tones, 0);  // ignored, as before
}

}  // namespace
}  // namespace quorva
