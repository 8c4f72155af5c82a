/*
 * Draws deliberately bad documents as every chart type and checks that the pass comes to its end.
 * BadDocuments holds named functions that each spoil a document, AllBadCases pairs them with the
 * type letters, and BadInput runs each pair through DrawChartPass on a test bench. The pictures
 * are not compared; the test looks at the pixel buffer's size, that graphics have ended, and that
 * the axis values are usable.
 */
#include "quorva/app/graph_pass.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "quorva/app/chart_test_support.h"

namespace quorva {
namespace {

using render_test::Bench;

// Documents no menu would let through, as a hand-edited or damaged file
// brings them.
struct BadDocument {
  // Becomes part of a test name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  std::function<void(ChartDocument&)> make;
};

// Deals the pool out in turn over all 360 values. Cell 1 gets the second entry, since 1 % 4 is 1
// in a pool of four, and cell 4 gets the first. The pool must not be empty.
void AllValues(ChartDocument& doc, const std::vector<std::string>& pool) {
  for (int i = 1; i <= 360; ++i) doc.Cell9[i] = pool[static_cast<std::size_t>(i) % pool.size()];
}

void OddBytes(ChartDocument& doc) {
  std::string odd;
  // 37 and 256 have no common factor, so these 40 bytes are all different before two of them are
  // replaced by a null and by 0xFF.
  for (int b = 0; b < 40; ++b) odd.push_back(static_cast<char>(b * 37 % 256));
  odd[3] = '\0';
  odd[7] = '\xFF';
  // The divisors keep each piece inside the 40 bytes: the two-byte pieces start at 37 at most, the
  // nine-byte ones at 30. A larger divisor would cut some pieces short.
  for (int i = 1; i <= 170; ++i) doc.Cell1[i] = odd.substr(static_cast<std::size_t>(i) % 40, 1);
  for (int i = 1; i <= 200; ++i) doc.Cell2[i] = odd.substr(static_cast<std::size_t>(i) % 38, 2);
  for (int i = 1; i <= 72; ++i) doc.Cell3[i] = odd.substr(static_cast<std::size_t>(i) % 37, 3);
  for (int i = 361; i <= 429; ++i) doc.Cell9[i] = odd.substr(static_cast<std::size_t>(i) % 31, 9);
  for (int i = 1; i <= 14; ++i) doc.Cell40[i] = odd;
}

const std::vector<BadDocument>& BadDocuments() {
  // Built once, on first use. The cases refer to a document by its place in this list.
  static const std::vector<BadDocument> docs{
      {"Huge",
       [](ChartDocument& d) {
         AllValues(d, {"1e300", "-1e300", "9e307", "5"});
       }},
      {"HugeScaled",
       [](ChartDocument& d) {
         AllValues(d, {"1e300", "-3"});
         d.Cell9[427] = ".00000001";
       }},
      {"Tiny",
       [](ChartDocument& d) {
         AllValues(d, {"1e-300", "0.0000001", "-1e-30"});
       }},
      {"Negative",
       [](ChartDocument& d) {
         AllValues(d, {"-999999999", "-1", "-0.5"});
       }},
      {"NotNumbers",
       [](ChartDocument& d) {
         AllValues(d, {"-", "...", "abc", "1e", "--5", "1.2.3"});
       }},
      {"Zero", [](ChartDocument& d) { AllValues(d, {"0"}); }},
      {"SixtyBySix", render_test::FillFullDocument},
      {"RoomsBeyond",
       [](ChartDocument& d) {
         // The fill comes first, so that the odd values below replace its own.
         render_test::FillFullDocument(d);
         d.Cell3[31] = "999";
         d.Cell3[32] = "-99";
         d.Cell3[33] = "-99";
         d.Cell3[34] = "999";
         d.Cell3[35] = "999";
       }},
      {"NegativeRooms",
       [](ChartDocument& d) {
         render_test::FillFullDocument(d);
         for (int r = 31; r <= 35; ++r) d.Cell3[r] = "-99";
       }},
      {"WildLimits",
       [](ChartDocument& d) {
         AllValues(d, {"5", "-7"});
         d.Cell9[427] = "-0.5";
         d.Cell9[428] = "1e300";
         d.Cell9[429] = "-1e300";
       }},
      {"StepOfOne",
       [](ChartDocument& d) {
         AllValues(d, {"999999999", "-999999999"});
         // From -999999999 to 999999999 in steps of 1 is about two billion steps.
         d.Cell9[427] = "1";
       }},
      // A platform that leaves no plot height (3D types) or less than none,
      // under an axis that asks for a billion gridlines.
      {"NoPlotHeightStepOfOne",
       [](ChartDocument& d) {
         AllValues(d, {"999999999"});
         d.Cell9[427] = "1";
         d.Cell3[31] = "44";
         d.Cell3[32] = "45";
         d.Cell3[35] = "260";
       }},
      {"NegativePlotHeightStepOfOne",
       [](ChartDocument& d) {
         AllValues(d, {"999999999"});
         d.Cell9[427] = "1";
         d.Cell3[35] = "300";
       }},
      {"WideLimitsTinyStep",
       [](ChartDocument& d) {
         AllValues(d, {"1"});
         // The limits lie about 110 million apart, which makes some 1.1e15 steps of this size,
         // more than a 32-bit count can hold.
         d.Cell9[427] = "0.0000001";
         d.Cell9[428] = "-9999999";
         d.Cell9[429] = "99999999";
       }},
      {"OddBytes",
       [](ChartDocument& d) {
         render_test::FillFullDocument(d);
         OddBytes(d);
       }},
      {"WildAttributes",
       [](ChartDocument& d) {
         render_test::FillFullDocument(d);
         // By turns the highest and the lowest number that two characters can hold; the
         // three-character cells below follow the same pattern, while the one-character cells
         // alternate with a bare minus.
         for (int i = 1; i <= 200; ++i) d.Cell2[i] = i % 2 ? "99" : "-9";
         for (int i = 1; i <= 170; ++i) d.Cell1[i] = i % 2 ? "9" : "-";
         for (int i = 1; i <= 72; ++i) d.Cell3[i] = i % 2 ? "999" : "-99";
       }},
  };
  return docs;
}

struct BadCase {
  std::size_t doc;
  char type;
};

class BadInput : public testing::TestWithParam<BadCase> {};

TEST_P(BadInput, DrawsWithoutFault) {
  const BadDocument& bad = BadDocuments()[GetParam().doc];
  Bench b;
  bad.make(b.doc());
  // Set after the document is spoiled, because OddBytes and WildAttributes also write cell 170 and
  // would replace the type.
  b.doc().Cell1[170] = std::string(1, GetParam().type);
  DrawChartPass(*b.q, Medium::Screen);
  EXPECT_EQ(b.machine.graphics.Pixels().size(), 640u * 350u);
  // The pass must have closed graphics again, however bad the document.
  EXPECT_FALSE(b.machine.graphics.Shown());
  const WorkingValues& wv = b.q->Working;
  // Step and span stay at 1 or more even where the document asks for a step of 0.0000001 or a
  // negative one.
  EXPECT_GE(wv.AxisStep, 1);
  EXPECT_GE(wv.AxisSpan, 1);
}

std::vector<BadCase> AllBadCases() {
  std::vector<BadCase> cases;
  // Each document meets each type: 16 documents by 13 letters make 208 cases.
  for (std::size_t d = 0; d < BadDocuments().size(); ++d)
    for (char t : std::string("ABCDEFGHIJKLM")) cases.push_back({d, t});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Documents, BadInput, testing::ValuesIn(AllBadCases()),
                         [](const testing::TestParamInfo<BadCase>& info) {
                           // Gives names such as Huge_A, so a failure tells both the document and
                           // the type.
                           return std::string(BadDocuments()[info.param.doc].name) + "_" +
                                  info.param.type;
                         });

}  // namespace
}  // namespace quorva
