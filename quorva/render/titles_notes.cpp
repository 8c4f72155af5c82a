/*
 * Turns the cells for titles, notes and note lines into placed and styled items, then draws them.
 * LayOutTitlesAndNotes makes every decision about place and style from the document, the working
 * values and a finished page, and touches no graphics. PaintTitlesAndNotes repeats the result on
 * the screen in a fixed order, so notes cover titles and lines cover both. Between them passes
 * only TitlesAndNotes, which lets the layout be checked as plain data.
 */
#include "quorva/render/titles_notes.h"

#include <string>

#include "quorva/document/chart_cells.h"

namespace quorva {

namespace {

using namespace pc::gfx;

constexpr int kShadowX = 5, kShadowY = 3;

// Screen y grows downwards, so a note at (200, 150) has its shadow at (205, 153).
pc::PointType Shadowed(pc::PointType p) { return {p.x + kShadowX, p.y + kShadowY}; }

}  // namespace

TitlesAndNotes LayOutTitlesAndNotes(const ChartDocument& doc, const WorkingValues& wv,
                                    const ChartPage& page, ChartFamily family) {
  TitlesAndNotes l;
  // Room for all that may follow once there is one, and none for a chart
  // without texts.
  const auto room = [](auto& parts, std::size_t most) {
    // Acts only before the first item is added, so later calls cost nothing.
    if (parts.empty()) parts.reserve(most);
  };
  // The number t selects only the font, size and colour. The text comes separately, which lets a
  // horizontal chart show title 5's text in title 4's style.
  const auto title = [&](std::string_view text, pc::PointType at, int t, int direction, int horiz,
                         int vert) {
    room(l.Titles, 5);
    l.Titles.push_back(
        {{std::string(text), at, wv.TitleFont[t], direction, wv.TitleSize[t], wv.TitleColor[t]},
         horiz,
         vert});
  };

  // Titles stack from the top; a missing one takes no room.
  int used = 0;
  for (int t = 1; t <= 3; ++t) {
    const std::string_view text = Title(doc, t);
    if (text.empty()) continue;
    // This offset moves only the title itself and is not added to the room used. After one bitmap
    // title of size 1, which uses 8 + 2, a stroked font stands at 10 and a bitmap font at 15.
    const int top = wv.TitleFont[t] == DefaultFont || wv.TitleFont[t] == SmallFont ? 5 : 0;
    title(text, {page.ScreenMaxX / 2, used + top}, t, HorizDir, CenterText, TopText);
    // Nothing stacks below the third title, so its height is not needed.
    if (t < 3) used += TextHeightOf(wv.TitleFont[t], wv.TitleSize[t]) + 2;
  }

  // The axis titles: attributes belong to the place, and horizontal charts
  // trade the two texts.
  const bool horizontal = family == ChartFamily::Horizontal;
  const std::string_view under = Title(doc, horizontal ? 5 : 4);
  if (!under.empty()) {
    pc::PointType at;
    switch (family) {
      case ChartFamily::Pie: at = {page.ScreenMaxX / 2, page.ScreenMaxY - 25}; break;
      case ChartFamily::Vertical:
        // The product becomes whole pixels before the halving; changing that order can move the
        // title by a pixel.
        at = {PixelInt(wv.NumValues * page.XScale) / 2 + page.LeftRoom,
              page.ScreenMaxY - page.BottomRoom + 15};
        break;
      case ChartFamily::Horizontal:
        at = {PixelInt(wv.AxisSpan * page.ValueScale) / 2 + page.LeftRoom,
              page.ScreenMaxY - page.BottomRoom + 20};
        break;
    }
    title(under, at, 4, HorizDir, CenterText, TopText);
  }
  const std::string_view left = Title(doc, horizontal ? 4 : 5);
  if (!left.empty()) {
    // A pie has no axis labels to stay clear of, so its title keeps to the screen's edge.
    // Elsewhere it stands 15 pixels left of the labels: a left room of 80 and labels 16 wide give
    // x 49.
    const pc::PointType at =
        family == ChartFamily::Pie
            ? pc::PointType{TextHeightOf(wv.TitleFont[5], wv.TitleSize[5]) + 5, page.ScreenMaxY / 2}
            : pc::PointType{page.LeftRoom - page.AxisLabelWidth - 15, page.MidY};
    title(left, at, 5, VertDir, LeftText, 1);
  }

  // The family is tested as well, so a pie has no shadow whatever its page says.
  l.Shadow = family != ChartFamily::Pie && page.Is3D;
  for (int n = 1; n <= 9; ++n) {
    const std::string_view text = Note(doc, n);
    if (text.empty()) continue;
    // When note n is the first with a text, at most notes n to 9 can follow: starting at note 2,
    // that is 8.
    room(l.Notes, static_cast<std::size_t>(10 - n));
    l.Notes.push_back({{std::string(text),
                        {rtl::ValInt(NoteX(doc, n)), rtl::ValInt(NoteY(doc, n))},
                        wv.NoteFont[n],
                        HorizDir,
                        wv.NoteSize[n],
                        wv.NoteColor[n]},
                       LeftText,
                       1});
  }
  for (int n = 1; n <= 9; ++n) {
    // The first x alone decides whether there is a line, with or without a note text.
    if (NoteLineX1(doc, n).empty()) continue;
    room(l.Lines, static_cast<std::size_t>(10 - n));
    l.Lines.push_back({{rtl::ValInt(NoteLineX1(doc, n)), rtl::ValInt(NoteLineY1(doc, n))},
                       {rtl::ValInt(NoteLineX2(doc, n)), rtl::ValInt(NoteLineY2(doc, n))},
                       wv.NoteSize[n],
                       wv.NoteColor[n]});
  }
  return l;
}

void PaintTitlesAndNotes(pc::Graphics& g, const ChartPage& page, const TitlesAndNotes& texts) {
  // Positions count from the screen's corner, so a smaller viewport left by the chart would shift
  // and clip them.
  g.setviewport(0, 0, page.ScreenMaxX, page.ScreenMaxY, true);
  for (const JustifiedText& title : texts.Titles) {
    const ChartText& t = title.Label;
    g.setcolor(t.Colour);
    g.settextjustify(title.Horiz, title.Vert);
    g.settextstyle(t.Font, t.Direction, t.Size);
    g.outtextxy(t.At.x, t.At.y, t.Text);
  }
  for (const JustifiedText& justified : texts.Notes) {
    const ChartText& note = justified.Label;
    g.settextjustify(justified.Horiz, justified.Vert);
    g.settextstyle(note.Font, note.Direction, note.Size);
    if (texts.Shadow) {
      const pc::PointType s = Shadowed(note.At);
      // The shadow goes first, so that where the two overlap the note's own colour stays on top.
      g.setcolor(0);
      g.outtextxy(s.x, s.y, note.Text);
    }
    g.setcolor(note.Colour);
    g.outtextxy(note.At.x, note.At.y, note.Text);
  }
  for (const NoteLine& line : texts.Lines) {
    // Set once for both strokes, which makes the shadow as thick as its line.
    g.setlinestyle(SolidLn, 0, line.Thickness);
    if (texts.Shadow) {
      const pc::PointType a = Shadowed(line.From), b = Shadowed(line.To);
      g.setcolor(0);
      g.line(a.x, a.y, b.x, b.y);
    }
    g.setcolor(line.Colour);
    g.line(line.From.x, line.From.y, line.To.x, line.To.y);
  }
}

}  // namespace quorva
