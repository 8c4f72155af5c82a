#include "quorva/render/pie_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "quorva/app/chart_test_support.h"
#include "quorva/app/graph_pass.h"

namespace quorva {
namespace {

using render_test::DrawnText;

// A bench whose chart is a pie.
struct Bench : render_test::Bench {
  Bench() { doc().Cell1[170] = "I"; }
  // Values, names, percentages and pie titles shown nowhere.
  void Unlabelled() {
    for (int k = 135; k <= 138; ++k) doc().Cell1[k] = "1";
  }
};

// One pie in the middle of the screen; slices are drawn one pixel higher.
constexpr int kCentreX = 319;
constexpr int kSliceY = 175;
constexpr int kRadius = 174;

const DrawnText* FindText(const Bench& b, const std::string& text) {
  for (const auto& t : b.texts)
    if (t.text == text) return &t;
  return nullptr;
}

// The pixel `distance` along `angle` from (cx, cy), vertical offsets
// squeezed to the screen's aspect unless `round`.
int PixelAt(const Bench& b, int cx, int cy, double angle, int distance, bool round = false) {
  const double a = angle * std::numbers::pi / 180;
  const int dx = NearestInt(distance * std::cos(a));
  const int dy = NearestInt(distance * std::sin(a));
  return b.Pixel(cx + dx, cy - (round ? dy : dy * 7750 / 10000));
}

// The pie's extent to the left of its centre, on the centre's row.
bool ReachesLeft(const Bench& b, int cx, int radius) {
  return b.Pixel(cx - radius + 1, kSliceY) != 0 && b.Pixel(cx - radius - 2, kSliceY) == 0;
}

TEST(Pie, FourValuesGiveSlicesOfTheirShare) {
  Bench b;
  b.SetValues(1, {"10", "20", "30", "40"});
  DrawChart(*b.q);
  // 36, 72, 108 and 144 degrees; the last closes at 360.
  const std::vector<std::pair<int, int>> slices{{0, 36}, {36, 108}, {108, 216}, {216, 360}};
  for (int i = 1; i <= 4; ++i) {
    const auto [from, to] = slices[static_cast<std::size_t>(i - 1)];
    for (int angle : {from + 3, (from + to) / 2, to - 3})
      for (int distance : {kRadius / 2, kRadius - 8}) {
        SCOPED_TRACE(testing::Message() << "slice " << i << " at " << angle << ", " << distance);
        EXPECT_EQ(PixelAt(b, kCentreX, kSliceY, angle, distance), i);
      }
    EXPECT_NE(FindText(b, std::to_string(10 * i) + ".00%"), nullptr) << i;
  }
  EXPECT_EQ(PixelAt(b, kCentreX, kSliceY, 90, kRadius + 3), 0);
}

TEST(Pie, PercentagesLoseTheirLeadingBlank) {
  Bench b;
  b.SetValues(1, {"5", "95"});
  DrawChart(*b.q);
  EXPECT_NE(FindText(b, "5.00%"), nullptr);
  EXPECT_NE(FindText(b, "95.00%"), nullptr);
}

TEST(Pie, NegativeValueExplodesItsSliceOutward) {
  Bench b;
  b.SetValues(1, {"10", "-20", "30", "40"});
  DrawChart(*b.q);
  // The slice of 36..108 degrees, its apex moved 30 pixels along 72.
  const int offX = NearestInt(30 * std::cos(72 * std::numbers::pi / 180));
  const int offY = NearestInt(30 * std::sin(72 * std::numbers::pi / 180)) * 7750 / 10000;
  EXPECT_EQ(PixelAt(b, kCentreX + offX, kSliceY - offY, 72, 10), 2);
  EXPECT_EQ(PixelAt(b, kCentreX + offX, kSliceY - offY, 72, kRadius - 5), 2);
  EXPECT_EQ(PixelAt(b, kCentreX, kSliceY, 72, 10), 0);  // the gap it leaves
  EXPECT_EQ(PixelAt(b, kCentreX, kSliceY, 18, 30), 1);  // its neighbours stay
  // The same share as 20, labelled 20, the label pushed out as well.
  EXPECT_NE(FindText(b, "20.00%"), nullptr);
  EXPECT_EQ(FindText(b, "-20"), nullptr);
  const DrawnText* value = FindText(b, "20");
  ASSERT_NE(value, nullptr);
  const double a = 72 * std::numbers::pi / 180;
  EXPECT_EQ(value->x, kCentreX + NearestInt((kRadius + 32) * std::cos(a)));
  EXPECT_EQ(value->y, 176 - NearestInt((kRadius + 32) * std::sin(a)) * 7750 / 10000);
}

TEST(Pie, PiesWithoutCentresStandInFixedPlaces) {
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sets);
    Bench b;
    b.Unlabelled();
    b.doc().Cell3[36] = "20";  // radius 35
    for (int k = 1; k <= c.sets; ++k) b.SetValues(k, {"10"});
    DrawChart(*b.q);
    for (const auto& [x, y] : c.centres) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      EXPECT_EQ(b.Pixel(x, y - 1), 1);
      EXPECT_EQ(b.Pixel(x - 33, y - 1), 1);
      EXPECT_EQ(b.Pixel(x - 38, y - 1), 0);
    }
  }
}

