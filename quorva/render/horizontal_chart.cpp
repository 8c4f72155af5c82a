/*
 * Lays out and draws the bar chart whose values run to the right and whose names stand at the
 * left. The layouter fixes the page first, then the scales, gridlines and name width, then a slot
 * of bars per value; the legend and titles come last and are handed the page those steps filled.
 * The painter works from the finished layout alone and draws in layers, so the order matters:
 * gridlines, bars, the axis at zero, legend, titles.
 */
#include "quorva/render/horizontal_chart.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "quorva/document/chart_cells.h"
#include "quorva/render/chart_painter.h"
#include "quorva/render/page_layout.h"

namespace quorva {

namespace {

using namespace pc::gfx;

// An x moved by a distance in pixels, held to a 16-bit position.
int MoveX(int x, Real pixels) { return std::clamp(x + PixelInt(pixels), -32767, 32767); }

class HorizontalLayouter : ChartLayouter<HorizontalChartLayout> {
 public:
  using ChartLayouter::ChartLayouter;

  HorizontalChartLayout LayOut() {
    // Added before LayOutPage gets the same list, so this warning comes first.
    if (wv_.MinValue < 0 && wv_.IsStacked) l_.Warnings.push_back({ChartWarningKind::NegativeStack});
    l_.Page = LayOutPage(doc_, wv_, screen_, l_.Warnings);
    l_.BelowZero = wv_.MinValue < 0;
    ComputeScales();
    LayOutGridlines();
    // A quarter of the slot in whole pixels: 62.5 gives 15. Flat charts need it too, because the
    // bars' bands are placed with it; Depth3D decides whether it is drawn. It has to follow
    // ComputeScales, which sets SlotHeight.
    l_.BarDepth = TruncInt(l_.SlotHeight * 0.25L);
    MeasureNames();
    LayOutSlots();
    l_.Legend = LayOutSetsLegend(doc_, wv_, l_.Page);
    l_.Texts = LayOutTitlesAndNotes(doc_, wv_, l_.Page, ChartFamily::Horizontal);
    // A member is not moved on return by itself, so without the move the whole layout would be
    // copied. The layouter is spent afterwards and serves one call.
    return std::move(l_);
  }

 private:
  void ComputeScales() {
    ChartPage& p = l_.Page;
    // The rooms leave at least 39 pixels each way.
    const int plotWidth = p.ViewWidth - p.RightRoom - p.LeftRoom;
    const int plotHeight = p.ViewHeight - p.TopRoom - p.BottomRoom;
    LimitGridlines(wv_, p, plotWidth);
    // Pixels per unit of value: a plot 500 wide over a span of 200 gives 2.5.
    p.ValueScale = static_cast<Real>(plotWidth) / wv_.AxisSpan;
    l_.SlotHeight = static_cast<Real>(plotHeight) / wv_.NumValues;
    l_.AxisY = p.ScreenMaxY - p.BottomRoom;
    ComputeGridIndices(wv_, p);
  }

  // Value gridlines stand upright; their labels hang under the axis.
  void LayOutGridlines() {
    ChartPage& p = l_.Page;
    int x = p.LeftRoom, prev = x;
    // Both ends count, so indices -2 to 5 make 8 lines. The sum is done in 64 bits, like the
    // loop's counter, so that indices near the integer limits cannot overflow.
    l_.Gridlines.reserve(static_cast<std::size_t>(int64_t{p.TopIdx} - p.BottomIdx + 1));
    for (int64_t L = p.BottomIdx; L <= p.TopIdx; ++L) {
      l_.Gridlines.push_back({L, x, prev, AxisLabel(wv_, p, L, false)});
      NoteZeroGridline(p, L, x);
      prev = x;
      // The step becomes whole pixels before it is added, so the gaps are equal until MoveX's
      // limit is reached.
      x = MoveX(x, p.AxisStep * p.ValueScale);
    }
  }

  // The widest value name, for the title at the left.
  void MeasureNames() {
    int32_t widest = 0;
    for (int i = 1; i <= wv_.NumValues; ++i)
      widest = std::max(widest, int32_t{TextWidthOf(DefaultFont, 1, ValueName(doc_, i))});
    l_.Page.AxisLabelWidth = widest;
  }

  int Depth3D() const { return l_.Page.Is3D ? l_.BarDepth : 0; }

  // The walk over a slot's bars: half the slot's height, where the next bar
  // starts, and the band of the last one.
  struct SlotWalk {
    int half = 0, start = 0, top = 0, bottom = 0;
  };

