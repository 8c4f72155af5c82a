#include "quorva/render/vertical_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quorva/app/graph_pass.h"
#include "quorva/render/render_test_support.h"

namespace quorva {
namespace {

using render_test::Bench;

// Default rooms on the 640 x 350 screen: plot from x 60, floor at y 304.
constexpr int kLeft = 60;
constexpr int kFloor = 304;

int SlotX(Real xScale, int j) { return NearestInt(j * xScale); }

bool HasText(const Bench& b, const std::string& text) {
  for (const auto& t : b.texts)
    if (t.text == text) return true;
  return false;
}

TEST(TypeA, OneSetOfTenBarsInTheirSlots) {
  Bench b;
  std::vector<std::string> values;
  for (int i = 1; i <= 10; ++i) values.push_back(std::to_string(10 * i));
  b.SetValues(1, values);
  const ChartPage page = DrawChart(*b.q);

  const Real xScale = (639 - 70 - 60) / 10.0L;
  ASSERT_EQ(page.XScale, xScale);
  const int width = NearestInt(xScale - 13) + 2;
  const Real yScale = 259 / 125.0L;  // axis 0..125 in steps of 25
  for (int i = 1; i <= 10; ++i) {
    const int left = kLeft + SlotX(xScale, i - 1) + 6;
    const int right = left + width;
    const int top = kFloor - NearestInt(10 * i * yScale) - 1;
    SCOPED_TRACE(i);
    EXPECT_EQ(b.Pixel(left, 300), i);
    EXPECT_EQ(b.Pixel((left + right) / 2, 300), i);
    EXPECT_EQ(b.Pixel(right, 300), i);
    EXPECT_NE(b.Pixel(left - 1, 300), i);
    EXPECT_NE(b.Pixel(right + 1, 300), i);
    EXPECT_EQ(b.Pixel(left + 3, top), i);
    EXPECT_NE(b.Pixel(left + 3, top - 1), i);
    // The value's total stands above the bar.
    EXPECT_TRUE(HasText(b, std::to_string(10 * i)));
  }
  // One set: no legend under the chart.
  for (const auto& t : b.texts) EXPECT_NE(t.y, 349 - 5) << t.text;
}

TEST(TypeA, ThreeSetsSideBySideColouredBySet) {
  Bench b;
  b.SetValues(1, {"10", "20"});
  b.SetValues(2, {"30", "40"});
  b.SetValues(3, {"50", "60"});
  const ChartPage page = DrawChart(*b.q);

  // Slot 254.5 pixels wide, bars NearestInt((254.5 - 10 - 9) / 3) + 2 wide,
  // each starting one pixel right of the one before.
  const int bars[2][3][2] = {{{66, 147}, {148, 229}, {230, 311}},
                             {{321, 402}, {403, 484}, {485, 566}}};
  for (int slot = 0; slot < 2; ++slot)
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(testing::Message() << "slot " << slot << " set " << k + 1);
      EXPECT_EQ(b.Pixel(bars[slot][k][0], 300), k + 1);
      EXPECT_EQ(b.Pixel(bars[slot][k][1], 300), k + 1);
    }
  EXPECT_NE(b.Pixel(312, 300), 3);

  // The slot's total of the three sets, above the top of the axis.
  ASSERT_EQ(page.TopY, 45);
  std::vector<std::pair<int, std::string>> totals;
  for (const auto& t : b.texts)
    if (t.y == 45 && t.x > kLeft) totals.emplace_back(t.x, t.text);
  EXPECT_EQ(totals, (std::vector<std::pair<int, std::string>>{{187, "90"}, {442, "120"}}));

