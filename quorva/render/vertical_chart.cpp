/*
 * Turns a chart's values into pixel geometry first and draws that geometry afterwards, so a layout
 * can be compared as plain data. The layouter fills one layout in steps, and later steps read what
 * earlier ones stored: page rooms, then platform and scales, lanes, slots, gridlines, bar shape,
 * and then the bars, whose tops become the points of a line chart. The painter reads the finished
 * layout and works out no scales of its own. It draws from the back forward, because later strokes
 * cover earlier ones, and the gridline step draws with the line group that the step before it left
 * set.
 */
#include "quorva/render/vertical_chart.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "quorva/document/chart_cells.h"
#include "quorva/render/chart_painter.h"
#include "quorva/render/page_layout.h"

namespace quorva {

namespace {

using namespace pc::gfx;

constexpr int kPanelColour = 8;  // the backdrop of 3D charts on screen

// Builds one layout and gives it away: LayOut moves l_ out, so an object serves for a single call.
// The order of the steps in LayOut matters. SlotLeft reads Slots and Shape, LayOutBars reads the
// scales and ZeroY from the page, and LayOutLineTexts reads the points that LayOutBars stored.
class VerticalLayouter : ChartLayouter<VerticalChartLayout> {
 public:
  VerticalLayouter(const ChartDocument& doc, const WorkingValues& wv, const DrawingValues& screen,
                   Medium medium)
      : ChartLayouter(doc, wv, screen), medium_(medium) {}

  VerticalChartLayout LayOut() {
    // A negative value in a stack is still laid out. The warning goes into the list before
    // LayOutPage is handed that same list.
    if (wv_.MinValue < 0 && wv_.IsStacked) l_.Warnings.push_back({ChartWarningKind::NegativeStack});
    l_.Page = LayOutPage(doc_, wv_, screen_, l_.Warnings);
    l_.IsLine = wv_.IsLine;
    l_.BelowZero = wv_.MinValue < 0;
    SetUpPlatform();
    LayOutLanes();
    LayOutSlots();
    LayOutGridlines();
    ChooseBarShape();
    LayOutBars();
    if (wv_.IsLine) LayOutLineTexts();
    l_.Legend = LayOutSetsLegend(doc_, wv_, l_.Page);
    l_.Texts = LayOutTitlesAndNotes(doc_, wv_, l_.Page, ChartFamily::Vertical);
    return std::move(l_);
  }

 private:
  ChartPage& page() { return l_.Page; }
  // Multiplies before converting to whole pixels, so rounding errors do not add up along the axis.
  // With slots 50.9 wide, slot 10 starts at 509, where ten steps of 51 would give 510.
  int SlotX(int j) const { return PixelInt(j * l_.Page.XScale); }
  int HalfSlot() const { return PixelInt(l_.Page.XScale / 2); }
  // Depth of lane k: the back lane is the whole platform.
  // 3D side-by-side sets stand in a lane each; stacked sets share one.
  int LaneCount() const { return wv_.IsStacked ? 1 : wv_.NumSets; }
  // Whole division, so the lanes may not use up the platform. A platform of 60 with 7 sets gives
  // steps of 8, which cover 56, and ComputeLanes keeps the other 4 as FrontDepth.
  int LaneStep() const { return l_.Page.Platform / LaneCount(); }
  int LaneDepthOf(int k) const { return l_.Page.Platform - (k - 1) * LaneStep(); }

  // FrontDepth is what the whole division in LaneStep leaves over. OriginX subtracts it, so that a
  // lane's X, which adds its depth and takes off HalfPlatform, comes to LeftRoom + depth -
  // FrontDepth: the front edge starts exactly at the left room. This has to run again whenever the
  // platform changes.
  void ComputeLanes() {
    l_.FrontDepth = page().Platform - LaneCount() * LaneStep();
    l_.OriginX = page().HalfPlatform - l_.FrontDepth + page().LeftRoom;
    l_.PlotWidth = PixelInt(wv_.NumValues * page().XScale);
    page().MidY = (page().TopY + page().BaseY) / 2;
    page().AxisLabelWidth = 0;
  }

