#include "quorva/render/titles_notes.h"

#include "quorva/document/chart_cells.h"
#include "quorva/render/chart_style.h"

namespace quorva {

void DrawTitlesAndNotes(pc::Graphics& g, const ChartDocument& doc, const WorkingValues& wv,
                        const ChartPage& page, ChartFamily family) {
  using namespace pc::gfx;

  g.setviewport(0, 0, page.ScreenMaxX, page.ScreenMaxY, true);

  // Titles stack from the top; a missing one takes no room.
  int used = 0;
  for (int t = 1; t <= 3; ++t) {
    const std::string_view text = Title(doc, t);
    if (text.empty()) continue;
    const int top = wv.TitleFont[t] == DefaultFont || wv.TitleFont[t] == SmallFont ? 5 : 0;
    g.setcolor(wv.TitleColor[t]);
    g.settextjustify(CenterText, TopText);
    g.settextstyle(wv.TitleFont[t], HorizDir, wv.TitleSize[t]);
    g.outtextxy(page.ScreenMaxX / 2, used + top, text);
    if (t < 3) used += g.textheight(text) + 2;
  }

  // The axis titles: attributes belong to the place, and horizontal charts
  // trade the two texts.
  const bool horizontal = family == ChartFamily::Horizontal;
  const std::string_view under = Title(doc, horizontal ? 5 : 4);
  if (!under.empty()) {
    g.setcolor(wv.TitleColor[4]);
    g.settextjustify(CenterText, TopText);
    g.settextstyle(wv.TitleFont[4], HorizDir, wv.TitleSize[4]);
    switch (family) {
      case ChartFamily::Pie: g.outtextxy(page.ScreenMaxX / 2, page.ScreenMaxY - 25, under); break;
      case ChartFamily::Vertical:
        g.outtextxy(PixelInt(wv.NumValues * page.XScale) / 2 + page.LeftRoom,
                    page.ScreenMaxY - page.BottomRoom + 15, under);
        break;
      case ChartFamily::Horizontal:
        g.outtextxy(PixelInt(wv.AxisSpan * page.ValueScale) / 2 + page.LeftRoom,
                    page.ScreenMaxY - page.BottomRoom + 20, under);
        break;
    }
  }
  const std::string_view left = Title(doc, horizontal ? 4 : 5);
  if (!left.empty()) {
    g.setcolor(wv.TitleColor[5]);
    g.settextjustify(LeftText, 1);
    g.settextstyle(wv.TitleFont[5], VertDir, wv.TitleSize[5]);
    if (family == ChartFamily::Pie)
      g.outtextxy(g.textheight(left) + 5, page.ScreenMaxY / 2, left);
    else
      g.outtextxy(page.LeftRoom - page.AxisLabelWidth - 15, page.MidY, left);
  }

  const bool shadow = family != ChartFamily::Pie && page.Is3D;
  for (int n = 1; n <= 9; ++n) {
    const std::string_view text = Note(doc, n);
    if (text.empty()) continue;
    const int x = rtl::ValInt(NoteX(doc, n));
    const int y = rtl::ValInt(NoteY(doc, n));
    g.settextjustify(LeftText, 1);
    g.settextstyle(wv.NoteFont[n], HorizDir, wv.NoteSize[n]);
    if (shadow) {
      g.setcolor(0);
      g.outtextxy(x + 5, y + 3, text);
    }
    g.setcolor(wv.NoteColor[n]);
    g.outtextxy(x, y, text);
  }

  for (int n = 1; n <= 9; ++n) {
    if (NoteLineX1(doc, n).empty()) continue;
    const int x1 = rtl::ValInt(NoteLineX1(doc, n));
    const int y1 = rtl::ValInt(NoteLineY1(doc, n));
    const int x2 = rtl::ValInt(NoteLineX2(doc, n));
    const int y2 = rtl::ValInt(NoteLineY2(doc, n));
    g.setlinestyle(SolidLn, 0, wv.NoteSize[n]);
    if (shadow) {
      g.setcolor(0);
      g.line(x1 + 5, y1 + 3, x2 + 5, y2 + 3);
    }
    g.setcolor(wv.NoteColor[n]);
    g.line(x1, y1, x2, y2);
  }
}

}  // namespace quorva
