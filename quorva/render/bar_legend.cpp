/*
 * Places and draws the row of keys and labels along the bottom of the screen for charts of several
 * sets. Layout fixes the coordinates, colours and patterns, and painting takes them over without
 * looking at the document again. The variant in each entry carries the choice of bar, ribbon or
 * line from one step to the other.
 */
#include "quorva/render/bar_legend.h"

#include <string>
#include <string_view>

#include "quorva/document/chart_cells.h"
#include "quorva/render/chart_layout.h"
#include "quorva/render/chart_style.h"

namespace quorva {

using namespace pc::gfx;

std::optional<SetsLegend> LayOutSetsLegend(const ChartDocument& doc, const WorkingValues& wv,
                                           const ChartPage& page) {
  if (wv.NumSets <= 1) return std::nullopt;
  SetsLegend legend;
  if (!AnnotationExternal(doc, kLabelsAnnotation)) return legend;
  const int maxY = page.ScreenMaxY;
  legend.reserve(static_cast<std::size_t>(wv.NumSets));
  for (int k = 1; k <= wv.NumSets; ++k) {
    // Sets stand 105 pixels apart: set 2 has x 210, so its label starts at 142 and its bar spans
    // 115 to 135.
    const int x = 105 * k;
    const std::string_view label = SetLabel(doc, k);
    SetsLegendEntry& e = legend.emplace_back(SetsLegendEntry{
        {std::string(label), {x - 68, maxY - 5}, DefaultFont, HorizDir, 1, wv.NameColor[k]},
        wv.ValueColor[k],
        wv.ValuePattern[k],
        {}});
    if (wv.IsLine && page.Is3D) {
      e.Key = LegendRibbon{
          {{{x - 97, maxY - 7}, {x - 77, maxY - 7}, {x - 71, maxY - 13}, {x - 91, maxY - 13}}}};
    } else if (wv.IsLine) {
      e.Key =
          LegendLine{{x - 68, maxY - 3}, {x - 70 + TextWidthOf(DefaultFont, 1, label), maxY - 3}};
    } else {
      LegendBar bar{{x - 95, maxY - 15, x - 75, maxY - 5}, page.Is3D ? 4 : 0, {}};
      // One point just above the front face and one just right of it, so the fills start in the
      // top and side faces.
      if (page.Is3D) bar.ShadeSeeds = {{{x - 76, maxY - 16}, {x - 74, maxY - 14}}};
      e.Key = bar;
    }
  }
  return legend;
}

void PaintSetsLegend(pc::Graphics& g, const ChartPage& page, const SetsLegend& legend) {
  g.setviewport(0, 0, page.ScreenMaxX, page.ScreenMaxY, true);
  for (const SetsLegendEntry& e : legend) {
    const ChartText& t = e.Label;
    g.setcolor(t.Colour);
    g.settextjustify(LeftText, BottomText);
    g.settextstyle(t.Font, t.Direction, t.Size);
    g.outtextxy(t.At.x, t.At.y, t.Text);
    g.setcolor(e.Colour);
    g.setlinestyle(SolidLn, 0, 0);
    g.setfillstyle(e.Pattern, e.Colour);
    if (const auto* ribbon = std::get_if<LegendRibbon>(&e.Key)) {
      g.fillpoly(4, ribbon->Corners.data());
    } else if (const auto* line = std::get_if<LegendLine>(&e.Key)) {
      // Replaces the solid style set above, as a 2D line shows its pattern through the line style.
      SetSeriesLineStyle(g, e.Pattern);
      g.line(line->From.x, line->From.y, line->To.x, line->To.y);
    } else {
      const LegendBar& bar = std::get<LegendBar>(e.Key);
      const Box& b = bar.Face;
      g.bar3d(b.Left, b.Top, b.Right, b.Bottom, bar.Depth, true);
      if (bar.ShadeSeeds) {
        // The fill stops at the set's colour, so bar3d must have drawn the outlines first.
        SetShading(g, e.Colour);
        for (const pc::PointType& seed : *bar.ShadeSeeds) g.floodfill(seed.x, seed.y, e.Colour);
      }
    }
  }
}

}  // namespace quorva
