#include "quorva/render/vertical_chart.h"

#include <algorithm>
#include <array>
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

// Values slots run left to right; 3D types stand the sets one behind the
// other on a platform, set 1 at the back. Moving back by a depth d moves a
// point d pixels right and d pixels up.
class VerticalChart {
 public:
  VerticalChart(DrawContext& q, Medium medium)
      : q_(q),
        medium_(medium),
        g_(q.machine.graphics),
        doc_(q.Document),
        wv_(q.Working),
        dv_(q.Drawing) {}

  void Draw() {
    if (wv_.MinValue < 0 && wv_.IsStacked) WarnNegativeStack(q_);
    SetUpPlatformAndPage();
    DrawLanes();
    DrawSlots();
    DrawLaneWalls();
    DrawGridlines();
    ChooseBarGeometry();
    DrawBars();
    if (wv_.IsLine) DrawLines();
    DrawZeroLine();
    if (wv_.NumSets > 1) DrawSetsLegend(g_, doc_, wv_, dv_);
    DrawTitlesAndNotes(q_, ChartFamily::Vertical);
  }

 private:
  bool Has(LineGroup group) const { return LineGroupExists(doc_, group); }
  void Group(LineGroup group) { SetLineGroup(g_, wv_, group); }
  int SlotX(int j) const { return PixelInt(j * dv_.XScale); }
  int HalfSlot() const { return PixelInt(dv_.XScale / 2); }
  // Depth of lane k: the back lane is the whole platform.
  int LaneDepthOf(int k) const { return dv_.Platform - (k - 1) * laneStep_; }
  bool ValuesInternal() const { return AnnotationInternal(doc_, kValuesAnnotation); }
  bool ValuesExternal() const { return AnnotationExternal(doc_, kValuesAnnotation); }
  bool LabelsInternal() const { return AnnotationInternal(doc_, kLabelsAnnotation); }

  void ComputeLanes() {
    laneCount_ = wv_.IsStacked ? 1 : wv_.NumSets;
    laneStep_ = dv_.Platform / laneCount_;
    frontDepth_ = dv_.Platform - laneCount_ * laneStep_;
    originX_ = dv_.HalfPlatform - frontDepth_ + dv_.LeftRoom;
    plotW_ = PixelInt(wv_.NumValues * dv_.XScale);
    dv_.MidY = (dv_.TopY + dv_.BaseY) / 2;
    dv_.AxisLabelWidth = 0;
  }

  void SetUpPlatformAndPage() {
    dv_.Platform = rtl::ValInt(PlatformDepth(doc_));
    SetUpPage(q_);
    ApplyPlatformRules(q_);
    bool retried = false;
    for (;;) {
      ComputeVerticalScales(q_.Working, q_.Drawing);
      panelColor_ = 0;
      ComputeLanes();
      if (!dv_.Is3D) return;
      // A platform deeper than the rooms allow leaves no plot height.
      if (!retried && (dv_.TopY > dv_.BaseY || dv_.YScale < 0)) {
        ShowPlatformMessage(q_);
        ApplyPlatformRules(q_);
        PreparePage(q_);
        retried = true;
        continue;
      }
      DrawBackdrop();
      return;
    }
  }

  // A closed outline 10 pixels outside the chart box, painted dark grey on
  // screen.
  void DrawBackdrop() {
    const int p = dv_.Platform, w = plotW_, top = dv_.TopY, base = dv_.BaseY, f = frontDepth_;
    const int a = originX_ + dv_.HalfPlatform;
    const int b = originX_ - dv_.HalfPlatform + f;
    g_.setcolor(wv_.XAxisColor);
    g_.setlinestyle(SolidLn, 0, 0);
    g_.line(a, top - p - 10, a + w + 10, top - p - 10);
    g_.line(b - 10, top - f, a, top - p - 10);
    g_.line(b - 10, top - f, b - 10, base - f + 10);
    g_.line(b - 10, base - f + 10, b + w, base - f + 10);
    g_.line(b + w, base - f + 10, a + w + 10, base - p);
    g_.line(a + w + 10, base - p, a + w + 10, top - p - 10);
    if (medium_ == Medium::Screen) {
      panelColor_ = 8;
      g_.setfillstyle(SolidFill, 8);
      g_.floodfill(b - 5, top - f, wv_.XAxisColor);
    } else {
      g_.setfillstyle(SolidFill, 0);
    }
  }