  // Scales and lanes both follow from the platform's depth, so they are computed together in a
  // loop that runs at most twice. A 2D chart leaves after the first pass and keeps PanelColour at
  // 0.
  void SetUpPlatform() {
    page().Platform = rtl::ValInt(PlatformDepth(doc_));
    ApplyPlatformRules(doc_, wv_, page());
    bool retried = false;
    for (;;) {
      ComputeVerticalScales(wv_, page());
      ComputeLanes();
      if (!page().Is3D) return;
      // A platform deeper than the rooms allow leaves no plot height.
      if (!retried && (page().TopY > page().BaseY || page().YScale < 0)) {
        l_.Warnings.push_back({ChartWarningKind::PlatformTooDeep});
        page().Platform = kFallbackPlatform;
        // The rules are applied again because they work on the page's new platform; the next pass
        // then replaces the scales and lanes of the first.
        ApplyPlatformRules(doc_, wv_, page());
        retried = true;
        continue;
      }
      l_.PanelColour = medium_ == Medium::Screen ? kPanelColour : 0;
      return;
    }
  }

  void LayOutLanes() {
    const ChartPage& p = page();
    // A single set gets no lane label, and neither do stacked sets, which share one lane. For 3D
    // lines side by side these labels take the place of the ones LayOutLineTexts would write.
    const bool labelled = p.Is3D && wv_.NumSets > 1 && LabelsInternal() && !wv_.IsStacked;
    l_.Lanes.reserve(static_cast<std::size_t>(LaneCount()) + 1);
    // Runs one past the last lane to add the front edge. With a platform of 60 and three sets the
    // depths are 60, 40, 20 and 0. The label test below keeps that extra entry without a label.
    for (int k = 1; k <= LaneCount() + 1; ++k) {
      const int d = LaneDepthOf(k);
      PlatformLane lane{d, l_.OriginX + d - p.HalfPlatform, wv_.ValueColor[k], {}};
      if (labelled && k <= wv_.NumSets)
        lane.Label = {
            std::string(SetLabel(doc_, k)),
            {lane.X + l_.PlotWidth - 2, p.BaseY - d + 10 + (p.Platform / wv_.NumSets) / 2},
            DefaultFont,
            HorizDir,
            1,
            lane.Colour};
      l_.Lanes.push_back(std::move(lane));
    }
  }

  void LayOutSlots() {
    const ChartPage& p = page();
    const int d = l_.FrontDepth, hp = p.HalfPlatform;
    // The document's colour text for line group 2 decides this: "16" gives each name the colour of
    // its own value, and other text gives it the X axis colour.
    const bool nameInValueColour = LineGroupColor(doc_, 2) == "16";
    l_.Slots.reserve(static_cast<std::size_t>(wv_.NumValues) + 1);
    // One slot more than there are values. The extra one marks the right edge of the plot, has no
    // name, and is also read by LayOutBars when it steps past the last value.
    for (int j = 0; j <= wv_.NumValues; ++j) {
      const int sx = SlotX(j);
      ValueSlot slot{sx, l_.OriginX + d - hp + sx, sx + l_.OriginX + HalfSlot() + d / 2 - hp, {}};
      if (j < wv_.NumValues)
        slot.Name = {std::string(ValueName(doc_, j + 1)),
                     {l_.OriginX + d / 2 - hp + HalfSlot() + sx, p.BaseY - d + 6},
                     wv_.NameFont[j + 1],
                     HorizDir,
                     wv_.NameSize[j + 1],
                     nameInValueColour ? wv_.ValueColor[j + 1] : wv_.XAxisColor};
      l_.Slots.push_back(std::move(slot));
    }
  }

  void LayOutGridlines() {
    ChartPage& p = page();
    // Widened to 64 bits before multiplying, so a large index times a large step does not overflow
    // an int.
    const std::string topText = std::to_string(int64_t{p.TopIdx} * p.AxisStep);
    int y = p.BaseY, prev = p.BaseY;
    l_.Gridlines.reserve(static_cast<std::size_t>(int64_t{p.TopIdx} - p.BottomIdx + 1));
    // The counter is 64 bits wide so that it can pass a TopIdx at the upper limit of int and end
    // the loop. On the first turn y and prev are both BaseY, so the bottom gridline has a Previous
    // equal to its Position.
    for (int64_t L = p.BottomIdx; L <= p.TopIdx; ++L) {
      // 3D charts keep the width of 0 that ComputeLanes set. In 2D it must be in place before
      // AxisLabel is given the page.
      if (!p.Is3D) p.AxisLabelWidth = TextWidthOf(DefaultFont, 1, topText);
      l_.Gridlines.push_back({L, y, prev, AxisLabel(wv_, p, L, true)});
      NoteZeroGridline(p, L, y);
      prev = y;
      y = NextGridY(p, y);
    }
  }

