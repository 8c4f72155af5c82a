/*
 * Turns the data sets of a chart into pies in two passes. A layouter first works out radii,
 * centres, angles, texts and legend places and stores them in a PieChartLayout; a painter then
 * draws from that record and leaves it unchanged, so the layout can be tested without graphics.
 * Totals are summed before any pie is sized, because percentages, related radii and titles are
 * taken from them. The slices of a pie are then laid out in order, each starting at the angle
 * where the one before it ended, and the painter keeps that order, so later drawing covers
 * earlier.
 */
#include "quorva/render/pie_chart.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

#include "platform/rtl/number_text.h"
#include "quorva/document/chart_cells.h"
#include "quorva/render/chart_painter.h"

namespace quorva {

namespace {

using namespace pc::gfx;

// Pixels a negative slice moves out along its middle angle. The label distances add it too, so
// that the texts move with the slice.
constexpr int kExplode = 30;
// The pie's annotation choices besides Values.
constexpr int kNamesAnnotation = 2;
constexpr int kPercentAnnotation = 3;
constexpr int kPieTitleAnnotation = 4;
// It is also the border colour that floodfill stops at, so the outline of a round slice has to be
// drawn in it before the fill.
constexpr int kKeyColour = 15;  // slice edges and legend wedges

// Leading blanks gone; a fraction loses its trailing zeros and point.
std::string TrimNumber(std::string text) {
  // For a text of blanks the search gives npos, which min turns into the length, so the result is
  // empty.
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
  // Without this test a whole number would lose its own zeros: 100 would become 1.
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  return text;
}

struct Offset {
  int dx = 0, dy = 0;
};

// The way along an angle (degrees, counter-clockwise from three o'clock),
// y upward, worked out when first used. A point along it is the long double
// product rounded; the double one gives the same pixel unless it lies near
// a half, since for angles within a circle and any distance a picture has
// the two differ by less than 1e-9. Only there is long double needed.
class Heading {
 public:
  explicit Heading(int angle) : angle_(angle) {}

  // The point at a distance along the heading.
  Offset At(int distance) {
    // The error bound holds within a full circle, so other angles go straight to long double. The
    // angles passed in here lie between 0 and 360.
    if (angle_ < -360 || angle_ > 360) return Exact(distance);
    if (!unit_) {
      const double a = angle_ * std::numbers::pi / 180;
      unit_ = {std::cos(a), std::sin(a)};
    }
    const double x = distance * unit_->first, y = distance * unit_->second;
    // One doubtful coordinate sends the whole point to long double. At 60 degrees and distance 1,
    // x is 0.5 but for its last bits, and a double could fall on either side.
    if (NearHalf(x) || NearHalf(y)) return Exact(distance);
    // Halves have been turned away above, so PixelInt is given whole numbers here.
    return {PixelInt(std::round(x)), PixelInt(std::round(y))};
  }

 private:
  static bool NearHalf(double v) {
    const double f = std::fabs(v) - std::floor(std::fabs(v));
    // The margin is a thousand times the largest difference between the two products, so a point
    // that could round differently is caught.
    return std::fabs(f - 0.5) < 1e-6;
  }

  Offset Exact(int distance) {
    if (!exact_) {
      const Real a = static_cast<Real>(angle_) * std::numbers::pi_v<Real> / 180;
      exact_ = {std::cos(a), std::sin(a)};
    }
    return {PixelInt(distance * exact_->first), PixelInt(distance * exact_->second)};
  }

