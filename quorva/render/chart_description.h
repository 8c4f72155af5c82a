#pragma once
// A chart in words, for those who cannot see it: a one-line summary, a long
// description and the data table, worked out from the document, the working
// values and the chart's layout, so that it states what the picture shows
// and nothing else. Texts are code page 437, as the document holds them.
#include <optional>
#include <string>
#include <vector>

#include "quorva/document/chart_document.h"
#include "quorva/values/drawing_values.h"
#include "quorva/values/print_settings.h"
#include "quorva/values/working_values.h"

namespace quorva {

// A colour and a fill pattern (or, in line charts, a line style) by name.
struct DescribedStyle {
  std::string Colour, Pattern;
};

// One data set: its label, its key in the legend (none where each bar
// takes the colour of its value), its figures as drawn and, in line
// charts, its trend ("rises", "falls", "level" or "turns").
struct DescribedSet {
  int Set = 0;
  std::string Label;
  std::optional<DescribedStyle> Key;
  Real Lowest = 0, Highest = 0, Total = 0;
  std::vector<Real> Values;
  std::string Trend;
};

// One slice of a pie: its share as the chart writes it.
struct DescribedSlice {
  std::string Name;
  Real Amount = 0;
  Real Percent = 0;
  std::string Share;  // "25.00%"
  bool Exploded = false;
  DescribedStyle Style;
};

struct DescribedPie {
  int Set = 0;
  std::string Label;
  Real Total = 0;
  std::vector<DescribedSlice> Slices;
};

// The value axis as its gridline labels show it.
struct DescribedAxis {
  std::string Low, High, Step;
};

struct DescribedText {
  std::string Role;  // "Title", "Subtitle", "Third title", "Axis title ...", "Note"
  std::string Text;
};

struct ChartDescription {
  char Type = 'A';
  std::string TypeName;  // "Vertical bar chart"
  std::string Summary;
  std::vector<std::string> Lines;  // the long description, a sentence a line
  std::vector<DescribedText> Texts;
  std::optional<DescribedAxis> Axis;  // none on pies
  std::vector<DescribedSet> Sets;
  std::vector<DescribedPie> Pies;
  // Bars coloured by their value (one set of bars): each value's style.
  std::vector<DescribedStyle> ValueKeys;
  std::vector<std::string> Shown;  // what the chart writes on itself, in drawing order
  // The data table: the head row (a blank corner, then the set labels) and
  // a row per value (its name, then the cells of the sets as they hold them).
  std::vector<std::vector<std::string>> Table;

  // The long description as one text, a line a sentence.
  std::string LongText() const;
};

// The summary keeps to about this many characters, to serve as alt text.
constexpr std::size_t kSummaryLength = 150;

// A number as the description writes it: an integer without a point,
// else at most ten significant digits.
std::string DescribedNumber(Real value);

struct VerticalChartLayout;
struct HorizontalChartLayout;
struct PieChartLayout;

// Describes the chart of the prepared working values (IsStacked and IsLine
// set for its type) as it would be drawn on the screen.
ChartDescription DescribeChart(const ChartDocument& doc, const WorkingValues& wv,
                               const DrawingValues& screen, const PrintSettings& print);

// The same from the chart's layout for the screen, where it is at hand: a
// chart drawn is described from the layout it was drawn from.
ChartDescription DescribeChart(const ChartDocument& doc, const WorkingValues& wv,
                               const VerticalChartLayout& layout);
ChartDescription DescribeChart(const ChartDocument& doc, const WorkingValues& wv,
                               const HorizontalChartLayout& layout);
ChartDescription DescribeChart(const ChartDocument& doc, const WorkingValues& wv,
                               const PieChartLayout& layout);

}  // namespace quorva