  // Shares a slot out among its bars. In 2D side by side, 10 pixels go to the margins and 3 to
  // each set, because LayOutPiece draws a bar 2 wider than Width and starts the next one 1 pixel
  // further on. For three sets in a slot of 254.5 that is (254.5 - 10 - 9) / 3 = 78.5, taken as
  // 79.
  void ChooseBarShape() {
    const ChartPage& p = page();
    BarShape& s = l_.Shape;
    const int sets = wv_.NumSets;
    if (p.Is3D)
      s.Width = PixelInt(p.XScale / 3);
    else if (wv_.IsStacked)
      s.Width = PixelInt(p.XScale / 2);
    else
      s.Width = PixelInt((p.XScale - 10 - 3 * sets) / sets);
    s.LaneDepth = wv_.IsStacked ? p.Platform : p.Platform / sets;
    // Half the width, but 4 less than the lane, and at least 4 whatever the lane. A width of 150
    // in a lane of 20 goes from 75 to 16. The lower limit comes last and so wins in very shallow
    // lanes. 2D charts then drop to 0.
    s.Depth = s.Width / 2;
    if (s.LaneDepth - 4 < s.Depth) s.Depth = s.LaneDepth - 4;
    if (s.Depth < 4) s.Depth = 4;
    if (!p.Is3D) s.Depth = 0;
    s.Gap = 0;
    if (p.Is3D) {
      // Centres the bar in its lane: a lane of 20 and a depth of 16 leave 10 - 8 = 2 in front.
      // Results below 2 become 1, so a 3D bar does not touch the front of its lane.
      s.Gap = s.LaneDepth / 2 - s.Depth / 2;
      if (s.Gap < 2) s.Gap = 1;
    }
  }

  // The walk over the bars, value by value: where the slot's bars start,
  // the top of the stack so far, and the face of the last bar.
  struct BarWalk {
    int slotLeft = 0, stackBase = 0;
    Box bar;
  };
  // Needs both the slots and the finished shape. HalfPlatform is added here and once more in
  // LayOutPiece, which then takes off the lane depths down to the set; together they move the bar
  // right by the depth at which it stands.
  int SlotLeft(std::size_t j) const {
    return l_.Slots[j].Centre - l_.Shape.Width / 2 + l_.Page.HalfPlatform + l_.Shape.Gap;
  }

  void LayOutBars() {
    const BarShape& s = l_.Shape;
    l_.Bars.reserve(static_cast<std::size_t>(wv_.NumValues) *
                    static_cast<std::size_t>(wv_.NumSets));
    if (wv_.IsLine)
      l_.LinePoints.assign(static_cast<std::size_t>(wv_.NumSets),
                           std::vector<pc::PointType>(static_cast<std::size_t>(wv_.NumValues)));
    BarWalk walk;
    walk.slotLeft = SlotLeft(0);
    for (int i = 1; i <= wv_.NumValues; ++i) {
      page().StackTotal = 0;
      // Pieces of a 2D stack start one pixel above the zero line, so they do not cover it.
      walk.stackBase = !page().Is3D && wv_.IsStacked ? page().ZeroY - 1 : page().ZeroY;
      // Not a real bar yet: LayOutPiece starts a 2D side-by-side bar one pixel right of the last
      // one's Right. In 2D this sum is the slot's left edge plus 5, so the first bar begins 6
      // pixels into the slot.
      walk.bar.Right = walk.slotLeft + s.Width / 2 - HalfSlot() + 5;
      for (int k = 1; k <= wv_.NumSets; ++k) LayOutPiece(walk, i, k);
      // Prepares the next value. After the last one this reads the right-edge slot, so Slots must
      // hold NumValues + 1 entries.
      walk.slotLeft = SlotLeft(static_cast<std::size_t>(i));
    }
  }

