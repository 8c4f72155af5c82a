#include "quorva/render/bar_legend.h"

#include <array>
#include <string_view>

#include "quorva/document/chart_cells.h"
#include "quorva/render/chart_style.h"

namespace quorva {

using namespace pc::gfx;

void DrawSetsLegend(pc::Graphics& g, const ChartDocument& doc, const WorkingValues& wv,
                    const ChartPage& page) {
  const int maxY = page.ScreenMaxY;
  g.setviewport(0, 0, page.ScreenMaxX, maxY, true);
  if (!AnnotationExternal(doc, kLabelsAnnotation)) return;
  for (int k = 1; k <= wv.NumSets; ++k) {
    const int x = 105 * k;
    const int colour = wv.ValueColor[k];
    const std::string_view label = SetLabel(doc, k);
    g.setcolor(wv.NameColor[k]);
    g.settextjustify(LeftText, BottomText);
    g.settextstyle(DefaultFont, HorizDir, 1);
    g.outtextxy(x - 68, maxY - 5, label);
    g.setcolor(colour);
    g.setlinestyle(SolidLn, 0, 0);
    g.setfillstyle(wv.ValuePattern[k], colour);
    if (wv.IsLine && page.Is3D) {
      const std::array<pc::PointType, 4> key{
          {{x - 97, maxY - 7}, {x - 77, maxY - 7}, {x - 71, maxY - 13}, {x - 91, maxY - 13}}};
      g.fillpoly(4, key.data());
    } else if (wv.IsLine) {
      SetSeriesLineStyle(g, wv.ValuePattern[k]);
      g.line(x - 68, maxY - 3, x - 70 + g.textwidth(label), maxY - 3);
    } else {
      g.bar3d(x - 95, maxY - 15, x - 75, maxY - 5, page.Is3D ? 4 : 0, true);
      if (page.Is3D) {
        SetShading(g, colour);
        g.floodfill(x - 76, maxY - 16, colour);
        g.floodfill(x - 74, maxY - 14, colour);
      }
    }
  }
}

}  // namespace quorva
