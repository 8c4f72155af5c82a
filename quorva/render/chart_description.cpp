/*
 * Puts a chart into words: a one-line summary, a list of sentences, a data table and structured
 * sets, pies and texts. The overloads for a finished layout open a description with type and
 * titles, add the axis or the pies and their figures, and close it with the written labels, the
 * table and the summary. One ChartDescription is passed through these steps and each relies on
 * what earlier ones left in it, so their order matters. The overload that takes drawing values
 * makes the layout itself and hands it on.
 */
#include "quorva/render/chart_description.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "quorva/document/chart_cells.h"
#include "quorva/render/horizontal_chart.h"
#include "quorva/render/pie_chart.h"
#include "quorva/render/vertical_chart.h"
#include "quorva/values/value_axis.h"

namespace quorva {

namespace {

// Indexed by the type letter less 'A', so the order is fixed: 'A' is the first entry and 'I', at
// index 8, is the pie chart. KnownType takes its upper limit from this array's size.
constexpr std::array<std::string_view, 13> kTypeNames = {"Vertical bar chart",
                                                         "Vertical stacked bar chart",
                                                         "Vertical 3D bar chart",
                                                         "Vertical stacked 3D bar chart",
                                                         "Horizontal bar chart",
                                                         "Horizontal stacked bar chart",
                                                         "Horizontal 3D bar chart",
                                                         "Horizontal stacked 3D bar chart",
                                                         "Pie chart",
                                                         "Line chart",
                                                         "3D line chart",
                                                         "Stacked line chart",
                                                         "Stacked 3D line chart"};

// Must keep sixteen entries, since ColourName masks the index to 0 to 15 and checks nothing else.
// Colour 20, for example, gives entry 4, "red".
constexpr std::array<std::string_view, 16> kColourNames = {
    "black",     "blue",          "green",     "cyan",       "red",         "magenta",
    "brown",     "light grey",    "dark grey", "light blue", "light green", "light cyan",
    "light red", "light magenta", "yellow",    "white"};

// Indexed by the fill pattern's number; PatternName checks the range before it looks here.
constexpr std::array<std::string_view, 13> kFillNames = {
    "no fill",       "solid fill",        "horizontal lines",  "light slashes",
    "heavy slashes", "heavy backslashes", "light backslashes", "hatch",
    "cross-hatch",   "interleaved lines", "wide dots",         "close dots",
    "user pattern"};

// The line styles of line charts as the series line style sets them.
constexpr std::array<std::string_view, 7> kLineNames = {
    "solid line",       "dotted line",   "centre line", "dashed line",
    "fine dotted line", "dash-dot line", "broken line"};

// Strips spaces only, not tabs or other blanks. A text of nothing but spaces becomes empty, which
// callers take as "not given".
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// The colour the surface draws: only its low four bits count.
std::string ColourName(int colour) { return std::string(kColourNames[colour & 15]); }

// A line pattern out of range is clamped, so 9 reads as "broken line", while a fill pattern out of
// range is named by its number, so 13 reads as "fill 13 (not a fill pattern)".
std::string PatternName(int pattern, bool line) {
  if (line) return std::string(kLineNames[std::clamp(pattern, 0, 6)]);
  if (pattern >= 0 && pattern < static_cast<int>(kFillNames.size()))
    return std::string(kFillNames[pattern]);
  // The surface refuses the style and keeps the fill it had.
  return "fill " + std::to_string(pattern) + " (not a fill pattern)";
}

std::string StyleText(const DescribedStyle& style) { return style.Colour + ", " + style.Pattern; }

std::string Joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += between;
    out += parts[i];
  }
  return out;
}