  void LayOutPiece(BarWalk& walk, int i, int k) {
    ChartPage& p = page();
    const BarShape& s = l_.Shape;
    // The total is written out only where it is shown.
    AddStackValue(wv_, p, k, i);
    const int d = p.Platform - s.LaneDepth * k;
    // Must follow AddStackValue, since CurrentValue is read as that call leaves it.
    const Real v = p.CurrentValue - p.BaseValue;
    const int h = PixelInt(v * p.YScale);
    // A value at the base adds no bar and leaves the walk where it was, so Bars can be shorter
    // than values times sets and must not be indexed as if it were a full grid. Line charts go on,
    // because their line needs a point there.
    if (v == 0 && !wv_.IsLine) return;

    Box& b = walk.bar;
    if (wv_.IsStacked) {
      b.Left = walk.slotLeft + p.HalfPlatform - s.LaneDepth;
      b.Right = b.Left + s.Width;
      // The gap is taken off here and put back into stackBase below, so it is not counted again
      // for every piece. In 2D from a base of 245, a height of 58 gives a top of 188 and a new
      // base of 187. A height of -29 then gives a top of 217, below its own bottom.
      b.Bottom = walk.stackBase - s.Gap;
      b.Top = b.Bottom - h + 1;
      walk.stackBase = b.Top + s.Gap - 1;
    } else {
      b.Bottom = p.ZeroY - d - s.Gap;
      b.Top = p.Is3D ? b.Bottom + s.Gap - h - 3 : b.Bottom - h - 1;
      b.Left = p.Is3D ? walk.slotLeft + p.HalfPlatform - s.LaneDepth * k : b.Right + 1;
      if (b.Left < 0) b.Left = 1;
      b.Right = p.Is3D ? b.Left + s.Width : b.Left + s.Width + 2;
      // A small value still shows one pixel.
      if (!wv_.IsLine && v >= 0 && b.Top > b.Bottom) b.Top = b.Bottom - 1;
    }

    // One set is coloured value by value; several sets are told apart by the colour of the set.
    const int c = wv_.NumSets == 1 ? i : k;
    ChartBar& bar = l_.Bars.emplace_back(
        ChartBar{i, k, v, b, s.Depth, wv_.ValueColor[c], wv_.ValuePattern[c], {}, {}, {}});
    // In 2D the x comes from the slot and not from the box, because side-by-side boxes move right
    // with each set while the points of one value must share one x. In 3D the box already stands
    // in its set's lane.
    if (wv_.IsLine)
      l_.LinePoints[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(i - 1)] = {
          p.Is3D ? (b.Left + b.Right) / 2 : s.Width / 2 + walk.slotLeft, b.Top};
    else
      LayOutInside(bar);
    // By the last set StackTotal has taken in the sets before it, and walk.bar is the topmost
    // piece of a stack.
    if (k == wv_.NumSets && ValuesExternal()) bar.Total = Total(walk, i);
  }

