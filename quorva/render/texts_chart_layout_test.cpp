// The layout of the texts around a chart (titles, axis titles, notes and
// their lines) and of the sets legend, compared as data.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "quorva/render/horizontal_chart.h"
#include "quorva/render/layout_test_support.h"
#include "quorva/render/pie_chart.h"
#include "quorva/render/vertical_chart.h"

namespace quorva {
namespace {

using layout_test::Chart;

// A chart's texts and legend as its type's layout gives them.
struct Laid {
  // Kept so that tests can work out expected places from the same scales and margins the layout
  // used.
  ChartPage Page;
  // Moved out of the layout result, which ends its life inside LayOut.
  TitlesAndNotes Texts;
  // No value means the chart has no legend at all, which a pie gets every time. A legend can also
  // be present and hold no entries, so the two states are checked apart.
  std::optional<SetsLegend> Legend;
};

// Runs the layout that belongs to the chart's type and reduces the three result types to one. A
// type that is neither vertical nor horizontal falls through to the pie. The working values are
// prepared here, so the tests fill in the document's cells first and read c.wv only afterwards.
Laid LayOut(Chart& c) {
  const WorkingValues& wv = c.Prepared();
  const char type = ChartTypeOf(c.doc);
  if (IsVerticalType(type)) {
    VerticalChartLayout l = LayOutVerticalChart(c.doc, wv, c.screen, Medium::Screen);
    return {l.Page, std::move(l.Texts), std::move(l.Legend)};
  }
  if (IsHorizontalType(type)) {
    HorizontalChartLayout l = LayOutHorizontalChart(c.doc, wv, c.screen);
    return {l.Page, std::move(l.Texts), std::move(l.Legend)};
  }
  // Default print settings go with the screen medium, and the empty legend is filled in by hand.
  PieChartLayout l = LayOutPieChart(c.doc, wv, c.screen, PrintSettings{}, Medium::Screen);
  return {l.Page, std::move(l.Texts), std::nullopt};
}

// Pairs can be compared and printed by EXPECT_EQ directly, so a failure shows both coordinates.
std::pair<int, int> XY(const pc::PointType& p) { return {p.x, p.y}; }

// Each y is the room used by the titles above plus the font's own offset. A bitmap title of size 1
// is 8 pixels tall and uses 8 + 2, which gives 5, 15 and 25; at size 2 it uses 16 + 2, so the next
// title stands at 18 + 5 = 23.
TEST(TextsLayout, TitlesStackFromTheTopAndAMissingOneTakesNoRoom) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::string>> titles;  // title, text
    std::vector<std::pair<int, std::string>> fonts;   // title, font cell
    std::vector<std::pair<int, std::string>> sizes;   // title, size cell
    std::vector<std::pair<std::string, int>> want;    // text, y
  };
  const Case cases[] = {
      {"first alone", {{1, "First"}}, {}, {}, {{"First", 5}}},
      {"first and third", {{1, "First"}, {3, "Third"}}, {}, {}, {{"First", 5}, {"Third", 15}}},
      {"second and third", {{2, "Second"}, {3, "Third"}}, {}, {}, {{"Second", 5}, {"Third", 15}}},
      {"all three", {{1, "A"}, {2, "B"}, {3, "C"}}, {}, {}, {{"A", 5}, {"B", 15}, {"C", 25}}},
      {"a double-size first",
       {{1, "First"}, {2, "Second"}},
       {},
       {{1, "2"}},
       {{"First", 5}, {"Second", 23}}},
      // The small font stands 5 pixels down, as the bitmap font does; the
      // stroked fonts stand at the very top.
      {"small third", {{3, "Third"}}, {{3, "2"}}, {}, {{"Third", 5}}},
      {"triplex third", {{3, "Third"}}, {{3, "1"}}, {}, {{"Third", 0}}},
      {"sans-serif third", {{3, "Third"}}, {{3, "3"}}, {}, {{"Third", 0}}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    Chart c('A');
    for (const auto& [t, text] : tc.titles) Title(c.doc, t) = text;
    for (const auto& [t, font] : tc.fonts) TitleFont(c.doc, t) = font;
    for (const auto& [t, size] : tc.sizes) TitleSize(c.doc, t) = size;
    // Set in every case but checked only where title 1 has a text, since otherwise no laid-out
    // title uses it.
    TitleColor(c.doc, 1) = "12";
    const TitlesAndNotes texts = LayOut(c).Texts;
    // Only titles with a text may appear, so the count shows that a missing one leaves no empty
    // entry behind. It must hold before the loop indexes both lists together.
    ASSERT_EQ(texts.Titles.size(), tc.want.size());
    for (std::size_t i = 0; i < tc.want.size(); ++i) {
      const JustifiedText& t = texts.Titles[i];
      EXPECT_EQ(t.Label.Text, tc.want[i].first);
      // The anchor is half of the last column, 639 / 2 = 319 in whole numbers, and the centring is
      // left to the justification.
      EXPECT_EQ(XY(t.Label.At), std::make_pair(319, tc.want[i].second)) << t.Label.Text;
      EXPECT_EQ(t.Label.Direction, pc::gfx::HorizDir);
      EXPECT_EQ(t.Horiz, pc::gfx::CenterText);
      EXPECT_EQ(t.Vert, pc::gfx::TopText);
    }
    if (tc.titles.front().first == 1) {
      EXPECT_EQ(texts.Titles.front().Label.Colour, 12);
    }
    // The cases with a font have a single title, so the last entry is the one meant; the case with
    // a size sets it on title 1, the first entry.
    for (const auto& [t, font] : tc.fonts)
      EXPECT_EQ(texts.Titles.back().Label.Font, std::stoi(font));
    for (const auto& [t, size] : tc.sizes)
      EXPECT_EQ(texts.Titles.front().Label.Size, std::stoi(size));
  }
}

TEST(TextsLayout, AxisTitlesByFamily) {
  // Title 4 goes under a vertical chart or a pie and at the left of a
  // horizontal one; title 5 the other way. The left one is written upright.
  struct Case {
    char type;
    const char* under;
    const char* left;
  };
  for (const Case& tc : {Case{'A', "Four", "Five"}, Case{'C', "Four", "Five"},
                         Case{'E', "Five", "Four"}, Case{'I', "Four", "Five"}}) {
    SCOPED_TRACE(tc.type);
    Chart c(tc.type);
    c.SetValues(1, {"10", "20", "30", "40"});
    Title(c.doc, 4) = "Four";
    Title(c.doc, 5) = "Five";
    // Different colours for the two places: on the horizontal chart the text "Five" must come out
    // in colour 3, which belongs to title 4.
    TitleColor(c.doc, 4) = "3";
    TitleColor(c.doc, 5) = "4";
    const Laid l = LayOut(c);
    const ChartPage& p = l.Page;
    // Titles 1 to 3 are empty, so the axis titles are the only entries: the one underneath first,
    // then the one at the left.
    ASSERT_EQ(l.Texts.Titles.size(), 2u);
    const JustifiedText& under = l.Texts.Titles[0];
    const JustifiedText& left = l.Texts.Titles[1];
    EXPECT_EQ(under.Label.Text, tc.under);
    EXPECT_EQ(left.Label.Text, tc.left);
    // The place keeps its own attributes, whichever text stands there.
    EXPECT_EQ(under.Label.Colour, 3);
    EXPECT_EQ(left.Label.Colour, 4);
    EXPECT_EQ(under.Label.Direction, pc::gfx::HorizDir);
    EXPECT_EQ(left.Label.Direction, pc::gfx::VertDir);
    EXPECT_EQ(std::make_pair(under.Horiz, under.Vert),
              std::make_pair(int{pc::gfx::CenterText}, int{pc::gfx::TopText}));
    EXPECT_EQ(std::make_pair(left.Horiz, left.Vert),
              std::make_pair(int{pc::gfx::LeftText}, int{pc::gfx::CenterText}));
    switch (tc.type) {
      case 'I':
        // 349 - 25 = 324, independent of any axis.
        EXPECT_EQ(XY(under.Label.At), std::make_pair(319, 324));
        // Upright text is as wide on the screen as its font is tall, hence 8 for the bitmap font
        // plus a gap of 5; 174 is 349 / 2 rounded down.
        EXPECT_EQ(XY(left.Label.At), std::make_pair(8 + 5, 174));
        break;
      case 'E':
        // The middle of the value axis: its length becomes whole pixels before it is halved, and
        // the left room of 60 is added after. Halving first could differ by a pixel.
        EXPECT_EQ(XY(under.Label.At),
                  std::make_pair(NearestInt(c.wv.AxisSpan * p.ValueScale) / 2 + 60, 349 - 45 + 20));
        EXPECT_EQ(XY(left.Label.At), std::make_pair(60 - p.AxisLabelWidth - 15, p.MidY));
        break;
      default:
        // Four values, each XScale wide, take the place of the value axis here, and the title
        // stands at 349 - 45 + 15 = 319, five pixels higher than under a horizontal chart.
        EXPECT_EQ(XY(under.Label.At), std::make_pair(NearestInt(4 * p.XScale) / 2 + 60, 319));
        // The width of the axis labels is taken off first, so wider numbers push the title further
        // left.
        EXPECT_EQ(XY(left.Label.At), std::make_pair(60 - p.AxisLabelWidth - 15, p.MidY));
        EXPECT_EQ(p.MidY, (p.TopY + p.BaseY) / 2);
    }
  }
}

TEST(TextsLayout, NotesAndLinesAtTheirPlacesShadowedOn3DBarsAndLinesOnly) {
  struct Case {
    char type;
    bool shadow;
  };
  // The flat types and the pie must come out without a shadow, and the 3D types, vertical or
  // horizontal, with one.
  for (const Case& tc : {Case{'A', false}, Case{'C', true}, Case{'D', true}, Case{'E', false},
                         Case{'G', true}, Case{'I', false}, Case{'J', false}, Case{'K', true}}) {
    SCOPED_TRACE(tc.type);
    Chart c(tc.type);
    c.SetValues(1, {"10", "20"});
    // Notes 2 and 9 have a text but no line, while note 4 has a line but no text. This shows that
    // the two are collected independently, though they share the cells for colour and size.
    Note(c.doc, 2) = "Here";
    NoteX(c.doc, 2) = "200";
    NoteY(c.doc, 2) = "150";
    NoteColor(c.doc, 2) = "13";
    NoteSize(c.doc, 2) = "3";
    Note(c.doc, 9) = "Corner";  // no place: the corner
    NoteLineX1(c.doc, 4) = "100";
    NoteLineY1(c.doc, 4) = "20";
    NoteLineX2(c.doc, 4) = "300";
    NoteLineY2(c.doc, 4) = "25";
    NoteColor(c.doc, 4) = "14";
    NoteSize(c.doc, 4) = "3";
    const TitlesAndNotes texts = LayOut(c).Texts;
    EXPECT_EQ(texts.Shadow, tc.shadow);
    // Empty notes are skipped and the rest keep their order, so index 0 is note 2 and index 1 is
    // note 9.
    ASSERT_EQ(texts.Notes.size(), 2u);
    EXPECT_EQ(texts.Notes[0].Label.Text, "Here");
    EXPECT_EQ(XY(texts.Notes[0].Label.At), std::make_pair(200, 150));
    EXPECT_EQ(texts.Notes[0].Label.Colour, 13);
    EXPECT_EQ(texts.Notes[0].Label.Size, 3);
    EXPECT_EQ(texts.Notes[0].Horiz, pc::gfx::LeftText);
    EXPECT_EQ(texts.Notes[1].Label.Text, "Corner");
    EXPECT_EQ(XY(texts.Notes[1].Label.At), std::make_pair(0, 0));
    // A line is there when its first end is; it is as thick as its note's
    // size.
    ASSERT_EQ(texts.Lines.size(), 1u);
    EXPECT_EQ(XY(texts.Lines[0].From), std::make_pair(100, 20));
    EXPECT_EQ(XY(texts.Lines[0].To), std::make_pair(300, 25));
    EXPECT_EQ(texts.Lines[0].Thickness, 3);
    EXPECT_EQ(texts.Lines[0].Colour, 14);
  }
}

TEST(LegendLayout, AKeyPerSetAlongTheBottomInItsStyle) {
  // Set k's label starts at x 105 k - 68, 5 pixels over the bottom.
  for (const char type : std::string("ABCDEFGHJKLM")) {
    SCOPED_TRACE(type);
    Chart c(type);
    c.SetValues(1, {"10", "20"});
    c.SetValues(2, {"15", "5"});
    c.SetValues(3, {"7", "9"});
    // A label of three letters, so the length of a line key can be seen to follow the text.
    SetLabel(c.doc, 2) = "Two";
    const Laid l = LayOut(c);
    ASSERT_TRUE(l.Legend.has_value());
    ASSERT_EQ(l.Legend->size(), 3u);
    // These two flags select the kind of key: a ribbon for 3D lines, an underline for flat lines,
    // and a bar for all other types.
    const bool line = IsLineType(type);
    const bool deep = l.Page.Is3D;
    for (int k = 1; k <= 3; ++k) {
      SCOPED_TRACE(k);
      const SetsLegendEntry& e = (*l.Legend)[static_cast<std::size_t>(k - 1)];
      const int x = 105 * k;
      EXPECT_EQ(e.Label.Text, std::string(SetLabel(c.doc, k)));
      EXPECT_EQ(XY(e.Label.At), std::make_pair(x - 68, 344));
      EXPECT_EQ(e.Label.Font, pc::gfx::DefaultFont);
      EXPECT_EQ(e.Label.Colour, c.wv.NameColor[k]);
      EXPECT_EQ(e.Colour, c.wv.ValueColor[k]);
      EXPECT_EQ(e.Pattern, c.wv.ValuePattern[k]);
      if (line && deep) {
        // get_if gives null when the key holds another kind, so the assertion below checks the
        // choice and also guards the reads after it.
        const auto* ribbon = std::get_if<LegendRibbon>(&e.Key);
        ASSERT_NE(ribbon, nullptr);
        // Two opposite corners fix the ribbon's extent: for set 1 they are (8, 342) and (34, 336),
        // which ends 3 pixels before the label at 37.
        EXPECT_EQ(XY(ribbon->Corners[0]), std::make_pair(x - 97, 342));
        EXPECT_EQ(XY(ribbon->Corners[2]), std::make_pair(x - 71, 336));
      } else if (line) {
        // Under the label, as long as it is less two pixels.
        const auto* under = std::get_if<LegendLine>(&e.Key);
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(XY(under->From), std::make_pair(x - 68, 346));
        // For "Two" in set 2, x is 210 and the line runs from 142 to 210 - 70 + 8 * 3 = 164, which
        // is 22 pixels for 24 pixels of text.
        EXPECT_EQ(XY(under->To),
                  std::make_pair(x - 70 + 8 * static_cast<int>(e.Label.Text.size()), 346));
      } else {
        const auto* bar = std::get_if<LegendBar>(&e.Key);
        ASSERT_NE(bar, nullptr);
        // For set 1 the face spans x 10 to 30, with its bottom at 344, the height of the label's
        // anchor.
        EXPECT_EQ(bar->Face, (Box{x - 95, 334, x - 75, 344}));
        EXPECT_EQ(bar->Depth, deep ? 4 : 0);
        EXPECT_EQ(bar->ShadeSeeds.has_value(), deep);
        if (deep) {
          // Both points lie one pixel outside the face near its upper right corner, one above the
          // top edge and one beyond the right edge. For set 1 they are (29, 333) and (31, 335).
          EXPECT_EQ(XY((*bar->ShadeSeeds)[0]), std::make_pair(x - 76, 333));
          EXPECT_EQ(XY((*bar->ShadeSeeds)[1]), std::make_pair(x - 74, 335));
        }
      }
    }
  }
}

// One set gives no legend whatever the choice. With two sets, choices 3 and 4 give a key per set,
// while 1 and 2 leave the legend present but empty.
TEST(LegendLayout, NoneForOneSetAndNoEntriesUnlessLabelsAreExternal) {
  struct Case {
    const char* labels;  // the annotation choice of the labels
    int sets;
    // No value stands for a missing legend, and 0 for one without keys.
    std::optional<std::size_t> entries;
  };
  for (const Case& tc : {Case{"3", 1, std::nullopt}, Case{"4", 1, std::nullopt}, Case{"3", 2, 2},
                         Case{"4", 2, 2}, Case{"2", 2, 0}, Case{"1", 2, 0}}) {
    // One vertical and one horizontal type, because each family has its own layout function.
    for (const char type : {'A', 'E'}) {
      SCOPED_TRACE(testing::Message() << type << " labels " << tc.labels << " sets " << tc.sets);
      Chart c(type);
      for (int s = 1; s <= tc.sets; ++s) c.SetValues(s, {"10", "20"});
      Annotation(c.doc, 2) = tc.labels;
      const Laid l = LayOut(c);
      // Once this holds, an expected count implies that the legend exists, so it can be read
      // below.
      ASSERT_EQ(l.Legend.has_value(), tc.entries.has_value());
      if (tc.entries) {
        EXPECT_EQ(l.Legend->size(), *tc.entries);
      }
    }
  }
}

}  // namespace
}  // namespace quorva