// Zero takes the plural form, as in "0 slices".
std::string Plural(std::size_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// A line chart's set: whether it only rises, only falls, stays level or
// turns on its way.
std::string TrendOf(const std::vector<Real>& values, int& turns) {
  // The direction of the last step that was not level; 0 until there is one.
  int direction = 0;
  bool up = false, down = false;
  turns = 0;
  for (std::size_t i = 1; i < values.size(); ++i) {
    const int step = values[i] > values[i - 1] ? 1 : values[i] < values[i - 1] ? -1 : 0;
    // Level steps leave the direction alone, so a plateau neither makes nor hides a turn: 1, 3, 3,
    // 2 counts one turn, and 1, 3, 3, 4 none.
    if (step == 0) continue;
    if (direction != 0 && step != direction) ++turns;
    direction = step;
    (step > 0 ? up : down) = true;
  }
  // Fewer than two values, or equal ones throughout, set neither flag and end as "level".
  if (up && down) return "turns";
  if (up) return "rises";
  if (down) return "falls";
  return "level";
}

// Words the trend that AddBarSets stored in the set. TrendOf runs again here for the number of
// turns, because AddBarSets keeps only the word. The set must hold at least one value, and names
// must run parallel to its values.
std::string TrendText(const DescribedSet& set, const std::vector<std::string>& names) {
  int turns = 0;
  TrendOf(set.Values, turns);
  const std::string from = DescribedNumber(set.Values.front());
  const std::string to = DescribedNumber(set.Values.back());
  // These comparisons depend on the exact words TrendOf returns; "rises" and "falls" go into the
  // sentence as they are.
  if (set.Trend == "level") return "level at " + from;
  if (set.Trend != "turns") return set.Trend + " from " + from + " to " + to;
  // On a tie the first value wins, for the highest as for the lowest.
  const auto high = std::max_element(set.Values.begin(), set.Values.end()) - set.Values.begin();
  const auto low = std::min_element(set.Values.begin(), set.Values.end()) - set.Values.begin();
  return "turns " + Plural(static_cast<std::size_t>(turns), "time", "times") + " from " + from +
         " to " + to + ", highest at " + names[static_cast<std::size_t>(high)] + ", lowest at " +
         names[static_cast<std::size_t>(low)];
}

// Collects the texts that are not blank in reading order: titles, axis titles, notes. SummaryLine
// finds the three titles again by the role names given here, so a role renamed in one place must
// be renamed in the other.
void AddTexts(const ChartDocument& doc, bool horizontal, bool pie, ChartDescription& d) {
  static constexpr std::array<std::string_view, 3> kTitles = {"Title", "Subtitle", "Third title"};
  for (int t = 1; t <= 3; ++t) {
    if (const std::string text = Trimmed(Title(doc, t)); !text.empty())
      d.Texts.push_back({std::string(kTitles[t - 1]), text});
  }
  // Horizontal charts trade the two axis titles.
  const std::string under = Trimmed(Title(doc, horizontal ? 5 : 4));
  // Title 4 is the one under a vertical chart or the pies, and the upright one at the left of a
  // horizontal chart; title 5 takes the other place.
  const std::string left = Trimmed(Title(doc, horizontal ? 4 : 5));
  if (!under.empty())
    d.Texts.push_back({pie ? "Title under the pies" : "Axis title under the chart", under});
  if (!left.empty())
    d.Texts.push_back(
        {pie ? "Upright title at the left" : "Axis title at the left, upright", left});
  for (int n = 1; n <= 9; ++n) {
    if (const std::string text = Trimmed(Note(doc, n)); !text.empty())
      d.Texts.push_back({"Note", text});
  }
}

// Takes the first gridline's label as the low end and the last one's as the high end, so the
// gridlines must come in rising order. Without gridlines both ends keep their initial state.
DescribedAxis AxisOf(const std::vector<AxisGridline>& gridlines, const WorkingValues& wv,
                     const ChartPage& page) {
  DescribedAxis axis;
  if (!gridlines.empty()) {
    axis.Low = Trimmed(gridlines.front().Label);
    axis.High = Trimmed(gridlines.back().Label);
  }
  // AxisLabel works on a copy, so the layout's page stays as it was. A gridline's value is its
  // index times the page's step, so the label for index 1 reads as the step.
  ChartPage scratch = page;
  axis.Step = Trimmed(AxisLabel(wv, scratch, 1, false));
  return axis;
}

// Records just the texts the layout gave this bar, so Shown lists what is written on the chart and
// not what the document holds.
void AddShown(ChartDescription& d, const ChartBar& bar) {
  if (bar.ValueInside) d.Shown.push_back(Trimmed(bar.ValueInside->Label.Text));
  if (bar.LabelInside) d.Shown.push_back(Trimmed(bar.LabelInside->Label.Text));
  if (bar.Total) d.Shown.push_back(Trimmed(bar.Total->Text));
}

// Names for use in sentences, with a substitute such as "value 3" for a blank one. Values count
// from 1 but the result from 0, so value i is at i - 1.
std::vector<std::string> ValueNames(const ChartDocument& doc, int values) {
  std::vector<std::string> names;
  for (int i = 1; i <= values; ++i) {
    std::string name = Trimmed(ValueName(doc, i));
    names.push_back(name.empty() ? "value " + std::to_string(i) : name);
  }
  return names;
}

// The substitute serves sentences only; the set's Label field and the table keep a blank label
// blank.
std::string SetName(const ChartDocument& doc, int s) {
  const std::string label = Trimmed(SetLabel(doc, s));
  return label.empty() ? "set " + std::to_string(s) : label;
}

// The first row holds the set labels after an empty corner cell, and each later row a value's name
// and its cells. The cells are the document's own text, trimmed, not the numbers the sentences
// use. With no sets and no values just the corner cell is left.
void AddTable(const ChartDocument& doc, int sets, int values, ChartDescription& d) {
  std::vector<std::string> head{""};
  for (int s = 1; s <= sets; ++s) head.push_back(Trimmed(SetLabel(doc, s)));
  d.Table.push_back(std::move(head));
  for (int i = 1; i <= values; ++i) {
    std::vector<std::string> row{Trimmed(ValueName(doc, i))};
    for (int s = 1; s <= sets; ++s) row.push_back(Trimmed(Value(doc, s, i)));
    d.Table.push_back(std::move(row));
  }
}

// Fills one DescribedSet per set from the working values, for the bar and line charts and for the
// pies. Each set needs at least one value, since the lowest and highest are read straight from the
// search.
void AddBarSets(const ChartDocument& doc, const WorkingValues& wv, ChartDescription& d) {
  // A single set of bars is coloured value by value, so its styles go to ValueKeys and the set
  // gets no key. Line charts have a key per set even when there is one set.
  const bool byValue = wv.NumSets == 1 && !wv.IsLine;
  for (int s = 1; s <= wv.NumSets; ++s) {
    DescribedSet set;
    set.Set = s;
    set.Label = Trimmed(SetLabel(doc, s));
    if (!byValue)
      set.Key =
          DescribedStyle{ColourName(wv.ValueColor[s]), PatternName(wv.ValuePattern[s], wv.IsLine)};
    // Working values count from 1; the copy counts from 0, in step with ValueNames.
    for (int i = 1; i <= wv.NumValues; ++i) set.Values.push_back(wv.SetValue[s][i]);
    set.Lowest = *std::min_element(set.Values.begin(), set.Values.end());
    set.Highest = *std::max_element(set.Values.begin(), set.Values.end());
    for (const Real v : set.Values) set.Total += v;
    if (wv.IsLine) {
      int turns = 0;
      set.Trend = TrendOf(set.Values, turns);
    }
    d.Sets.push_back(std::move(set));
  }
  if (byValue) {
    for (int i = 1; i <= wv.NumValues; ++i)
      d.ValueKeys.push_back({ColourName(wv.ValueColor[i]), PatternName(wv.ValuePattern[i], false)});
  }
}

// Writes the sentences for bar and line charts and leaves the figures for the summary in
// d.Summary. The axis must have been set before, and there must be at least one set.
void DescribeBars(const ChartDocument& doc, const WorkingValues& wv, ChartDescription& d) {
  const std::vector<std::string> names = ValueNames(doc, wv.NumValues);
  AddBarSets(doc, wv, d);
  // The summary gives the range over all sets, where each set's own line gives just its own.
  Real lowest = d.Sets.front().Lowest, highest = d.Sets.front().Highest;
  for (const DescribedSet& set : d.Sets) {
    lowest = std::min(lowest, set.Lowest);
    highest = std::max(highest, set.Highest);
  }
  // Two sets of five values from 3 to 40 give "2 sets of 5 values, values 3 to 40"; if all were 7
  // it would end in "every value 7".
  d.Summary = Plural(d.Sets.size(), "set", "sets") + " of " +
              Plural(static_cast<std::size_t>(wv.NumValues), "value", "values") +
              (lowest == highest
                   ? ", every value " + DescribedNumber(lowest)
                   : ", values " + DescribedNumber(lowest) + " to " + DescribedNumber(highest));
  d.Lines.push_back("Value axis: " + d.Axis->Low + " to " + d.Axis->High + ", step " +
                    d.Axis->Step + ".");
  d.Lines.push_back(Plural(static_cast<std::size_t>(wv.NumValues), "value", "values") + ": " +
                    Joined(names, ", ") + ".");
  for (const DescribedSet& set : d.Sets) {
    std::string line = "Set " + std::to_string(set.Set) + ", " + SetName(doc, set.Set) + ": ";
    if (set.Key) line += StyleText(*set.Key) + "; ";
    line += "lowest " + DescribedNumber(set.Lowest) + ", highest " + DescribedNumber(set.Highest) +
            ", total " + DescribedNumber(set.Total);
    if (wv.IsLine) line += "; " + TrendText(set, names);
    d.Lines.push_back(line + ".");
  }
  // Filled just for a single set of bars, with one key per value, so the same index fits both the
  // keys and the names.
  if (!d.ValueKeys.empty()) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < d.ValueKeys.size(); ++i)
      keys.push_back(names[i] + " " + StyleText(d.ValueKeys[i]));
    d.Lines.push_back("Each bar in the colour of its value: " + Joined(keys, "; ") + ".");
  }
  if (wv.IsStacked) d.Lines.push_back("The sets stand stacked on each other, value by value.");
}