  int angle_;
  std::optional<std::pair<double, double>> unit_;
  std::optional<std::pair<Real, Real>> exact_;
};

// A point at a distance along a heading.
Offset PolarPoint(int angle, int distance) { return Heading(angle).At(distance); }

// The vertical nudge a text of the font gets.
int NudgeOf(int font) {
  // The nudge goes by the font that LinkedTextStyle returns, not by the number asked for. Since y
  // grows downward, 1 lowers a text and -1 or -4 raises it.
  const int drawn = pc::LinkedTextStyle(font, HorizDir, 1).font;
  return drawn == DefaultFont ? 1 : drawn == SmallFont ? -1 : -4;
}

// The text is copied into the result, so the layout doesn't depend on the strings the views point
// into.
JustifiedText TextAt(std::string_view text, int x, int y, const TextLook& look, int horiz,
                     int vert) {
  return {{std::string(text), {x, y}, look.Font, HorizDir, look.Size, look.Colour}, horiz, vert};
}

class PieLayouter : ChartLayouter<PieChartLayout> {
 public:
  PieLayouter(const ChartDocument& doc, const WorkingValues& wv, const DrawingValues& screen,
              const PrintSettings& print, Medium medium)
      : ChartLayouter(doc, wv, screen) {
    // Laser and CalComp pages are printed with their own aspect handling:
    // their pies are drawn round in pixels, and smaller.
    const char mode = print.PrintMode;
    // Round switches off the aspect correction, shrinks the radius and makes LayOutSlice work out
    // edges and a fill seed. On the screen the print mode has no effect.
    l_.Round = medium == Medium::Printer && (mode == '3' || mode == '4' || mode == '5');
  }

  PieChartLayout LayOut() {
    ChartPage& p = l_.Page;
    p.ScreenMaxX = screen_.ScreenMaxX;
    p.ScreenMaxY = screen_.ScreenMaxY;
    p.ViewRight = p.ViewWidth = screen_.ScreenMaxX;
    p.ViewBottom = p.ViewHeight = screen_.ScreenMaxY;

    Real size = rtl::ValReal(PieSize(doc_));
    // A negative size stands for full size; 0 is kept and gives a radius of 0.
    if (size < 0) size = 100;
    ComputeTotals();
    pc::PointType centre{p.ViewWidth / 2, p.ScreenMaxY / 2 + 2};
    const bool related = PieRelated(doc_) == "Y" || PieRelated(doc_) == "y";
    for (int k = 1; k <= wv_.NumSets; ++k) {
      Pie& pie = l_.Pies[static_cast<std::size_t>(k - 1)];
      // Related radii follow each pie's share of the grand total, and the factor NumSets below
      // keeps their average at the chosen size. With a half height of 174, size 50 and totals of
      // 100 and 300, the radii are 43.5 and 130.5 before rounding.
      const Real factor = related ? pie.Total / l_.GrandTotal * size / 100 : size / 100;
      Real radius = (p.ScreenMaxY / 2) * factor;
      if (related) radius *= wv_.NumSets;
      pie.Radius = PixelInt(radius);
      if (l_.Round) pie.Radius = PixelInt(pie.Radius * 0.775L);
      // The centre is carried from pie to pie because PlaceCentre may change just a part of it.
      // LayOutPie reads both radius and centre, so they must be stored first.
      centre = PlaceCentre(k, centre);
      pie.Centre = centre;
      LayOutPie(pie, related);
    }
    l_.Texts = LayOutTitlesAndNotes(doc_, wv_, p, ChartFamily::Pie);
    // A member is not moved on return by itself, hence the explicit move. It leaves l_ spent, so a
    // layouter is good for one LayOut.
    return std::move(l_);
  }

 private:
  int AspectAdjust(int dy) const {
    if (l_.Round) return dy;
    // The product is taken in 64 bits so that it can't overflow an int. The division cuts toward
    // zero, which treats up and down alike: with an aspect of 7750 to 10000, 29 becomes 22 and -29
    // becomes -22.
    return static_cast<int>(int64_t{dy} * screen_.AspectX / screen_.AspectY);
  }

  // A pie ends at its first cell that is not a number, which becomes its
  // last slice, with value 0.
  int SliceCount(int k) const {
    // ComputeTotals and LayOutPie both take their count from here, so cells after the bad one are
    // neither summed nor drawn: 10, abc, 30 makes two slices, and the 30 is ignored.
    for (int i = 1; i <= wv_.NumValues; ++i)
      if (!rtl::IsReal(Value(doc_, k, i))) return i;
    return wv_.NumValues;
  }