  void LayOutLineTexts() {
    const int depth = l_.Shape.Depth;
    // 3D lines side by side are left out here, since their labels stand on the lanes.
    const bool labelled = LabelsInternal() && (!page().Is3D || wv_.IsStacked);
    l_.Lines.reserve(static_cast<std::size_t>(wv_.NumSets));
    for (int k = 1; k <= wv_.NumSets; ++k) {
      const std::vector<pc::PointType>& points = l_.LinePoints[static_cast<std::size_t>(k - 1)];
      ChartLine& line = l_.Lines.emplace_back();
      line.Colour = wv_.ValueColor[k];
      line.Pattern = wv_.ValuePattern[k];
      // In the chart's font, as the texts before them leave it.
      const auto text = [&line](ChartText& t, std::string_view s, int x, int y) {
        t.Text = s;
        t.At = {x, y};
        t.Colour = line.Colour;
      };
      if (ValuesInternal()) {
        line.Values.resize(points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
          text(line.Values[i], Value(doc_, k, static_cast<int>(i) + 1), points[i].x + depth + 5,
               points[i].y - depth - 5);
      }
      // Both offsets include the depth, so the text clears the back edge of a 3D ribbon; in 2D the
      // depth is 0.
      if (labelled && !points.empty())
        text(line.Label.emplace(), SetLabel(doc_, k), points.back().x + depth + 35,
             points.back().y - depth);
    }
  }

  // Chooses between two small texts. With values and labels both internal, a 2D bar gets one
  // upright text such as "Label #1/40", and the value is not written separately. A 3D bar only
  // ever gets the value, as its label stands on the lane or is not written here.
  void LayOutInside(ChartBar& bar) {
    const Box& b = bar.Face;
    const int cx = (b.Left + b.Right) / 2, cy = (b.Top + b.Bottom) / 2;
    const std::string_view value = Value(doc_, bar.Set, bar.Value);
    if (ValuesInternal() && (page().Is3D || !LabelsInternal())) {
      const int tw = TextWidthOf(SmallFont, 4, value);
      bar.ValueInside = {{std::string(value), {cx, cy}, SmallFont, HorizDir, 4, bar.Colour},
                         {cx - tw / 2 - 1, cy - 3, cx + tw / 2 + 1, cy + 5}};
    }
    if (LabelsInternal() && !page().Is3D) {
      std::string text(SetLabel(doc_, bar.Set));
      if (ValuesInternal()) {
        text += '/';
        text += value;
      }
      const int tw = TextWidthOf(SmallFont, 4, text);
      bar.LabelInside = {{text, {cx - 2, cy}, SmallFont, VertDir, 4, bar.Colour},
                         {cx - 4, cy - tw / 2, cx + 4, cy + tw / 2 + 2}};
    }
  }

  // The value's total over the sets: above the axis top for side-by-side
  // sets and lines, else above (or below, when negative) the bar on a box
  // with a black shadow.
  ValueTotal Total(const BarWalk& walk, int i) const {
    const ChartPage& p = l_.Page;
    const BarShape& s = l_.Shape;
    const Box& b = walk.bar;
    ValueTotal t;
    t.Text = StackTotalText(p.StackTotal);
    t.Total = p.StackTotal;
    t.Justify = CenterText;
    t.Colour = wv_.XAxisColor;
    // Here the sets do not end in one common top, so the total goes to a fixed height over the
    // slot and has neither box nor shadow.
    if ((wv_.NumSets > 1 && !wv_.IsStacked) || wv_.IsLine) {
      t.At = {walk.slotLeft + p.HalfPlatform + s.Width / 2 - s.Gap / 2, p.TopY - p.Platform};
      return t;
    }
    const int cx = (b.Left + b.Right) / 2 + s.Depth;
    const int tw2 = TextWidthOf(DefaultFont, 1, t.Text) / 2;
    t.Colour = wv_.NumSets == 1 ? wv_.NameColor[i] : wv_.XAxisColor;
    t.BackColour = l_.PanelColour;
    if (p.StackTotal < 0) {
      const int y = b.Top - s.Depth / 2;
      t.Back = Box{cx - 1 - tw2, y + 14, cx + 2 + tw2, y + 5};
      t.Shadow = pc::PointType{cx + 5, y + 18};
      t.At = {cx, y + 15};
    } else {
      // Top holds the larger y here. For a 2D bar whose top is 100 the box runs from 98 up to 89,
      // and the text, which PaintTotal justifies at its bottom, stands on 97. Back and Shadow are
      // set together in both branches, and PaintTotal relies on that.
      t.Back = Box{cx - tw2, b.Top - s.Depth - 2, cx + tw2 + 5, b.Top - s.Depth - 11};
      t.Shadow = pc::PointType{cx + 5, b.Top - s.Depth};
      t.At = {cx, b.Top - s.Depth - 3};
    }
    return t;
  }

  const Medium medium_;
};

class VerticalPainter : LayoutPainter<VerticalChartLayout> {
 public:
  using LayoutPainter::LayoutPainter;

  void Paint() {
    PaintPage(g_, p_, l_.Look);
    // The backdrop goes first because its flood fill stops at the axis colour; lines already drawn
    // in that colour would cut the fill short.
    if (p_.Is3D) PaintBackdrop();
    PaintLanes();
    PaintSlots();
    PaintLaneWalls();
    PaintGridlines();
    // Bars holds set 1 first within a value, and set 1 stands at the back, so drawing in this
    // order lets the front bars cover the ones behind.
    for (const ChartBar& bar : l_.Bars) PaintPiece(bar);
    if (l_.IsLine) PaintLines();
    PaintZeroLine();
    if (l_.Legend) PaintSetsLegend(g_, p_, *l_.Legend);
    PaintTitlesAndNotes(g_, p_, l_.Texts);
  }