  void DrawLanes() {
    for (int k = 1; k <= laneCount_ + 1; ++k) {
      const int d = LaneDepthOf(k);
      const int x = originX_ + d - dv_.HalfPlatform;
      if (Has(LineGroup::XAxis)) {
        Group(LineGroup::XAxis);
        g_.line(x, dv_.BaseY - d, x + plotW_, dv_.BaseY - d);
        if (dv_.Is3D) g_.line(x + plotW_, dv_.BaseY - d, x + plotW_, dv_.BaseY - d + 10);
      }
      if (dv_.Is3D) {
        g_.setcolor(wv_.ValueColor[k]);
        g_.settextjustify(LeftText, TopText);
        g_.settextstyle(DefaultFont, HorizDir, 1);
        if (wv_.NumSets > 1 && LabelsInternal() && k <= wv_.NumSets && !wv_.IsStacked)
          g_.outtextxy(x + plotW_ - 2, dv_.BaseY - d + 10 + (dv_.Platform / wv_.NumSets) / 2,
                       SetLabel(doc_, k));
      }
    }
  }

  void DrawSlots() {
    const int d = frontDepth_, hp = dv_.HalfPlatform;
    const bool nameInValueColour = LineGroupColor(doc_, 2) == "16";
    for (int j = 0; j <= wv_.NumValues; ++j) {
      const int sx = SlotX(j);
      const int front = originX_ + d - hp + sx;
      Group(LineGroup::XAxis);
      if (Has(LineGroup::XAxis)) {
        if (dv_.Is3D) g_.line(front, dv_.BaseY - d, originX_ + hp + sx, dv_.BaseY - dv_.Platform);
        g_.line(front, dv_.BaseY - d, front, dv_.BaseY - d + 10);
      }
      g_.settextjustify(CenterText, 1);
      if (j < wv_.NumValues) {
        if (nameInValueColour) g_.setcolor(wv_.ValueColor[j + 1]);
        g_.settextstyle(wv_.NameFont[j + 1], HorizDir, wv_.NameSize[j + 1]);
        g_.outtextxy(originX_ + d / 2 - hp + HalfSlot() + sx, dv_.BaseY - d + 6,
                     ValueName(doc_, j + 1));
      }
      g_.setcolor(wv_.XAxisColor);
      g_.settextstyle(DefaultFont, HorizDir, 1);
      slotCentre_[j] = sx + originX_ + HalfSlot() + d / 2 - hp;
      if (Has(LineGroup::VGrid)) {
        Group(LineGroup::VGrid);
        if (j > 0) {
          const int x = originX_ + hp + sx;
          g_.line(x, dv_.BaseY - dv_.Platform, x, dv_.TopY - dv_.Platform);
          if (dv_.Is3D) g_.line(x, dv_.TopY - dv_.Platform, x + 10, dv_.TopY - dv_.Platform - 10);
        }
      }
    }
  }

  // The Y axis group, and in 3D the horizontal grid's upright at each lane.
  void DrawLaneWalls() {
    if (Has(LineGroup::YAxis)) Group(LineGroup::YAxis);
    if (!dv_.Is3D || !Has(LineGroup::HGrid)) return;
    for (int k = 1; k <= laneCount_ + 1; ++k) {
      const int d = LaneDepthOf(k);
      const int x = originX_ + d - dv_.HalfPlatform;
      Group(LineGroup::HGrid);
      g_.line(x, dv_.BaseY - d, x, dv_.TopY - d);
      g_.line(x, dv_.TopY - d, x - 10, dv_.TopY - d);
      Group(LineGroup::YAxis);
    }
  }