  // Creates the pies in set order. It has to finish before any radius is worked out, since a
  // related radius needs the complete grand total.
  void ComputeTotals() {
    l_.GrandTotal = 0;
    l_.Pies.reserve(static_cast<std::size_t>(wv_.NumSets));
    for (int k = 1; k <= wv_.NumSets; ++k) {
      Real sum = 0;
      for (int i = 1, n = SliceCount(k); i <= n; ++i)
        sum += std::fabs(rtl::ValReal(Value(doc_, k, i)));
      Pie& pie = l_.Pies.emplace_back();
      pie.Set = k;
      // A total of 1 keeps the percentages from dividing by zero. In a pie of zeros each slice
      // then has 0 percent, and the last one still closes the whole circle.
      pie.Total = sum == 0 ? 1 : sum;
      // The text is cut, not rounded, to nine characters: 123456.789 is written as 123456.789000
      // and becomes 123456.78.
      pie.TotalText = TrimNumber(rtl::StrFixed(pie.Total, 12, 6).substr(0, 9));
      l_.GrandTotal += pie.Total;
    }
  }

  // Pie k stands at its Center(s) cells, or in one of the fixed places for
  // the number of pies; two pies keep the height the last one had, and
  // one pie stays where it is.
  pc::PointType PlaceCentre(int k, pc::PointType centre) const {
    // A centre given by cells is also what the next pie starts from: with two pies and the first
    // at (100, 50), a second one without cells stands at (479, 50).
    if (!PieCentreX(doc_, k).empty())
      return {rtl::ValInt(PieCentreX(doc_, k)), rtl::ValInt(PieCentreY(doc_, k))};
    const int n = wv_.NumSets;
    const int upper = l_.Page.ScreenMaxY / 4;
    // On a screen with a largest y of 349 the upper row lies at 87 and the lower at 349 - 87 - 12
    // = 250.
    const int lower = l_.Page.ScreenMaxY - upper - 12;
    if (n >= 5) {
      static constexpr int kThree[] = {109, 320, 531};
      centre.y = k <= 3 ? upper : lower;
      // With five pies the lower row skips its left place, so pies 4 and 5 stand at 320 and 531.
      // The table has places for up to six pies.
      centre.x = k <= 3 ? kThree[k - 1] : kThree[k - 4 + (n == 5 ? 1 : 0)];
    } else if (n >= 3) {
      centre.y = k <= 2 ? upper : lower;
      static constexpr int kFour[] = {170, 470, 170, 470};
      centre.x = k == 3 && n == 3 ? 320 : kFour[k - 1];
    } else if (n == 2) {
      centre.x = k == 1 ? 160 : 479;
    }
    return centre;
  }

  // Colour 16 means that the text takes the colour of its own slice.
  TextLook ValueLook(int i) const {
    return {wv_.XAxisStyle, wv_.XAxisThick,
            LineGroupColor(doc_, 2) == "16" ? wv_.ValueColor[i] : wv_.XAxisColor};
  }
  TextLook PercentLook(int i) const {
    return {wv_.YAxisStyle, wv_.YAxisThick,
            wv_.YAxisColor == 16 ? wv_.ValueColor[i] : wv_.YAxisColor};
  }
  TextLook NameLook(int i) const { return {wv_.NameFont[i], wv_.NameSize[i], wv_.NameColor[i]}; }

  void LayOutPie(Pie& pie, bool related) {
    const int k = pie.Set;
    const int slices = SliceCount(k);
    int start = 0;
    int outsideHeight = 0;
    pie.Slices.reserve(static_cast<std::size_t>(slices));
    for (int i = 1; i <= slices; ++i) {
      PieSlice& s = pie.Slices.emplace_back();
      s.Value = i;
      s.Amount = rtl::IsReal(Value(doc_, k, i)) ? rtl::ValReal(Value(doc_, k, i)) : 0;
      s.Percent = std::fabs(s.Amount) / pie.Total * 100;
      // Two decimals, the point and one digit fill four of the five places, so at most one leading
      // blank has to go.
      std::string percent = (rtl::StrFixed(s.Percent, 5, 2) + "%").substr(0, 8);
      if (!percent.empty() && percent.front() == ' ') percent.erase(0, 1);
      s.PercentText = std::move(percent);
      // Rounded angles may add up past the full circle before the last
      // slice; the circle is never overrun.
      s.Start = start;
      // Rounding errors add up, and the last slice takes what is left: seven equal values get 51
      // degrees each, but the last runs from 306 to 360. A hundred equal values round 3.6 up to 4,
      // so the circle is full after 90 and the rest are empty at 360.
      s.End = i == slices ? 360 : std::min(start + NearestInt(s.Percent * 3.6L), 360);
      s.Mid = (s.Start + s.End) / 2;
      s.Exploded = s.Amount < 0;
      s.Colour = wv_.ValueColor[i];
      s.Pattern = wv_.ValuePattern[i];
      // The three layout steps below share this heading, so the sine and cosine are worked out
      // once per slice. At stores them, which is why it is passed by non-const reference.
      Heading mid(s.Mid);
      LayOutSlice(pie, s, mid);

      std::string value(Value(doc_, k, i));
      value.erase(0, std::min(value.find_first_not_of(' '), value.size()));
      // The sign is dropped because the exploded slice already shows it. Blanks must go first, or
      // the sign would not be in front.
      if (!value.empty() && value.front() == '-') value.erase(0, 1);
      s.ValueText = std::move(value);
      LayOutInside(pie, s, mid);
      // Overwritten slice by slice, so the title is raised by the height of the last slice's
      // labels.
      outsideHeight = LayOutOutside(pie, s, mid);
      if (i == slices) LayOutTitle(pie, slices, related, outsideHeight);
      if (k == 1 && AnnotationExternal(doc_, kNamesAnnotation)) {
        s.LegendStyle = NameLook(i);
        s.Legend = LegendEntry(i, slices);
      }
      start = s.End;
    }
  }

