/*
 * Checks every kind of cell binding directly through ExchangeValue, without keys or screen. Each
 * row of kCases sets up a chart type, a menu state and one cell, makes a single fetch or store,
 * and states the error and cell text expected. ExchangeValueTable also compares the whole
 * document, so a write to a wrong cell fails as well. The table looks only at the document and the
 * error; what a fetch puts into the record is covered by the separate ExchangeValueRecord tests.
 */
#include "quorva/menus/input_cells.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "quorva/menus/menu_test_support.h"

namespace quorva {
namespace {

// File lines of the cells, as the chart file numbers them.
constexpr int C1(int n) { return n; }
// Written out again instead of shared with input_cells.cpp, so that a changed offset there shows
// up as failing cases.
constexpr int C2(int n) { return 170 + n; }
constexpr int C3(int n) { return 370 + n; }
constexpr int C9(int n) { return 442 + n; }
constexpr int C40(int n) { return 871 + n; }

enum Dir { Fetch, Store };

// Input for a store. A case fills the one member its rule reads; the others keep defaults that the
// rule ignores.
struct Value {
  int32_t integer = 0;
  rtl::Real real = 0;
  const char* text = "";
};
Value Int(int32_t v) { return {v, 0, ""}; }
Value Num(rtl::Real v) { return {0, v, ""}; }
Value Txt(const char* t) { return {0, 0, t}; }

// One exchange and its outcome. For an item without a binding, `line` names a cell that must stay
// as it was, and `after` then repeats `before` exactly.
struct Case {
  // Also becomes the test's name, so two texts may not turn into the same name once punctuation is
  // replaced.
  const char* what;
  const char* type;  // chart type letter
  int sub;           // CurrentSubMenu; 0: the "Enhancements" menu itself
  // Used only for the title, note and line group sub-menus; elsewhere it is 0 and sets nothing.
  int owner;         // the hilite of the main menu naming the title, note or line group
  int item;
  int line;
  const char* before;
  Dir dir;
  Value value;
  int error;
  const char* after;
};

// Many limits appear as a pair, the last value accepted and the first refused, such as 15 and 16
// for a colour. Padding shows whether a cell was rewritten: a refused pie size of -1 turns "45"
// into " 45", while the same item on a bar chart has no binding and leaves "45". For the real
// limits, 123456.789 is cut to nine characters and 1e10, with ten digits before its point, is
// refused with message 9. Keep the padding in `after` exact, because the texts are compared
// character by character.
const Case kCases[] = {
    // "Enhancements" itself.
    {"background 15", "A", 0, 0, 1, C2(200), "0", Store, Int(15), 0, "15"},
    {"background 7", "A", 0, 0, 1, C2(200), "0", Store, Int(7), 0, " 7"},
    {"background 16", "A", 0, 0, 1, C2(200), "0", Store, Int(16), 1, " 0"},
    {"background fetch of junk", "A", 0, 0, 1, C2(200), "x", Fetch, {}, 0, " 0"},
    {"pie size 150", "I", 0, 0, 8, C3(36), "100", Store, Int(150), 0, "150"},
    {"pie size 151", "I", 0, 0, 8, C3(36), "100", Store, Int(151), 6, "100"},
    {"pie size -1", "I", 0, 0, 8, C3(36), "45", Store, Int(-1), 6, " 45"},
    {"no pie size for bars", "A", 0, 0, 8, C3(36), "45", Store, Int(7), 0, "45"},
    {"relationship y", "I", 0, 0, 9, C1(139), "N", Store, Txt("y"), 0, "y"},
    {"relationship x", "I", 0, 0, 9, C1(139), "N", Store, Txt("x"), 3, "N"},
    {"relationship empty", "I", 0, 0, 9, C1(139), "N", Store, Txt(""), 3, "N"},
    {"relationship yy", "I", 0, 0, 9, C1(139), "N", Store, Txt("yy"), 3, "N"},
    // Titles.
    {"title text", "A", kTitleMenu, 2, 1, C40(2), "", Store, Txt("Sales 1990"), 0, "Sales 1990"},
    {"title text emptied", "A", kTitleMenu, 4, 1, C40(4), "Old", Store, Txt(""), 0, ""},
    {"title colour 7", "A", kTitleMenu, 1, 2, C2(181), "15", Store, Int(7), 0, " 7"},
    {"title colour 0", "A", kTitleMenu, 1, 2, C2(181), "15", Store, Int(0), 0, " 0"},
    {"title colour 16", "A", kTitleMenu, 1, 2, C2(181), "15", Store, Int(16), 1, "15"},
    {"title colour -5", "A", kTitleMenu, 5, 2, C2(185), "15", Store, Int(-5), 1, "15"},
    {"title font 9", "A", kTitleMenu, 5, 3, C1(125), "0", Store, Int(9), 0, "9"},
    {"title font 10", "A", kTitleMenu, 5, 3, C1(125), "0", Store, Int(10), 2, "0"},
    {"title font fetch of junk", "A", kTitleMenu, 3, 3, C1(123), "x", Fetch, {}, 0, "0"},
    {"title size 4", "A", kTitleMenu, 3, 4, C1(143), "1", Store, Int(4), 0, "4"},
    {"title size 5", "A", kTitleMenu, 3, 4, C1(143), "1", Store, Int(5), 2, "1"},
    // Notes.
    {"note text", "A", kNoteMenu, 9, 1, C40(14), "", Store, Txt("peak"), 0, "peak"},
    {"note colour 15", "A", kNoteMenu, 1, 2, C2(186), "15", Store, Int(15), 0, "15"},
    {"note colour 16", "A", kNoteMenu, 1, 2, C2(186), "15", Store, Int(16), 1, "15"},
    {"note font 9", "A", kNoteMenu, 4, 3, C1(129), "0", Store, Int(9), 0, "9"},
    {"note size 4", "A", kNoteMenu, 9, 4, C1(154), "1", Store, Int(4), 0, "4"},
    {"note size 5", "A", kNoteMenu, 9, 4, C1(154), "1", Store, Int(5), 2, "1"},
    // Line groups: the "Enhancements" hilite less one.
    {"outline exists y", "A", kLineGroupMenu, 2, 1, C1(155), "Y", Store, Txt("y"), 0, "y"},
    {"outline exists x", "A", kLineGroupMenu, 2, 1, C1(155), "Y", Store, Txt("x"), 3, "Y"},
    {"outline exists empty", "A", kLineGroupMenu, 2, 1, C1(155), "Y", Store, Txt(""), 3, "Y"},
    {"vertical grid colour 16", "A", kLineGroupMenu, 6, 2, C2(199), "15", Store, Int(16), 0, "16"},
    {"vertical grid colour 17", "A", kLineGroupMenu, 6, 2, C2(199), "15", Store, Int(17), 1, "15"},
    {"y axis thickness 4", "A", kLineGroupMenu, 4, 3, C1(162), "1", Store, Int(4), 0, "4"},
    {"y axis thickness 5", "A", kLineGroupMenu, 4, 3, C1(162), "1", Store, Int(5), 2, "1"},
    {"grid style 9", "A", kLineGroupMenu, 5, 4, C1(166), "0", Store, Int(9), 0, "9"},
    {"grid style -1", "A", kLineGroupMenu, 5, 4, C1(166), "0", Store, Int(-1), 2, "0"},
    {"no line group under BackGround", "A", kLineGroupMenu, 1, 2, C2(200), "0", Store, Int(3), 0,
     "0"},
    // Where outside pie names go.
    {"names at the bottom", "I", kAnnotationNamesMenu, 0, 3, C1(140), "S", Store, Txt("b"), 0, "b"},
    {"names at the side", "I", kAnnotationNamesMenu, 0, 4, C1(140), "B", Store, Txt("S"), 0, "S"},
    {"names x", "I", kAnnotationNamesMenu, 0, 4, C1(140), "B", Store, Txt("x"), 7, "B"},
    {"no side for bar labels", "A", kAnnotationNamesMenu, 0, 3, C1(140), "S", Store, Txt("b"), 0,
     "S"},
    // Chart limits.
    {"low -1", "A", kChartLimitsMenu, 0, 1, C9(428), "0", Store, Num(-1), 0, "-1"},
    {"low 0.250", "A", kChartLimitsMenu, 0, 1, C9(428), "0", Store, Num(0.25L), 0, "0.25"},
    {"low -3.5", "A", kChartLimitsMenu, 0, 1, C9(428), "0", Store, Num(-3.5L), 0, "-3.5"},
    {"low 123456.789", "A", kChartLimitsMenu, 0, 1, C9(428), "0", Store, Num(123456.789L), 0,
     "123456.78"},
    {"low 250000000", "A", kChartLimitsMenu, 0, 1, C9(428), "0", Store, Num(250000000), 0,
     "250000000"},
    {"low too big for its cell", "A", kChartLimitsMenu, 0, 1, C9(428), "7", Store, Num(1e10L), 9,
     "7"},
    {"low fetch of 0.50", "A", kChartLimitsMenu, 0, 1, C9(428), "0.50", Fetch, {}, 0, "0.5"},
    {"low fetch keeps 1E+20", "A", kChartLimitsMenu, 0, 1, C9(428), "1E+20", Fetch, {}, 0, "1E+20"},
    {"high 0.5", "A", kChartLimitsMenu, 0, 2, C9(429), "0", Store, Num(0.5L), 0, "0.5"},
    {"high 0", "A", kChartLimitsMenu, 0, 2, C9(429), "9", Store, Num(0), 0, "0"},
    {"step -1", "A", kChartLimitsMenu, 0, 3, C9(427), "0", Store, Num(-1), 5, "0"},
    {"step 2.125", "A", kChartLimitsMenu, 0, 3, C9(427), "0", Store, Num(2.125L), 0, "2.125"},
    {"step 12", "A", kChartLimitsMenu, 0, 3, C9(427), "0", Store, Num(12), 0, "12"},
    {"no binding for Room itself", "A", kChartLimitsMenu, 0, 4, C3(31), "45", Store, Int(5), 0,
     "45"},
    {"depth 0", "A", kChartLimitsMenu, 0, 5, C3(35), "60", Store, Int(0), 0, "  0"},
    {"depth 999", "A", kChartLimitsMenu, 0, 5, C3(35), "60", Store, Int(999), 0, "999"},
    {"depth of four digits", "A", kChartLimitsMenu, 0, 5, C3(35), "60", Store, Int(1234), 9, " 60"},
    {"depth -1", "A", kChartLimitsMenu, 0, 5, C3(35), "60", Store, Int(-1), 5, " 60"},
    // Rooms.
    {"room top fetch of 45", "A", kRoomMenu, 0, 1, C3(31), "45", Fetch, {}, 0, " 45"},
    {"room bottom fetch of nothing", "A", kRoomMenu, 0, 2, C3(32), "", Fetch, {}, 0, "  0"},
    {"room left 5", "A", kRoomMenu, 0, 3, C3(33), "60", Store, Int(5), 0, "  5"},
    {"room right -1", "A", kRoomMenu, 0, 4, C3(34), "70", Store, Int(-1), 5, " 70"},
    {"no fifth room", "A", kRoomMenu, 0, 5, C3(34), "70", Store, Int(1), 0, "70"},
};

// BuiltTree supplies the menus and document as `q`, so each case starts from a newly built state
// and cannot be affected by the one before.
class ExchangeValueTable : public testing::BuiltTree, public ::testing::WithParamInterface<Case> {};

TEST_P(ExchangeValueTable, CellAfterwards) {
  const Case& c = GetParam();
  // Comes first, since the hilites and the cell set below belong to the tree and document it
  // prepares.
  Build(c.type);
  // Matters only when no sub-menu is open: BindingFor looks at the main menu just for sub-menu 0.
  q.Engine.CurrentMainMenu = kEnhancementsMenu;
  q.Engine.CurrentSubMenu = static_cast<uint8_t>(c.sub);
  if (c.sub == kTitleMenu) Main(kTitlesMenu).Hilite = static_cast<uint8_t>(c.owner);
  if (c.sub == kNoteMenu) Main(kNotesMenu).Hilite = static_cast<uint8_t>(c.owner);
  // Here the hilite is one more than the group number: 2 is group 1, and 1, the background, gives
  // group 0, which has no binding.
  if (c.sub == kLineGroupMenu) Main(kEnhancementsMenu).Hilite = static_cast<uint8_t>(c.owner);
  SetCellOfLine(q.Document, c.line, c.before);
  // Copied after the preset, so the bound cell in the copy holds exactly `before`.
  const ChartDocument before = q.Document;

  ExchangeRecord r;
  // Anything other than kFetch stores; 1 is the value the input area uses.
  r.Direction = c.dir == Fetch ? kFetch : 1;
  // All three values are filled without regard to the rule, because the binding, not the record,
  // decides which is read.
  r.Integer = c.value.integer;
  r.Number = c.value.real;
  r.Text = c.value.text;
  // Starts at 0 so that an expected 0 means that nothing was refused.
  int error = 0;
  ExchangeValue(q, r, c.item, error);

  EXPECT_EQ(error, c.error);
  EXPECT_EQ(CellOfLine(q.Document, c.line), c.after);
  // Nothing but the bound cell changes.
  SetCellOfLine(q.Document, c.line, c.before);
  // With the bound cell put back by hand, any difference left is a write to some other cell.
  EXPECT_TRUE(q.Document == before);
}

INSTANTIATE_TEST_SUITE_P(Bindings, ExchangeValueTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // Test names may hold only letters, digits and underscores, so "pie
                           // size -1" becomes "pie_size__1".
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p)
                             name.push_back(std::isalnum(static_cast<unsigned char>(*p)) ? *p
                                                                                         : '_');
                           return name;
                         });