// Builds the structured pies and their sentences in one pass over the layout, then adds the sets'
// figures. Like DescribeBars, it leaves the figures for SummaryLine in d.Summary.
void DescribePies(const ChartDocument& doc, const WorkingValues& wv, const PieChartLayout& layout,
                  ChartDescription& d) {
  const std::vector<std::string> names = ValueNames(doc, wv.NumValues);
  std::size_t slices = 0;
  for (const Pie& pie : layout.Pies) {
    DescribedPie described;
    described.Set = pie.Set;
    described.Label = Trimmed(SetLabel(doc, pie.Set));
    described.Total = pie.Total;
    // Each slice's share, as "; " joins them: built in one text, as pies
    // have many slices.
    std::string shares;
    std::vector<std::string> exploded;
    described.Slices.reserve(pie.Slices.size());
    for (const PieSlice& s : pie.Slices) {
      DescribedSlice slice;
      // The slice carries its value's number, counted from 1, so its name is found by that number
      // and not by the slice's place in the pie.
      slice.Name = names[static_cast<std::size_t>(s.Value - 1)];
      slice.Amount = s.Amount;
      slice.Percent = s.Percent;
      slice.Share = Trimmed(s.PercentText);
      slice.Exploded = s.Exploded;
      slice.Style = {ColourName(s.Colour), PatternName(s.Pattern, false)};
      if (!shares.empty()) shares += "; ";
      shares.append(slice.Name).append(" ").append(slice.Share).append(" (");
      shares.append(DescribedNumber(s.Amount)).append(", ").append(slice.Style.Colour);
      shares.append(", ").append(slice.Style.Pattern).append(")");
      if (s.Exploded) exploded.push_back(slice.Name);
      for (const auto* t :
           {&s.InsidePercent, &s.InsideValue, &s.InsideName, &s.OutsideValue, &s.OutsidePercent})
        if (*t) d.Shown.push_back(Trimmed((*t)->Label.Text));
      described.Slices.push_back(std::move(slice));
    }
    // Pies may differ in their number of slices; the summary gives the largest, so pies of 3 and 5
    // slices read as "2 pies of 5 slices".
    slices = std::max(slices, described.Slices.size());
    std::string line = "Pie " + std::to_string(pie.Set) + ", " + SetName(doc, pie.Set) + ": " +
                       Plural(described.Slices.size(), "slice", "slices") + ", total " +
                       DescribedNumber(pie.Total);
    if (!shares.empty()) line.append(": ").append(shares);
    d.Lines.push_back(std::move(line.append(".")));
    if (!exploded.empty())
      d.Lines.push_back("Exploded from pie " + std::to_string(pie.Set) +
                        " (negative values): " + Joined(exploded, ", ") + ".");
    d.Pies.push_back(std::move(described));
  }
  d.Summary = Plural(d.Pies.size(), "pie", "pies") + " of " + Plural(slices, "slice", "slices");
  // The largest share is taken from the first pie alone, and on a tie the earlier slice is named.
  if (!d.Pies.empty() && !d.Pies.front().Slices.empty()) {
    const auto& first = d.Pies.front().Slices;
    const auto largest =
        std::max_element(first.begin(), first.end(),
                         [](const auto& a, const auto& b) { return a.Percent < b.Percent; });
    d.Summary += ", largest " + largest->Name + " " + largest->Share;
  }
  // The sets' figures, as for the other charts.
  AddBarSets(doc, wv, d);
  // AddBarSets gives keys by set or by value, but in pies each slice already carries its own
  // style, so both kinds are dropped.
  d.ValueKeys.clear();
  for (DescribedSet& set : d.Sets) set.Key.reset();
}