  void LayOutSlice(const Pie& pie, PieSlice& s, Heading& mid) const {
    const Offset off = s.Exploded ? mid.At(kExplode) : Offset{};
    s.Centre = {pie.Centre.x + off.dx, pie.Centre.y - 1 - AspectAdjust(off.dy)};
    // pieslice needs no more than centre, angles and radius; the edges and seed serve the round
    // drawing alone.
    if (!l_.Round) return;
    const int r = pie.Radius;
    const Offset a = PolarPoint(s.Start, r), b = PolarPoint(s.End, r);
    s.EdgeStart = {s.Centre.x + a.dx, s.Centre.y - a.dy};
    s.EdgeEnd = {s.Centre.x + b.dx, s.Centre.y - b.dy};
    // A seed closer than two pixels to an edge could miss the slice and
    // fill around it.
    const Real halfSweep = std::min(s.End - s.Start, 180) * std::numbers::pi_v<Real> / 360;
    // The left side is about how far the seed lies from an edge. The cap of 180 degrees keeps a
    // wide slice from being refused, as the sine falls again past 90. At radius 135 a sweep of 3
    // degrees gives 67 * sin(1.5) = 1.75 and no seed, while 4 degrees gives 2.34 and a seed.
    if (r / 2 * std::sin(halfSweep) <= 2) return;
    const Offset seed = mid.At(r / 2);
    s.Seed = pc::PointType{s.Centre.x + seed.dx, s.Centre.y - seed.dy};
  }

  // Value, percentage and name stacked in one box inside the slice: the
  // percentage lowest, the name on top.
  void LayOutInside(const Pie& pie, PieSlice& s, Heading& mid) const {
    const int i = s.Value;
    // One line of the stack. The member laid refers to the slice's own field, so filling it writes
    // the result into the slice.
    struct Part {
      bool on;
      TextLook look;
      std::string_view text;
      std::optional<JustifiedText>& laid;
      int halfHeight = 0;
    };
    Part parts[] = {
        {AnnotationInternal(doc_, kPercentAnnotation), PercentLook(i), s.PercentText,
         s.InsidePercent},
        {AnnotationInternal(doc_, kValuesAnnotation), ValueLook(i), s.ValueText, s.InsideValue},
        {AnnotationInternal(doc_, kNamesAnnotation) && !ValueName(doc_, i).empty(), NameLook(i),
         ValueName(doc_, i), s.InsideName}};
    int boxHalfWidth = 0, boxHalfHeight = 0;
    bool any = false;
    for (Part& part : parts) {
      if (!part.on) continue;
      any = true;
      boxHalfWidth =
          std::max(boxHalfWidth, TextWidthOf(part.look.Font, part.look.Size, part.text) / 2);
      // The cut half height is used for both the box and the stacking, so the lines add up to the
      // box height exactly.
      part.halfHeight = TextHeightOf(part.look.Font, part.look.Size) / 2;
      boxHalfHeight += part.halfHeight;
    }
    if (!any) return;
    const int explode = s.Exploded ? kExplode : 0;
    // The box is centred two thirds of the way out: 174 - 58 = 116 pixels for a radius of 174.
    const Offset a = mid.At(explode + pie.Radius - pie.Radius / 3);
    const int x = pie.Centre.x + a.dx, y = pie.Centre.y - AspectAdjust(a.dy);
    // Anything but N or n gives the box, an empty setting included.
    if (!(LineGroupExist(doc_, 5) == "N" || LineGroupExist(doc_, 5) == "n"))
      s.InsideBack = Box{x - boxHalfWidth, y - boxHalfHeight, x + boxHalfWidth, y + boxHalfHeight};
    int raised = 0;
    for (const Part& part : parts) {
      if (!part.on) continue;
      part.laid = TextAt(part.text, x, y + boxHalfHeight + NudgeOf(part.look.Font) - raised,
                         part.look, CenterText, BottomText);
      raised += 2 * part.halfHeight;
    }
  }

