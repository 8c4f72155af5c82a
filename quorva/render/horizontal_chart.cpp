#include "quorva/render/horizontal_chart.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "quorva/document/chart_cells.h"
#include "quorva/render/bar_legend.h"
#include "quorva/render/chart_style.h"
#include "quorva/render/graphics_setup.h"
#include "quorva/render/page_layout.h"
#include "quorva/render/titles_notes.h"

namespace quorva {

namespace {

using namespace pc::gfx;

// An x moved by a distance in pixels, held to a 16-bit position.
int MoveX(int x, Real pixels) { return std::clamp(x + PixelInt(pixels), -32767, 32767); }

// Value slots run bottom to top, the value axis along the bottom. 3D types
// only give each bar a depth; there is no platform.
class HorizontalChart {
 public:
  explicit HorizontalChart(DrawContext& q)
      : q_(q), g_(q.machine.graphics), doc_(q.Document), wv_(q.Working), dv_(q.Drawing) {}

  void Draw() {
    if (wv_.MinValue < 0 && wv_.IsStacked) WarnNegativeStack(q_);
    SetUpPage(q_);
    dv_.AxisLabelWidth = 0;
    dv_.Platform = 0;
    dv_.HalfPlatform = 0;
    ComputeScales();
    DrawValueAxis();
    DrawGridlines();
    barDepth_ = TruncInt(slotScale_ * 0.25L);
    depth3_ = dv_.Is3D ? barDepth_ : 0;
    MeasureNames();
    DrawSlots();
    // The category axis at the zero gridline, over the bars.
    Group(LineGroup::XAxis);
    if (Has(LineGroup::XAxis)) g_.line(dv_.ZeroY, axisY_, dv_.ZeroY, dv_.TopRoom);
    if (wv_.NumSets > 1) DrawSetsLegend(g_, doc_, wv_, dv_);
    DrawTitlesAndNotes(q_, ChartFamily::Horizontal);
  }

 private:
  bool Has(LineGroup group) const { return LineGroupExists(doc_, group); }
  void Group(LineGroup group) { SetLineGroup(g_, wv_, group); }
  bool ValuesInternal() const { return AnnotationInternal(doc_, kValuesAnnotation); }
  bool ValuesExternal() const { return AnnotationExternal(doc_, kValuesAnnotation); }
  bool LabelsInternal() const { return AnnotationInternal(doc_, kLabelsAnnotation); }
  int RightEdge() const { return dv_.ScreenMaxX - dv_.RightRoom; }

  void ComputeScales() {
    // The rooms leave at least 39 pixels each way.
    const int plotWidth = dv_.ViewWidth - dv_.RightRoom - dv_.LeftRoom;
    const int plotHeight = dv_.ViewHeight - dv_.TopRoom - dv_.BottomRoom;
    LimitGridlines(q_.Working, plotWidth);
    dv_.ValueScale = static_cast<Real>(plotWidth) / wv_.AxisSpan;
    slotScale_ = static_cast<Real>(plotHeight) / wv_.NumValues;
    axisY_ = dv_.ScreenMaxY - dv_.BottomRoom;
    ComputeGridIndices(q_.Working, q_.Drawing);
  }

  void DrawValueAxis() {
    Group(LineGroup::YAxis);
    if (Has(LineGroup::YAxis)) g_.line(dv_.LeftRoom, axisY_, RightEdge(), axisY_);
  }

  // Value gridlines stand upright; their labels hang under the axis.
  void DrawGridlines() {
    int x = dv_.LeftRoom;
    for (int64_t L = dv_.BottomIdx; L <= dv_.TopIdx; ++L) {
      if (Has(LineGroup::HGrid)) {
        Group(LineGroup::HGrid);
        g_.line(x, axisY_, x, dv_.TopRoom);
        g_.setlinestyle(SolidLn, 0, NormWidth);
      }
      Group(LineGroup::YAxis);
      const std::string label = AxisLabel(q_.Working, q_.Drawing, L, false);
      if (Has(LineGroup::YAxis)) {
        g_.line(x, axisY_ + 5, x, axisY_);
        g_.settextjustify(CenterText, TopText);
        g_.outtextxy(x, axisY_ + 9, label);
      }
      NoteZeroGridline(q_.Working, q_.Drawing, L, x);
      x = MoveX(x, wv_.AxisStep * dv_.ValueScale);
    }
  }