  void LayOutSlots() {
    ChartPage& p = l_.Page;
    // A "16" in this colour cell gives each name its own value's colour in place of one colour for
    // all.
    const bool nameInValueColour = LineGroupColor(doc_, 2) == "16";
    // The name takes the colour last set: the vertical grid's or the X
    // axis's.
    const int nameColour = Has(LineGroup::VGrid) ? wv_.VGridColor : wv_.XAxisColor;
    int slotBottom = l_.AxisY;
    int firstCentre = 0;
    l_.Slots.reserve(static_cast<std::size_t>(wv_.NumValues));
    for (int i = 1; i <= wv_.NumValues; ++i) {
      // The middle sits half a bar depth above the slot's own centre. With the slot's bottom at
      // 300, a height of 40 and a depth of 10, it is 300 - 20 - 5 = 275.
      const int mid = slotBottom - PixelInt(l_.SlotHeight) / 2 - l_.BarDepth / 2;
      if (i == 1) firstCentre = mid;
      BarSlot slot{mid,
                   {std::string(ValueName(doc_, i)),
                    {p.LeftRoom - 7, mid},
                    wv_.NameFont[i],
                    HorizDir,
                    wv_.NameSize[i],
                    nameInValueColour ? wv_.ValueColor[i] : nameColour},
                   {}};
      // The total covers one value's sets, so it starts again with each slot.
      p.StackTotal = 0;
      SlotWalk walk;
      // ZeroY holds an x in this chart: the place where bars start, and where the painter draws
      // the category axis.
      walk.start = p.ZeroY;
      walk.half = PixelInt(l_.SlotHeight / 2);
      walk.top = mid + walk.half - l_.BarDepth / 2 - 1;
      slot.Bars.reserve(static_cast<std::size_t>(wv_.NumSets));
      for (int k = 1; k <= wv_.NumSets; ++k) LayOutPiece(slot, walk, i, k);
      l_.Slots.push_back(std::move(slot));

      slotBottom = PixelInt(slotBottom - l_.SlotHeight);
      // Overwritten at each slot, so it ends halfway between the first and last middles: 275 and
      // 155 give 215.
      p.MidY = (mid + firstCentre) / 2;
    }
  }

  // Places one set's piece and moves the walk on. With a middle of 275, half of 20 and depth of
  // 10, a stacked piece covers 260 to 290. Unstacked, the walk starts at 289, so with two sets the
  // first takes 274 to 288 and the second 259 to 273.
  void LayOutPiece(BarSlot& slot, SlotWalk& walk, int i, int k) {
    ChartPage& p = l_.Page;
    // The total is written out only where it is shown.
    AddStackValue(wv_, p, k, i);
    const int sets = wv_.NumSets;
    if (wv_.IsStacked) {
      // Every piece covers the same band.
      walk.top = slot.Middle + l_.BarDepth / 2 - walk.half;
      walk.bottom = slot.Middle + walk.half - l_.BarDepth / 2;
    } else {
      // The sets stack upward inside the slot, set 1 lowest.
      walk.bottom = walk.top - 1;
      walk.top = walk.bottom - (walk.half + l_.BarDepth) / sets + 1;
    }
    const Real v = p.CurrentValue - p.BaseValue;
    // A zero piece gets no bar, but its band was taken above, so the sets after it keep their
    // places.
    if (v == 0) return;
    // At 2.5 pixels a unit, 40 ends 100 pixels right of the start and -20 ends 50 left of it.
    // Face.Right is therefore the bar's end and can be less than Face.Left.
    const int end = MoveX(walk.start, v * p.ValueScale);

    // A single set is coloured by value, several sets by set.
    const int c = sets == 1 ? i : k;
    ChartBar& bar = slot.Bars.emplace_back(ChartBar{i,
                                                    k,
                                                    v,
                                                    {walk.start, walk.top, end, walk.bottom},
                                                    wv_.IsStacked ? Depth3D() : Depth3D() / sets,
                                                    wv_.ValueColor[c],
                                                    wv_.ValuePattern[c],
                                                    {},
                                                    {},
                                                    {}});
    // StackTotal has taken in every set only at the last one, so that bar carries the total.
    if (k == sets && ValuesExternal()) bar.Total = Total(slot, bar);
    LayOutInside(bar);
    // Stacked pieces are chained end to end; unstacked ones all start from ZeroY.
    if (wv_.IsStacked) walk.start = end;
  }