  // Value and percentage beside the slice, turned away from the pie by
  // quadrant. Gives the height written.
  int LayOutOutside(const Pie& pie, PieSlice& s, Heading& mid) const {
    const int i = s.Value;
    const bool showValue = AnnotationExternal(doc_, kValuesAnnotation);
    const bool showPercent = AnnotationExternal(doc_, kPercentAnnotation);
    if (!showValue && !showPercent) return 0;
    const int explode = s.Exploded ? kExplode : 0;
    const Offset a = mid.At(pie.Radius + 2 + explode);
    const int x = pie.Centre.x + a.dx, y = pie.Centre.y - AspectAdjust(a.dy);
    // At a height of exactly 0 the texts are bottom-justified but the percentage goes below the
    // value, because this test is strict and the one for vert is not.
    const bool above = a.dy > 0;
    const int horiz = a.dx >= 0 ? LeftText : RightText;
    const int vert = a.dy >= 0 ? BottomText : TopText;
    int height = 0;
    if (showValue) {
      const TextLook look = ValueLook(i);
      const int nudge = NudgeOf(look.Font);
      s.OutsideValue =
          TextAt(s.ValueText, x, y + (look.Font == DefaultFont ? 0 : nudge), look, horiz, vert);
      height = TextHeightOf(look.Font, look.Size);
    }
    if (showPercent) {
      const TextLook look = PercentLook(i);
      int py = y;
      if (showValue) {
        // Stacking upward leaves one pixel more between the lines. For two texts 8 pixels high the
        // percentage is raised by 9, and the height given back is 9 + 8 = 17.
        const int line = height + (above ? 1 : 0);
        py = above ? y - line : y + line;
      }
      // In the default font a percentage standing alone is not nudged, just as the value is not.
      const bool plain = !showValue && look.Font == DefaultFont;
      s.OutsidePercent =
          TextAt(s.PercentText, x, py + (plain ? 0 : NudgeOf(look.Font)), look, horiz, vert);
      height = std::abs(py - y) + TextHeightOf(look.Font, look.Size);
    }
    return height;
  }

  void LayOutTitle(Pie& pie, int slices, bool related, int outsideHeight) const {
    std::string text(SetLabel(doc_, pie.Set));
    // A label of exactly one blank switches the title off.
    if (text == " ") return;
    const bool external = AnnotationExternal(doc_, kPieTitleAnnotation);
    const bool internal = AnnotationInternal(doc_, kPieTitleAnnotation);
    if (!external && !internal) return;
    if (related) text += "[" + pie.TotalText + "]";
    const TextLook look{wv_.HGridStyle, wv_.HGridThick,
                        wv_.HGridColor == 16 ? wv_.ValueColor[slices] : wv_.HGridColor};
    const int cx = pie.Centre.x, cy = pie.Centre.y;
    if (external) {
      // The topmost point of the circle; the title stands 5 pixels above it and above the height
      // of the outside labels.
      const Offset top = PolarPoint(90, pie.Radius);
      pie.TitleAbove = TextAt(text, cx + top.dx, cy - AspectAdjust(top.dy) - outsideHeight - 5,
                              look, CenterText, BottomText);
    }
    if (internal) {
      const int w = TextWidthOf(look.Font, look.Size, text) / 2;
      const int h = TextHeightOf(look.Font, look.Size) / 2;
      // Just the label is kept, since the painter sets this justification itself.
      pie.TitleInside = BoxedText{TextAt(text, cx, cy, look, CenterText, 1).Label,
                                  {cx - w, cy - h, cx + w, cy + h}};
    }
  }

