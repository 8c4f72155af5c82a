#include "quorva/render/horizontal_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quorva/app/graph_pass.h"
#include "quorva/render/layout_test_support.h"
#include "quorva/render/render_test_support.h"

namespace quorva {
namespace {

using layout_test::SlotMids;
using render_test::DrawnText;

// A bench whose chart is a horizontal type.
struct Bench : render_test::Bench {
  explicit Bench(const char* type = "E") { doc().Cell1[170] = type; }
};

// Default rooms on the 640 x 350 screen: the value axis at y 304 from x 60
// to 569, slots from y 304 up to 45.
constexpr int kLeft = 60;
constexpr int kAxisY = 304;
constexpr int kPlotWidth = 509;
constexpr int kPlotHeight = 259;

const DrawnText* FindText(const Bench& b, const std::string& text) {
  for (const auto& t : b.texts)
    if (t.text == text) return &t;
  return nullptr;
}

TEST(TypeE, OneSetOfFiveBarsFromTheZeroLine) {
  Bench b;
  b.SetValues(1, {"11", "22", "33", "44", "55"});
  for (int i = 1; i <= 5; ++i) b.doc().Cell9[360 + i] = "N" + std::to_string(i);
  b.doc().Cell40[5] = "Under";
  const ChartPage page = DrawChart(*b.q);

  // Slots 51.8 pixels high: a bar depth of 12 and bars 26 + 12 pixels thick.
  const Real valueScale = kPlotWidth / 60.0L;  // axis 0..60
  ASSERT_EQ(page.ValueScale, valueScale);
  const std::vector<int> mids = SlotMids(5, 12);
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    const int mid = mids[static_cast<std::size_t>(i - 1)];
    const int top = mid + 26 - 6 - 2 - 38 + 1, bottom = mid + 26 - 6 - 2;
    const int end = kLeft + NearestInt(11 * i * valueScale);
    EXPECT_EQ(b.Pixel(kLeft + 2, top), i);
    EXPECT_EQ(b.Pixel(kLeft + 2, bottom), i);
    EXPECT_NE(b.Pixel(kLeft + 2, top - 1), i);
    EXPECT_NE(b.Pixel(kLeft + 2, bottom + 1), i);
    EXPECT_EQ(b.Pixel(end + 1, mid), i);
    EXPECT_NE(b.Pixel(end + 2, mid), i);
    // The name right-aligned 7 pixels left of the plot, the category tick
    // under it.
    const DrawnText* name = FindText(b, "N" + std::to_string(i));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->x, kLeft - 7);
    EXPECT_EQ(name->y, mid);
    EXPECT_EQ(b.Pixel(kLeft - 3, mid), 15);
    // The value beside the bar's end.
    const DrawnText* total = FindText(b, std::to_string(11 * i));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->x, end + 6);
    EXPECT_EQ(total->y, mid - 1);
  }
  // The category axis at the zero gridline, drawn over the bars.
  EXPECT_EQ(b.Pixel(kLeft, mids[0]), 15);
  EXPECT_EQ(page.MidY, (mids[0] + mids[4]) / 2);
  // The Y axis title under the plot, centred on the axis span.
  const DrawnText* under = FindText(b, "Under");
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(under->x, kPlotWidth / 2 + kLeft);
  EXPECT_EQ(under->y, 349 - 45 + 20);
}

TEST(TypeE, AxisLabelsUnderTheGridlinesWithoutPadding) {
  Bench b;
  b.SetValues(1, {"5", "23"});  // axis 0..25 in steps of 5
  b.doc().Cell1[164] = "Y";     // horizontal grid
  b.doc().Cell2[198] = "12";
  DrawChart(*b.q);
  const Real step = 5 * (kPlotWidth / 25.0L);
  int x = kLeft;
  for (int label = 0; label <= 25; label += 5) {
    SCOPED_TRACE(label);
    const DrawnText* t = FindText(b, std::to_string(label));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x, x);
    EXPECT_EQ(t->y, kAxisY + 9);
    EXPECT_EQ(b.Pixel(x, kAxisY + 3), 15);  // the tick
    if (label > 0) {
      EXPECT_EQ(b.Pixel(x, 160), 12);  // the grid, between the bars
    }
    x = NearestInt(x + step);
  }
}

