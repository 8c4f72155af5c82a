#include "quorva/render/page_layout.h"

#include <algorithm>
#include <limits>
#include <string>

#include "quorva/document/chart_cells.h"
#include "quorva/render/chart_style.h"

namespace quorva {

namespace {

// The rooms must leave this many pixels of plot in each direction.
constexpr int kMinPlot = 39;
constexpr int kFallbackPlatform = 12;

int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void RoomMessage(DrawContext& q, std::string_view rooms, int limit, std::string_view fallback) {
  pc::Console& con = q.machine.console;
  con.Write(" ");
  con.Write(rooms);
  con.Write(" exceed acceptable limits (");
  con.Write(std::to_string(limit));
  con.WriteLn(").");
  con.Write(" They have been temporarily reset to their defaults (");
  con.Write(fallback);
  con.WriteLn(").");
  con.Write(" Press any key to continue...");
  q.Screen.WaitKey();
}

// The digits of a scaled value, with zeros in front when it has fewer
// digits than the step has decimals, so the point lands before the right
// digit (.05 rather than .5 for five hundredths).
std::string ScaledDigits(const WorkingValues& wv, int64_t value) {
  std::string text = std::to_string(value);
  if (wv.ScaleHasDecimals) {
    const std::size_t sign = value < 0 ? 1 : 0;
    const std::size_t digits = text.size() - sign;
    const auto decimals = static_cast<std::size_t>(std::max<int>(wv.ScaleDecimals, 0));
    if (digits < decimals) text.insert(sign, decimals - digits, '0');
  }
  return text;
}

}  // namespace

void SetUpPage(DrawContext& q) {
  DrawingValues& dv = q.Drawing;
  const ChartDocument& doc = q.Document;
  dv.Is3D = Is3DType(ChartTypeOf(doc));
  dv.ZeroFound = false;

  dv.TopRoom = rtl::ValInt(TopRoom(doc));
  dv.BottomRoom = rtl::ValInt(BottomRoom(doc));
  dv.LeftRoom = rtl::ValInt(LeftRoom(doc));
  dv.RightRoom = rtl::ValInt(RightRoom(doc));

  // The fallback rooms hold for this chart only; the document keeps the
  // user's rooms.
  if (dv.TopRoom + dv.BottomRoom + kMinPlot > dv.ScreenMaxY) {
    q.Screen.Beep();
    RoomMessage(q, "TopRoom plus BottomRoom", dv.ScreenMaxY - kMinPlot, "45");
    dv.TopRoom = 45;
    dv.BottomRoom = 45;
  }
  if (dv.LeftRoom + dv.RightRoom + kMinPlot > dv.ScreenMaxX) {
    q.Screen.Beep();
    q.machine.console.WriteLn();
    RoomMessage(q, "LeftRoom plus RightRoom", dv.ScreenMaxX - kMinPlot, "60");
    dv.LeftRoom = 60;
    dv.RightRoom = 60;
  }
  PreparePage(q);
}

void TakeViewport(DrawContext& q) {
  DrawingValues& dv = q.Drawing;
  pc::ViewPortType view;
  q.machine.graphics.getviewsettings(view);
  dv.ViewLeft = view.left;
  dv.ViewTop = view.top;
  dv.ViewRight = view.right;
  dv.ViewBottom = view.bottom;
  dv.ViewWidth = dv.ViewRight - dv.ViewLeft;
  dv.ViewHeight = dv.ViewBottom - dv.ViewTop;
}

void PreparePage(DrawContext& q) {
  pc::Graphics& g = q.machine.graphics;
  const DrawingValues& dv = q.Drawing;
  const WorkingValues& wv = q.Working;

  TakeViewport(q);
  g.clearviewport();
  g.setbkcolor(wv.BackgroundColor);
  // Drawing in the background's colour number afterwards gives black.
  g.setpalette(wv.BackgroundColor, 0);

  if (LineGroupExists(q.Document, LineGroup::Outline)) {
    SetLineGroup(g, wv, LineGroup::Outline);
    g.rectangle(0, 0, dv.ViewWidth, dv.ViewHeight);
  }
  g.settextstyle(pc::gfx::DefaultFont, pc::gfx::HorizDir, 1);
  g.settextjustify(pc::gfx::CenterText, 1);
}

void ApplyPlatformRules(DrawContext& q) {
  DrawingValues& dv = q.Drawing;
  if (dv.Platform < 1 || dv.Platform > 349) dv.Platform = q.Working.IsStacked ? 12 : 60;
  if (!Is3DType(ChartTypeOf(q.Document))) dv.Platform = 0;
  if (dv.Platform % 2 != 0) ++dv.Platform;
  dv.HalfPlatform = dv.Platform / 2;
}

void ShowPlatformMessage(DrawContext& q) {
  pc::Console& con = q.machine.console;
  q.Screen.Beep();
  con.WriteLn("Platform cannot fit into current \"room\" settings.");
  con.WriteLn("Temporarily resetting Platform to 12.");
  con.Write("Press any key to continue ...");
  q.Drawing.Platform = kFallbackPlatform;
  q.Screen.WaitKey();
  q.machine.graphics.clearviewport();
}

void LimitGridlines(WorkingValues& wv, int pixels) {
  const int64_t most = std::max(pixels, 1);
  while (wv.AxisSpan / wv.AxisStep > most)
    wv.AxisStep = Clamp32(int64_t{wv.AxisStep} * 10);
}

void ComputeGridIndices(DrawContext& q) {
  const WorkingValues& wv = q.Working;
  DrawingValues& dv = q.Drawing;
  const int64_t count = wv.AxisSpan / wv.AxisStep;
  dv.BottomIdx = Clamp32(int64_t{wv.AxisTop} / wv.AxisStep - count);
  dv.TopIdx = Clamp32(int64_t{dv.BottomIdx} + count);
}

void ComputeVerticalScales(DrawContext& q) {
  WorkingValues& wv = q.Working;
  DrawingValues& dv = q.Drawing;
  const int plotHeight = dv.ViewHeight - dv.Platform - dv.BottomRoom - dv.TopRoom;
  const int plotWidth = dv.ViewWidth - dv.Platform - dv.RightRoom - dv.LeftRoom;
  // A platform too deep for the rooms leaves a negative height; the chart
  // is then laid out again with a shallow one, and the step is judged on
  // that. The walk goes the wrong way from its first step on, and that step
  // is all the platform check needs.
  const bool negative = plotHeight < 0;
  if (!negative) LimitGridlines(wv, plotHeight);
  dv.YScale = static_cast<Real>(plotHeight) / wv.AxisSpan;
  dv.XScale = static_cast<Real>(plotWidth) / wv.NumValues;
  ComputeGridIndices(q);
  dv.BaseY = dv.ViewHeight - dv.BottomRoom;
  int y = dv.BaseY;
  const int32_t steps = wv.AxisSpan / wv.AxisStep;
  for (int32_t n = negative ? std::min(steps, 1) : steps; n > 0; --n) y = NextGridY(q, y);
  dv.TopY = y;
}

int NextGridY(const DrawContext& q, int y) {
  return PixelInt(y - q.Working.AxisStep * q.Drawing.YScale);
}

void NoteZeroGridline(DrawContext& q, int64_t gridline, int position) {
  DrawingValues& dv = q.Drawing;
  if (dv.ZeroFound) return;
  dv.ZeroY = position;
  dv.BaseValue = static_cast<Real>(gridline * q.Working.AxisStep);
  if (gridline >= 0) dv.ZeroFound = true;
}

std::string AxisLabel(DrawContext& q, int64_t gridline, bool padToTop) {
  const WorkingValues& wv = q.Working;
  std::string text = ScaledDigits(wv, gridline * wv.AxisStep);
  if (padToTop) {
    const std::size_t width = ScaledDigits(wv, int64_t{q.Drawing.TopIdx} * wv.AxisStep).size();
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
  }
  if (wv.ScaleHasDecimals) {
    const int at = std::max(static_cast<int>(text.size()) - wv.ScaleDecimals, 0);
    text.insert(static_cast<std::size_t>(at), 1, '.');
  }
  q.Drawing.AxisLabelText = text;
  return q.Drawing.AxisLabelText.str();
}

void NextStackValue(DrawContext& q, int s, int i) {
  const WorkingValues& wv = q.Working;
  DrawingValues& dv = q.Drawing;
  const Real value = wv.SetValue[s][i];
  dv.CurrentValue = wv.ScaleHasDecimals ? value * wv.ScaleFactor : value;
  dv.SetOffset = SetOffset(s);
  // Summed in scaled units and divided back.
  dv.StackTotal = (dv.StackTotal * wv.ScaleFactor + dv.CurrentValue) / wv.ScaleFactor;

  std::string text = rtl::StrFixed(dv.StackTotal, 12, 6).substr(0, 12);
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
  // Only a fraction loses its trailing zeros: a whole number cut to twelve
  // characters keeps its digits.
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  dv.StackText = text;
}

}  // namespace quorva