  // The value names with a key wedge in the slice's fill: a column at the
  // side (a second one at the right beyond 30 names) or rows of 15 along
  // the bottom.
  std::optional<PieLegendEntry> LegendEntry(int i, int slices) const {
    const int maxY = l_.Page.ScreenMaxY;
    // Places depend on the value's number, so a value without a name leaves a gap in the legend.
    if (ValueName(doc_, i).empty()) return std::nullopt;
    const TextLook look = NameLook(i);
    const std::string_view name = ValueName(doc_, i);
    const auto& where = PieNamesPlace(doc_);
    if (where == "S" || where == "s") {
      if (i <= 30) {
        // Lines are 11 pixels apart and the column ends 14 pixels above the bottom. With a largest
        // y of 349 and 5 values, the first stands at 390 - 55 - 14 = 280 and the last at 335.
        const int y = 11 * i + maxY - 11 * std::min(slices, 30) - 14;
        return PieLegendEntry{TextAt(name, 30, y, look, LeftText, 1), {25, y + 2}, 16};
      }
      const int y = 11 * i + maxY - 11 * slices - 14;
      return PieLegendEntry{TextAt(name, 610, y, look, RightText, 1), {630, y + 2}, 16};
    }
    if (where == "B" || where == "b") {
      // This is the number of the last row, counted from 0: 15 slices give 0, and 16 to 30 give 1.
      const int rows = slices / 15 - (slices % 15 == 0 ? 1 : 0);
      const int perRow = rows > 0 ? 15 : slices;
      const int row = std::min((i - 1) / 15, 3);
      // A single row spreads its names over 630 pixels, while several rows use a fixed step of 630
      // / 15 = 42.
      const int step = NearestInt(630.0L / perRow);
      const int x = step * (i - 15 * row - 1) + 20;
      const int y = maxY - 9 * (rows - row) - 4;
      return PieLegendEntry{TextAt(name, x, y, look, LeftText, 1), {x - 2, y + 2}, 15};
    }
    return std::nullopt;
  }
};

// Draws straight from the layout. Colour, fill, font and justification stay set in the graphics
// between calls, so each step sets what it depends on before it draws.
class PiePainter : LayoutPainter<PieChartLayout> {
 public:
  using LayoutPainter::LayoutPainter;

  void Paint() {
    PaintScreen();
    for (const Pie& pie : l_.Pies) {
      for (const PieSlice& s : pie.Slices) {
        PaintSlice(pie, s);
        PaintInside(s);
        PaintOutside(s);
        // The title waits for the last slice, so that no slice of its own pie covers it.
        if (&s == &pie.Slices.back()) PaintTitle(pie);
        if (s.LegendStyle) PaintLegendEntry(s);
      }
    }
    PaintTitlesAndNotes(g_, l_.Page, l_.Texts);
  }

 private:
  void PaintScreen() {
    g_.clearviewport();
    const LineGroupLook& outline = l_.Look[LineGroup::Outline];
    g_.setbkcolor(l_.Look.Background);
    // Drawing in the background's colour number afterwards gives black.
    g_.setpalette(l_.Look.Background, 0);
    if (outline.Exists) {
      g_.setcolor(outline.Colour);
      g_.setlinestyle(outline.Style, 2, 2);
      g_.rectangle(0, 0, l_.Page.ViewWidth, l_.Page.ViewHeight);
    }
  }

  // Sets the text's font and colour.
  void Use(const ChartText& t) {
    g_.settextstyle(t.Font, HorizDir, t.Size);
    g_.setcolor(t.Colour);
  }
  // Justification is not set here; the caller must have done it.
  void Write(const JustifiedText& t) {
    Use(t.Label);
    g_.outtextxy(t.Label.At.x, t.Label.At.y, t.Label.Text);
  }

