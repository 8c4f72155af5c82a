/*
 * Checks the rooms, platform, axis labels, gridline positions and running stack total of bar and
 * line charts. Most tests write numbered document cells, draw a whole chart on a bench, then
 * compare the returned page with the recorded texts, console lines and key waits. The tests of a
 * single label and of the running total skip the drawing: they prepare the working values and call
 * the functions on a page filled by hand. In both kinds the cells must be set before the values
 * are prepared or the chart is drawn.
 */
#include "quorva/render/page_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quorva/app/graph_pass.h"
#include "quorva/render/render_test_support.h"

namespace quorva {
namespace {

using render_test::Bench;

// The labels drawn at the left of a 2D vertical chart, bottom to top.
std::vector<std::string> AxisLabels(const Bench& b, int x) {
  // Labels are picked by their x alone and kept in the order they were drawn, so the expected
  // lists also check that order.
  std::vector<std::string> labels;
  for (const auto& t : b.texts)
    if (t.x == x) labels.push_back(t.text);
  return labels;
}

TEST(AxisLabels, StepWithOneDecimalIsPaddedThenPointed) {
  Bench b;
  b.SetValues(1, {"2.3", "1.1"});
  b.doc().Cell9[427] = "0.5";
  DrawChart(*b.q);
  // The labels are built from whole numbers: 5 is padded to the width of 25 and becomes " 5", then
  // the point goes in before the last digit, giving " .5". No zero is written before the point.
  EXPECT_EQ(AxisLabels(b, 60 - 12),
            (std::vector<std::string>{" .0", " .5", "1.0", "1.5", "2.0", "2.5"}));
}

TEST(AxisLabels, NegativeAxisAndTheZeroGridline) {
  Bench b;
  b.SetValues(1, {"40", "-20"});
  b.doc().Cell9[428] = "-20";
  b.doc().Cell9[429] = "40";
  const ChartPage page = DrawChart(*b.q);
  EXPECT_EQ(AxisLabels(b, 48),
            (std::vector<std::string>{"-20", "-10", " 0", "10", "20", "30", "40"}));
  // Gridlines 304, 261, 218, ...: the third is the zero gridline.
  EXPECT_EQ(page.ZeroY, 218);
  EXPECT_EQ(page.BaseValue, 0);
  // The indexes count gridlines from zero in units of the step: -2 * 10 = -20 and 4 * 10 = 40,
  // which makes seven labels.
  EXPECT_EQ(page.BottomIdx, -2);
  EXPECT_EQ(page.TopIdx, 4);
}

TEST(AxisLabels, TextOfOneGridline) {
  struct Case {
    std::string stepText;
    int32_t step, topIdx;
    int64_t gridline;
    bool pad;
    std::string label;
  };
  const std::vector<Case> cases{
      {"0", 10, 10, 1, true, " 10"},  // padded to the width of the top label "100"
      {"10", 10, 9, 1, false, "10"},  // no padding for horizontal charts
      {"0.5", 5, 5, 0, true, " .0"},   {"0.5", 5, 5, 3, true, "1.5"},
      {"0.5", 5, 5, -1, true, "-.5"},  {"2.", 2, 5, 2, true, " 4."},  // no decimals after the point
      {"0.05", 5, 2, 1, true, ".05"},  // the point goes before the right digit
      {"0.05", 5, 2, 0, false, ".00"},
  };
  for (const Case& c : cases) {
    Bench b;
    b.doc().Cell9[427] = c.stepText;
    // Only the step text is prepared from the document, for its decimals; the whole-number step
    // and the top index are set by hand below.
    PrepareWorkingValues(b.doc(), b.q->Working);
    ChartPage page;
    page.AxisStep = c.step;
    page.TopIdx = c.topIdx;
    EXPECT_EQ(AxisLabel(b.q->Working, page, c.gridline, c.pad), c.label)
        << c.stepText << " " << c.gridline;
    // The label is returned and also left in the page, so both must agree.
    EXPECT_EQ(page.AxisLabelText, c.label);
  }
}

TEST(AddStackValue, RunningTotalText) {
  struct Case {
    std::vector<long double> values;
    std::string step, text;
  };
  const std::vector<Case> cases{
      {{12.5L}, "0", "12.5"},
      {{100}, "0", "100"},
      {{-3.25L}, "0", "-3.25"},
      {{0}, "0", "0"},
      {{1.25L, 2.5L, -0.75L}, "0.25", "3"},
      {{1e11L}, "0", "100000000000"},  // a whole number keeps its zeros
      {{123456.78901L}, "0", "123456.78901"},
  };
  for (const Case& c : cases) {
    Bench b;
    b.doc().Cell9[427] = c.step;
    PrepareWorkingValues(b.doc(), b.q->Working);
    ChartPage page;
    // AddStackValue adds to whatever total the page holds, so a new stack has to start from zero.
    page.StackTotal = 0;
    for (std::size_t s = 0; s < c.values.size(); ++s) {
      // The values go straight into the working values, past the document, at the arbitrary value
      // index 4. For the three-value case the total runs 1.25, 3.75, 3.
      b.q->Working.SetValue[static_cast<int>(s) + 1][4] = c.values[s];
      AddStackValue(b.q->Working, page, static_cast<int>(s) + 1, 4);
    }
    // 1e11 is too large for the whole-number shortcut, so its fixed form is cut to twelve
    // characters; no point is left and the zeros stay. 123456.78901 is cut from 123456.789010.
    EXPECT_EQ(StackTotalText(page.StackTotal), c.text);
    // The offset is that of the last set added, 60 per set after the first: 120 for three sets.
    EXPECT_EQ(page.SetOffset, 60 * (static_cast<int>(c.values.size()) - 1));
  }
}

TEST(Rooms, BeyondTheScreenAreResetForThisChartOnly) {
  Bench b;
  b.doc().Cell3[31] = "200";
  b.doc().Cell3[32] = "150";
  b.doc().Cell3[33] = "300";
  b.doc().Cell3[34] = "320";
  const ChartPage page = DrawChart(*b.q);
  // The limits in the messages are the screen maximum less the 39 pixels kept for the plot: 349 -
  // 39 = 310 and 639 - 39 = 600.
  EXPECT_EQ(b.console.Lines(), (std::vector<std::string>{
                                   " TopRoom plus BottomRoom exceed acceptable limits (310).",
                                   " They have been temporarily reset to their defaults (45).",
                                   " Press any key to continue...",
                                   " LeftRoom plus RightRoom exceed acceptable limits (600).",
                                   " They have been temporarily reset to their defaults (60).",
                                   " Press any key to continue...",
                               }));
  const ChartPage& dv = page;
  EXPECT_EQ(dv.TopRoom, 45);
  EXPECT_EQ(dv.BottomRoom, 45);
  EXPECT_EQ(dv.LeftRoom, 60);
  EXPECT_EQ(dv.RightRoom, 60);
  EXPECT_EQ(b.doc().Cell3[31], "200");
  // Two messages and the chart each wait for a key; each message beeps.
  EXPECT_EQ(b.keys.waits, 3);
  EXPECT_EQ(b.keys.tones, (std::vector<int>{2000, 1000, 2000, 1000}));
}

TEST(Rooms, AtTheLimitNoMessage) {
  Bench b;
  b.doc().Cell3[31] = "155";
  b.doc().Cell3[32] = "155";  // 155 + 155 + 39 = 349
  const ChartPage page = DrawChart(*b.q);
  // The check is strictly greater than, so a sum equal to the screen maximum passes; one more
  // pixel of room would reset both.
  EXPECT_TRUE(b.console.Lines().empty());
  EXPECT_EQ(page.TopRoom, 155);
  EXPECT_EQ(b.keys.waits, 1);
}

TEST(Platform, DepthRules) {
  struct Case {
    char type;
    std::string depth;
    int platform;
  };
  // Depths outside 1 to 349 fall back to 60, or to 12 for the stacked types D and M. Odd depths go
  // up to the next even number, so 59 gives 60 and 99 gives 100, and HalfPlatform is an exact
  // half.
  for (const Case& c :
       {Case{'C', "0", 60}, Case{'C', "400", 60}, Case{'C', "59", 60}, Case{'C', "30", 30},
        Case{'D', "0", 12}, Case{'D', "400", 12}, Case{'M', "-5", 12}, Case{'K', "99", 100},
        Case{'A', "60", 0}, Case{'J', "59", 0}}) {
    Bench b;
    b.doc().Cell1[170] = std::string(1, c.type);
    b.doc().Cell3[35] = c.depth;
    const ChartPage page = DrawChart(*b.q);
    EXPECT_EQ(page.Platform, c.platform) << c.type << " " << c.depth;
    EXPECT_EQ(page.HalfPlatform, c.platform / 2);
  }
}

TEST(Platform, NoRoomForItGivesTwelveAfterAMessage) {
  Bench b;
  b.doc().Cell1[170] = "C";
  // 150 + 150 + 39 = 339 passes the room check, but leaves only 49 rows, far too few for a
  // platform of 300. That depth is within range, so the range rule does not catch it.
  b.doc().Cell3[31] = "150";
  b.doc().Cell3[32] = "150";
  b.doc().Cell3[35] = "300";
  const ChartPage page = DrawChart(*b.q);
  EXPECT_EQ(b.console.Lines(), (std::vector<std::string>{
                                   "Platform cannot fit into current \"room\" settings.",
                                   "Temporarily resetting Platform to 12.",
                                   "Press any key to continue ...",
                               }));
  EXPECT_EQ(page.Platform, 12);
  // Rows count downward, so this says the plot has not turned upside down.
  EXPECT_LE(page.TopY, page.BaseY);
  EXPECT_EQ(b.keys.waits, 2);
  // The axis is that of the chart laid out again: 0..2 in steps of 1.
  EXPECT_EQ(page.AxisStep, 1);
  EXPECT_EQ(page.TopIdx - page.BottomIdx, 2);
}

TEST(Gridlines, NoMoreThanOnePerPixel) {
  Bench b;
  b.SetValues(1, {"999999999"});
  b.doc().Cell9[427] = "1";  // a billion gridlines asked for
  const ChartPage page = DrawChart(*b.q);
  const WorkingValues& wv = b.q->Working;
  // The plot is 349 - 90 = 259 rows high with rooms of 45. The step asked for is widened until the
  // gridlines fit, and the page holds the widened step.
  EXPECT_LE(wv.AxisSpan / page.AxisStep, 349 - 90);
  EXPECT_EQ(page.TopIdx - page.BottomIdx, wv.AxisSpan / page.AxisStep);
}

TEST(Gridlines, WalkRoundsEachStep) {
  Bench b;
  b.SetValues(1, {"87"});  // 0..90 in steps of 10 over 259 pixels
  const ChartPage page = DrawChart(*b.q);
  const ChartPage& dv = page;
  EXPECT_EQ(dv.BaseY, 304);
  int y = 304;
  // Each step of 28.78 is rounded before the next: 275, 246, 217 and so on up to 43. That is two
  // rows above the unrounded end at 45, so TopY has to come from the walk and not from the plot
  // height.
  for (int n = 0; n < 9; ++n) y = NearestInt(y - 10 * (259.0L / 90));
  EXPECT_EQ(dv.TopY, y);
  EXPECT_EQ(dv.MidY, (dv.TopY + dv.BaseY) / 2);
}

}  // namespace
}  // namespace quorva