 private:
  // A closed outline 10 pixels outside the chart box, painted dark grey on
  // screen.
  void PaintBackdrop() {
    const int p = p_.Platform, w = l_.PlotWidth, top = p_.TopY, base = p_.BaseY;
    const int f = l_.FrontDepth;
    const int a = l_.OriginX + p_.HalfPlatform;
    const int b = l_.OriginX - p_.HalfPlatform + f;
    g_.setcolor(AxisColour());
    // A solid line leaves no breaks in the outline through which the fill below could run out over
    // the page.
    g_.setlinestyle(SolidLn, 0, 0);
    g_.line(a, top - p - 10, a + w + 10, top - p - 10);
    g_.line(b - 10, top - f, a, top - p - 10);
    g_.line(b - 10, top - f, b - 10, base - f + 10);
    g_.line(b - 10, base - f + 10, b + w, base - f + 10);
    g_.line(b + w, base - f + 10, a + w + 10, base - p);
    g_.line(a + w + 10, base - p, a + w + 10, top - p - 10);
    g_.setfillstyle(SolidFill, l_.PanelColour);
    // The seed lies 5 pixels inside the left edge. The border colour passed must be the one the
    // outline was drawn in.
    if (l_.PanelColour != 0) g_.floodfill(b - 5, top - f, AxisColour());
  }

  void PaintLanes() {
    for (const PlatformLane& lane : l_.Lanes) {
      const int d = lane.Depth, x = lane.X;
      if (Has(LineGroup::XAxis)) {
        Group(LineGroup::XAxis);
        g_.line(x, p_.BaseY - d, x + l_.PlotWidth, p_.BaseY - d);
        if (p_.Is3D) g_.line(x + l_.PlotWidth, p_.BaseY - d, x + l_.PlotWidth, p_.BaseY - d + 10);
      }
      if (p_.Is3D) {
        g_.setcolor(lane.Colour);
        g_.settextjustify(LeftText, TopText);
        g_.settextstyle(DefaultFont, HorizDir, 1);
        if (lane.Label) g_.outtextxy(lane.Label->At.x, lane.Label->At.y, lane.Label->Text);
      }
    }
  }

  void PaintSlots() {
    const int d = l_.FrontDepth;
    for (const ValueSlot& slot : l_.Slots) {
      const int front = slot.FrontX;
      Group(LineGroup::XAxis);
      if (Has(LineGroup::XAxis)) {
        if (p_.Is3D)
          g_.line(front, p_.BaseY - d, l_.OriginX + p_.HalfPlatform + slot.Offset,
                  p_.BaseY - p_.Platform);
        g_.line(front, p_.BaseY - d, front, p_.BaseY - d + 10);
      }
      g_.settextjustify(CenterText, 1);
      // Compared by address, which works because the loop binds to the elements themselves. The
      // last slot is the right edge and has no name.
      const bool named = &slot != &l_.Slots.back();
      if (named) {
        const ScopedTextStyle style(g_);
        g_.setcolor(slot.Name.Colour);
        g_.settextstyle(slot.Name.Font, HorizDir, slot.Name.Size);
        g_.outtextxy(slot.Name.At.x, slot.Name.At.y, slot.Name.Text);
      }
      g_.setcolor(AxisColour());
      if (Has(LineGroup::VGrid)) {
        Group(LineGroup::VGrid);
        // The first slot lies at offset 0, where its line would fall on the Y axis.
        if (&slot != &l_.Slots.front()) {
          const int x = l_.OriginX + p_.HalfPlatform + slot.Offset;
          g_.line(x, p_.BaseY - p_.Platform, x, p_.TopY - p_.Platform);
          if (p_.Is3D) g_.line(x, p_.TopY - p_.Platform, x + 10, p_.TopY - p_.Platform - 10);
        }
      }
    }
  }

  // The Y axis group, and in 3D the horizontal grid's upright at each lane.
  void PaintLaneWalls() {
    // The group is left selected on purpose of the next step: PaintGridlines draws its first
    // strokes without choosing one. That is also why the loop below goes back to the Y axis group
    // after each upright.
    if (Has(LineGroup::YAxis)) Group(LineGroup::YAxis);
    if (!p_.Is3D || !Has(LineGroup::HGrid)) return;
    for (const PlatformLane& lane : l_.Lanes) {
      Group(LineGroup::HGrid);
      g_.line(lane.X, p_.BaseY - lane.Depth, lane.X, p_.TopY - lane.Depth);
      g_.line(lane.X, p_.TopY - lane.Depth, lane.X - 10, p_.TopY - lane.Depth);
      Group(LineGroup::YAxis);
    }
  }