TEST(TypeE, ThreeSetsStackUpwardInsideEachSlot) {
  Bench b;
  b.SetValues(1, {"10", "20"});
  b.SetValues(2, {"30", "40"});
  b.SetValues(3, {"50", "60"});
  DrawChart(*b.q);

  // Slots 129.5 high: depth 32, h 65; each set (65 + 32) / 3 = 32 rows.
  const std::vector<int> mids = SlotMids(2, 32);
  for (int slot = 0; slot < 2; ++slot) {
    int bottom = mids[static_cast<std::size_t>(slot)] + 65 - 16 - 2;
    for (int k = 1; k <= 3; ++k) {
      SCOPED_TRACE(testing::Message() << "slot " << slot << " set " << k);
      const int top = bottom - 32 + 1;
      EXPECT_EQ(b.Pixel(kLeft + 2, bottom), k);
      EXPECT_EQ(b.Pixel(kLeft + 2, top), k);
      bottom = top - 1;
    }
  }
  // The slot totals right of the longest possible bar, at the same x.
  const int m = kLeft + NearestInt(60 * (kPlotWidth / 70.0L));
  for (const auto& [text, slot] : {std::pair{"90", 0}, std::pair{"120", 1}}) {
    const DrawnText* t = FindText(b, text);
    ASSERT_NE(t, nullptr) << text;
    EXPECT_EQ(t->x, m + 32 / 3 + 9) << text;
    EXPECT_EQ(t->y, mids[static_cast<std::size_t>(slot)]) << text;
  }
  // The legend under the chart.
  const DrawnText* legend = FindText(b, "Label #2");
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(legend->x, 210 - 68);
  EXPECT_EQ(legend->y, 349 - 5);
}

// A 4 x 4 window has both the bar colour and black: the checkerboard.
bool Shaded(const Bench& b, int x, int y, int colour) {
  int lit = 0, black = 0;
  for (int dy = 0; dy < 4; ++dy)
    for (int dx = 0; dx < 4; ++dx) {
      const int p = b.Pixel(x + dx, y + dy);
      lit += p == colour;
      black += p == 0;
    }
  return lit >= 6 && black >= 6;
}

TEST(TypeG, BarsGetAQuarterSlotOfDepthWithShadedFaces) {
  struct Case {
    const char* type;
    int sets;
    int depth;  // 129.5 / 4 = 32, divided by the sets
  };
  for (const Case& c : {Case{"G", 1, 32}, Case{"G", 2, 16}, Case{"E", 1, 0}}) {
    SCOPED_TRACE(c.type + std::to_string(c.sets));
    Bench b(c.type);
    for (int k = 1; k <= c.sets; ++k) b.SetValues(k, {"40", "20"});
    DrawChart(*b.q);
    // The uppermost set of the first slot, coloured by the value for one
    // set and by the set for several.
    int top = SlotMids(2, 32)[0] + 65 - 16 - 1;
    for (int k = 1; k <= c.sets; ++k) top = top - 1 - (65 + 32) / c.sets + 1;
    const int colour = c.sets;
    const int end = kLeft + NearestInt(40 * (kPlotWidth / 45.0L));  // axis 0..45
    if (c.depth == 0) {
      EXPECT_EQ(b.Pixel(end - 8, top - 3), 0);
      EXPECT_EQ(b.Pixel(end + 3, top + 3), 0);
      continue;
    }
    // The top face, the side face and the far corner of the depth.
    EXPECT_TRUE(Shaded(b, end - 12, top - c.depth / 2, colour));
    EXPECT_TRUE(Shaded(b, end + c.depth / 2, top + 4, colour));
    EXPECT_EQ(b.Pixel(end + 1 + c.depth, top - c.depth), colour);
    EXPECT_NE(b.Pixel(end + 1 + c.depth, top - c.depth - 2), colour);
  }
}

