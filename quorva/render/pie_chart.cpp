#include "quorva/render/pie_chart.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/rtl/number_text.h"
#include "quorva/document/chart_cells.h"
#include "quorva/render/chart_style.h"
#include "quorva/render/page_layout.h"
#include "quorva/render/titles_notes.h"

namespace quorva {

namespace {

using namespace pc::gfx;

constexpr int kExplode = 30;
// The pie's annotation choices besides Values.
constexpr int kNamesAnnotation = 2;
constexpr int kPercentAnnotation = 3;
constexpr int kPieTitleAnnotation = 4;
constexpr int kKeyColour = 15;  // slice edges and legend wedges

// Leading blanks gone; a fraction loses its trailing zeros and point.
std::string TrimNumber(std::string text) {
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  return text;
}

struct Offset {
  int dx = 0, dy = 0;
};

// A point at a distance along an angle (degrees, counter-clockwise from
// three o'clock), y upward.
Offset PolarPoint(int angle, int distance) {
  const Real a = static_cast<Real>(angle) * std::numbers::pi_v<Real> / 180;
  return {PixelInt(distance * std::cos(a)), PixelInt(distance * std::sin(a))};
}

// How a pie text is written: the Values, Percent and name attributes.
struct TextLook {
  int font = 0, size = 0, colour = 0;
};

class PieChart {
 public:
  PieChart(DrawContext& q, Medium medium)
      : q_(q),
        medium_(medium),
        g_(q.machine.graphics),
        doc_(q.Document),
        wv_(q.Working),
        dv_(q.Drawing) {}

  void Draw() {
    Real size = rtl::ValReal(PieSize(doc_));
    if (size < 0) size = 100;
    g_.getaspectratio(aspectX_, aspectY_);
    TakeViewport(q_);
    ComputeTotals();
    PreparePieScreen();

    centreX_ = dv_.ViewWidth / 2;
    centreY_ = dv_.ScreenMaxY / 2 + 2;
    const bool related = PieRelated(doc_) == "Y" || PieRelated(doc_) == "y";
    for (int k = 1; k <= wv_.NumSets; ++k) {
      const Real factor = related ? setTotal_[k] / grandTotal_ * size / 100 : size / 100;
      Real radius = (dv_.ScreenMaxY / 2) * factor;
      if (related) radius *= wv_.NumSets;
      radius_ = PixelInt(radius);
      if (KeepsPrinterAspect()) radius_ = PixelInt(radius_ * 0.775L);
      DrawPie(k, related);
    }
    DrawTitlesAndNotes(q_, ChartFamily::Pie);
  }

 private:
  // Laser and CalComp pages are printed with their own aspect handling:
  // their pies are drawn round in pixels, and smaller.
  bool KeepsPrinterAspect() const {
    const char mode = q_.Print.PrintMode;
    return medium_ == Medium::Printer && (mode == '3' || mode == '4' || mode == '5');
  }
  int AspectAdjust(int dy) const {
    if (KeepsPrinterAspect()) return dy;
    return static_cast<int>(int64_t{dy} * aspectX_ / aspectY_);
  }

  // A pie ends at its first cell that is not a number, which becomes its
  // last slice, with value 0.
  int SliceCount(int k) const {
    for (int i = 1; i <= wv_.NumValues; ++i)
      if (!rtl::IsReal(Value(doc_, k, i))) return i;
    return wv_.NumValues;
  }

  void ComputeTotals() {
    grandTotal_ = 0;
    for (int k = 1; k <= wv_.NumSets; ++k) {
      Real sum = 0;
      for (int i = 1, n = SliceCount(k); i <= n; ++i)
        sum += std::fabs(rtl::ValReal(Value(doc_, k, i)));
      setTotal_[k] = sum == 0 ? 1 : sum;
      setTotalText_[k] = TrimNumber(rtl::StrFixed(setTotal_[k], 12, 6).substr(0, 9));
      grandTotal_ += setTotal_[k];
    }
  }

  void PreparePieScreen() {
    g_.clearviewport();
    g_.setbkcolor(wv_.BackgroundColor);
    // Drawing in the background's colour number afterwards gives black.
    g_.setpalette(wv_.BackgroundColor, 0);
    if (LineGroupExists(doc_, LineGroup::Outline)) {
      g_.setcolor(wv_.OutlineColor);
      g_.setlinestyle(wv_.OutlineStyle, 2, 2);
      g_.rectangle(0, 0, dv_.ViewWidth, dv_.ViewHeight);
    }
  }

