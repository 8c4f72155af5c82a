/*
 * Checks the sizes, colours, sides and positions that LayoutMenus derives from a built menu tree,
 * without running the program. Each test builds the tree for one chart type, "A" or the pie "I",
 * and compares the records with literal figures for an 80-column screen. Widths follow from the
 * item texts and positions from the widths, so rewording one title or item can change expectations
 * in several tests.
 */
#include <gtest/gtest.h>

#include "quorva/menus/menu_engine.h"
#include "quorva/menus/menu_test_support.h"

namespace quorva {
namespace {

class MenuLayout : public testing::BuiltTree {};

TEST_F(MenuLayout, TopBarTitlesAndMainMenuWindows) {
  Build("A");
  const int titleColumns[] = {6, 18, 25, 34, 42, 57, 64, 72};
  const int lefts[] = {4, 16, 23, 32, 40, 55, 62, 69};
  const int widths[] = {34, 12, 12, 15, 21, 11, 15, 10};
  for (int i = 1; i <= kMainMenuCount; ++i) {
    SCOPED_TRACE(i);
    const MenuRecord& m = Main(i);
    // BarColumn is the blank just before the title, hence the one column of difference.
    EXPECT_EQ(m.BarColumn + 1, titleColumns[i - 1]);
    EXPECT_EQ(m.Left, lefts[i - 1]);
    EXPECT_EQ(m.Width, widths[i - 1]);
    EXPECT_EQ(m.Top, 2);
    EXPECT_EQ(m.Height, m.Count + 2);
    // The bar text starts at column 3.
    EXPECT_EQ(q.Engine.TopBarText.view().substr(titleColumns[i - 1] - 3, m.Title.size()),
              m.Title.view());
  }
  // The bar is padded to the screen's 80 columns less 4.
  EXPECT_EQ(q.Engine.TopBarText.size(), 76u);
  EXPECT_EQ(q.Engine.MainHotLetters, "CDTNEVFQ");
}

TEST_F(MenuLayout, ColoursFrameKindsAndHotLetters) {
  Build("A");
  EXPECT_EQ(Main(kQuitMenu).Attr, 0x74);
  EXPECT_EQ(Main(kQuitMenu).HiliteAttr, 0x4F);
  EXPECT_EQ(Main(kQuitMenu).FrameKind, 4);
  EXPECT_EQ(Sub(kChartLimitsMenu).Attr, 0x20);
  EXPECT_EQ(Sub(kChartLimitsMenu).HiliteAttr, 0x02);
  EXPECT_EQ(Sub(kChartLimitsMenu).FrameKind, 2);
  for (int cyan : {kAnnotationValuesMenu, kAnnotationNamesMenu, kAnnotationPercentMenu,
                   kAnnotationLabelsMenu, kRoomMenu}) {
    EXPECT_EQ(Sub(cyan).Attr, 0x30) << cyan;
    EXPECT_EQ(Sub(cyan).HiliteAttr, 0x03) << cyan;
    EXPECT_EQ(Sub(cyan).FrameAttr, 0x30) << cyan;
  }
  EXPECT_EQ(Main(kEnhancementsMenu).HotLetters, "BOXYHVAC");
  // These items begin with their number, so the digit is the hot letter.
  EXPECT_EQ(Sub(kValuesMenu).HotLetters, "123456CP");
}

TEST_F(MenuLayout, SidesAndSubMenuPlaces) {
  Build("A");
  EXPECT_EQ(Main(kEnhancementsMenu).Side, kSideLeft);
  EXPECT_EQ(Sub(kAnnotationMenu).Side, kSideLeft);
  for (int i :
       {kChartTypeMenu, kDataMenu, kTitlesMenu, kNotesMenu, kViewMenu, kFilesMenu, kQuitMenu})
    EXPECT_EQ(Main(i).Side, kSideRight) << i;
  struct Place {
    int sub, top, left;
  };
  // Each overlaps its parent's frame by one column, its top edge on the row
  // of the item that opens it.
  const Place places[] = {{kValuesMenu, 3, 26},
                          {kNamesMenu, 4, 26},
                          {kTitleMenu, 7, 33},
                          {kNoteMenu, 11, 45},
                          {kLineGroupMenu, 8, 26},
                          {kAnnotationMenu, 9, 30},
                          {kChartLimitsMenu, 10, 21},
                          {kAnnotationValuesMenu, 10, 12},
                          {kAnnotationNamesMenu, 11, 12},
                          {kRoomMenu, 14, 40}};
  // The title, note and line-group menus are shared by several items. Their expected rows are
  // those of the last opener: 2 + 5, 2 + 9 and 2 + 6.
  for (const Place& p : places) {
    EXPECT_EQ(Sub(p.sub).Top, p.top) << p.sub;
    EXPECT_EQ(Sub(p.sub).Left, p.left) << p.sub;
  }
}

TEST_F(MenuLayout, PieEnhancementsAreNarrower) {
  Build("I");
  // "Relationship" is the longest item, 12 + 6; the height is ten items and two frame rows.
  EXPECT_EQ(Main(kEnhancementsMenu).Width, 18);
  EXPECT_EQ(Main(kEnhancementsMenu).Height, 12);
  // The parent starts at column 40, and the child is 17 wide because of "Percentages", 11 + 6.
  EXPECT_EQ(Sub(kAnnotationMenu).Left, 40 - (17 - 2));
  EXPECT_EQ(Sub(kCentersMenu).Top, 12);
}

TEST_F(MenuLayout, InputAreaSizes) {
  Build("A");
  const int widths[] = {20, 18, 17, 23, 57, 19, 25, 19, 33};
  for (int i = 1; i <= kInputCount; ++i) {
    const InputDescriptor& d = q.Menus.InputDescriptors[i];
    EXPECT_EQ(d.Width, widths[i - 1]) << i;
    // The width is the text plus 6 plus the field, the offset the text plus 4, which leaves the
    // field and 2.
    EXPECT_EQ(d.FieldOffset, d.Width - d.FieldLength - 2) << i;
    EXPECT_EQ(d.Height, 4) << i;
    EXPECT_EQ(d.Attr, 0x60) << i;
    EXPECT_EQ(d.FrameKind, 4) << i;
  }
  // Too wide for the room beside its menus: centred, and then kept low.
  EXPECT_EQ(q.Menus.InputDescriptors[5].FixedTop, 19);
  // The centring gives (80 - 57) / 2 + 1 = 12.
  EXPECT_EQ(q.Menus.InputDescriptors[5].FixedLeft, 12);
  // Areas 4 and 6 are left out because only a pie's menus open them.
  for (int i : {1, 2, 3, 7, 8, 9}) {
    EXPECT_EQ(q.Menus.InputDescriptors[i].FixedTop, 0) << i;
    EXPECT_EQ(q.Menus.InputDescriptors[i].FixedLeft, 0) << i;
  }
}

TEST_F(MenuLayout, HelpPanelsEndOnRowTwentyOne) {
  Build("A");
  const int lineCounts[] = {4, 2, 3, 2, 4, 3, 3, 3, 3};
  for (int k = 1; k <= kHelpPanelCount; ++k) {
    const HelpDescriptor& d = q.Menus.HelpDescriptors[k];
    EXPECT_EQ(d.LineCount, lineCounts[k - 1]) << k;
    EXPECT_EQ(d.Left, 14) << k;
    EXPECT_EQ(d.Width, 54) << k;
    EXPECT_EQ(d.Top + d.Height - 1, 21) << k;
  }
  // Four text lines and two more rows, 16 to 21.
  EXPECT_EQ(q.Menus.HelpDescriptors[1].Top, 16);
}

}  // namespace
}  // namespace quorva