class ExchangeValueRecord : public testing::BuiltTree {};

// One record goes through the four rules in turn, each fetch filling only the member that belongs
// to its rule. The chart type is "I" because items 8 and 9 are bound only for that type.
TEST_F(ExchangeValueRecord, FetchFillsTheRecordByRule) {
  Build("I");
  q.Engine.CurrentMainMenu = kEnhancementsMenu;
  ExchangeRecord r;
  int error = 0;
  q.Document.Cell3[36] = "120";
  ExchangeValue(q, r, 8, error);
  EXPECT_EQ(r.Integer, 120);
  ExchangeValue(q, r, 9, error);
  // The test does not set this cell, so the N comes from the document as built.
  EXPECT_EQ(r.Text, "N");
  // Opening a sub-menu changes what an item number means: item 3 is now the step, Cell9[427].
  q.Engine.CurrentSubMenu = kChartLimitsMenu;
  // The leading space shows that padded text still reads as a number.
  q.Document.Cell9[427] = " 2.5";
  ExchangeValue(q, r, 3, error);
  EXPECT_EQ(r.Number, 2.5L);
  q.Engine.CurrentSubMenu = kTitleMenu;
  // Selects title 1, so item 1 is bound to Cell40[1].
  Main(kTitlesMenu).Hilite = 1;
  q.Document.Cell40[1] = "Sales";
  ExchangeValue(q, r, 1, error);
  EXPECT_EQ(r.Text, "Sales");
  // One check at the end is enough for all the fetches, since ExchangeValue never resets an error
  // once it is set.
  EXPECT_EQ(error, 0);
}

// A caller that reuses its error variable must clear it first: success is not reported by writing
// 0.
TEST_F(ExchangeValueRecord, AnAcceptedStoreLeavesTheCallersError) {
  Build("A");
  q.Engine.CurrentMainMenu = kEnhancementsMenu;
  ExchangeRecord r;
  r.Direction = 1;
  r.Integer = 3;
  // 42 is no message number used by the bindings, so finding it unchanged proves the variable was
  // not written.
  int error = 42;
  ExchangeValue(q, r, 1, error);
  EXPECT_EQ(error, 42);
  // Confirms that the store took place, so the untouched error is not just the result of a missing
  // binding.
  EXPECT_EQ(q.Document.Cell2[200], " 3");
}

}  // namespace
}  // namespace quorva
