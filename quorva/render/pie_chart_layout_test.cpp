// The layout of pie charts, compared as data.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "quorva/render/layout_test_support.h"
#include "quorva/render/pie_chart.h"

namespace quorva {
namespace {

using layout_test::Chart;

struct PieChart : Chart {
  PieChart() : Chart('I') {}
  // Values, names, percentages and pie titles shown nowhere.
  void Unlabelled() {
    for (int k = 1; k <= 4; ++k) Annotation(doc, k) = "1";
  }
  PieChartLayout LayOut(Medium medium = Medium::Screen) {
    // The layout needs prepared values, so a test must finish its changes to the document before
    // it calls LayOut.
    const WorkingValues& w = Prepared();
    return LayOutPieChart(doc, w, screen, print, medium);
  }
  PrintSettings print;
};

// Pairs can be compared and printed by the test library without further help.
std::pair<int, int> XY(const pc::PointType& p) { return {p.x, p.y}; }

// One pie in the middle of the screen; slices are drawn one pixel higher.
constexpr int kCentreX = 319;
// Half of the largest y, 349 / 2 = 174, plus the 2 pixels by which the layout lowers a centre.
constexpr int kCentreY = 176;
// Full size on the screen: half of 349, cut to a whole number.
constexpr int kRadius = 174;

TEST(PieLayout, FourValuesGiveSlicesOfTheirShare) {
  PieChart c;
  c.SetValues(1, {"10", "20", "30", "40"});
  const PieChartLayout l = c.LayOut();
  ASSERT_EQ(l.Pies.size(), 1u);
  const Pie& pie = l.Pies[0];
  EXPECT_EQ(XY(pie.Centre), std::make_pair(kCentreX, kCentreY));
  EXPECT_EQ(pie.Radius, kRadius);
  EXPECT_EQ(pie.Total, 100);
  EXPECT_FALSE(l.Round);
  // 36, 72, 108 and 144 degrees; the last closes at 360.
  const std::vector<std::pair<int, int>> angles{{0, 36}, {36, 108}, {108, 216}, {216, 360}};
  ASSERT_EQ(pie.Slices.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const PieSlice& s = pie.Slices[i];
    EXPECT_EQ(std::make_pair(s.Start, s.End), angles[i]);
    EXPECT_EQ(s.Mid, (s.Start + s.End) / 2);
    EXPECT_NEAR(static_cast<double>(s.Percent), 10.0 * static_cast<double>(i + 1), 1e-9);
    EXPECT_EQ(s.PercentText, std::to_string(10 * (i + 1)) + ".00%");
    EXPECT_EQ(XY(s.Centre), std::make_pair(kCentreX, kCentreY - 1));
    EXPECT_FALSE(s.Exploded);
  }
}

TEST(PieLayout, NegativeValueExplodesItsSliceAndItsLabelOutward) {
  PieChart c;
  c.SetValues(1, {"10", "-20", "30", "40"});
  const PieChartLayout l = c.LayOut();
  const PieSlice& s = l.Pies[0].Slices[1];
  EXPECT_TRUE(s.Exploded);
  EXPECT_EQ(s.Amount, -20);
  EXPECT_EQ(s.PercentText, "20.00%");  // the same share as 20
  // The apex moved 30 pixels along 72 degrees, squeezed to the aspect.
  const double a = 72 * std::numbers::pi / 180;
  // The offset is rounded first and squeezed second, as in the layout. 30 pixels along 72 degrees
  // give (9, 29), and 29 becomes 22, so the point lies at (328, 153).
  EXPECT_EQ(XY(s.Centre),
            std::make_pair(kCentreX + NearestInt(30 * std::cos(a)),
                           kCentreY - 1 - NearestInt(30 * std::sin(a)) * 7750 / 10000));
  // Its value beside it, without the sign, pushed out as well.
  ASSERT_TRUE(s.OutsideValue.has_value());
  EXPECT_EQ(s.OutsideValue->Label.Text, "20");
  // The distance is the radius, the gap of 2 and the 30 of the explosion: 206 pixels. It is
  // measured from the centre of the pie, without the one pixel that slices are raised, and gives
  // (383, 25).
  EXPECT_EQ(XY(s.OutsideValue->Label.At),
            std::make_pair(kCentreX + NearestInt((kRadius + 32) * std::cos(a)),
                           kCentreY - NearestInt((kRadius + 32) * std::sin(a)) * 7750 / 10000));
  // The slice points up and right, so the text grows up and right from its anchor, away from the
  // pie.
  EXPECT_EQ(s.OutsideValue->Horiz, pc::gfx::LeftText);
  EXPECT_EQ(s.OutsideValue->Vert, pc::gfx::BottomText);
}

TEST(PieLayout, PiesWithoutCentresStandInFixedPlaces) {
  struct Case {
    int sets;
    std::vector<std::pair<int, int>> centres;
  };
  const std::vector<Case> cases{
      {6, {{109, 87}, {320, 87}, {531, 87}, {109, 250}, {320, 250}, {531, 250}}},
      {5, {{109, 87}, {320, 87}, {531, 87}, {320, 250}, {531, 250}}},
      {4, {{170, 87}, {470, 87}, {170, 250}, {470, 250}}},
      {3, {{170, 87}, {470, 87}, {320, 250}}},
      {2, {{160, 176}, {479, 176}}},
      {1, {{319, 176}}},
  };
  // A new chart for each case keeps sets of the case before from being counted.
  for (const Case& t : cases) {
    SCOPED_TRACE(t.sets);
    PieChart c;
    for (int k = 1; k <= t.sets; ++k) c.SetValues(k, {"10"});
    const PieChartLayout l = c.LayOut();
    std::vector<std::pair<int, int>> centres;
    for (const Pie& pie : l.Pies) centres.push_back(XY(pie.Centre));
    EXPECT_EQ(centres, t.centres);
  }
}

TEST(PieLayout, RelatedPiesAreSizedByTheirTotalsAndTitledWithThem) {
  PieChart c;
  c.Unlabelled();
  Annotation(c.doc, 4) = "3";  // pie titles above the pies
  PieRelated(c.doc) = "Y";
  PieSize(c.doc) = "50";
  c.SetValues(1, {"60", "40"});
  c.SetValues(2, {"300"});
  const PieChartLayout l = c.LayOut();
  EXPECT_EQ(l.GrandTotal, 400);
  ASSERT_EQ(l.Pies.size(), 2u);
  // The base radius of 87, times 0.5 and 1.5.
  EXPECT_EQ(l.Pies[0].Radius, 44);
  // The radii come to 43.5 and 130.5, so this also fixes that halves are rounded up.
  EXPECT_EQ(l.Pies[1].Radius, 131);
  ASSERT_TRUE(l.Pies[0].TitleAbove.has_value());
  EXPECT_EQ(l.Pies[0].TitleAbove->Label.Text, "Label #1[100]");
  // The radius of 44 is squeezed to 34, which puts the title at 176 - 34 - 5 = 137. Labels beside
  // the slices would raise it further, so they are switched off above.
  EXPECT_EQ(XY(l.Pies[0].TitleAbove->Label.At),
            std::make_pair(160, kCentreY - 44 * 7750 / 10000 - 5));
  EXPECT_EQ(l.Pies[1].TitleAbove->Label.Text, "Label #2[300]");
  EXPECT_FALSE(l.Pies[0].TitleInside.has_value());
}

TEST(PieLayout, InsideLabelsStackInOneBoxPercentageLowest) {
  PieChart c;
  c.SetValues(1, {"50"});
  ValueName(c.doc, 1) = "Alpha";
  for (int k = 1; k <= 3; ++k) Annotation(c.doc, k) = "2";
  Annotation(c.doc, 4) = "1";
  LineGroupExist(c.doc, 5) = "Y";  // the box
  const PieChartLayout l = c.LayOut();
  const PieSlice& s = l.Pies[0].Slices[0];
  // One slice of 360 degrees: the anchor 116 pixels left of the centre.
  std::vector<std::pair<std::string, std::pair<int, int>>> texts;
  for (const auto* t : {&s.InsidePercent, &s.InsideValue, &s.InsideName})
    if (*t) texts.push_back({(*t)->Label.Text, XY((*t)->Label.At)});
  // Three lines of 8 pixels make a box from 164 to 188 around 176. The lowest text stands at 188
  // plus a nudge of 1, and the others follow 8 pixels higher each.
  EXPECT_EQ(texts, (std::vector<std::pair<std::string, std::pair<int, int>>>{
                       {"100.00%", {203, 189}}, {"50", {203, 181}}, {"Alpha", {203, 173}}}));
  ASSERT_TRUE(s.InsideBack.has_value());
  // The widest text sets the width: the percentage is 56 pixels wide, 28 to either side of 203.
  EXPECT_EQ(*s.InsideBack, (Box{175, 164, 231, 188}));
  EXPECT_FALSE(s.OutsideValue || s.OutsidePercent);
}

TEST(PieLayout, PrintedOnLaserOrPlotterTheSlicesAreRoundAndSmaller) {
  struct Case {
    Medium medium;
    char mode;
    int radius;
    bool round;
  };
  // Modes next to the round range and a round mode on the screen are included, so that both the
  // mode and the medium are shown to matter.
  for (const Case& t :
       {Case{Medium::Printer, '1', 174, false}, Case{Medium::Printer, '2', 174, false},
        Case{Medium::Printer, '3', 135, true}, Case{Medium::Printer, '4', 135, true},
        Case{Medium::Printer, '5', 135, true}, Case{Medium::Printer, '6', 174, false},
        Case{Medium::Screen, '3', 174, false}}) {
    SCOPED_TRACE(t.mode);
    PieChart c;
    c.SetValues(1, {"10", "20", "30", "40"});
    c.print.PrintMode = t.mode;
    const PieChartLayout l = c.LayOut(t.medium);
    EXPECT_EQ(l.Round, t.round);
    // 174 * 0.775 is 134.85, rounded to 135.
    EXPECT_EQ(l.Pies[0].Radius, t.radius);
    // Round slices are filled from a seed halfway out along their middle.
    const PieSlice& s = l.Pies[0].Slices[1];
    EXPECT_EQ(s.Seed.has_value(), t.round);
    if (t.round) {
      const double a = 72 * std::numbers::pi / 180;
      // Half of 135 is cut to 67. No aspect is applied to a round pie, so the seed lies at (340,
      // 111).
      EXPECT_EQ(XY(*s.Seed), std::make_pair(kCentreX + NearestInt(67 * std::cos(a)),
                                            kCentreY - 1 - NearestInt(67 * std::sin(a))));
    }
  }
}

TEST(PieLayout, ACellThatIsNotANumberIsTheLastSliceWithNothing) {
  PieChart c;
  c.SetValues(1, {"10", "abc", "30"});
  const PieChartLayout l = c.LayOut();
  const std::vector<PieSlice>& slices = l.Pies[0].Slices;
  ASSERT_EQ(slices.size(), 2u);
  EXPECT_EQ(slices[1].Amount, 0);
  EXPECT_EQ(slices[1].PercentText, "0.00%");
  EXPECT_EQ(slices[1].ValueText, "abc");
  // The first slice has the whole total and ends at 360, so the last one is left with no angle.
  // The 30 after the text would have made a third slice if it had been read.
  EXPECT_EQ(std::make_pair(slices[1].Start, slices[1].End), std::make_pair(360, 360));
}

TEST(PieLayout, NamesLegendAtTheSideOrAlongTheBottom) {
  struct Case {
    const char* where;
    int values;
    std::vector<std::pair<int, std::pair<int, int>>> names;  // value, its (x, y)
  };
  // Twenty names need two rows, the upper at 349 - 9 - 4 = 336 and the lower at 345. With 35 names
  // at the side, value 31 opens the right column at 291, and both columns end at 335.
  const std::vector<Case> cases{
      {"B",
       20,
       {{1, {20, 336}}, {15, {14 * 42 + 20, 336}}, {16, {20, 345}}, {20, {4 * 42 + 20, 345}}}},
      {"S", 5, {{1, {30, 11 + 349 - 55 - 14}}, {5, {30, 335}}}},
      {"s", 35, {{30, {30, 335}}, {31, {610, 341 + 349 - 385 - 14}}, {35, {610, 335}}}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << t.where << " " << t.values);
    PieChart c;
    PieNamesPlace(c.doc) = t.where;
    c.SetValues(1, std::vector<std::string>(static_cast<std::size_t>(t.values), "5"));
    for (int i = 1; i <= t.values; ++i) ValueName(c.doc, i) = "N" + std::to_string(i);
    const PieChartLayout l = c.LayOut();
    for (const auto& [i, at] : t.names) {
      const PieSlice& s = l.Pies[0].Slices[static_cast<std::size_t>(i - 1)];
      ASSERT_TRUE(s.Legend.has_value()) << i;
      EXPECT_EQ(s.Legend->Name.Label.Text, "N" + std::to_string(i));
      EXPECT_EQ(XY(s.Legend->Name.Label.At), at) << i;
      // Names in the right column are right-justified, so they end at 610, clear of the wedge at
      // 630.
      EXPECT_EQ(s.Legend->Name.Horiz, i > 30 ? pc::gfx::RightText : pc::gfx::LeftText) << i;
    }
  }
}

}  // namespace
}  // namespace quorva