  // Pie k stands at its Center(s) cells, or in one of the fixed places for
  // the number of pies; two pies keep the height the last one had.
  void PlaceCentre(int k) {
    if (!PieCentreX(doc_, k).empty()) {
      centreX_ = rtl::ValInt(PieCentreX(doc_, k));
      centreY_ = rtl::ValInt(PieCentreY(doc_, k));
      return;
    }
    const int n = wv_.NumSets;
    const int upper = dv_.ScreenMaxY / 4;
    const int lower = dv_.ScreenMaxY - upper - 12;
    if (n >= 5) {
      static constexpr int kThree[] = {109, 320, 531};
      centreY_ = k <= 3 ? upper : lower;
      centreX_ = k <= 3 ? kThree[k - 1] : kThree[k - 4 + (n == 5 ? 1 : 0)];
    } else if (n >= 3) {
      centreY_ = k <= 2 ? upper : lower;
      static constexpr int kFour[] = {170, 470, 170, 470};
      centreX_ = k == 3 && n == 3 ? 320 : kFour[k - 1];
    } else if (n == 2) {
      centreX_ = k == 1 ? 160 : 479;
    }
  }

  TextLook ValueLook(int i) const {
    return {wv_.XAxisStyle, wv_.XAxisThick,
            LineGroupColor(doc_, 2) == "16" ? wv_.ValueColor[i] : wv_.XAxisColor};
  }
  TextLook PercentLook(int i) const {
    return {wv_.YAxisStyle, wv_.YAxisThick,
            wv_.YAxisColor == 16 ? wv_.ValueColor[i] : wv_.YAxisColor};
  }
  TextLook NameLook(int i) const { return {wv_.NameFont[i], wv_.NameSize[i], wv_.NameColor[i]}; }

  // Sets the look's font and colour; gives the font's vertical nudge.
  int Use(const TextLook& look) {
    g_.settextstyle(look.font, HorizDir, look.size);
    g_.setcolor(look.colour);
    pc::TextSettingsType ts;
    g_.gettextsettings(ts);
    return ts.font == DefaultFont ? 1 : ts.font == SmallFont ? -1 : -4;
  }

  void DrawPie(int k, bool related) {
    const int slices = SliceCount(k);
    PlaceCentre(k);
    for (int i = 1; i <= slices; ++i) {
      sliceValue_[i] = rtl::IsReal(Value(doc_, k, i)) ? rtl::ValReal(Value(doc_, k, i)) : 0;
      slicePercent_[i] = std::fabs(sliceValue_[i]) / setTotal_[k] * 100;
      sliceAngle_[i] = slicePercent_[i] * 3.6L;
      std::string percent = (rtl::StrFixed(slicePercent_[i], 5, 2) + "%").substr(0, 8);
      if (!percent.empty() && percent.front() == ' ') percent.erase(0, 1);
      percentText_[i] = percent;
    }
    int start = 0;
    int outsideHeight = 0;
    for (int i = 1; i <= slices; ++i) {
      // Rounded angles may add up past the full circle before the last
      // slice; the circle is never overrun.
      const int end = i == slices ? 360 : std::min(start + NearestInt(sliceAngle_[i]), 360);
      const int mid = (start + end) / 2;
      const int explode = sliceValue_[i] < 0 ? kExplode : 0;
      const Offset off = explode ? PolarPoint(mid, kExplode) : Offset{};
      DrawSlice(i, start, end, mid, off);

      std::string value(Value(doc_, k, i));
      value.erase(0, std::min(value.find_first_not_of(' '), value.size()));
      if (!value.empty() && value.front() == '-') value.erase(0, 1);
      DrawInsideLabels(i, mid, explode, value);
      outsideHeight = DrawOutsideLabels(i, mid, explode, value);
      if (i == slices) DrawPieTitle(k, slices, related, outsideHeight);
      if (k == 1 && AnnotationExternal(doc_, kNamesAnnotation)) DrawLegendEntry(i, slices);
      start = end;
    }
  }