// Cuts the summary's titles so that the whole keeps to kSummaryLength.
std::string SummaryLine(const ChartDescription& d, const std::string& figures) {
  std::string titles;
  for (const DescribedText& t : d.Texts) {
    // Axis titles and notes stay out of the summary; they appear in the longer text.
    if (t.Role != "Title" && t.Role != "Subtitle" && t.Role != "Third title") continue;
    titles += (titles.empty() ? "" : ", ") + t.Text;
  }
  // The two twos stand for ", " before the titles and ": " before the figures.
  const std::size_t fixed = d.TypeName.size() + 2 + 2 + figures.size();
  if (fixed + titles.size() > kSummaryLength && !titles.empty()) {
    // The 3 leaves space for the dots: were the limit 80 and the fixed part 50, 27 characters of
    // the titles would stay, and 50 + 27 + 3 is 80. The comparison keeps the unsigned subtraction
    // from wrapping round when the fixed part leaves no space.
    const std::size_t room = kSummaryLength > fixed + 3 ? kSummaryLength - fixed - 3 : 0;
    titles = titles.substr(0, room) + "...";
  }
  return d.TypeName + (titles.empty() ? "" : ", " + titles) + ": " + figures;
}

}  // namespace

// Whole numbers below 1e15 in size are written out in full, so 1500000 stays "1500000"; the limit
// also keeps the cast within long long. Others get at most ten significant digits without trailing
// zeros: 2.5 gives "2.5" and 1e15 gives "1e+15".
std::string DescribedNumber(Real value) {
  if (value == 0) return "0";  // no "-0"
  if (std::fabs(value) < 1e15L && value == std::floor(value))
    return std::to_string(static_cast<long long>(value));
  char text[48];
  std::snprintf(text, sizeof text, "%.10Lg", value);
  return text;
}