  // The widest value name, for the title at the left.
  void MeasureNames() {
    g_.settextstyle(DefaultFont, HorizDir, 1);
    int32_t widest = 0;
    for (int i = 1; i <= wv_.NumValues; ++i)
      widest = std::max(widest, int32_t{g_.textwidth(ValueName(doc_, i))});
    dv_.AxisLabelWidth = widest;
  }

  void DrawSlots() {
    const bool nameInValueColour = LineGroupColor(doc_, 2) == "16";
    int slotBottom = axisY_;
    int firstCentre = 0;
    for (int i = 1; i <= wv_.NumValues; ++i) {
      slotMid_ = slotBottom - PixelInt(slotScale_) / 2 - barDepth_ / 2;
      if (i == 1) firstCentre = slotMid_;

      Group(LineGroup::XAxis);
      if (Has(LineGroup::XAxis) && wv_.MinValue >= 0)
        g_.line(dv_.LeftRoom, slotMid_, dv_.LeftRoom - 5, slotMid_);
      if (Has(LineGroup::VGrid)) {
        Group(LineGroup::VGrid);
        g_.line(dv_.LeftRoom, slotMid_, RightEdge(), slotMid_);
        g_.setlinestyle(SolidLn, 0, NormWidth);
      }
      // The name takes the colour last set: the vertical grid's or the X
      // axis's.
      if (nameInValueColour) g_.setcolor(wv_.ValueColor[i]);
      g_.settextstyle(wv_.NameFont[i], HorizDir, wv_.NameSize[i]);
      g_.settextjustify(RightText, 1);
      g_.outtextxy(dv_.LeftRoom - 7, slotMid_, ValueName(doc_, i));
      g_.setcolor(wv_.XAxisColor);
      g_.settextstyle(DefaultFont, HorizDir, 1);

      dv_.StackTotal = 0;
      barStart_ = dv_.ZeroY;
      half_ = PixelInt(slotScale_ / 2);
      barTop_ = slotMid_ + half_ - barDepth_ / 2 - 1;
      for (int k = 1; k <= wv_.NumSets; ++k) DrawPiece(i, k);

      slotBottom = PixelInt(slotBottom - slotScale_);
      dv_.MidY = (slotMid_ + firstCentre) / 2;
    }
  }

  void DrawPiece(int i, int k) {
    NextStackValue(q_, k, i);
    const int sets = wv_.NumSets;
    if (wv_.IsStacked) {
      // Every piece covers the same band.
      barTop_ = slotMid_ + barDepth_ / 2 - half_;
      barBottom_ = slotMid_ + half_ - barDepth_ / 2;
    } else {
      // The sets stack upward inside the slot, set 1 lowest.
      barBottom_ = barTop_ - 1;
      barTop_ = barBottom_ - (half_ + barDepth_) / sets + 1;
    }
    const Real v = dv_.CurrentValue - dv_.BaseValue;
    if (v == 0) return;
    barEnd_ = MoveX(barStart_, v * dv_.ValueScale);

    const int c = sets == 1 ? i : k;
    const int colour = wv_.ValueColor[c];
    g_.setlinestyle(SolidLn, 0, NormWidth);
    g_.setcolor(colour);
    g_.setfillstyle(wv_.ValuePattern[c], colour);
    const int depth = wv_.IsStacked ? depth3_ : depth3_ / sets;
    g_.bar3d(barStart_, barTop_, barEnd_ + 1, barBottom_, depth, true);
    if (dv_.Is3D && barBottom_ - barTop_ > 6 && std::abs(barEnd_ - barStart_) > 6) {
      // The top face and the side face.
      SetShading(g_, colour);
      const int from = v > 0 ? barEnd_ : barStart_;
      g_.floodfill(from - 1, barTop_ - 1, colour);
      g_.floodfill(from + 2, barTop_ + 1, colour);
    }
    if (k == sets && ValuesExternal()) DrawTotal(i, v);
    DrawInside(i, k, colour);
    if (wv_.IsStacked) barStart_ = barEnd_;
  }