  void DrawSlice(int i, int start, int end, int mid, Offset off) {
    g_.setcolor(kKeyColour);
    g_.setfillstyle(wv_.ValuePattern[i], wv_.ValueColor[i]);
    g_.setlinestyle(SolidLn, 0, NormWidth);
    const int cx = centreX_ + off.dx, cy = centreY_ - 1 - AspectAdjust(off.dy);
    if (!KeepsPrinterAspect()) {
      g_.pieslice(cx, cy, start, end, radius_);
      return;
    }
    // Edges and arc drawn round, then filled inside them.
    g_.ellipse(cx, cy, start, end + 1, radius_, radius_);
    const Offset a = PolarPoint(start, radius_), b = PolarPoint(end, radius_);
    g_.line(cx, cy, cx + a.dx, cy - a.dy);
    g_.line(cx, cy, cx + b.dx, cy - b.dy);
    // A seed closer than two pixels to an edge could miss the slice and
    // fill around it.
    const Real halfSweep = std::min(end - start, 180) * std::numbers::pi_v<Real> / 360;
    if (radius_ / 2 * std::sin(halfSweep) <= 2) return;
    const Offset seed = PolarPoint(mid, radius_ / 2);
    g_.floodfill(cx + seed.dx, cy - seed.dy, kKeyColour);
  }

  struct Shown {
    bool on = false;
    TextLook look;
    std::string_view text;
    int halfWidth = 0, halfHeight = 0, nudge = 0;
  };

  Shown Measure(bool on, const TextLook& look, std::string_view text) {
    Shown s{on, look, text};
    if (!on) return s;
    s.nudge = Use(look);
    s.halfWidth = g_.textwidth(text) / 2;
    s.halfHeight = g_.textheight(text) / 2;
    return s;
  }

  // Value, percentage and name stacked in one box inside the slice: the
  // percentage lowest, the name on top.
  void DrawInsideLabels(int i, int mid, int explode, std::string_view value) {
    const Shown parts[] = {
        Measure(AnnotationInternal(doc_, kPercentAnnotation), PercentLook(i), percentText_[i]),
        Measure(AnnotationInternal(doc_, kValuesAnnotation), ValueLook(i), value),
        Measure(AnnotationInternal(doc_, kNamesAnnotation) && !ValueName(doc_, i).empty(),
                NameLook(i), ValueName(doc_, i))};
    int boxHalfWidth = 0, boxHalfHeight = 0;
    bool any = false;
    for (const Shown& s : parts) {
      if (!s.on) continue;
      any = true;
      boxHalfWidth = std::max(boxHalfWidth, s.halfWidth);
      boxHalfHeight += s.halfHeight;
    }
    if (!any) return;
    const Offset a = PolarPoint(mid, explode + radius_ - radius_ / 3);
    const int x = centreX_ + a.dx, y = centreY_ - AspectAdjust(a.dy);
    g_.settextjustify(CenterText, BottomText);
    if (!(LineGroupExist(doc_, 5) == "N" || LineGroupExist(doc_, 5) == "n")) {
      g_.setfillstyle(wv_.VGridStyle, wv_.VGridColor);
      g_.bar(x - boxHalfWidth, y - boxHalfHeight, x + boxHalfWidth, y + boxHalfHeight);
    }
    int raised = 0;
    for (const Shown& s : parts) {
      if (!s.on) continue;
      Use(s.look);
      g_.outtextxy(x, y + boxHalfHeight + s.nudge - raised, s.text);
      raised += 2 * s.halfHeight;
    }
  }

  // Value and percentage beside the slice, turned away from the pie by
  // quadrant. Gives the height written.
  int DrawOutsideLabels(int i, int mid, int explode, std::string_view value) {
    const bool showValue = AnnotationExternal(doc_, kValuesAnnotation);
    const bool showPercent = AnnotationExternal(doc_, kPercentAnnotation);
    if (!showValue && !showPercent) return 0;
    const Offset a = PolarPoint(mid, radius_ + 2 + explode);
    const int x = centreX_ + a.dx, y = centreY_ - AspectAdjust(a.dy);
    const bool right = a.dx >= 0, above = a.dy > 0;
    g_.settextjustify(right ? LeftText : RightText, a.dy >= 0 ? BottomText : TopText);
    int height = 0;
    if (showValue) {
      const TextLook look = ValueLook(i);
      const int nudge = Use(look);
      g_.outtextxy(x, y + (look.font == DefaultFont ? 0 : nudge), value);
      height = g_.textheight(value);
    }
    if (showPercent) {
      const TextLook look = PercentLook(i);
      int py = y;
      if (showValue) {
        const int line = height + (above ? 1 : 0);
        py = above ? y - line : y + line;
      }
      const int nudge = Use(look);
      const bool plain = !showValue && look.font == DefaultFont;
      g_.outtextxy(x, py + (plain ? 0 : nudge), percentText_[i]);
      height = std::abs(py - y) + g_.textheight(percentText_[i]);
    }
    return height;
  }