// The line breaks stand between the lines, with none after the last.
std::string ChartDescription::LongText() const { return Joined(Lines, "\n"); }

namespace {

// Accepts 'A' to 'M'. Opened relies on it before it uses the letter as an index.
bool KnownType(char type) {
  const int index = type - 'A';
  return index >= 0 && index < static_cast<int>(kTypeNames.size());
}

// What every description starts with: the type, the texts and their lines.
ChartDescription Opened(const ChartDocument& doc) {
  // The type's line comes first and the texts follow, so the sentences added later stand below
  // them. An unknown letter is named in the type's place and still gets its texts.
  ChartDescription d;
  d.Type = ChartTypeOf(doc);
  const bool known = KnownType(d.Type);
  d.TypeName = known ? std::string(kTypeNames[static_cast<std::size_t>(d.Type - 'A')])
                     : "Chart of unknown type " + std::string(1, d.Type);
  AddTexts(doc, IsHorizontalType(d.Type), d.Type == 'I', d);
  d.Lines.push_back(d.TypeName + (known ? "." : ": nothing is drawn."));
  for (const DescribedText& t : d.Texts) d.Lines.push_back(t.Role + ": " + t.Text);
  return d;
}

// What every description ends with: what is written on the chart, the data
// table and the summary.
ChartDescription Closed(const ChartDocument& doc, const WorkingValues& wv, bool known,
                        ChartDescription d) {
  if (!d.Shown.empty()) d.Lines.push_back("Written on the chart: " + Joined(d.Shown, ", ") + ".");
  // A type that is not known gets a table of the empty corner cell alone, whatever the working
  // values hold.
  const int sets = known ? wv.NumSets : 0;
  AddTable(doc, sets, known ? wv.NumValues : 0, d);
  // Until here d.Summary holds just the figures; this replaces them with the full line, so closing
  // must come last and happen once.
  d.Summary = SummaryLine(d, known ? d.Summary : "nothing is drawn");
  return d;
}

}  // namespace