  void DrawGridlines() {
    const int d = frontDepth_, p = dv_.Platform, w = plotW_;
    const int e = originX_ + d - dv_.HalfPlatform;
    const int a = originX_ + dv_.HalfPlatform;
    const std::string topText = std::to_string(int64_t{dv_.TopIdx} * wv_.AxisStep);
    int y = dv_.BaseY, prev = dv_.BaseY;
    for (int64_t L = dv_.BottomIdx; L <= dv_.TopIdx; ++L) {
      if (Has(LineGroup::YAxis)) {
        g_.line(e, y - d, e - 10, y - d);
        g_.line(e, y - d, e, prev - d);
        if (dv_.Is3D) {
          g_.line(e, y - d, a, y - p);
          g_.line(a, prev - p, a, y - p);
          if (L == dv_.TopIdx) {
            g_.line(a, y - p, a + 10, y - p - 10);
            g_.line(a, y - p, a - 10, y - p);
          }
          g_.line(a, y - p, a + w, y - p);
          g_.line(a + w, y - p, a + w + 10, y - p - 10);
          g_.line(a + w, prev - p, a + w, y - p);
        }
      }
      if (!dv_.Is3D && Has(LineGroup::HGrid)) {
        Group(LineGroup::HGrid);
        if (L > dv_.BottomIdx) g_.line(a, y - p, a + w, y - p);
        Group(LineGroup::YAxis);
      }
      const std::string label = AxisLabel(q_.Working, q_.Drawing, L, true);
      if (dv_.Is3D) {
        g_.settextjustify(LeftText, 1);
        g_.outtextxy(a + w + 13, y - p - 10, label);
      } else {
        g_.settextjustify(RightText, 1);
        dv_.AxisLabelWidth = g_.textwidth(topText);
        g_.outtextxy(originX_ - 12, y - p, label);
      }
      NoteZeroGridline(q_.Working, q_.Drawing, L, y);
      prev = y;
      y = NextGridY(q_.Working, q_.Drawing, y);
    }
  }

  void ChooseBarGeometry() {
    const int sets = wv_.NumSets;
    if (dv_.Is3D)
      barWidth_ = PixelInt(dv_.XScale / 3);
    else if (wv_.IsStacked)
      barWidth_ = PixelInt(dv_.XScale / 2);
    else
      barWidth_ = PixelInt((dv_.XScale - 10 - 3 * sets) / sets);
    laneDepth_ = wv_.IsStacked ? dv_.Platform : dv_.Platform / sets;
    barDepth_ = barWidth_ / 2;
    if (laneDepth_ - 4 < barDepth_) barDepth_ = laneDepth_ - 4;
    if (barDepth_ < 4) barDepth_ = 4;
    if (!dv_.Is3D) barDepth_ = 0;
    barGap_ = 0;
    if (dv_.Is3D) {
      barGap_ = laneDepth_ / 2 - barDepth_ / 2;
      if (barGap_ < 2) barGap_ = 1;
    }
    slotLeft_ = slotCentre_[0] - barWidth_ / 2 + dv_.HalfPlatform + barGap_;
  }

  void DrawBars() {
    for (int i = 1; i <= wv_.NumValues; ++i) {
      dv_.StackTotal = 0;
      stackBase_ = !dv_.Is3D && wv_.IsStacked ? dv_.ZeroY - 1 : dv_.ZeroY;
      barRight_ = slotLeft_ + barWidth_ / 2 - HalfSlot() + 5;
      for (int k = 1; k <= wv_.NumSets; ++k) DrawPiece(i, k);
      slotLeft_ = slotCentre_[i] - barWidth_ / 2 + dv_.HalfPlatform + barGap_;
    }
  }

  void DrawPiece(int i, int k) {
    NextStackValue(q_, k, i);
    const int d = dv_.Platform - laneDepth_ * k;
    const Real v = dv_.CurrentValue - dv_.BaseValue;
    const int h = PixelInt(v * dv_.YScale);
    if (v == 0 && !wv_.IsLine) return;

    if (wv_.IsStacked) {
      barLeft_ = slotLeft_ + dv_.HalfPlatform - laneDepth_;
      barRight_ = barLeft_ + barWidth_;
      barBottom_ = stackBase_ - barGap_;
      barTop_ = barBottom_ - h + 1;
      stackBase_ = barTop_ + barGap_ - 1;
    } else {
      barBottom_ = dv_.ZeroY - d - barGap_;
      barTop_ = dv_.Is3D ? barBottom_ + barGap_ - h - 3 : barBottom_ - h - 1;
      barLeft_ = dv_.Is3D ? slotLeft_ + dv_.HalfPlatform - laneDepth_ * k : barRight_ + 1;
      if (barLeft_ < 0) barLeft_ = 1;
      barRight_ = dv_.Is3D ? barLeft_ + barWidth_ : barLeft_ + barWidth_ + 2;
      // A small value still shows one pixel.
      if (!wv_.IsLine && v >= 0 && barTop_ > barBottom_) barTop_ = barBottom_ - 1;
    }

    const int c = wv_.NumSets == 1 ? i : k;
    const int colour = wv_.ValueColor[c];
    g_.setlinestyle(SolidLn, 0, NormWidth);
    g_.setcolor(colour);
    g_.setfillstyle(wv_.ValuePattern[c], colour);
    pointX_[i][k] = dv_.Is3D ? (barLeft_ + barRight_) / 2 : barWidth_ / 2 + slotLeft_;
    pointY_[i][k] = barTop_;

    if (!wv_.IsLine) DrawBar(i, k, colour);
    if (k == wv_.NumSets && ValuesExternal()) DrawTotal(i);
  }

