/*
 * Draws the data screen on a test machine and reads characters and attributes back from its text
 * screen. The fixture paints the screen once; the tests then change the document or the shared
 * state, redraw and compare cells. The last test leaves the screen alone and feeds keys through
 * the test front end to ReadKeyPair.
 */
#include "quorva/app/data_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/machine/test_frontend.h"
#include "quorva/app/main_loop.h"

namespace quorva {
namespace {

class DataScreenTest : public ::testing::Test {
 protected:
  DataScreenTest() {
    ResetDocument(q);
    InitScreenAndMenus(q);
    ShowMainScreen(q);
  }
  // Takes the row first, while Attr and Screen.Char take the column first. Both count from 1.
  std::string Text(int row, int col, int length) const {
    std::string s;
    for (int c = col; c < col + length; ++c)
      s.push_back(static_cast<char>(tm.machine.Screen.Char(c, row)));
    return s;
  }
  uint8_t Attr(int col, int row) const { return tm.machine.Screen.Attr(col, row); }

  pc::testing::TestMachine tm;
  Quorva q{tm.machine};
};

TEST_F(DataScreenTest, FieldsEndAtTheirBars) {
  q.Document.Cell9[361] = "123456789";  // a name of 9 fills its field
  q.Document.Cell9[60] = "-1.5";        // value 60 of set 1
  q.Shared.CurrentFileName = "ABCDEFGH.QVX";
  DrawDataGrid(q);
  EXPECT_EQ(Text(6, 7, 11),
            "\xB3"
            "123456789"
            "\xB3");
  EXPECT_EQ(Attr(8, 6), 0x1E);
  // The name fills columns 8 to 16, so column 17 is the closing bar, which keeps its own
  // attribute.
  EXPECT_EQ(Attr(17, 6), 0x1F);
  EXPECT_EQ(Text(22, 47, 28), " Current File: ABCDEFGH.QVX ");  // ends at column 73
  EXPECT_EQ(Text(22, 74, 4), "    ");

  // A shorter text later leaves nothing of the longer one behind.
  q.Document.Cell9[361] = "ab";
  q.Shared.CurrentFileName = "A.QVX";
  // Screen row 6 shows the data row after the offset: 45 puts row 46 there and row 60 on screen
  // row 20.
  q.Forms.RowOffset = 45;
  DrawDataGrid(q);
  EXPECT_EQ(Text(6, 4, 14), "46.\xB3         \xB3");
  EXPECT_EQ(Text(20, 4, 19), "60.\xB3         \xB3-1.5 ");
  EXPECT_EQ(Text(22, 47, 31), " Current File: A.QVX           ");
}

TEST_F(DataScreenTest, TheChartTypeNameComesFromItsMenuItem) {
  const struct {
    const char* type;
    const char* shown;
  } cases[] = {{"A", " Vertical Bar"},
               {"I", " Pie"},
               {"M", " Stacked 3D Line"},
               {"H", " Horizontal Stacked 3D Bar"},
               {"Z", ""},
               {"", ""},
               {"a", ""}};
  // The cases share one screen, so each name must also wipe the one before: " Pie" follows "
  // Vertical Bar", and "Z" follows the longest name. The lower-case "a" shows that letters match
  // by case.
  for (const auto& c : cases) {
    q.Document.Cell1[170] = c.type;
    InitScreenAndMenus(q);
    DrawDataGrid(q);
    const std::string want = std::string("Chart Type : ") + c.shown;
    EXPECT_EQ(Text(22, 4, 43), want + std::string(43 - want.size(), ' ')) << c.type;
  }
}

TEST_F(DataScreenTest, TheBannerAndTheFrame) {
  EXPECT_EQ(sizeof(kBanner) - 1, 25u);
  EXPECT_EQ(kBanner[24], ' ');
  // The corner and one line character come before the banner at column 3: 2 + 25 + 1 makes 28
  // cells.
  EXPECT_EQ(Text(25, 1, 28), "\xC8\xCD Quorva Charting Program \xCD");
  for (int col = 1; col <= 80; ++col) EXPECT_EQ(Attr(col, 25), 0x4F) << col;
  EXPECT_EQ(Text(1, 1, 1), "\xC9");
  EXPECT_EQ(Text(1, 80, 1), "\xBB");
}

TEST(ReadKeyPair, ReadsCharactersAndExtendedKeys) {
  pc::testing::TestMachine tm;
  Quorva q(tm.machine);
  // The third key has both a character and a second code; the character wins, so it does not count
  // as extended.
  tm.frontend.keys = {{'a', 0}, {0, pc::scan::F6}, {27, 1}};
  ReadKeyPair(q);
  EXPECT_EQ(q.Keys.LastKey, 'a');
  EXPECT_FALSE(q.Keys.LastKeyExtended);
  ReadKeyPair(q);
  EXPECT_EQ(q.Keys.LastKey, pc::scan::F6);
  EXPECT_TRUE(q.Keys.LastKeyExtended);
  ReadKeyPair(q);
  EXPECT_EQ(q.Keys.LastKey, 27);
  EXPECT_FALSE(q.Keys.LastKeyExtended);
}

}  // namespace
}  // namespace quorva