// The axis is set before DescribeBars, which reads it for its value axis sentence. The bars' texts
// are gathered on the way and written out by Closed.
ChartDescription DescribeChart(const ChartDocument& doc, const WorkingValues& wv,
                               const VerticalChartLayout& layout) {
  ChartDescription d = Opened(doc);
  d.Axis = AxisOf(layout.Gridlines, wv, layout.Page);
  for (const ChartBar& bar : layout.Bars) AddShown(d, bar);
  DescribeBars(doc, wv, d);
  return Closed(doc, wv, true, std::move(d));
}

// As for vertical charts, but the bars are reached through their slots, so the written texts come
// slot by slot.
ChartDescription DescribeChart(const ChartDocument& doc, const WorkingValues& wv,
                               const HorizontalChartLayout& layout) {
  ChartDescription d = Opened(doc);
  d.Axis = AxisOf(layout.Gridlines, wv, layout.Page);
  for (const BarSlot& slot : layout.Slots)
    for (const ChartBar& bar : slot.Bars) AddShown(d, bar);
  DescribeBars(doc, wv, d);
  return Closed(doc, wv, true, std::move(d));
}

// Pies have no value axis, so d.Axis is left unset; DescribePies gathers the written texts itself.
ChartDescription DescribeChart(const ChartDocument& doc, const WorkingValues& wv,
                               const PieChartLayout& layout) {
  ChartDescription d = Opened(doc);
  DescribePies(doc, wv, layout, d);
  return Closed(doc, wv, true, std::move(d));
}

// Picks the layout by the type letter and lays the chart out for the screen, so the words match
// what is drawn there. The print settings matter to pies alone.
ChartDescription DescribeChart(const ChartDocument& doc, const WorkingValues& wv,
                               const DrawingValues& screen, const PrintSettings& print) {
  const char type = ChartTypeOf(doc);
  if (IsVerticalType(type))
    return DescribeChart(doc, wv, LayOutVerticalChart(doc, wv, screen, Medium::Screen));
  if (IsHorizontalType(type)) return DescribeChart(doc, wv, LayOutHorizontalChart(doc, wv, screen));
  if (type == 'I')
    return DescribeChart(doc, wv, LayOutPieChart(doc, wv, screen, print, Medium::Screen));
  // No layout is made here, so the description holds just the type, the texts and what Closed
  // adds.
  return Closed(doc, wv, KnownType(type), Opened(doc));
}

}  // namespace quorva
