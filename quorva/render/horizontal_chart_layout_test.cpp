// The layout of horizontal bar charts, compared as data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quorva/render/horizontal_chart.h"
#include "quorva/render/layout_test_support.h"

namespace quorva {
namespace {

using layout_test::Chart;
using layout_test::SlotMids;

// Prepares the working values from the document as it stands at the call, so a test must set its
// values, names and annotations first. Nothing is drawn; the result is plain data to compare.
HorizontalChartLayout LayOut(Chart& c) {
  const WorkingValues& wv = c.Prepared();
  return LayOutHorizontalChart(c.doc, wv, c.screen);
}

// Default rooms on the 640 x 350 screen: the value axis at y 304 from x 60
// to 569, slots from y 304 up to 45.
constexpr int kLeft = 60;
// The last screen row, 349, less a bottom room of 45. Rows count downward, so slots further up the
// chart have smaller y.
constexpr int kAxisY = 304;
constexpr int kPlotWidth = 509;

TEST(HorizontalLayout, OneSetOfFiveBarsFromTheZeroLine) {
  Chart c('E');
  c.SetValues(1, {"11", "22", "33", "44", "55"});
  for (int i = 1; i <= 5; ++i) ValueName(c.doc, i) = "N" + std::to_string(i);
  const HorizontalChartLayout l = LayOut(c);

  // Slots 51.8 pixels high: a bar depth of 12 and bars 26 + 12 pixels thick.
  const Real valueScale = kPlotWidth / 60.0L;  // axis 0..60
  // An exact comparison: the top value 55 gives an axis up to 60, and the 60.0L divisor keeps the
  // expected quotient in long double.
  EXPECT_EQ(l.Page.ValueScale, valueScale);
  EXPECT_EQ(l.AxisY, kAxisY);
  EXPECT_EQ(l.BarDepth, 12);
  // ZeroY holds an x in horizontal charts, that of the zero gridline. With no negative value it is
  // the left edge of the plot.
  EXPECT_EQ(l.Page.ZeroY, kLeft);
  // The middles come to 272, 220, 168, 116 and 64. The first is 304 - 26 - 6, and each slot's
  // bottom is rounded before the next is taken from it.
  const std::vector<int> mids = SlotMids(5, 12);
  ASSERT_EQ(l.Slots.size(), 5u);
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    const BarSlot& slot = l.Slots[static_cast<std::size_t>(i - 1)];
    const int mid = mids[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(slot.Middle, mid);
    // The name right-aligned 7 pixels left of the plot.
    EXPECT_EQ(slot.Name.Text, "N" + std::to_string(i));
    EXPECT_EQ(slot.Name.At.x, kLeft - 7);
    EXPECT_EQ(slot.Name.At.y, mid);
    ASSERT_EQ(slot.Bars.size(), 1u);
    const ChartBar& bar = slot.Bars[0];
    const int end = kLeft + NearestInt(11 * i * valueScale);
    // For N1 the middle is 272, so the face covers rows 253 to 290, 38 in all. 11 * 509 / 60
    // rounds to 93, which puts the end at x 153.
    EXPECT_EQ(bar.Face, (Box{kLeft, mid + 26 - 6 - 2 - 38 + 1, end, mid + 26 - 6 - 2}));
    EXPECT_EQ(bar.Depth, 0);
    // The value beside the bar's end, on a black box.
    ASSERT_TRUE(bar.Total.has_value());
    EXPECT_EQ(bar.Total->Text, std::to_string(11 * i));
    EXPECT_EQ(bar.Total->At.x, end + 6);
    EXPECT_EQ(bar.Total->At.y, mid - 1);
    EXPECT_EQ(bar.Total->BackColour, 0);
  }
  EXPECT_EQ(l.Page.MidY, (mids[0] + mids[4]) / 2);
  // The title at the left clears the widest name.
  EXPECT_EQ(l.Page.AxisLabelWidth, 16);
}

TEST(HorizontalLayout, GridlinesLeftToRightWithUnpaddedLabels) {
  Chart c('E');
  c.SetValues(1, {"5", "23"});  // axis 0..25 in steps of 5
  const HorizontalChartLayout l = LayOut(c);
  const Real step = 5 * (kPlotWidth / 25.0L);
  int x = kLeft;
  ASSERT_EQ(l.Gridlines.size(), 6u);
  for (int n = 0; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const AxisGridline& g = l.Gridlines[static_cast<std::size_t>(n)];
    EXPECT_EQ(g.Label, std::to_string(5 * n));
    EXPECT_EQ(g.Position, x);
    // Each position is rounded before the next step of 101.8 is added, giving 60, 162, 264, 366,
    // 468 and 570. Rounding only once would put the last line at 569, so the expectation has to
    // walk the same way.
    x = NearestInt(x + step);
  }
}

TEST(HorizontalLayout, SetsStackUpwardInsideASlotTotalledRightOfTheLongestBar) {
  Chart c('E', {{"10", "20"}, {"30", "40"}, {"50", "60"}});
  const HorizontalChartLayout l = LayOut(c);
  // Slots 129.5 high: depth 32, h 65; each set (65 + 32) / 3 = 32 rows.
  const std::vector<int> mids = SlotMids(2, 32);
  // The largest single value, 60, on an axis 0..70 ends at 60 + 436 = 496. Both totals are placed
  // from there, at 496 + 10 + 9 = 515, although the longest bar of the first slot is only 50.
  const int m = kLeft + NearestInt(60 * (kPlotWidth / 70.0L));
  ASSERT_EQ(l.Slots.size(), 2u);
  for (std::size_t slot = 0; slot < 2; ++slot) {
    // In the first slot the middle is 223, so the sets take rows 239 to 270, 207 to 238 and 175 to
    // 206.
    int bottom = mids[slot] + 65 - 16 - 2;
    ASSERT_EQ(l.Slots[slot].Bars.size(), 3u);
    for (const ChartBar& bar : l.Slots[slot].Bars) {
      SCOPED_TRACE(testing::Message() << "slot " << slot << " set " << bar.Set);
      EXPECT_EQ(bar.Face.Bottom, bottom);
      EXPECT_EQ(bar.Face.Top, bottom - 31);
      EXPECT_EQ(bar.Face.Left, kLeft);
      EXPECT_EQ(bar.Colour, c.wv.ValueColor[bar.Set]);
      bottom -= 32;
    }
    // The sum of the slot is kept on the bar of its last set: 10 + 30 + 50 = 90 for the first
    // slot.
    const ValueTotal& total = *l.Slots[slot].Bars[2].Total;
    EXPECT_EQ(total.Text, slot == 0 ? "90" : "120");
    EXPECT_EQ(total.At.x, m + 32 / 3 + 9);
    EXPECT_EQ(total.At.y, mids[slot]);
  }
}

TEST(HorizontalLayout, NegativeValueRunsLeftWithItsTotalAtItsEnd) {
  Chart c('E');
  c.SetValues(1, {"20", "-12"});
  const HorizontalChartLayout l = LayOut(c);
  const Real valueScale = kPlotWidth / 40.0L;  // axis -15..25
  int zero = kLeft;
  // Three steps of 63.625 from -15 to 0, rounded one by one: 124, 188, 252. A single rounding
  // would give 251 and miss the gridline the bar has to start on.
  for (int n = 0; n < 3; ++n) zero = NearestInt(zero + 5 * valueScale);
  EXPECT_EQ(l.Page.ZeroY, zero);
  const ChartBar& bar = l.Slots[1].Bars[0];
  const int end = zero + NearestInt(-12 * valueScale);
  // Left is the zero end whatever the sign, so a negative bar has Left 252 greater than Right 99.
  // Code that reads Face cannot assume that Left is the smaller.
  EXPECT_EQ(bar.Face.Left, zero);
  EXPECT_EQ(bar.Face.Right, end);
  EXPECT_LT(bar.Size, 0);
  EXPECT_EQ(bar.Total->Text, "-12");
  // Right-justified text ends at its anchor, so the total extends away from the bar.
  EXPECT_EQ(bar.Total->Justify, pc::gfx::RightText);
  EXPECT_EQ(bar.Total->At.x, end - 1);
}

TEST(HorizontalLayout, StackedPiecesShareOneBandEachFromTheLastEnd) {
  Chart c('F');
  c.SetValues(1, {"30"});
  c.SetValues(2, {"25"});
  const HorizontalChartLayout l = LayOut(c);
  EXPECT_TRUE(l.Warnings.empty());
  const int mid = SlotMids(1, 64)[0];
  const Real valueScale = kPlotWidth / 60.0L;  // axis 0..60
  const int first = kLeft + NearestInt(30 * valueScale);
  // The second piece starts at the rounded end of the first, so the two share an edge with neither
  // gap nor overlap from rounding.
  const int second = first + NearestInt(25 * valueScale);
  const std::vector<ChartBar>& bars = l.Slots[0].Bars;
  ASSERT_EQ(bars.size(), 2u);
  // The middle is 304 - 129 - 32 = 143, which makes the band rows 45 to 241.
  EXPECT_EQ(bars[0].Face, (Box{kLeft, mid - 98, first, mid + 98}));
  EXPECT_EQ(bars[1].Face, (Box{first, mid - 98, second, mid + 98}));
  EXPECT_EQ(bars[1].Total->Text, "55");
  EXPECT_EQ(bars[1].Total->At.x, second + 6);
}

TEST(HorizontalLayout, StackedNegativeValuesWarn) {
  Chart c('H');
  c.SetValues(1, {"30"});
  c.SetValues(2, {"-20"});
  const HorizontalChartLayout l = LayOut(c);
  // The layout only returns the warning as data and waits for no key; the assertion guards the
  // index below.
  ASSERT_EQ(l.Warnings.size(), 1u);
  EXPECT_EQ(l.Warnings[0].Kind, ChartWarningKind::NegativeStack);
}

TEST(HorizontalLayout, SetLabelAndValueInsideTheBar) {
  Chart c('E');
  c.SetValues(1, {"40"});
  c.SetValues(2, {"20"});
  Annotation(c.doc, 1) = "2";
  Annotation(c.doc, 2) = "2";
  const HorizontalChartLayout l = LayOut(c);
  const ChartBar& bar = l.Slots[0].Bars[1];
  ASSERT_TRUE(bar.ValueInside.has_value());
  // With both annotations set to 2, label and value are joined by a slash into one text held by
  // ValueInside, so LabelInside stays empty.
  EXPECT_FALSE(bar.LabelInside.has_value());
  EXPECT_EQ(bar.ValueInside->Label.Text, "Label #2/20");
  EXPECT_EQ(bar.ValueInside->Label.At.x, (bar.Face.Left + bar.Face.Right) / 2);
  EXPECT_EQ(bar.ValueInside->Label.At.y, (bar.Face.Top + bar.Face.Bottom) / 2 - 1);
}

// Every horizontal type: the depth of the bars.
TEST(HorizontalLayout, EveryType) {
  struct Case {
    char type;
    bool is3D;
  };
  for (const Case& t : {Case{'E', false}, Case{'F', false}, Case{'G', true}, Case{'H', true}}) {
    SCOPED_TRACE(t.type);
    Chart c(t.type);
    c.SetValues(1, {"10", "20"});
    c.SetValues(2, {"30", "40"});
    const HorizontalChartLayout l = LayOut(c);
    EXPECT_EQ(l.Page.Is3D, t.is3D);
    EXPECT_EQ(l.Page.Platform, 0);
    EXPECT_EQ(l.BarDepth, 32);  // a quarter of the slot, 3D or not
    ASSERT_EQ(l.Slots.size(), 2u);
    for (const BarSlot& slot : l.Slots) {
      ASSERT_EQ(slot.Bars.size(), 2u);
      // Stacked bars are as deep as the slot keeps; side by side, a share.
      const int depth = !t.is3D ? 0 : IsStackedType(t.type) ? 32 : 16;
      // BarDepth is the space a slot reserves, Depth what one bar gets: two sets side by side in
      // 3D have 32 / 2 = 16 each, while stacked pieces keep the full 32.
      for (const ChartBar& bar : slot.Bars) EXPECT_EQ(bar.Depth, depth);
    }
    EXPECT_TRUE(l.Warnings.empty());
  }
}

}  // namespace
}  // namespace quorva
