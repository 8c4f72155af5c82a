#pragma once
// The texts the user places around every chart: three titles, the two axis
// titles, nine notes and nine lines, laid out from the document and the
// chart's page, and drawn over the chart.
#include <vector>

#include "platform/graphics/graphics.h"
#include "quorva/document/chart_document.h"
#include "quorva/render/bar_layout.h"
#include "quorva/render/chart_layout.h"
#include "quorva/values/drawing_values.h"
#include "quorva/values/working_values.h"

namespace quorva {

// A line of a note: its ends and thickness, in the note's colour.
struct NoteLine {
  pc::PointType From, To;
  int Thickness = 0;
  int Colour = 0;
};

struct TitlesAndNotes {
  // The titles from the top, then the axis title under the chart, then the
  // one at its left: only those that have a text.
  std::vector<JustifiedText> Titles;
  std::vector<JustifiedText> Notes;  // each starts at its point, centred on it upright
  std::vector<NoteLine> Lines;
  bool Shadow = false;  // notes and lines cast a black shadow, 5 right and 3 down
};

// Notes and lines cast a black shadow on 3D bar and line charts; a pie is
// never a 3D type, so its notes have none. The page must be laid out.
TitlesAndNotes LayOutTitlesAndNotes(const ChartDocument& doc, const WorkingValues& wv,
                                    const ChartPage& page, ChartFamily family);

// Opens the whole screen as the viewport, then draws the texts and lines.
void PaintTitlesAndNotes(pc::Graphics& g, const ChartPage& page, const TitlesAndNotes& texts);

}  // namespace quorva
