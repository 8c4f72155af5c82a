#pragma once
// The pie chart: one pie per data set, a slice per value, with labels in
// and beside the slices, pie titles and a legend of the value names.
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"
#include "quorva/document/chart_document.h"
#include "quorva/render/bar_layout.h"
#include "quorva/render/chart_layout.h"
#include "quorva/render/chart_style.h"
#include "quorva/render/titles_notes.h"
#include "quorva/values/drawing_values.h"
#include "quorva/values/print_settings.h"
#include "quorva/values/working_values.h"

namespace quorva {

// How a pie text is written: the Values, Percent and name attributes.
struct TextLook {
  int Font = 0, Size = 0, Colour = 0;
};

// A value name and its key wedge in the legend of the first pie.
struct PieLegendEntry {
  JustifiedText Name;
  pc::PointType Key;
  int KeyRadius = 0;
};

// One slice: the value it shows, its share, its angles (degrees,
// counter-clockwise from three o'clock) and the texts in and beside it.
struct PieSlice {
  int Value = 0;
  Real Amount = 0;   // the cell's number (0 when it is none)
  Real Percent = 0;  // its share of the pie, as shown
  std::string PercentText;
  std::string ValueText;  // the cell without its blanks and sign
  int Start = 0, End = 0, Mid = 0;
  bool Exploded = false;  // negative values stand out from the pie
  pc::PointType Centre;   // the point of the slice, moved out when exploded
  int Colour = 0, Pattern = 0;
  // Printed round: the ends of its two edges, and the seed that fills it
  // (none when the slice is too thin to be filled safely).
  pc::PointType EdgeStart, EdgeEnd;
  std::optional<pc::PointType> Seed;
  // In one box inside the slice: the percentage lowest, the name on top.
  std::optional<JustifiedText> InsidePercent, InsideValue, InsideName;
  std::optional<Box> InsideBack;
  // Beside the slice, away from the pie: the value, then the percentage.
  std::optional<JustifiedText> OutsideValue, OutsidePercent;
  // The first pie sets the legend's style slice by slice, named or not.
  std::optional<TextLook> LegendStyle;
  std::optional<PieLegendEntry> Legend;
};

struct Pie {
  int Set = 0;
  pc::PointType Centre;
  int Radius = 0;
  Real Total = 0;  // of the absolute values, 1 for a pie of zeros
  std::string TotalText;
  std::vector<PieSlice> Slices;
  std::optional<JustifiedText> TitleAbove;
  std::optional<BoxedText> TitleInside;
};

struct PieChartLayout {
  ChartPage Page;  // the screen; pies have no rooms
  ChartLook Look;
  bool Round = false;  // printed on a page that keeps its own aspect
  Real GrandTotal = 0;
  std::vector<Pie> Pies;
  TitlesAndNotes Texts;
};

// Lays the pies out; the working values must be prepared.
PieChartLayout LayOutPieChart(const ChartDocument& doc, const WorkingValues& wv,
                              const DrawingValues& screen, const PrintSettings& print,
                              Medium medium);

// Draws the laid-out pies with the titles and notes; graphics must be
// started.
void PaintPieChart(pc::Graphics& g, const PieChartLayout& layout);

}  // namespace quorva