  void PaintGridlines() {
    const int d = l_.FrontDepth, p = p_.Platform, w = l_.PlotWidth;
    const int e = l_.OriginX + d - p_.HalfPlatform;
    const int a = l_.OriginX + p_.HalfPlatform;
    for (const AxisGridline& line : l_.Gridlines) {
      const int y = line.Position, prev = line.Previous;
      if (Has(LineGroup::YAxis)) {
        g_.line(e, y - d, e - 10, y - d);
        // Each gridline draws the stretch of the axis down to the one below it. The bottom one has
        // equal ends, so its stretch has no length.
        g_.line(e, y - d, e, prev - d);
        if (p_.Is3D) {
          g_.line(e, y - d, a, y - p);
          g_.line(a, prev - p, a, y - p);
          if (line.Index == p_.TopIdx) {
            g_.line(a, y - p, a + 10, y - p - 10);
            g_.line(a, y - p, a - 10, y - p);
          }
          g_.line(a, y - p, a + w, y - p);
          g_.line(a + w, y - p, a + w + 10, y - p - 10);
          g_.line(a + w, prev - p, a + w, y - p);
        }
      }
      if (!p_.Is3D && Has(LineGroup::HGrid)) {
        Group(LineGroup::HGrid);
        // The bottom gridline is left out, as it would lie on the floor line that PaintLanes
        // draws.
        if (line.Index > p_.BottomIdx) g_.line(a, y - p, a + w, y - p);
        Group(LineGroup::YAxis);
      }
      if (p_.Is3D) {
        g_.settextjustify(LeftText, 1);
        g_.outtextxy(a + w + 13, y - p - 10, line.Label);
      } else {
        g_.settextjustify(RightText, 1);
        g_.outtextxy(l_.OriginX - 12, y - p, line.Label);
      }
    }
  }

  void PaintPiece(const ChartBar& bar) {
    g_.setlinestyle(SolidLn, 0, NormWidth);
    g_.setcolor(bar.Colour);
    g_.setfillstyle(bar.Pattern, bar.Colour);
    // On a line chart the boxes only carry points and totals, so just the total is painted.
    if (!l_.IsLine) PaintBar(bar);
    if (bar.Total) PaintTotal(*bar.Total);
  }

  void PaintBar(const ChartBar& bar) {
    const Box& b = bar.Face;
    g_.bar3d(b.Left, b.Top, b.Right, b.Bottom, bar.Depth, true);
    // A negative bar has its Top below its Bottom, so the upper edge has to be picked before
    // placing the seeds.
    const int top = std::min(b.Top, b.Bottom);
    SetShading(g_, bar.Colour);
    if (p_.Is3D) {
      // Seeds for the top and side faces, filled up to the outline in the bar's colour. Two rows
      // above the edge the top face runs from Left + 2 to Right + 2, so Right - 1 lies inside only
      // if the bar is more than 3 wide. The side face needs more than 2 rows for the same reason;
      // otherwise the fill would start on or beyond an outline.
      if (b.Right - b.Left > 3) g_.floodfill(b.Right - 1, top - 2, bar.Colour);
      if (std::abs(b.Bottom - b.Top) > 2) g_.floodfill(b.Right + 1, top + 1, bar.Colour);
    }
    if (bar.ValueInside) PaintBoxedText(*bar.ValueInside);
    if (bar.LabelInside) PaintBoxedText(*bar.LabelInside);
  }

  void PaintTotal(const ValueTotal& t) {
    g_.settextstyle(DefaultFont, HorizDir, 1);
    g_.settextjustify(CenterText, BottomText);
    g_.setcolor(AxisColour());
    if (!t.Back) {
      g_.outtextxy(t.At.x, t.At.y, t.Text);
      return;
    }
    g_.setfillstyle(SolidFill, t.BackColour);
    g_.bar(t.Back->Left, t.Back->Top, t.Back->Right, t.Back->Bottom);
    g_.setcolor(0);
    g_.outtextxy(t.Shadow->x, t.Shadow->y, t.Text);
    g_.setcolor(t.Colour);
    g_.outtextxy(t.At.x, t.At.y, t.Text);
  }

