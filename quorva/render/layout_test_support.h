#pragma once
// For the layout tests: a chart of one type from the default document, its
// working values prepared as the Graph pass prepares them, on the 640 x 350
// screen; no machine and no program object.
#include <string>
#include <vector>

#include "quorva/document/chart_cells.h"
#include "quorva/document/chart_document.h"
#include "quorva/values/drawing_values.h"
#include "quorva/values/working_values.h"

namespace quorva::layout_test {

struct Chart {
  explicit Chart(char type) {
    ResetCells(doc);
    ChartType(doc) = std::string(1, type);
  }
  // With sets 1, 2, ... filled from their first value on.
  Chart(char type, const std::vector<std::vector<std::string>>& sets) : Chart(type) {
    for (std::size_t s = 0; s < sets.size(); ++s) SetValues(static_cast<int>(s) + 1, sets[s]);
  }
  // Fills set s (1..6) from its first value on.
  void SetValues(int s, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
      Value(doc, s, static_cast<int>(i) + 1) = values[i];
  }
  // The working values of the chart as it is now.
  const WorkingValues& Prepared() {
    wv.IsStacked = false;
    PrepareWorkingValues(doc, wv);
    const char type = ChartTypeOf(doc);
    wv.IsStacked = IsStackedType(type);
    wv.IsLine = IsLineType(type);
    return wv;
  }

  ChartDocument doc;
  WorkingValues wv;
  DrawingValues screen;  // 640 x 350, as graphics start
};

// Horizontal charts on the default rooms: the centre line of each slot,
// bottom to top, for bars `barDepth` deep.
inline std::vector<int> SlotMids(int values, int barDepth) {
  const Real scale = 259.0L / values;
  std::vector<int> mids;
  int bottom = 304;
  for (int i = 0; i < values; ++i) {
    mids.push_back(bottom - NearestInt(scale) / 2 - barDepth / 2);
    bottom = NearestInt(bottom - scale);
  }
  return mids;
}

}  // namespace quorva::layout_test