  // The value's total over the sets on a black box: beside the bar's end
  // for one set or stacked bars, else right of the longest possible bar,
  // at the same x for every slot.
  void DrawTotal(int i, Real v) {
    const std::string_view text = dv_.StackText;
    const int sets = wv_.NumSets;
    const bool besideBar = wv_.IsStacked || sets == 1;
    g_.setcolor(sets == 1 ? wv_.ValueColor[i] : wv_.NameColor[i]);
    g_.settextjustify(LeftText, 1);
    g_.setfillstyle(SolidFill, 0);
    const int e = barEnd_, c = slotMid_;
    const int tw = g_.textwidth(text);
    const int m = MoveX(dv_.ZeroY, wv_.MaxValue * dv_.ValueScale) + barDepth_ / sets;
    if (v < 0 && besideBar) {
      g_.settextjustify(RightText, 1);
      g_.bar(e - tw - 1, c - 4, e - 1, c + 3);
      g_.outtextxy(e - 1, c - 1, text);
    } else if (v < 0) {
      g_.bar(m + 7, c - 5, m + tw + 7, c + 2);
      g_.outtextxy(m + 9, c - 2, text);
    } else if (besideBar) {
      if (wv_.IsStacked) g_.setcolor(wv_.XAxisColor);
      if (dv_.Is3D) {
        g_.bar(e + barDepth_ + 5, c - 4, e + barDepth_ + tw + 5, c + 3);
        g_.outtextxy(e + barDepth_ + 6, c - 1, text);
      } else {
        g_.bar(e - depth3_ + 5, c - 4, e + tw - depth3_ + 5, c + 3);
        g_.outtextxy(e + 6, c - 1, text);
      }
    } else {
      g_.setcolor(wv_.XAxisColor);
      g_.bar(m + 7, c - 5, m + tw + 9, c + 4);
      g_.outtextxy(m + 9, c, text);
    }
    g_.settextjustify(CenterText, TopText);
    g_.settextstyle(DefaultFont, HorizDir, 1);
  }

  // Set label and value written in the middle of the bar on a black box.
  void DrawInside(int i, int k, int colour) {
    std::string text;
    if (ValuesInternal()) {
      if (LabelsInternal()) {
        text = SetLabel(doc_, k);
        text += "/";
      }
      text += Value(doc_, k, i);
    } else if (LabelsInternal() && wv_.NumSets > 1) {
      text = SetLabel(doc_, k);
      colour = wv_.ValueColor[k];
    } else {
      return;
    }
    const int cx = (barEnd_ + barStart_) / 2, cy = (barTop_ + barBottom_) / 2;
    g_.settextstyle(SmallFont, HorizDir, 4);
    g_.settextjustify(CenterText, 1);
    g_.setcolor(colour);
    g_.setfillstyle(SolidFill, 0);
    const int tw = g_.textwidth(text);
    g_.bar(cx - tw / 2 - 1, cy - 4, cx + tw / 2 + 1, cy + 5);
    g_.outtextxy(cx, cy - 1, text);
    g_.settextstyle(DefaultFont, HorizDir, 1);
  }

  DrawContext& q_;
  pc::Graphics& g_;
  const ChartDocument& doc_;
  const WorkingValues& wv_;
  DrawingValues& dv_;

  Real slotScale_ = 1;
  int axisY_ = 0, barDepth_ = 0, depth3_ = 0;
  int slotMid_ = 0, half_ = 0;
  int barStart_ = 0, barEnd_ = 0, barTop_ = 0, barBottom_ = 0;
};

}  // namespace

void DrawHorizontalChart(DrawContext& q) { HorizontalChart(q).Draw(); }

}  // namespace quorva