TEST(Pie, CentreCellsPlaceAPie) {
  Bench b;
  b.Unlabelled();
  b.doc().Cell3[36] = "20";
  b.SetValues(1, {"10"});
  b.SetValues(2, {"10"});
  b.doc().Cell3[19] = "100";
  b.doc().Cell3[20] = "60";
  DrawChart(*b.q);
  EXPECT_EQ(b.Pixel(100, 59), 1);
  EXPECT_EQ(b.Pixel(479, 59), 1);  // the second pie keeps the first one's height
  EXPECT_EQ(b.Pixel(160, 175), 0);
}

TEST(Pie, SizeInPercentOfTheFullRadius) {
  for (const auto& [size, radius] : std::vector<std::pair<std::string, int>>{
           {"100", 174}, {"50", 87}, {"25", 44}, {"-10", 174}, {"", 0}}) {
    SCOPED_TRACE(size);
    Bench b;
    b.Unlabelled();
    b.doc().Cell3[36] = size;
    b.SetValues(1, {"10", "20"});
    DrawChart(*b.q);
    if (radius > 0)
      EXPECT_TRUE(ReachesLeft(b, kCentreX, radius));
    else
      EXPECT_EQ(b.Pixel(kCentreX - 3, kSliceY), 0);
  }
}

TEST(Pie, RelationshipSizesPiesByTheirTotals) {
  Bench b;
  b.Unlabelled();
  b.doc().Cell1[138] = "3";  // pie titles above the pies
  b.doc().Cell1[139] = "Y";
  b.doc().Cell3[36] = "50";
  b.SetValues(1, {"60", "40"});
  b.SetValues(2, {"300"});
  DrawChart(*b.q);
  // The base radius of 87, times 0.5 and 1.5.
  EXPECT_TRUE(ReachesLeft(b, 160, 44));
  EXPECT_TRUE(ReachesLeft(b, 479, 131));
  const DrawnText* first = FindText(b, "Label #1[100]");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->x, 160);
  EXPECT_EQ(first->y, 176 - 44 * 7750 / 10000 - 5);
  EXPECT_NE(FindText(b, "Label #2[300]"), nullptr);
}

TEST(Pie, TitleInsideAndTotalsWithAFraction) {
  Bench b;
  b.Unlabelled();
  b.doc().Cell1[138] = "2";
  b.doc().Cell1[139] = "y";
  b.SetValues(1, {"2.5", "10"});
  DrawChart(*b.q);
  const DrawnText* title = FindText(b, "Label #1[12.5]");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x, 319);
  EXPECT_EQ(title->y, 176);
  // A label of one blank has no title.
  Bench c;
  c.doc().Cell9[421] = " ";
  c.SetValues(1, {"10"});
  DrawChart(*c.q);
  EXPECT_EQ(FindText(c, " "), nullptr);
}

