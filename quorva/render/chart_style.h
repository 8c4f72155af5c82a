#pragma once
// Drawing conventions the charts share: the five line groups and whether
// they exist, the annotation choices, the shading pattern, the series line
// styles and pixel positions from reals.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/graphics/graphics.h"
#include "quorva/document/chart_document.h"
#include "quorva/values/working_values.h"

namespace quorva {

// Outline and grids exist when their Exist cell is Y or y; the axis lines
// exist unless it is N or n.
bool LineGroupExists(const ChartDocument& doc, LineGroup g);

// A line group as a chart draws it: whether it is there, its colour, its
// line style (drawn with the fixed user pattern) and its thickness code.
struct LineGroupLook {
  bool Exists = false;
  int Colour = 0, Style = 0, Thick = 0;
};

// What a chart's paint step takes from the working values besides the
// parts: the background and the five line groups.
struct ChartLook {
  int Background = 0;
  std::array<LineGroupLook, 5> Groups{};
  const LineGroupLook& operator[](LineGroup g) const {
    return Groups[static_cast<std::size_t>(g) - 1];
  }
};

ChartLook LookOf(const ChartDocument& doc, const WorkingValues& wv);

// The group's colour, its style with the fixed user pattern, its thickness.
void SetLineGroup(pc::Graphics& g, const LineGroupLook& group);

// Annotation k: 1 values, 2 labels (value names for pies), 3 percentages,
// 4 pie titles. Choices "2" Internal, "3" External, "4" Both.
bool AnnotationInternal(const ChartDocument& doc, int k);
bool AnnotationExternal(const ChartDocument& doc, int k);
constexpr int kValuesAnnotation = 1;
constexpr int kLabelsAnnotation = 2;

// The one-pixel checkerboard that shades the top and side faces.
void SetShading(pc::Graphics& g, int colour);

// The line style of a data series in line charts, from its pattern code.
void SetSeriesLineStyle(pc::Graphics& g, int pattern);

}  // namespace quorva