  // The legend: each set label under the chart, 105 pixels apart.
  std::vector<std::pair<int, std::string>> legend;
  for (const auto& t : b.texts)
    if (t.y == 344) legend.emplace_back(t.x, t.text);
  EXPECT_EQ(legend, (std::vector<std::pair<int, std::string>>{
                        {37, "Label #1"}, {142, "Label #2"}, {247, "Label #3"}}));
}

TEST(TypeC, LanesTwentyPixelsApartSetOneAtTheBack) {
  Bench b;
  b.doc().Cell1[170] = "C";
  b.SetValues(1, {"10"});
  b.SetValues(2, {"20"});
  b.SetValues(3, {"30"});
  const ChartPage page = DrawChart(*b.q);

  const ChartPage& dv = page;
  ASSERT_EQ(dv.Platform, 60);
  // Lane lines at depths 60, 40, 20, 0: 20 pixels apart, each moved right
  // by its depth.
  for (int d = 0; d <= 60; d += 20) {
    SCOPED_TRACE(d);
    EXPECT_EQ(b.Pixel(kLeft + d + 30, kFloor - d), 15);
    EXPECT_NE(b.Pixel(kLeft + d + 30, kFloor - d - 10), 15);
  }
  // Bars NearestInt(449 / 3) = 150 wide with a depth of 20 - 4 = 16: the
  // front bar (set 3) from x 212, set 2 from 232, set 1 from 252.
  EXPECT_EQ(b.Pixel(213, 250), 3);
  EXPECT_EQ(b.Pixel(380, 270), 2);
  EXPECT_EQ(b.Pixel(401, 230), 1);
  EXPECT_NE(b.Pixel(211, 250), 3);
  // The backdrop is painted dark grey.
  EXPECT_EQ(b.Pixel(55, dv.TopY + 5), 8);
}

TEST(TypeC, PrintingLeavesTheBackdropUnpainted) {
  Bench b;
  b.doc().Cell1[170] = "C";
  b.SetValues(1, {"10", "20"});
  const ChartPage page = DrawChart(*b.q, Medium::Printer);
  EXPECT_EQ(b.Pixel(55, page.TopY + 5), 0);
}

TEST(TypeB, NegativeValueWarnsThenHangsFromTheStackTop) {
  Bench b;
  b.doc().Cell1[170] = "B";
  b.SetValues(1, {"10", "20"});
  b.SetValues(2, {"-5", "10"});
  const ChartPage page = DrawChart(*b.q);

  ASSERT_GE(b.texts.size(), 4u);
  EXPECT_EQ(b.texts[0].text, "You are about to stack bars with some");
  EXPECT_EQ(b.texts[0].x, 10);
  EXPECT_EQ(b.texts[0].y, 10);
  EXPECT_EQ(b.texts[3].text, "   Press any key to continue...");
  EXPECT_EQ(b.texts[3].y, 40);
  EXPECT_EQ(b.keys.waits, 2);

  // Axis -10..35: zero at y 246. Set 1 rises 58 pixels from y 245 to 188;
  // set 2 (-5) hangs 29 pixels down from there, to 217.
  ASSERT_EQ(page.ZeroY, 246);
  EXPECT_EQ(b.Pixel(130, 200), 2);
  EXPECT_EQ(b.Pixel(130, 216), 2);
  EXPECT_EQ(b.Pixel(130, 230), 1);
  EXPECT_EQ(b.Pixel(130, 244), 1);
  EXPECT_NE(b.Pixel(130, 186), 1);
  EXPECT_NE(b.Pixel(130, 186), 2);
}

TEST(TypeB, NoWarningWithoutNegatives) {
  Bench b;
  b.doc().Cell1[170] = "B";
  b.SetValues(1, {"10", "20"});
  b.SetValues(2, {"0", "10"});
  DrawChart(*b.q);
  EXPECT_EQ(b.keys.waits, 1);
  EXPECT_FALSE(HasText(b, "You are about to stack bars with some"));
}

TEST(TypeA, ValueAtTheBaseDrawsNothing) {
  Bench b;
  b.SetValues(1, {"10", "0", "10"});
  DrawChart(*b.q);
  const Real xScale = 509 / 3.0L;
  const int mid = kLeft + SlotX(xScale, 1) + NearestInt(xScale / 2);
  EXPECT_EQ(b.Pixel(mid, 300), 0);
  EXPECT_FALSE(HasText(b, "0"));  // no total for it either
}

TEST(TypeJ, VerticalGridAtSlotBoundaries) {
  Bench b;
  b.doc().Cell1[170] = "J";
  b.doc().Cell1[167] = "Y";
  b.doc().Cell2[199] = "13";
  std::vector<std::string> values(10, "10");
  b.SetValues(1, values);
  DrawChart(*b.q);
  const Real xScale = 509 / 10.0L;
  for (int j = 1; j <= 10; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(b.Pixel(kLeft + SlotX(xScale, j), 200), 13);
    EXPECT_EQ(b.Pixel(kLeft + SlotX(xScale, j), 250), 13);
  }
}

TEST(TypeJ, LineThroughTheTopsOfTheUndrawnBars) {
  Bench b;
  b.doc().Cell1[170] = "J";
  b.doc().Cell2[61] = "0";  // a solid line
  b.SetValues(1, {"10", "10", "10"});
  DrawChart(*b.q);
  // Axis 0..12: the bars' tops at 304 - NearestInt(10 * 259 / 12) - 1.
  const int y = kFloor - NearestInt(10 * (259 / 12.0L)) - 1;
  const Real xScale = 509 / 3.0L;
  const int x = kLeft + SlotX(xScale, 1);  // between the first two points
  EXPECT_EQ(b.Pixel(x, y), 1);
  EXPECT_EQ(b.Pixel(x, 280), 0);  // no bars
}

TEST(TypeK, RibbonWithAShadow) {
  Bench b;
  b.doc().Cell1[170] = "K";
  b.SetValues(1, {"10", "20", "15"});
  DrawChart(*b.q);
  int ribbon = 0;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) ribbon += b.Pixel(x, y) == 1;
  EXPECT_GT(ribbon, 200);
}