TEST(Pie, NamesLegendAtTheSideOrAlongTheBottom) {
  struct Case {
    const char* where;
    int values;
    std::vector<std::pair<int, std::pair<int, int>>> names;  // value, its (x, y)
  };
  const std::vector<Case> cases{
      // Two rows of 15 names 42 pixels apart, the first row 9 pixels up.
      {"B",
       20,
       {{1, {20, 336}}, {15, {14 * 42 + 20, 336}}, {16, {20, 345}}, {20, {4 * 42 + 20, 345}}}},
      {"b", 5, {{1, {20, 345}}, {5, {4 * 126 + 20, 345}}}},
      // A column at the left, the last name 14 pixels above the bottom.
      {"S", 5, {{1, {30, 11 + 349 - 55 - 14}}, {5, {30, 335}}}},
      {"s",
       35,
       {{1, {30, 11 + 349 - 330 - 14}},
        {30, {30, 335}},
        {31, {610, 341 + 349 - 385 - 14}},
        {35, {610, 335}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.where << " " << c.values);
    Bench b;
    b.doc().Cell1[140] = c.where;
    std::vector<std::string> values(static_cast<std::size_t>(c.values), "5");
    b.SetValues(1, values);
    for (int i = 1; i <= c.values; ++i) b.doc().Cell9[360 + i] = "N" + std::to_string(i);
    DrawChart(*b.q);
    for (const auto& [i, at] : c.names) {
      const DrawnText* name = FindText(b, "N" + std::to_string(i));
      ASSERT_NE(name, nullptr) << i;
      EXPECT_EQ(std::pair(name->x, name->y), at) << i;
    }
  }
}

TEST(Pie, InsideLabelsStackInOneBox) {
  Bench b;
  b.SetValues(1, {"50"});
  b.doc().Cell9[361] = "Alpha";
  for (int k = 135; k <= 137; ++k) b.doc().Cell1[k] = "2";
  b.doc().Cell1[138] = "1";
  b.doc().Cell1[167] = "Y";  // the box, solid in colour 9
  b.doc().Cell1[169] = "1";
  b.doc().Cell2[199] = " 9";
  DrawChart(*b.q);
  // One slice of 360 degrees: the anchor 116 pixels left of the centre.
  // Box halves 28 (the percentage) by 4 + 4 + 4; each line nudged 1 down.
  const std::vector<std::pair<std::string, int>> lines{
      {"100.00%", 189}, {"50", 181}, {"Alpha", 173}};
  for (const auto& [text, y] : lines) {
    const DrawnText* t = FindText(b, text);
    ASSERT_NE(t, nullptr) << text;
    EXPECT_EQ(t->x, 203) << text;
    EXPECT_EQ(t->y, y) << text;
  }
  EXPECT_EQ(b.Pixel(175, 164), 9);
  EXPECT_EQ(b.Pixel(231, 188), 9);
  EXPECT_EQ(b.Pixel(174, 164), 1);
  // Without the box the slice shows around the texts.
  Bench c;
  c.SetValues(1, {"50"});
  c.doc().Cell1[137] = "2";
  c.doc().Cell1[167] = "N";
  DrawChart(*c.q);
  EXPECT_EQ(c.Pixel(176, 165), 1);
}

TEST(Pie, PrintedOnLaserOrPlotterTheSlicesAreRoundAndSmaller) {
  struct Case {
    char mode;
    int radius;
    bool round;
  };
  for (const Case& c : {Case{'1', 174, false}, Case{'2', 174, false}, Case{'3', 135, true},
                        Case{'4', 135, true}, Case{'5', 135, true}, Case{'6', 174, false}}) {
    SCOPED_TRACE(c.mode);
    Bench b;
    b.Unlabelled();
    b.SetValues(1, {"10", "20", "30", "40"});
    b.q->Print.PrintMode = c.mode;
    DrawChart(*b.q, Medium::Printer);
    EXPECT_TRUE(ReachesLeft(b, kCentreX, c.radius));
    for (int i = 1; i <= 4; ++i) {
      const int mid[] = {18, 72, 162, 288};
      EXPECT_EQ(PixelAt(b, kCentreX, kSliceY, mid[i - 1], c.radius / 2, c.round), i) << i;
    }
  }
}

TEST(Pie, SetsSummingToZeroCloseWithTheLastSlice) {
  Bench b;
  b.SetValues(1, {"0", "0", "0"});
  DrawChart(*b.q);
  for (int angle : {10, 100, 200, 300}) EXPECT_EQ(PixelAt(b, kCentreX, kSliceY, angle, 80), 3);
  int zeros = 0;
  for (const auto& t : b.texts) zeros += t.text == "0.00%";
  EXPECT_EQ(zeros, 3);
}

TEST(Pie, ACellThatIsNotANumberIsTheLastSlice) {
  Bench b;
  b.SetValues(1, {"10", "abc", "30"});
  DrawChart(*b.q);
  EXPECT_NE(FindText(b, "100.00%"), nullptr);
  EXPECT_NE(FindText(b, "0.00%"), nullptr);
  EXPECT_NE(FindText(b, "abc"), nullptr);
  EXPECT_EQ(FindText(b, "30"), nullptr);
  EXPECT_EQ(PixelAt(b, kCentreX, kSliceY, 180, 80), 1);
}

TEST(Pie, RoundedSlicesNeverRunPastTheCircle) {
  // Fifty-eight slices of 5.6 degrees and one of 12.6 each round up, to
  // 361 degrees before the last slice.
  Bench b;
  b.Unlabelled();
  std::vector<std::string> values(58, "56");
  values.push_back("126");
  values.push_back("226");
  b.SetValues(1, values);
  for (int i = 1; i <= 59; ++i) b.doc().Cell2[i] = " 1";
  b.doc().Cell2[60] = "14";
  DrawChart(*b.q);
  for (int angle : {21, 183, 339}) EXPECT_EQ(PixelAt(b, kCentreX, kSliceY, angle, 80), 1) << angle;
}

}  // namespace
}  // namespace quorva