  // The value's total over the sets on a black box: beside the bar's end
  // for one set or stacked bars, else right of the longest possible bar,
  // at the same x for every slot.
  ValueTotal Total(const BarSlot& slot, const ChartBar& bar) const {
    const ChartPage& p = l_.Page;
    const int sets = wv_.NumSets, i = bar.Value;
    const bool besideBar = wv_.IsStacked || sets == 1;
    ValueTotal t;
    t.Text = StackTotalText(p.StackTotal);
    t.Total = p.StackTotal;
    t.Colour = sets == 1 ? wv_.ValueColor[i] : wv_.NameColor[i];
    t.Justify = LeftText;
    const int e = bar.Face.Right, c = slot.Middle;
    const int tw = TextWidthOf(DefaultFont, 1, t.Text);
    const int m = MoveX(p.ZeroY, wv_.MaxValue * p.ValueScale) + l_.BarDepth / sets;
    if (bar.Size < 0 && besideBar) {
      t.Justify = RightText;
      // Right-justified text ends at e - 1, so the box reaches left from there: with e at 200 and
      // a text 24 wide it runs from 175 to 199.
      t.Back = Box{e - tw - 1, c - 4, e - 1, c + 3};
      t.At = {e - 1, c - 1};
    } else if (bar.Size < 0) {
      t.Back = Box{m + 7, c - 5, m + tw + 7, c + 2};
      t.At = {m + 9, c - 2};
    } else if (besideBar) {
      if (wv_.IsStacked) t.Colour = wv_.XAxisColor;
      if (p.Is3D) {
        t.Back = Box{e + l_.BarDepth + 5, c - 4, e + l_.BarDepth + tw + 5, c + 3};
        t.At = {e + l_.BarDepth + 6, c - 1};
      } else {
        // Depth3D is 0 on this flat branch, so the box runs from e + 5 to e + tw + 5.
        t.Back = Box{e - Depth3D() + 5, c - 4, e + tw - Depth3D() + 5, c + 3};
        t.At = {e + 6, c - 1};
      }
    } else {
      t.Colour = wv_.XAxisColor;
      t.Back = Box{m + 7, c - 5, m + tw + 9, c + 4};
      t.At = {m + 9, c};
    }
    return t;
  }

  // Set label and value written in the middle of the bar on a black box.
  void LayOutInside(ChartBar& bar) const {
    const int k = bar.Set;
    int colour = bar.Colour;
    std::string text;
    // With both choices on, label "North" and cell "25" give "North/25", kept in ValueInside. A
    // label alone needs more than one set and goes to LabelInside.
    if (ValuesInternal()) {
      if (LabelsInternal()) text = std::string(SetLabel(doc_, k)) + "/";
      text += Value(doc_, k, bar.Value);
    } else if (LabelsInternal() && wv_.NumSets > 1) {
      text = SetLabel(doc_, k);
      colour = wv_.ValueColor[k];
    } else {
      return;
    }
    const Box& b = bar.Face;
    const int cx = (b.Right + b.Left) / 2, cy = (b.Top + b.Bottom) / 2;
    // Font and size must match those in the BoxedText below, or the box will not fit its text.
    const int tw = TextWidthOf(SmallFont, 4, text);
    (ValuesInternal() ? bar.ValueInside : bar.LabelInside) =
        BoxedText{{text, {cx, cy - 1}, SmallFont, HorizDir, 4, colour},
                  {cx - tw / 2 - 1, cy - 4, cx + tw / 2 + 1, cy + 5}};
  }
};

class HorizontalPainter : LayoutPainter<HorizontalChartLayout> {
 public:
  using LayoutPainter::LayoutPainter;

  void Paint() {
    PaintPage(g_, p_, l_.Look);
    Group(LineGroup::YAxis);
    if (Has(LineGroup::YAxis)) g_.line(p_.LeftRoom, l_.AxisY, RightEdge(), l_.AxisY);
    PaintGridlines();
    // PaintTotal sets no font and relies on this one, in which Total measured its boxes. That is
    // why PaintSlot and PaintBoxedText restore the text style after using their own fonts.
    g_.settextstyle(DefaultFont, HorizDir, 1);
    for (const BarSlot& slot : l_.Slots) PaintSlot(slot);
    // The category axis at the zero gridline, over the bars.
    Group(LineGroup::XAxis);
    if (Has(LineGroup::XAxis)) g_.line(p_.ZeroY, l_.AxisY, p_.ZeroY, p_.TopRoom);
    if (l_.Legend) PaintSetsLegend(g_, p_, *l_.Legend);
    PaintTitlesAndNotes(g_, p_, l_.Texts);
  }