  // Lines run through the top-centre points of the undrawn bars: ribbons
  // with a black shadow in 3D, styled lines in 2D.
  void PaintLines() {
    const int depth = l_.Shape.Depth;
    // Lines and LinePoints run in parallel, set by set. A set is finished before the next begins,
    // so sets nearer the front cover those behind.
    for (std::size_t k = 0; k < l_.Lines.size(); ++k) {
      const std::vector<pc::PointType>& points = l_.LinePoints[k];
      const ChartLine& chartLine = l_.Lines[k];
      const int colour = chartLine.Colour;
      const int values = static_cast<int>(points.size());
      for (int i = 1; i <= values; ++i) {
        const pc::PointType at = points[static_cast<std::size_t>(i - 1)];
        const int px = at.x, py = at.y;
        const bool more = i < values;
        // The last point has no next one, so it stands in for it and nothing past the end is read.
        // No segment is drawn there, just the texts; a chart with one value therefore shows no
        // line.
        const pc::PointType next = more ? points[static_cast<std::size_t>(i)] : at;
        const int qx = next.x, qy = next.y;
        if (p_.Is3D) {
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
          g_.setfillstyle(chartLine.Pattern, colour);
          if (more) {
            // The back edge is the front edge moved right and up by the depth. From (100, 200) to
            // (150, 180) with a depth of 16 it runs from (116, 184) to (166, 164). The shadow has
            // the same shape 7 pixels right and 4 down, and must be painted first.
            const std::array<pc::PointType, 4> ribbon{
                {{px, py}, {qx, qy}, {qx + depth, qy - depth}, {px + depth, py - depth}}};
            g_.fillpoly(4, ribbon.data());
          }
        } else {
          SetSeriesLineStyle(g_, chartLine.Pattern);
          g_.setcolor(colour);
          if (more) g_.line(px, py, qx, qy);
        }
        if (!chartLine.Values.empty()) {
          g_.settextjustify(CenterText, 1);
          WriteWithHalo(chartLine.Values[static_cast<std::size_t>(i - 1)]);
        }
        if (!more && chartLine.Label) {
          g_.settextjustify(LeftText, 1);
          WriteWithHalo(*chartLine.Label);
        }
      }
    }
  }

  // The text four times in the background colour one pixel around its
  // point, then in its colour on top.
  void WriteWithHalo(const ChartText& t) {
    const int x = t.At.x, y = t.At.y;
    g_.setcolor(l_.Look.Background);
    g_.outtextxy(x - 1, y, t.Text);
    g_.outtextxy(x + 1, y, t.Text);
    g_.outtextxy(x, y - 1, t.Text);
    g_.outtextxy(x, y + 1, t.Text);
    g_.setcolor(t.Colour);
    g_.outtextxy(x, y, t.Text);
  }

  // Painted after the bars so that they do not hide it. In 3D it appears only when a value lies
  // below zero, and then its second stroke leads back over the platform.
  void PaintZeroLine() {
    const int d = l_.FrontDepth;
    const int x = l_.OriginX + d - p_.HalfPlatform;
    const int y = p_.ZeroY - d;
    if (!p_.Is3D) {
      Group(LineGroup::XAxis);
      if (Has(LineGroup::XAxis)) g_.line(x, y, x + l_.PlotWidth, y);
    } else if (l_.BelowZero) {
      Group(LineGroup::XAxis);
      g_.line(x, y, x + l_.PlotWidth, y);
      g_.line(x + l_.PlotWidth, y, l_.OriginX + d + p_.HalfPlatform + l_.PlotWidth,
              y - p_.Platform);
    }
  }
};

}  // namespace

VerticalChartLayout LayOutVerticalChart(const ChartDocument& doc, const WorkingValues& wv,
                                        const DrawingValues& screen, Medium medium) {
  // The layouter is a temporary because its result is moved out of it.
  return VerticalLayouter(doc, wv, screen, medium).LayOut();
}

void PaintVerticalChart(pc::Graphics& g, const VerticalChartLayout& layout) {
  VerticalPainter(g, layout).Paint();
}

}  // namespace quorva
