#pragma once
// Drawing conventions the bar and line charts share: the five line groups
// and whether they exist, the annotation choices, the shading pattern, the
// series line styles and pixel positions from reals.
#include <cstdint>

#include "platform/graphics/graphics.h"
#include "quorva/document/chart_document.h"
#include "quorva/values/working_values.h"

namespace quorva {

// Outline and grids exist when their Exist cell is Y or y; the axis lines
// exist unless it is N or n.
bool LineGroupExists(const ChartDocument& doc, LineGroup g);
// The group's colour, its style with the fixed user pattern, its thickness.
void SetLineGroup(pc::Graphics& g, const WorkingValues& wv, LineGroup group);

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