  void PaintSlice(const Pie& pie, const PieSlice& s) {
    g_.setcolor(kKeyColour);
    g_.setfillstyle(s.Pattern, s.Colour);
    g_.setlinestyle(SolidLn, 0, NormWidth);
    const int cx = s.Centre.x, cy = s.Centre.y;
    if (!l_.Round) {
      g_.pieslice(cx, cy, s.Start, s.End, pie.Radius);
      return;
    }
    // Edges and arc drawn round, then filled inside them.
    g_.ellipse(cx, cy, s.Start, s.End + 1, pie.Radius, pie.Radius);
    // The two lines close the outline. The fill would run out through any gap in it.
    g_.line(cx, cy, s.EdgeStart.x, s.EdgeStart.y);
    g_.line(cx, cy, s.EdgeEnd.x, s.EdgeEnd.y);
    // Without a seed the slice stays an outline.
    if (s.Seed) g_.floodfill(s.Seed->x, s.Seed->y, kKeyColour);
  }

  void PaintInside(const PieSlice& s) {
    if (!s.InsidePercent && !s.InsideValue && !s.InsideName) return;
    g_.settextjustify(CenterText, BottomText);
    if (s.InsideBack) {
      const LineGroupLook& back = l_.Look[LineGroup::VGrid];
      g_.setfillstyle(back.Style, back.Colour);
      g_.bar(s.InsideBack->Left, s.InsideBack->Top, s.InsideBack->Right, s.InsideBack->Bottom);
    }
    for (const auto* t : {&s.InsidePercent, &s.InsideValue, &s.InsideName})
      if (*t) Write(**t);
  }

  void PaintOutside(const PieSlice& s) {
    const std::optional<JustifiedText>& first = s.OutsideValue ? s.OutsideValue : s.OutsidePercent;
    if (!first) return;
    // Value and percentage were laid out with the same justification, so setting it once serves
    // both.
    g_.settextjustify(first->Horiz, first->Vert);
    for (const auto* t : {&s.OutsideValue, &s.OutsidePercent})
      if (*t) Write(**t);
  }

  void PaintTitle(const Pie& pie) {
    // Both titles have the same text, font and colour, so either one can supply them.
    const ChartText* any = pie.TitleAbove    ? &pie.TitleAbove->Label
                           : pie.TitleInside ? &pie.TitleInside->Label
                                             : nullptr;
    if (!any) return;
    Use(*any);
    if (pie.TitleAbove) {
      g_.settextjustify(CenterText, BottomText);
      g_.outtextxy(any->At.x, any->At.y, any->Text);
    }
    if (pie.TitleInside) {
      const ChartText& t = pie.TitleInside->Label;
      const Box& b = pie.TitleInside->Back;
      g_.settextjustify(CenterText, 1);
      // Clears the ground behind the title, so it must come before the text.
      g_.setfillstyle(EmptyFill, 0);
      g_.bar(b.Left, b.Top, b.Right, b.Bottom);
      g_.outtextxy(t.At.x, t.At.y, t.Text);
    }
  }

  void PaintLegendEntry(const PieSlice& s) {
    g_.setfillstyle(s.Pattern, s.Colour);
    g_.settextstyle(s.LegendStyle->Font, HorizDir, s.LegendStyle->Size);
    g_.settextjustify(LeftText, 1);
    g_.setcolor(s.LegendStyle->Colour);
    // Font, colour and fill are set before this test, so a slice without an entry still changes
    // the state that later drawing starts from.
    if (!s.Legend) return;
    const PieLegendEntry& e = *s.Legend;
    g_.settextjustify(e.Name.Horiz, e.Name.Vert);
    g_.outtextxy(e.Name.Label.At.x, e.Name.Label.At.y, e.Name.Label.Text);
    g_.setcolor(kKeyColour);
    // The wedge opens to the left of its point, away from a name that starts to the right of it
    // or, in the right column, into the space after the name.
    g_.pieslice(e.Key.x, e.Key.y, 130, 180, e.KeyRadius);
  }
};

}  // namespace

PieChartLayout LayOutPieChart(const ChartDocument& doc, const WorkingValues& wv,
                              const DrawingValues& screen, const PrintSettings& print,
                              Medium medium) {
  return PieLayouter(doc, wv, screen, print, medium).LayOut();
}

void PaintPieChart(pc::Graphics& g, const PieChartLayout& layout) { PiePainter(g, layout).Paint(); }

}  // namespace quorva
