#include "quorva/app/graph_pass.h"

#include <utility>
#include <vector>

#include "quorva/app/chart_warnings.h"
#include "quorva/app/description_formats.h"
#include "quorva/print/printer_output.h"
#include "quorva/render/graphics_setup.h"
#include "quorva/render/horizontal_chart.h"
#include "quorva/render/pie_chart.h"
#include "quorva/render/vertical_chart.h"

namespace quorva {

namespace {

// Describes the chart where asked, from its layout when that is the
// screen's.
template <typename Layout>
void Describe(Quorva& q, Medium medium, const Layout& layout, ChartDescription* described) {
  if (!described) return;
  *described = medium == Medium::Screen ? DescribeChart(q.Document, q.Working, layout)
                                        : DescribeChart(q.Document, q.Working, q.Drawing, q.Print);
}

// Shows the layout's warnings, then paints it.
template <typename Layout, typename Paint>
ChartPage ShowAndPaint(Quorva& q, Medium medium, const Layout& layout, Paint paint,
                       ChartDescription* described) {
  Describe(q, medium, layout, described);
  ShowChartWarnings(q, layout.Warnings, layout.Page, layout.Look);
  paint(q.machine.graphics, layout);
  return layout.Page;
}

}  // namespace

void StartChartGraphics(Quorva& q) {
  if (auto failure = StartGraphics(q.machine.graphics, q.machine.console, q.Drawing)) {
    q.machine.console.WriteLn(*failure);
    q.machine.EndRun(GraphicsStartFailed(std::move(*failure)));
  }
}

void PrepareChartValues(Quorva& q) {
  q.Working.IsStacked = false;
  PrepareWorkingValues(q.Document, q.Working);
  const char type = ChartTypeOf(q.Document);
  q.Working.IsStacked = IsStackedType(type);
  q.Working.IsLine = IsLineType(type);
}

ChartDescription DescribeCurrentChart(Quorva& q) {
  PrepareChartValues(q);
  return DescribeChart(q.Document, q.Working, q.Drawing, q.Print);
}

ChartPage DrawChart(Quorva& q, Medium medium, ChartDescription* described) {
  PrepareChartValues(q);
  // A PDF page is drawn from what the drawing did.
  if (medium == Medium::Printer && PrintsPdf(q)) q.machine.graphics.KeepRecord(true);
  StartChartGraphics(q);
  const char type = ChartTypeOf(q.Document);
  ChartPage page;
  // A letter no chart type has draws nothing and waits for nothing.
  if (IsVerticalType(type))
    page = ShowAndPaint(q, medium, LayOutVerticalChart(q.Document, q.Working, q.Drawing, medium),
                        PaintVerticalChart, described);
  else if (IsHorizontalType(type))
    page = ShowAndPaint(q, medium, LayOutHorizontalChart(q.Document, q.Working, q.Drawing),
                        PaintHorizontalChart, described);
  else if (type == 'I') {
    // Pies have no rooms and give no warnings.
    const PieChartLayout pies = LayOutPieChart(q.Document, q.Working, q.Drawing, q.Print, medium);
    Describe(q, medium, pies, described);
    PaintPieChart(q.machine.graphics, pies);
    page = pies.Page;
  } else {
    if (described) *described = DescribeChart(q.Document, q.Working, q.Drawing, q.Print);
    return page;
  }
  FinishChart(q, medium);
  return page;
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
    // The chart in words for a terminal that shows pictures so.
    const pc::ScopedMap<pc::DescriptionMap> lines(q.machine.OnDescription, [&q] {
      return DescriptionLines(DescribeChart(q.Document, q.Working, q.Drawing, q.Print));
    });
    // And in its parts for the web page's mirror.
    const pc::ScopedMap<pc::WordsMap> words(q.machine.OnWords, [&q] {
      ChartDescription d = DescribeChart(q.Document, q.Working, q.Drawing, q.Print);
      return pc::PictureWords{std::move(d.Summary), std::move(d.Lines), std::move(d.Table)};
    });
    q.Screen.WaitKey();
  }
}

}  // namespace quorva
