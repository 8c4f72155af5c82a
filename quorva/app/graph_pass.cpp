#include "quorva/app/graph_pass.h"

#include <vector>

#include "quorva/print/printer_output.h"
#include "quorva/render/graphics_setup.h"
#include "quorva/render/horizontal_chart.h"
#include "quorva/render/pie_chart.h"
#include "quorva/render/vertical_chart.h"

namespace quorva {

void DrawChart(Quorva& q, Medium medium) {
  q.Working.IsStacked = false;
  PrepareWorkingValues(q.Document, q.Working);
  // A PDF page is drawn from what the drawing did.
  if (medium == Medium::Printer && PrintsPdf(q)) q.machine.graphics.KeepRecord(true);
  StartGraphics(q);
  const char type = ChartTypeOf(q.Document);
  q.Working.IsStacked = IsStackedType(type);
  q.Working.IsLine = IsLineType(type);
  // A letter no chart type has draws nothing and waits for nothing.
  if (IsVerticalType(type))
    DrawVerticalChart(q, medium);
  else if (IsHorizontalType(type))
    DrawHorizontalChart(q);
  else if (type == 'I')
    DrawPieChart(q, medium);
  else
    return;
  FinishChart(q, medium);
}

void DrawChartPass(Quorva& q, Medium medium) {
  DrawChart(q, medium);
  q.machine.graphics.closegraph();
}

void FinishChart(Quorva& q, Medium medium) {
  if (medium == Medium::Printer) {
    PrintScreen(q);
  } else {
    // A click on the chart goes on as any key does.
    const pc::ScopedMap<pc::PointerMap> clicks(q.machine.OnPointer, [](const pc::Pointer& p) {
      return p.kind == pc::Pointer::Kind::Click ? std::vector<pc::Key>{pc::Key{' ', 57}}
                                                : std::vector<pc::Key>{};
    });
    q.Screen.WaitKey();
  }
}

}  // namespace quorva