  void DrawBar(int i, int k, int colour) {
    g_.bar3d(barLeft_, barTop_, barRight_, barBottom_, barDepth_, true);
    const int top = std::min(barTop_, barBottom_);
    SetShading(g_, colour);
    if (dv_.Is3D) {
      if (barRight_ - barLeft_ > 3) g_.floodfill(barRight_ - 1, top - 2, colour);
      if (std::abs(barBottom_ - barTop_) > 2) g_.floodfill(barRight_ + 1, top + 1, colour);
    }
    const int cx = (barLeft_ + barRight_) / 2, cy = (barTop_ + barBottom_) / 2;
    if (ValuesInternal() && (dv_.Is3D || !LabelsInternal())) {
      const std::string_view text = Value(doc_, k, i);
      g_.settextstyle(SmallFont, HorizDir, 4);
      g_.settextjustify(CenterText, 1);
      g_.setcolor(colour);
      g_.setfillstyle(SolidFill, 0);
      const int tw = g_.textwidth(text);
      g_.bar(cx - tw / 2 - 1, cy - 3, cx + tw / 2 + 1, cy + 5);
      g_.outtextxy(cx, cy, text);
      g_.settextstyle(DefaultFont, HorizDir, 1);
    }
    if (LabelsInternal() && !dv_.Is3D) {
      std::string text(SetLabel(doc_, k));
      if (ValuesInternal()) {
        text += "/";
        text += Value(doc_, k, i);
      }
      g_.settextstyle(SmallFont, VertDir, 4);
      g_.settextjustify(CenterText, 1);
      g_.setcolor(colour);
      g_.setfillstyle(SolidFill, 0);
      const int tw = g_.textwidth(text);
      g_.bar(cx - 4, cy - tw / 2, cx + 4, cy + tw / 2 + 2);
      g_.outtextxy(cx - 2, cy, text);
      g_.settextstyle(DefaultFont, HorizDir, 1);
    }
  }

  // The value's total over the sets: above the axis top for side-by-side
  // sets and lines, else above (or below, when negative) the bar on a box
  // with a black shadow.
  void DrawTotal(int i) {
    const std::string_view text = dv_.StackText;
    g_.settextstyle(DefaultFont, HorizDir, 1);
    g_.settextjustify(CenterText, BottomText);
    g_.setcolor(wv_.XAxisColor);
    if ((wv_.NumSets > 1 && !wv_.IsStacked) || wv_.IsLine) {
      g_.outtextxy(slotLeft_ + dv_.HalfPlatform + barWidth_ / 2 - barGap_ / 2,
                   dv_.TopY - dv_.Platform, text);
      return;
    }
    const int cx = (barLeft_ + barRight_) / 2 + barDepth_;
    const int tw2 = g_.textwidth(text) / 2;
    const int depth = barDepth_;
    const int colour = wv_.NumSets == 1 ? wv_.NameColor[i] : wv_.XAxisColor;
    g_.setfillstyle(SolidFill, panelColor_);
    if (dv_.StackTotal < 0) {
      const int y = barTop_ - depth / 2;
      g_.bar(cx - 1 - tw2, y + 14, cx + 2 + tw2, y + 5);
      g_.setcolor(0);
      g_.outtextxy(cx + 5, y + 18, text);
      g_.setcolor(colour);
      g_.outtextxy(cx, y + 15, text);
    } else {
      g_.bar(cx - tw2, barTop_ - depth - 2, cx + tw2 + 5, barTop_ - depth - 11);
      g_.setcolor(0);
      g_.outtextxy(cx + 5, barTop_ - depth, text);
      g_.setcolor(colour);
      g_.outtextxy(cx, barTop_ - depth - 3, text);
    }
  }

