// The layout of vertical bar and line charts, compared as data.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "quorva/render/layout_test_support.h"
#include "quorva/render/vertical_chart.h"

namespace quorva {
namespace {

using layout_test::Chart;

VerticalChartLayout LayOut(Chart& c, Medium medium = Medium::Screen) {
  // Prepares the working values first, as the layout requires. The chart is not const because of
  // this call.
  const WorkingValues& wv = c.Prepared();
  return LayOutVerticalChart(c.doc, wv, c.screen, medium);
}

std::vector<std::string> Labels(const VerticalChartLayout& l) {
  std::vector<std::string> labels;
  for (const AxisGridline& g : l.Gridlines) labels.push_back(g.Label);
  return labels;
}

std::pair<int, int> XY(const pc::PointType& p) { return {p.x, p.y}; }

// The first n bars' bottoms and tops.
std::vector<std::pair<int, int>> BottomsAndTops(const VerticalChartLayout& l, std::size_t n) {
  // There is no range check on n, so a test must first assert that the layout has that many bars.
  std::vector<std::pair<int, int>> edges;
  for (std::size_t b = 0; b < n; ++b) edges.emplace_back(l.Bars[b].Face.Bottom, l.Bars[b].Face.Top);
  return edges;
}

// Default rooms on the 640 x 350 screen: plot from x 60, floor at y 304.
constexpr int kLeft = 60;
// The top of the plot is at y 45 with these rooms, which leaves the 304 - 45 = 259 pixels used as
// the plot height in the scales below.
constexpr int kFloor = 304;

TEST(VerticalLayout, OneSetOfTenBarsInTheirSlots) {
  Chart c('A');
  std::vector<std::string> values;
  for (int i = 1; i <= 10; ++i) values.push_back(std::to_string(10 * i));
  c.SetValues(1, values);
  const VerticalChartLayout l = LayOut(c);

  // The slots share 509 pixels, so each is 50.9 wide. The fraction is wanted here: it checks that
  // slot positions are rounded from the exact product and not from a rounded width.
  const Real xScale = (639 - 70 - 60) / 10.0L;
  EXPECT_EQ(l.Page.XScale, xScale);
  EXPECT_EQ(l.Page.AxisStep, 25);  // axis 0..125
  EXPECT_EQ(Labels(l), (std::vector<std::string>{"  0", " 25", " 50", " 75", "100", "125"}));
  EXPECT_EQ(l.Page.ZeroY, kFloor);
  // One set gives up 10 + 3 pixels of its slot: 37.9 rounds to 38, and the drawn box is 2 wider,
  // so 40.
  const int width = NearestInt(xScale - 13) + 2;
  ASSERT_EQ(l.Bars.size(), 10u);
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    const ChartBar& bar = l.Bars[static_cast<std::size_t>(i - 1)];
    // For the first bar this is 66, and for the tenth 60 + 458 + 6 = 524.
    const int left = kLeft + NearestInt((i - 1) * xScale) + 6;
    // The value 10 is 20.72 pixels high, which rounds to 21 and puts the top at 282. The value 100
    // gives 207 and a top at 96.
    const int top = kFloor - NearestInt(10 * i * (259 / 125.0L)) - 1;
    EXPECT_EQ(bar.Face, (Box{left, top, left + width, kFloor}));
    EXPECT_EQ(bar.Depth, 0);
    EXPECT_EQ(bar.Colour, c.wv.ValueColor[i]);  // one set: coloured by value
    // The value's total stands above the bar, on its box.
    ASSERT_TRUE(bar.Total.has_value());
    EXPECT_EQ(bar.Total->Text, std::to_string(10 * i));
    EXPECT_EQ(bar.Total->At.y, top - 3);
    EXPECT_TRUE(bar.Total->Back.has_value());
  }
  EXPECT_TRUE(l.Warnings.empty());
  EXPECT_TRUE(l.LinePoints.empty());
}

TEST(VerticalLayout, ThreeSetsSideBySideWithTotalsOverTheAxis) {
  Chart c('A', {{"10", "20"}, {"30", "40"}, {"50", "60"}});
  const VerticalChartLayout l = LayOut(c);
  // Left and right edges by value, then set. The slot is 254.5 wide, the bar width 79 and the box
  // 81 from edge to edge, with the next box starting one pixel later. The second value's slot
  // starts at 60 + 255, so its first bar is at 321.
  const int edges[2][3][2] = {{{66, 147}, {148, 229}, {230, 311}},
                              {{321, 402}, {403, 484}, {485, 566}}};
  ASSERT_EQ(l.Bars.size(), 6u);
  for (const ChartBar& bar : l.Bars) {
    SCOPED_TRACE(testing::Message() << "value " << bar.Value << " set " << bar.Set);
    const auto& edge = edges[bar.Value - 1][bar.Set - 1];
    EXPECT_EQ(bar.Face.Left, edge[0]);
    EXPECT_EQ(bar.Face.Right, edge[1]);
    EXPECT_EQ(bar.Colour, c.wv.ValueColor[bar.Set]);
    // Only the bar of the last set carries the total, after the others have been added in.
    EXPECT_EQ(bar.Total.has_value(), bar.Set == 3);
  }
  EXPECT_EQ(l.Page.TopY, 45);
  EXPECT_EQ(l.Bars[2].Total->Text, "90");
  // The x is the centre of the slot, 60 + 127, and the y is the top of the axis, as a 2D platform
  // adds nothing.
  EXPECT_EQ(XY(l.Bars[2].Total->At), std::make_pair(187, 45));
  EXPECT_FALSE(l.Bars[2].Total->Back.has_value());
  EXPECT_EQ(l.Bars[5].Total->Text, "120");
  EXPECT_EQ(XY(l.Bars[5].Total->At), std::make_pair(442, 45));
}

TEST(VerticalLayout, StackedNegativeValueWarnsAndHangsFromTheStackTop) {
  Chart c('B', {{"10", "20"}, {"-5", "10"}});
  const VerticalChartLayout l = LayOut(c);
  ASSERT_EQ(l.Warnings.size(), 1u);
  EXPECT_EQ(l.Warnings[0].Kind, ChartWarningKind::NegativeStack);
  // Axis -10..35: zero at y 246. Set 1 rises from y 245 to 188; set 2 (-5)
  // hangs from the pixel above down to 217.
  EXPECT_EQ(l.Page.ZeroY, 246);
  EXPECT_EQ(l.Page.BaseValue, 0);
  ASSERT_GE(l.Bars.size(), 2u);
  // With 45 units on 259 pixels, 10 is 58 pixels high and -5 is -29, so the second pair has its
  // top below its bottom.
  EXPECT_EQ(BottomsAndTops(l, 2), (std::vector<std::pair<int, int>>{{245, 188}, {187, 217}}));
  EXPECT_EQ(l.Bars[1].Face.Left, l.Bars[0].Face.Left);
  // The total is the plain sum, 10 - 5, and not the sum of the sizes.
  EXPECT_EQ(l.Bars[1].Total->Text, "5");
  EXPECT_EQ(l.Bars[1].Total->Total, 5);
}

TEST(VerticalLayout, ValueAtTheBaseHasNoBarButALineHasItsPoint) {
  Chart bars('A');
  bars.SetValues(1, {"10", "0", "10"});
  const VerticalChartLayout b = LayOut(bars);
  // The middle value has no bar, so the second entry belongs to value 3. Code that reads Bars has
  // to go by the Value and Set fields, not by position.
  ASSERT_EQ(b.Bars.size(), 2u);
  EXPECT_EQ(b.Bars[0].Value, 1);
  EXPECT_EQ(b.Bars[1].Value, 3);

  Chart line('J');
  line.SetValues(1, {"10", "0", "10"});
  const VerticalChartLayout l = LayOut(line);
  EXPECT_EQ(l.Bars.size(), 3u);
  ASSERT_EQ(l.LinePoints.size(), 1u);
  ASSERT_EQ(l.LinePoints[0].size(), 3u);
  EXPECT_EQ(l.LinePoints[0][0].y, l.LinePoints[0][2].y);
  EXPECT_GT(l.LinePoints[0][1].y, l.LinePoints[0][0].y);  // the base is lower
}

TEST(VerticalLayout, LinePointsAtTheSlotCentresOnTheBarTops) {
  Chart c('J');
  c.SetValues(1, {"10", "10", "10"});
  const VerticalChartLayout l = LayOut(c);
  // Axis 0..12: the tops at 304 - NearestInt(10 * 259 / 12) - 1.
  const int y = kFloor - NearestInt(10 * (259 / 12.0L)) - 1;
  ASSERT_EQ(l.LinePoints.size(), 1u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const pc::PointType p = l.LinePoints[0][static_cast<std::size_t>(i)];
    EXPECT_EQ(p.y, y);
    EXPECT_NEAR(p.x, l.Slots[static_cast<std::size_t>(i)].Centre, 1);
  }
}

TEST(VerticalLayout, LanesOfA3DChartTwentyPixelsApartSetOneAtTheBack) {
  Chart c('C', {{"10"}, {"20"}, {"30"}});
  const VerticalChartLayout l = LayOut(c);
  EXPECT_TRUE(l.Page.Is3D);
  EXPECT_EQ(l.Page.Platform, 60);
  ASSERT_EQ(l.Lanes.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    // The fourth lane comes out at depth 0, the front edge, where the floor starts at the left
    // room itself.
    const int d = 60 - 20 * static_cast<int>(k);
    EXPECT_EQ(l.Lanes[k].Depth, d);
    EXPECT_EQ(l.Lanes[k].X, kLeft + d);
  }
  // Bars 150 wide and 16 deep: set 3 in front from x 212, set 2 from 232,
  // set 1 from 252.
  EXPECT_EQ(l.Shape.Width, 150);
  // Half the width would be 75, but a lane of 20 allows no more than 16.
  EXPECT_EQ(l.Shape.Depth, 16);
  ASSERT_EQ(l.Bars.size(), 3u);
  std::vector<int> lefts;
  for (const ChartBar& bar : l.Bars) {
    lefts.push_back(bar.Face.Left);
    EXPECT_EQ(bar.Depth, 16);
  }
  // The bars come back to front, and each lane towards the front moves them 20 pixels left.
  EXPECT_EQ(lefts, (std::vector<int>{252, 232, 212}));
  // The backdrop is dark grey on screen and left unpainted on paper.
  EXPECT_EQ(l.PanelColour, 8);
  // The same chart is laid out a second time, with nothing changed but the medium.
  EXPECT_EQ(LayOut(c, Medium::Printer).PanelColour, 0);
}

TEST(VerticalLayout, SetLabelsOnTheLanesWhenLabelsAreInternal) {
  Chart c('C');
  c.SetValues(1, {"10"});
  c.SetValues(2, {"20"});
  // Setting 2 at "2" puts the set labels inside; the test of the value inside the bar uses setting
  // 1 the same way for values.
  Annotation(c.doc, 2) = "2";
  const VerticalChartLayout l = LayOut(c);
  ASSERT_EQ(l.Lanes.size(), 3u);
  ASSERT_TRUE(l.Lanes[0].Label.has_value());
  EXPECT_EQ(l.Lanes[0].Label->Text, "Label #1");
  EXPECT_EQ(l.Lanes[1].Label->Text, "Label #2");
  EXPECT_FALSE(l.Lanes[2].Label.has_value());  // the front edge
  EXPECT_EQ(l.Lanes[1].Label->At.x, l.Lanes[1].X + l.PlotWidth - 2);
}

TEST(VerticalLayout, PlatformTooDeepForTheRoomsIsTwelveAfterAWarning) {
  Chart c('C');
  // The rooms add up to 300, within the limit of 310 that the next test shows, so they are kept.
  // They leave too little height for a platform of 300, and the platform gives way instead.
  TopRoom(c.doc) = "150";
  BottomRoom(c.doc) = "150";
  PlatformDepth(c.doc) = "300";
  const VerticalChartLayout l = LayOut(c);
  ASSERT_EQ(l.Warnings.size(), 1u);
  EXPECT_EQ(l.Warnings[0].Kind, ChartWarningKind::PlatformTooDeep);
  EXPECT_EQ(l.Page.Platform, 12);
  EXPECT_LE(l.Page.TopY, l.Page.BaseY);
  // The axis is that of the chart laid out again: 0..2 in steps of 1.
  EXPECT_EQ(l.Page.AxisStep, 1);
  // One gridline each for 0, 1 and 2: the first pass must leave no lines or scales behind.
  EXPECT_EQ(l.Gridlines.size(), 3u);
}

TEST(VerticalLayout, RoomsBeyondTheScreenAreResetWithTheirWarnings) {
  Chart c('A');
  // Top and bottom come to 350 and left and right to 620, so both pairs exceed their limits of 310
  // and 600 and each gives a warning of its own.
  TopRoom(c.doc) = "200";
  BottomRoom(c.doc) = "150";
  LeftRoom(c.doc) = "300";
  RightRoom(c.doc) = "320";
  const VerticalChartLayout l = LayOut(c);
  ASSERT_EQ(l.Warnings.size(), 2u);
  EXPECT_EQ(l.Warnings[0].Kind, ChartWarningKind::TopBottomRooms);
  EXPECT_EQ(l.Warnings[0].Limit, 310);
  EXPECT_EQ(l.Warnings[1].Kind, ChartWarningKind::LeftRightRooms);
  EXPECT_EQ(l.Warnings[1].Limit, 600);
  EXPECT_EQ(
      (std::vector<int>{l.Page.TopRoom, l.Page.BottomRoom, l.Page.LeftRoom, l.Page.RightRoom}),
      (std::vector<int>{45, 45, 60, 60}));
  EXPECT_EQ(TopRoom(c.doc), "200");  // the document keeps the user's rooms
}

TEST(VerticalLayout, StepWithADecimalGivesPointedLabels) {
  Chart c('A');
  c.SetValues(1, {"2.3", "1.1"});
  AxisStep(c.doc) = "0.5";
  const VerticalChartLayout l = LayOut(c);
  EXPECT_EQ(Labels(l), (std::vector<std::string>{" .0", " .5", "1.0", "1.5", "2.0", "2.5"}));
  // Gridlines stand bottom to top, each where the one below left off.
  for (std::size_t n = 1; n < l.Gridlines.size(); ++n) {
    EXPECT_LT(l.Gridlines[n].Position, l.Gridlines[n].Previous);
    EXPECT_EQ(l.Gridlines[n].Previous, l.Gridlines[n - 1].Position);
  }
}

TEST(VerticalLayout, ValueInsideTheBarOnABoxAroundItsCentre) {
  Chart c('A');
  c.SetValues(1, {"40"});
  Annotation(c.doc, 1) = "2";  // values inside
  const VerticalChartLayout l = LayOut(c);
  ASSERT_EQ(l.Bars.size(), 1u);
  const ChartBar& bar = l.Bars[0];
  ASSERT_TRUE(bar.ValueInside.has_value());
  EXPECT_FALSE(bar.LabelInside.has_value());  // set labels are not inside
  const BoxedText& inside = *bar.ValueInside;
  EXPECT_EQ(inside.Label.Text, "40");
  const int cx = (bar.Face.Left + bar.Face.Right) / 2, cy = (bar.Face.Top + bar.Face.Bottom) / 2;
  EXPECT_EQ(XY(inside.Label.At), std::make_pair(cx, cy));
  EXPECT_EQ(inside.Label.Font, pc::gfx::SmallFont);
  EXPECT_EQ(inside.Back.Top, cy - 3);
  EXPECT_EQ(inside.Back.Bottom, cy + 5);
  // The box reaches half the text width plus 1 to either side, so the two distances agree whatever
  // the font's width.
  EXPECT_EQ(cx - inside.Back.Left, inside.Back.Right - cx);
  EXPECT_FALSE(bar.Total.has_value());  // values are not outside
}

// Every vertical type, the same three values in two sets.
TEST(VerticalLayout, EveryType) {
  struct Case {
    char type;
    bool is3D;
    int platform;
    std::size_t bars;  // line charts keep a point for every value
  };
  // None of the values is zero, so the bar types also reach the full 2 x 3 entries.
  for (const Case& t : {Case{'A', false, 0, 6}, Case{'B', false, 0, 6}, Case{'C', true, 60, 6},
                        Case{'D', true, 60, 6}, Case{'J', false, 0, 6}, Case{'K', true, 60, 6},
                        Case{'L', false, 0, 6}, Case{'M', true, 60, 6}}) {
    SCOPED_TRACE(t.type);
    Chart c(t.type);
    c.SetValues(1, {"10", "20", "30"});
    c.SetValues(2, {"5", "15", "25"});
    ValueName(c.doc, 1) = "Q1";
    const VerticalChartLayout l = LayOut(c);
    EXPECT_EQ(l.Page.Is3D, t.is3D);
    EXPECT_EQ(l.Page.Platform, t.platform);
    EXPECT_EQ(l.Bars.size(), t.bars);
    EXPECT_EQ(l.Slots.size(), 4u);
    EXPECT_EQ(l.Slots[0].Name.Text, "Q1");
    EXPECT_TRUE(l.Slots[3].Name.Text.empty());
    EXPECT_EQ(l.LinePoints.size(), IsLineType(t.type) ? 2u : 0u);
    EXPECT_EQ(l.Shape.Depth == 0, !t.is3D);
    EXPECT_TRUE(l.Warnings.empty());
    // The total of the first value over both sets, at the last set.
    EXPECT_EQ(l.Bars[1].Total->Text, "15");
  }
}

}  // namespace
}  // namespace quorva