TEST(TypeE, NegativeValueRunsLeftWithItsLabelAtItsEnd) {
  Bench b;
  b.SetValues(1, {"20", "-12"});
  const ChartPage page = DrawChart(*b.q);
  // Axis -15..25 in steps of 5: the zero gridline is the fourth.
  const Real valueScale = kPlotWidth / 40.0L;
  const ChartPage& dv = page;
  int zero = kLeft;
  for (int n = 0; n < 3; ++n) zero = NearestInt(zero + 5 * valueScale);
  ASSERT_EQ(dv.ZeroY, zero);
  const std::vector<int> mids = SlotMids(2, 32);
  const int end = zero + NearestInt(-12 * valueScale);
  EXPECT_EQ(b.Pixel(end + 2, mids[1]), 2);
  EXPECT_EQ(b.Pixel(zero - 2, mids[1]), 2);
  EXPECT_NE(b.Pixel(zero + 3, mids[1]), 2);
  const DrawnText* label = FindText(b, "-12");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x, end - 1);
  EXPECT_EQ(label->y, mids[1] - 1);
  // With a negative minimum the category ticks at the left are not drawn.
  EXPECT_EQ(b.Pixel(kLeft - 3, mids[0]), 0);
}

TEST(TypeF, StackedPiecesShareOneBandEachFromTheLastEnd) {
  Bench b("F");
  b.SetValues(1, {"30"});
  b.SetValues(2, {"25"});
  DrawChart(*b.q);
  EXPECT_EQ(b.keys.waits, 1);  // no warning
  // One slot of 259: depth 64, h 130; the band from mid - 98 to mid + 98.
  const int mid = SlotMids(1, 64)[0];
  const Real valueScale = kPlotWidth / 60.0L;  // axis 0..60
  const int first = kLeft + NearestInt(30 * valueScale);
  const int second = first + NearestInt(25 * valueScale);
  for (int y : {mid - 98, mid, mid + 98}) {
    SCOPED_TRACE(y);
    EXPECT_EQ(b.Pixel(first - 5, y), 1);
    EXPECT_EQ(b.Pixel(first + 5, y), 2);
    EXPECT_EQ(b.Pixel(second, y), 2);
    EXPECT_EQ(b.Pixel(second + 2, y), 0);
  }
  EXPECT_NE(b.Pixel(first - 5, mid - 99), 1);
  const DrawnText* total = FindText(b, "55");
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->x, second + 6);
}

TEST(TypeH, NegativeStackWarnsFirst) {
  Bench b("H");
  b.SetValues(1, {"30"});
  b.SetValues(2, {"-20"});
  DrawChart(*b.q);
  ASSERT_FALSE(b.texts.empty());
  EXPECT_EQ(b.texts[0].text, "You are about to stack bars with some");
  EXPECT_EQ(b.keys.waits, 2);
}

TEST(TypeE, ValuesAndLabelsInsideTheBars) {
  Bench b;
  b.SetValues(1, {"40"});
  b.SetValues(2, {"20"});
  b.doc().Cell1[135] = "2";
  b.doc().Cell1[136] = "2";
  DrawChart(*b.q);
  EXPECT_NE(FindText(b, "Label #1/40"), nullptr);
  EXPECT_NE(FindText(b, "Label #2/20"), nullptr);
  // Labels inside, values not: the set labels alone; no legend.
  Bench c;
  c.SetValues(1, {"40"});
  c.SetValues(2, {"20"});
  c.doc().Cell1[135] = "1";
  c.doc().Cell1[136] = "2";
  DrawChart(*c.q);
  const DrawnText* label = FindText(c, "Label #2");
  ASSERT_NE(label, nullptr);
  EXPECT_NE(label->y, 349 - 5);
}

}  // namespace
}  // namespace quorva