  // Lines run through the top-centre points of the undrawn bars: ribbons
  // with a black shadow in 3D, styled lines in 2D.
  void DrawLines() {
    const int depth = barDepth_;
    for (int k = 1; k <= wv_.NumSets; ++k) {
      dv_.SetOffset = SetOffset(k);
      const int colour = wv_.ValueColor[k];
      for (int i = 1; i <= wv_.NumValues; ++i) {
        const int px = pointX_[i][k], py = pointY_[i][k];
        const bool more = i < wv_.NumValues;
        const int qx = more ? pointX_[i + 1][k] : px, qy = more ? pointY_[i + 1][k] : py;
        if (dv_.Is3D) {
          g_.setcolor(0);
          g_.setfillstyle(SolidFill, 0);
          if (more) {
            const std::array<pc::PointType, 4> shadow{{{px + 7, py + 4},
                                                       {qx + 7, qy + 4},
                                                       {qx + depth + 7, qy + 4 - depth},
                                                       {px + depth + 7, py + 4 - depth}}};
            g_.fillpoly(4, shadow.data());
          }
          g_.setcolor(colour);
          g_.setfillstyle(wv_.ValuePattern[k], colour);
          if (more) {
            const std::array<pc::PointType, 4> ribbon{
                {{px, py}, {qx, qy}, {qx + depth, qy - depth}, {px + depth, py - depth}}};
            g_.fillpoly(4, ribbon.data());
          }
        } else {
          SetSeriesLineStyle(g_, wv_.ValuePattern[k]);
          g_.setcolor(colour);
          if (more) g_.line(px, py, qx, qy);
        }
        if (ValuesInternal()) {
          g_.settextjustify(CenterText, 1);
          WriteWithHalo(Value(doc_, k, i), px + depth + 5, py - depth - 5, colour);
        }
        if (!more && LabelsInternal() && (!dv_.Is3D || wv_.IsStacked)) {
          g_.settextjustify(LeftText, 1);
          WriteWithHalo(SetLabel(doc_, k), px + depth + 35, py - depth, colour);
        }
      }
    }
  }

  // The text four times in the background colour one pixel around (x, y),
  // then in its colour on top.
  void WriteWithHalo(std::string_view text, int x, int y, int colour) {
    g_.setcolor(wv_.BackgroundColor);
    g_.outtextxy(x - 1, y, text);
    g_.outtextxy(x + 1, y, text);
    g_.outtextxy(x, y - 1, text);
    g_.outtextxy(x, y + 1, text);
    g_.setcolor(colour);
    g_.outtextxy(x, y, text);
    g_.settextstyle(DefaultFont, HorizDir, 1);
  }

  void DrawZeroLine() {
    const int d = frontDepth_;
    const int x = originX_ + d - dv_.HalfPlatform;
    const int y = dv_.ZeroY - d;
    if (!dv_.Is3D) {
      Group(LineGroup::XAxis);
      if (Has(LineGroup::XAxis)) g_.line(x, y, x + plotW_, y);
    } else if (wv_.MinValue < 0) {
      Group(LineGroup::XAxis);
      g_.line(x, y, x + plotW_, y);
      g_.line(x + plotW_, y, originX_ + d + dv_.HalfPlatform + plotW_, y - dv_.Platform);
    }
  }

  DrawContext& q_;
  const Medium medium_;
  pc::Graphics& g_;
  const ChartDocument& doc_;
  const WorkingValues& wv_;
  DrawingValues& dv_;

  int laneCount_ = 1, laneStep_ = 0, frontDepth_ = 0, originX_ = 0, plotW_ = 0;
  rtl::Array1<int, 0, WorkingValues::kValues> slotCentre_{};
  int barWidth_ = 0, barDepth_ = 0, barGap_ = 0, laneDepth_ = 0;
  int slotLeft_ = 0, barLeft_ = 0, barRight_ = 0, barTop_ = 0, barBottom_ = 0, stackBase_ = 0;
  rtl::Array1<rtl::Array1<int, 1, WorkingValues::kSets>, 1, WorkingValues::kValues> pointX_{},
      pointY_{};
  int panelColor_ = 0;
};

}  // namespace

void DrawVerticalChart(DrawContext& q, Medium medium) { VerticalChart(q, medium).Draw(); }

}  // namespace quorva
