/*
 * Tests the path from document cells to working values. A table of cases fills a document, runs
 * PrepareWorkingValues and compares the resulting axis; separate tests cover the step text, scaled
 * range, counts, cell positions, rounding and chart-type letters. Cells are written by raw index,
 * so the tests also pin the layout that the named cell accessors rely on.
 */
#include "quorva/values/working_values.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace quorva {
namespace {

// One row of the axis table. The inputs are cell texts as a user would type them; the expected
// step, span and top are in scaled units, so with scaleFactor 10 a span of 25 means 2.5.
struct AxisCase {
  const char* name;
  char type;
  std::vector<std::string> set1;
  std::vector<std::string> set2;
  std::string step, low, high;
  int32_t axisStep, axisSpan, axisTop, scaleFactor;
};

// Each set takes 60 cells of Cell9, so set 2 starts at 61. Cells 427, 428 and 429 hold the step,
// low and high limits. Values not listed keep the document's initial contents.
ChartDocument MakeDocument(const AxisCase& c) {
  ChartDocument doc;
  doc.Cell1[170] = std::string(1, c.type);
  for (std::size_t i = 0; i < c.set1.size(); ++i) doc.Cell9[static_cast<int>(i) + 1] = c.set1[i];
  for (std::size_t i = 0; i < c.set2.size(); ++i) doc.Cell9[static_cast<int>(i) + 61] = c.set2[i];
  doc.Cell9[427] = c.step;
  doc.Cell9[428] = c.low;
  doc.Cell9[429] = c.high;
  return doc;
}

class ValueAxis : public testing::TestWithParam<AxisCase> {};

// The whole preparation runs, not ComputeValueAxis alone, so the cases also cover the stacked
// totals and the "1" put into an empty first value.
TEST_P(ValueAxis, StepSpanTopAndScale) {
  const AxisCase& c = GetParam();
  ChartDocument doc = MakeDocument(c);
  WorkingValues wv;
  PrepareWorkingValues(doc, wv);
  EXPECT_EQ(wv.AxisStep, c.axisStep);
  EXPECT_EQ(wv.AxisSpan, c.axisSpan);
  EXPECT_EQ(wv.AxisTop, c.axisTop);
  EXPECT_EQ(wv.ScaleFactor, c.scaleFactor);
}

// The result for huge input: 1e300 rounds to 2147483647, the step is 1000000000, and the span of
// 3000000000 is then held at this edge.
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();

// For 87 the range has two digits and leads with 8, so the step is 10 and the span 87 / 10 * 10 +
// 10 = 90. For 23 the lead plus one is 3, which halves the step to 5 and gives 25. For 14 it is 2,
// so 10 is halved twice in integers, to 2, and the span is 16: an exact multiple still gets one
// more step. NoData gives 2 because its empty first value becomes 1, while AllZero stays at 1.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamplesAndEdges, ValueAxis,
    testing::Values(
        AxisCase{"Up to 87", 'A', {"0", "40", "87"}, {}, "0", "0", "0", 10, 90, 90, 1},
        AxisCase{"Up to 23", 'A', {"23", "4"}, {}, "0", "0", "0", 5, 25, 25, 1},
        AxisCase{"Up to 14", 'A', {"14"}, {}, "0", "0", "0", 2, 16, 16, 1},
        // One step above 0; the span grows once because -30 does not fit.
        AxisCase{"AllNegative", 'A', {"-5", "-30"}, {}, "0", "0", "0", 5, 40, 5, 1},
        AxisCase{"NegativePartFits", 'A', {"9", "-1"}, {}, "0", "0", "0", 2, 12, 10, 1},
        AxisCase{"StepHalf", 'A', {"2.3", "1"}, {}, "0.5", "0", "0", 5, 25, 25, 10},
        AxisCase{"StepQuarter", 'A', {"1"}, {}, "0.25", "0", "0", 25, 125, 125, 100},
        AxisCase{"PointLast", 'A', {"87"}, {}, "2.", "0", "0", 2, 90, 90, 1},
        AxisCase{"WholeStep", 'A', {"87"}, {}, "20", "0", "0", 20, 90, 90, 1},
        AxisCase{"EmptyStepCell", 'A', {"87"}, {}, "", "0", "0", 10, 90, 90, 1},
        AxisCase{"NegativeStepIsAutomatic", 'A', {"87"}, {}, "-5", "0", "0", 10, 90, 90, 1},
        AxisCase{"OnlyHigh", 'A', {"87"}, {}, "0", "0", "200", 10, 200, 200, 1},
        AxisCase{"OnlyHighKeepsNegativeBottom", 'A', {"9", "-1"}, {}, "0", "0", "20", 2, 22, 20, 1},
        AxisCase{"LowAndHigh", 'A', {"87"}, {}, "0", "50", "100", 10, 50, 100, 1},
        AxisCase{"HighBelowLow", 'A', {"87"}, {}, "0", "50", "40", 10, 90, 40, 1},
        // Decision: a span of nothing keeps the automatic span.
        AxisCase{"HighEqualsLow", 'A', {"87"}, {}, "0", "50", "50", 10, 90, 50, 1},
        AxisCase{"LimitsInTenths", 'A', {"2.3"}, {}, "0.5", "0.5", "3", 5, 25, 30, 10},
        AxisCase{"FlatIgnoresTotals", 'A', {"10", "20"}, {"30", "40"}, "0", "0", "0", 5, 45, 45, 1},
        AxisCase{"StackedTotals", 'B', {"10", "20"}, {"30", "40"}, "0", "0", "0", 10, 70, 70, 1},
        AxisCase{"StackedLines", 'L', {"10", "20"}, {"30", "40"}, "0", "0", "0", 10, 70, 70, 1},
        AxisCase{"StackedNegativeTotal", 'D', {"-10"}, {"-15"}, "0", "0", "0", 5, 35, 5, 1},
        AxisCase{"NotStackedNegative", 'C', {"-10"}, {"-15"}, "0", "0", "0", 2, 18, 2, 1},
        AxisCase{"NoData", 'A', {}, {}, "0", "0", "0", 1, 2, 2, 1},
        AxisCase{"AllZero", 'A', {"0", "0"}, {}, "0", "0", "0", 1, 1, 1, 1},
        AxisCase{"NotANumber", 'A', {"abc", "-", "..."}, {}, "0", "0", "0", 1, 1, 1, 1},
        AxisCase{"Huge", 'A', {"1e300"}, {}, "0", "0", "0", 1000000000, kMax32, kMax32, 1},
        AxisCase{"HugeNegative",
                 'A',
                 {"-1e300", "1e300"},
                 {},
                 "0",
                 "0",
                 "0",
                 1000000000,
                 kMax32,
                 kMax32,
                 1}),
    [](const testing::TestParamInfo<AxisCase>& info) {
      std::string name = info.param.name;
      // GoogleTest accepts only letters, digits and underscores here, so "Up to 87" becomes
      // Up_to_87.
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(ValueAxis, StepTextDecides) {
  struct Case {
    std::string step;
    bool hasDecimals;
    int decimals;
  };
  // Decimals are the characters after the point: ".125" has 3 and "2." has 0. Without a point the
  // count is the whole text length, so "10" gives 2, but that count is not used for scaling.
  for (const Case& c : {Case{"0", false, 1}, Case{"0.5", true, 1}, Case{"2.", true, 0},
                        Case{".125", true, 3}, Case{"10", false, 2}, Case{"", false, 0}}) {
    ChartDocument doc;
    doc.Cell9[427] = c.step;
    WorkingValues wv;
    PrepareWorkingValues(doc, wv);
    EXPECT_EQ(wv.ScaleHasDecimals, c.hasDecimals) << c.step;
    EXPECT_EQ(wv.ScaleDecimals, c.decimals) << c.step;
  }
}

TEST(ValueAxis, RangeIsInScaledUnits) {
  ChartDocument doc;
  doc.Cell9[1] = "2.3";
  doc.Cell9[2] = "-0.4";
  doc.Cell9[427] = "0.5";
  WorkingValues wv;
  PrepareWorkingValues(doc, wv);
  // 2.3 and -0.4 have no exact binary form, so the scaled results are compared with a tolerance of
  // a few units in the last place.
  EXPECT_DOUBLE_EQ(static_cast<double>(wv.MaxValue), 23.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(wv.MinValue), -4.0);
  // The values themselves stay unscaled.
  EXPECT_DOUBLE_EQ(static_cast<double>(wv.SetValue[1][1]), 2.3);
}

TEST(PrepareWorkingValues, CountsSetsAndValues) {
  ChartDocument doc;
  // Seven values in set 1 make it the longest set, and the 9 in set 2 is still the largest value.
  for (int i = 1; i <= 7; ++i) doc.Cell9[i] = std::to_string(i);
  doc.Cell9[61] = "1";   // set 2
  doc.Cell9[181] = "4";  // set 4, but set 3 is missing
  doc.Cell9[62] = "";    // set 2's second value counts as 0
  doc.Cell9[63] = "9";
  WorkingValues wv;
  PrepareWorkingValues(doc, wv);
  EXPECT_EQ(wv.NumSets, 2);
  EXPECT_EQ(wv.NumValues, 7);
  EXPECT_EQ(wv.SetValue[2][2], 0);
  EXPECT_EQ(wv.SetValue[2][3], 9);
  // Set 4 has a 4 in its cell, yet counting stopped at the gap in set 3, so zero is stored for it.
  EXPECT_EQ(wv.SetValue[4][1], 0);  // not a counted set
  EXPECT_EQ(wv.MaxValue, 9);
}

TEST(PrepareWorkingValues, SixtyValuesAtMostAndAllSixSets) {
  ChartDocument doc;
  // Six sets of 60 use cells 1 to 360. The loop runs on through the step and both limits, so low
  // equals high here and the automatic span stays.
  for (int i = 1; i <= 429; ++i) doc.Cell9[i] = "1";
  WorkingValues wv;
  PrepareWorkingValues(doc, wv);
  EXPECT_EQ(wv.NumValues, 60);
  EXPECT_EQ(wv.NumSets, 6);
}

TEST(PrepareWorkingValues, EmptyFirstValueBecomesOne) {
  ChartDocument doc;
  WorkingValues wv;
  PrepareWorkingValues(doc, wv);
  // The document itself changes, not just the working copy, so the caller sees the filled cell
  // afterwards.
  EXPECT_EQ(doc.Cell9[1], "1");
  EXPECT_EQ(wv.NumValues, 1);
  EXPECT_EQ(wv.SetValue[1][1], 1);
}

TEST(PrepareWorkingValues, ColoursFontsAndLineGroups) {
  ChartDocument doc;
  // For value 3, Cell2 holds the colour at 3, the pattern at 63 and the name colour at 123, while
  // Cell1 holds the name font at 3 and size at 63. The leading blanks check that padded numbers
  // still parse.
  doc.Cell2[3] = " 7";
  doc.Cell2[63] = " 4";
  doc.Cell2[123] = "16";  // the value's own colour
  doc.Cell2[124] = "12";
  doc.Cell1[3] = "2";
  doc.Cell1[63] = "4";
  doc.Cell2[195] = " 9";
  doc.Cell1[156] = "2";
  doc.Cell1[157] = "3";
  doc.Cell2[196] = "16";  // reads as 15 for the X axis
  doc.Cell2[199] = "16";  // but stays 16 elsewhere
  doc.Cell2[200] = " 1";
  doc.Cell2[182] = "14";
  doc.Cell1[122] = "1";
  doc.Cell1[142] = "3";
  doc.Cell2[194] = " 6";  // note 9 colour
  doc.Cell1[154] = "4";   // note 9 size
  WorkingValues wv;
  PrepareWorkingValues(doc, wv);
  EXPECT_EQ(wv.ValueColor[3], 7);
  EXPECT_EQ(wv.ValuePattern[3], 4);
  // Value 3 takes its value colour 7 in place of 16; value 4 below keeps its own 12.
  EXPECT_EQ(wv.NameColor[3], 7);
  EXPECT_EQ(wv.NameColor[4], 12);
  EXPECT_EQ(wv.NameFont[3], 2);
  EXPECT_EQ(wv.NameSize[3], 4);
  EXPECT_EQ(wv.OutlineColor, 9);
  EXPECT_EQ(wv.OutlineThick, 2);
  EXPECT_EQ(wv.OutlineStyle, 3);
  EXPECT_EQ(wv.XAxisColor, 15);
  EXPECT_EQ(wv.VGridColor, 16);
  EXPECT_EQ(wv.BackgroundColor, 1);
  EXPECT_EQ(wv.TitleColor[2], 14);
  EXPECT_EQ(wv.TitleFont[2], 1);
  EXPECT_EQ(wv.TitleSize[2], 3);
  EXPECT_EQ(wv.NoteColor[9], 6);
  EXPECT_EQ(wv.NoteSize[9], 4);
  // Group must return the same outline thickness as the separate field checked above.
  EXPECT_EQ(wv.Group(LineGroup::Outline).Thick, 2);
}

TEST(NearestInt, HalvesAwayFromZero) {
  // 2.5 is exact in binary, so this is a true tie; rounding to even would give 2 and -2.
  EXPECT_EQ(NearestInt(2.5L), 3);
  EXPECT_EQ(NearestInt(-2.5L), -3);
  EXPECT_EQ(NearestInt(2.49L), 2);
  EXPECT_EQ(TruncInt(-2.9L), -2);
  EXPECT_EQ(TruncInt(9.99L), 9);
}

TEST(ChartType, Flags) {
  // The letters are spelled out again here, so an accidental change to a table in the code shows
  // up as a failure.
  const std::string stacked = "BDFHLM", line = "JKLM", three = "CDGHKM";
  for (char t = 'A'; t <= 'M'; ++t) {
    EXPECT_EQ(IsStackedType(t), stacked.find(t) != std::string::npos) << t;
    EXPECT_EQ(IsLineType(t), line.find(t) != std::string::npos) << t;
    EXPECT_EQ(Is3DType(t), three.find(t) != std::string::npos) << t;
  }
  EXPECT_FALSE(IsVerticalType('I'));
  EXPECT_FALSE(IsVerticalType('Z'));
  // '\0' is what ChartTypeOf returns for an empty type cell.
  EXPECT_FALSE(IsStackedType('\0'));
}

}  // namespace
}  // namespace quorva
