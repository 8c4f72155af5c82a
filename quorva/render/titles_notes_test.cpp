/*
 * Draws texts and lines on a test bench and checks where they land, by the recorded texts or by
 * the pixels. Some tests fill in cells and draw a whole chart; two others prepare the values,
 * start the graphics and then call the layout and painting directly with a page of their own. The
 * shadow tests draw the same chart with and without a note and compare the two screens.
 */
#include "quorva/render/titles_notes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "quorva/app/chart_test_support.h"
#include "quorva/app/graph_pass.h"

namespace quorva {
namespace {

using render_test::Bench;
using render_test::DrawnText;

// Gives the first drawn text that matches exactly, or null if there is none, so callers assert
// before reading it. The pointer leads into the bench's own list and must not outlive it.
const DrawnText* Find(const Bench& b, const std::string& text) {
  for (const auto& t : b.texts)
    if (t.text == text) return &t;
  return nullptr;
}

TEST(Titles, StackFromTheTopAndAMissingOneTakesNoRoom) {
  Bench b;
  b.doc().Cell40[1] = "First";
  b.doc().Cell40[3] = "Third";
  DrawChart(*b.q);
  // Measured rather than written down, so the expected y follows the font: title 2 is empty and
  // adds nothing between the two.
  const int height = b.machine.graphics.textheight("First");
  ASSERT_NE(Find(b, "First"), nullptr);
  ASSERT_NE(Find(b, "Third"), nullptr);
  EXPECT_EQ(Find(b, "First")->x, 319);
  EXPECT_EQ(Find(b, "First")->y, 5);
  EXPECT_EQ(Find(b, "Third")->y, height + 2 + 5);
}

// Title 3 is the only one filled, so no room is used above it and its y is the font's offset
// alone: 5 for fonts 0 and 2, and 0 for fonts 1 and 4.
TEST(Titles, OnlyTheThirdStandsAtTheVeryTop) {
  struct Case {
    std::string font;
    int y;
  };
  for (const Case& c : {Case{"0", 5}, Case{"2", 5}, Case{"1", 0}, Case{"4", 0}}) {
    Bench b;
    b.doc().Cell40[3] = "Third";
    b.doc().Cell1[123] = c.font;
    DrawChart(*b.q);
    ASSERT_NE(Find(b, "Third"), nullptr);
    EXPECT_EQ(Find(b, "Third")->y, c.y) << c.font;
  }
}

TEST(Titles, AxisTitlesOfAVerticalChart) {
  Bench b;
  b.SetValues(1, {"10", "20", "30", "40"});
  b.doc().Cell40[4] = "Quarter";
  b.doc().Cell40[5] = "Sales";
  // The page returned is the one the chart was drawn with, so its scale and label width can serve
  // for the expected places.
  const ChartPage page = DrawChart(*b.q);
  const ChartPage& dv = page;
  ASSERT_NE(Find(b, "Quarter"), nullptr);
  EXPECT_EQ(Find(b, "Quarter")->x, NearestInt(4 * dv.XScale) / 2 + 60);
  EXPECT_EQ(Find(b, "Quarter")->y, 349 - 45 + 15);
  ASSERT_NE(Find(b, "Sales"), nullptr);
  // With a width of 0 the next check could not tell whether the labels are taken into account.
  EXPECT_GT(dv.AxisLabelWidth, 0);
  EXPECT_EQ(Find(b, "Sales")->x, 60 - dv.AxisLabelWidth - 15);
  EXPECT_EQ(Find(b, "Sales")->y, dv.MidY);
}

TEST(Titles, HorizontalChartsTradeTheAxisTexts) {
  Bench b;
  b.doc().Cell40[4] = "Xtext";
  b.doc().Cell40[5] = "Ytext";
  // Must come before the layout, which reads the fonts, sizes, colours and axis span from the
  // working values.
  PrepareWorkingValues(b.doc(), b.q->Working);
  StartChartGraphics(*b.q);
  // Made by hand, so the margins are known numbers: the text underneath stands at 349 - 40 + 20 =
  // 329 and the left one at x 80 - 16 - 15 = 49.
  ChartPage dv;
  dv.ValueScale = 3;
  dv.LeftRoom = 80;
  dv.BottomRoom = 40;
  dv.AxisLabelWidth = 16;
  dv.MidY = 170;
  PaintTitlesAndNotes(b.machine.graphics, dv,
                      LayOutTitlesAndNotes(b.doc(), b.q->Working, dv, ChartFamily::Horizontal));
  ASSERT_NE(Find(b, "Ytext"), nullptr);
  EXPECT_EQ(Find(b, "Ytext")->x, NearestInt(b.q->Working.AxisSpan * 3.0L) / 2 + 80);
  EXPECT_EQ(Find(b, "Ytext")->y, 349 - 40 + 20);
  ASSERT_NE(Find(b, "Xtext"), nullptr);
  EXPECT_EQ(Find(b, "Xtext")->x, 80 - 16 - 15);
  EXPECT_EQ(Find(b, "Xtext")->y, 170);
}

TEST(Titles, PieChartsPlaceTheAxisTextsAtTheEdges) {
  Bench b;
  b.doc().Cell40[4] = "Under";
  b.doc().Cell40[5] = "Left";
  PrepareWorkingValues(b.doc(), b.q->Working);
  StartChartGraphics(*b.q);
  // A default page is enough for a pie, whose axis titles depend only on the screen's size and the
  // font.
  PaintTitlesAndNotes(b.machine.graphics, ChartPage{},
                      LayOutTitlesAndNotes(b.doc(), b.q->Working, ChartPage{}, ChartFamily::Pie));
  ASSERT_NE(Find(b, "Under"), nullptr);
  EXPECT_EQ(Find(b, "Under")->x, 319);
  EXPECT_EQ(Find(b, "Under")->y, 349 - 25);
  ASSERT_NE(Find(b, "Left"), nullptr);
  EXPECT_EQ(Find(b, "Left")->y, 174);
}

// The pixels a note changed, against the same chart without it.
struct NoteDiff {
  // Pixels that took the note's colour, and pixels that turned to colour 0.
  std::vector<std::pair<int, int>> text, black;
};

// Draws the chart twice and sorts the changed pixels by their new colour. The colour passed must
// not be 0, or text and shadow could not be told apart.
NoteDiff DrawNote(char type, int colour) {
  auto draw = [type, colour](bool note) {
    // On the heap, so that both finished benches can be held until their screens are compared.
    auto b = std::make_unique<Bench>();
    b->doc().Cell1[170] = std::string(1, type);
    b->SetValues(1, {"0"});
    if (note) {
      b->doc().Cell40[6] = "NOTE";
      b->doc().Cell3[1] = "200";
      b->doc().Cell3[2] = "150";
      b->doc().Cell2[186] = std::to_string(colour);
    }
    DrawChart(*b->q);
    return b;
  };
  const auto without = draw(false);
  const auto with = draw(true);
  NoteDiff diff;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) {
      // A pixel that already had the new colour is not recorded, so a shadow on black ground would
      // go unseen.
      if (with->Pixel(x, y) == without->Pixel(x, y)) continue;
      if (with->Pixel(x, y) == colour) {
        diff.text.emplace_back(x, y);
      } else if (with->Pixel(x, y) == 0) {
        diff.black.emplace_back(x, y);
      } else {
        // A note may bring in no third colour; the scan goes on, so every such pixel is reported.
        ADD_FAILURE() << "pixel " << x << "," << y;
      }
    }
  return diff;
}

TEST(Notes, ThreeDimensionalChartsShadowNotesFiveRightThreeDown) {
  const NoteDiff diff = DrawNote('C', 13);
  // Without these two checks, empty lists would let the loops below pass without testing anything.
  ASSERT_FALSE(diff.text.empty());
  ASSERT_FALSE(diff.black.empty());
  std::set<std::pair<int, int>> text(diff.text.begin(), diff.text.end());
  // Each shadow pixel must have its text pixel 5 to the left and 3 up: (205, 153) needs (200,
  // 150).
  for (const auto& [x, y] : diff.black) EXPECT_TRUE(text.count({x - 5, y - 3})) << x << "," << y;
  const std::set<std::pair<int, int>> black(diff.black.begin(), diff.black.end());
  for (const auto& [x, y] : diff.text) {
    // The reverse check: a text pixel's shadow may be hidden, but only by another pixel of the
    // text, which is drawn over it.
    const bool covered = text.count({x + 5, y + 3}) > 0;
    EXPECT_TRUE(covered || black.count({x + 5, y + 3})) << x << "," << y;
  }
}

TEST(Notes, FlatChartsDoNotShadow) {
  const NoteDiff diff = DrawNote('A', 13);
  EXPECT_FALSE(diff.text.empty());
  EXPECT_TRUE(diff.black.empty());
}

// Only the text is given, and the empty position cells count as 0.
TEST(Notes, EmptyPositionIsTheCorner) {
  Bench b;
  b.doc().Cell40[14] = "Corner";
  DrawChart(*b.q);
  ASSERT_NE(Find(b, "Corner"), nullptr);
  EXPECT_EQ(Find(b, "Corner")->x, 0);
  EXPECT_EQ(Find(b, "Corner")->y, 0);
}

// The line is level at y 20 and has no note text. Three pixels thick, it covers rows 19 to 21, and
// one pixel thick only row 20, so row 21 tells the sizes apart.
TEST(Notes, LineThicknessFromTheNoteSize) {
  for (const char* size : {"1", "3"}) {
    Bench b;
    b.doc().Cell1[146] = size;  // note 1
    b.doc().Cell2[186] = "14";
    b.doc().Cell3[37] = "100";
    b.doc().Cell3[38] = "20";
    b.doc().Cell3[39] = "300";
    b.doc().Cell3[40] = "20";
    DrawChart(*b.q);
    EXPECT_EQ(b.Pixel(200, 20), 14);
    EXPECT_EQ(b.Pixel(200, 21) == 14, std::string(size) == "3") << size;
  }
}

}  // namespace
}  // namespace quorva