  void DrawPieTitle(int k, int slices, bool related, int outsideHeight) {
    std::string text(SetLabel(doc_, k));
    if (text == " ") return;
    const bool external = AnnotationExternal(doc_, kPieTitleAnnotation);
    const bool internal = AnnotationInternal(doc_, kPieTitleAnnotation);
    if (!external && !internal) return;
    if (related) text += "[" + setTotalText_[k].str() + "]";
    g_.settextstyle(wv_.HGridStyle, HorizDir, wv_.HGridThick);
    g_.setcolor(wv_.HGridColor == 16 ? wv_.ValueColor[slices] : wv_.HGridColor);
    if (external) {
      const Offset top = PolarPoint(90, radius_);
      g_.settextjustify(CenterText, BottomText);
      g_.outtextxy(centreX_ + top.dx, centreY_ - AspectAdjust(top.dy) - outsideHeight - 5, text);
    }
    if (internal) {
      g_.settextjustify(CenterText, 1);
      g_.setfillstyle(EmptyFill, 0);
      const int w = g_.textwidth(text) / 2, h = g_.textheight(text) / 2;
      g_.bar(centreX_ - w, centreY_ - h, centreX_ + w, centreY_ + h);
      g_.outtextxy(centreX_, centreY_, text);
    }
  }

  // The value names with a key wedge in the slice's fill: a column at the
  // side (a second one at the right beyond 30 names) or rows of 15 along
  // the bottom.
  void DrawLegendEntry(int i, int slices) {
    const int maxY = dv_.ScreenMaxY;
    const int nameColour = wv_.NameColor[i];
    g_.setfillstyle(wv_.ValuePattern[i], wv_.ValueColor[i]);
    g_.settextstyle(wv_.NameFont[i], HorizDir, wv_.NameSize[i]);
    g_.settextjustify(LeftText, 1);
    g_.setcolor(nameColour);
    if (ValueName(doc_, i).empty()) return;
    const auto& where = PieNamesPlace(doc_);
    if (where == "S" || where == "s") {
      if (i <= 30) {
        const int y = 11 * i + maxY - 11 * std::min(slices, 30) - 14;
        g_.outtextxy(30, y, ValueName(doc_, i));
        g_.setcolor(kKeyColour);
        g_.pieslice(25, y + 2, 130, 180, 16);
      } else {
        const int y = 11 * i + maxY - 11 * slices - 14;
        g_.settextjustify(RightText, 1);
        g_.outtextxy(610, y, ValueName(doc_, i));
        g_.setcolor(kKeyColour);
        g_.pieslice(630, y + 2, 130, 180, 16);
        g_.settextjustify(LeftText, 1);
        g_.setcolor(nameColour);
      }
    } else if (where == "B" || where == "b") {
      const int rows = slices / 15 - (slices % 15 == 0 ? 1 : 0);
      const int perRow = rows > 0 ? 15 : slices;
      const int row = std::min((i - 1) / 15, 3);
      const int step = NearestInt(630.0L / perRow);
      const int x = step * (i - 15 * row - 1) + 20;
      const int y = maxY - 9 * (rows - row) - 4;
      g_.outtextxy(x, y, ValueName(doc_, i));
      g_.setcolor(kKeyColour);
      g_.pieslice(x - 2, y + 2, 130, 180, 15);
      g_.setcolor(nameColour);
    }
  }

  DrawContext& q_;
  const Medium medium_;
  pc::Graphics& g_;
  const ChartDocument& doc_;
  const WorkingValues& wv_;
  DrawingValues& dv_;

  int aspectX_ = 1, aspectY_ = 1;
  int centreX_ = 0, centreY_ = 0, radius_ = 0;
  rtl::Array1<Real, 1, WorkingValues::kSets> setTotal_{};
  rtl::Array1<rtl::ShortString<9>, 1, WorkingValues::kSets> setTotalText_{};
  Real grandTotal_ = 0;
  rtl::Array1<Real, 1, WorkingValues::kValues> sliceValue_{}, slicePercent_{}, sliceAngle_{};
  rtl::Array1<rtl::ShortString<8>, 1, WorkingValues::kValues> percentText_{};
};

}  // namespace

void DrawPieChart(DrawContext& q, Medium medium) { PieChart(q, medium).Draw(); }

}  // namespace quorva