TEST(Names, Colour16GivesValueColoursAndWhiteAxes) {
  Bench b;
  b.SetValues(1, {"10", "20"});
  b.doc().Cell9[361] = "WWW";
  b.doc().Cell9[362] = "WWW";
  b.doc().Cell2[1] = " 4";
  b.doc().Cell2[2] = " 9";
  b.doc().Cell2[196] = "16";
  DrawChart(*b.q);
  const Real xScale = 509 / 2.0L;
  for (int i = 1; i <= 2; ++i) {
    const int cx = kLeft + SlotX(xScale, i - 1) + NearestInt(xScale / 2);
    int lit = 0;
    for (int y = kFloor + 1; y < kFloor + 12; ++y)
      for (int x = cx - 14; x <= cx + 14; ++x)
        lit += b.Pixel(x, y) == b.doc().Cell2[i].at1(2) - '0';
    EXPECT_GT(lit, 10) << i;
  }
  EXPECT_EQ(b.Pixel(kLeft + 2, kFloor), 15);  // the zero line over the floor
}

TEST(GraphPass, EndsGraphicsAfterTheKey) {
  Bench b;
  DrawChartPass(*b.q, Medium::Screen);
  EXPECT_FALSE(b.machine.graphics.Shown());
  EXPECT_EQ(b.keys.waits, 1);
  EXPECT_TRUE(b.q->Working.IsStacked == false && b.q->Working.IsLine == false);
}

TEST(GraphPass, UnknownTypeDrawsNothing) {
  Bench b;
  b.doc().Cell1[170] = "Z";
  DrawChartPass(*b.q, Medium::Screen);
  EXPECT_EQ(b.keys.waits, 0);
  EXPECT_TRUE(b.texts.empty());
}

TEST(GraphPass, SetsTheChartTypeFlags) {
  Bench b;
  b.doc().Cell1[170] = "M";
  DrawChartPass(*b.q, Medium::Screen);
  EXPECT_TRUE(b.q->Working.IsStacked);
  EXPECT_TRUE(b.q->Working.IsLine);
}

}  // namespace
}  // namespace quorva