 private:
  int RightEdge() const { return p_.ScreenMaxX - p_.RightRoom; }

  void PaintGridlines() {
    for (const AxisGridline& line : l_.Gridlines) {
      const int x = line.Position;
      // HGrid styles the value gridlines although they stand upright here; VGrid styles the level
      // lines through the names in PaintSlot.
      if (Has(LineGroup::HGrid)) {
        Group(LineGroup::HGrid);
        g_.line(x, l_.AxisY, x, p_.TopRoom);
        g_.setlinestyle(SolidLn, 0, NormWidth);
      }
      Group(LineGroup::YAxis);
      if (Has(LineGroup::YAxis)) {
        g_.line(x, l_.AxisY + 5, x, l_.AxisY);
        g_.settextjustify(CenterText, TopText);
        g_.outtextxy(x, l_.AxisY + 9, line.Label);
      }
    }
  }

  void PaintSlot(const BarSlot& slot) {
    const int mid = slot.Middle;
    Group(LineGroup::XAxis);
    // With values below zero the category axis stands inside the plot, so no ticks are drawn at
    // the left edge.
    if (Has(LineGroup::XAxis) && !l_.BelowZero) g_.line(p_.LeftRoom, mid, p_.LeftRoom - 5, mid);
    if (Has(LineGroup::VGrid)) {
      Group(LineGroup::VGrid);
      g_.line(p_.LeftRoom, mid, RightEdge(), mid);
      g_.setlinestyle(SolidLn, 0, NormWidth);
    }
    {
      const ScopedTextStyle style(g_);
      g_.setcolor(slot.Name.Colour);
      g_.settextstyle(slot.Name.Font, HorizDir, slot.Name.Size);
      g_.settextjustify(RightText, 1);
      g_.outtextxy(slot.Name.At.x, slot.Name.At.y, slot.Name.Text);
    }
    g_.setcolor(AxisColour());
    for (const ChartBar& bar : slot.Bars) PaintPiece(bar);
  }

  void PaintPiece(const ChartBar& bar) {
    const Box& b = bar.Face;
    g_.setlinestyle(SolidLn, 0, NormWidth);
    g_.setcolor(bar.Colour);
    g_.setfillstyle(bar.Pattern, bar.Colour);
    g_.bar3d(b.Left, b.Top, b.Right + 1, b.Bottom, bar.Depth, true);
    // floodfill spreads until it meets the bar's colour, so its starting point must lie within a
    // closed face. Bars of 6 pixels or less either way are left unshaded. The width needs abs
    // because negative bars run leftward.
    if (p_.Is3D && b.Bottom - b.Top > 6 && std::abs(b.Right - b.Left) > 6) {
      // The top face and the side face.
      SetShading(g_, bar.Colour);
      // The side face is at the right on the screen, which for a negative bar is Face.Left, where
      // it starts.
      const int from = bar.Size > 0 ? b.Right : b.Left;
      g_.floodfill(from - 1, b.Top - 1, bar.Colour);
      g_.floodfill(from + 2, b.Top + 1, bar.Colour);
    }
    if (bar.Total) PaintTotal(*bar.Total);
    if (bar.ValueInside) PaintBoxedText(*bar.ValueInside);
    if (bar.LabelInside) PaintBoxedText(*bar.LabelInside);
  }

  void PaintTotal(const ValueTotal& t) {
    const ScopedTextStyle style(g_);
    g_.setcolor(t.Colour);
    g_.settextjustify(t.Justify, 1);
    g_.setfillstyle(SolidFill, 0);
    // Total sets Back in each of its branches; a new branch must do so too, as it is read here
    // without a test.
    g_.bar(t.Back->Left, t.Back->Top, t.Back->Right, t.Back->Bottom);
    g_.outtextxy(t.At.x, t.At.y, t.Text);
  }
};

}  // namespace

HorizontalChartLayout LayOutHorizontalChart(const ChartDocument& doc, const WorkingValues& wv,
                                            const DrawingValues& screen) {
  return HorizontalLayouter(doc, wv, screen).LayOut();
}

void PaintHorizontalChart(pc::Graphics& g, const HorizontalChartLayout& layout) {
  // The painter holds references to the surface and the layout, so it lives for this statement
  // only.
  HorizontalPainter(g, layout).Paint();
}

}  // namespace quorva
