/*
 * Lays out the page before a chart is drawn and carries the small state that drawing needs along
 * the way. SetUpPage reads the rooms from the document, replaces a pair that leaves too little
 * plot, and ends in PreparePage, which takes the viewport, clears it and draws the outline.
 * Results go into the shared Drawing values, while the document is only read. The platform rules
 * and the stack total also read the Working values, so those must be prepared first.
 */
#include "quorva/render/page_layout.h"

#include <algorithm>
#include <limits>
#include <string>

#include "quorva/document/chart_cells.h"
#include "quorva/render/chart_style.h"
#include "quorva/values/value_axis.h"

namespace quorva {

namespace {

// The rooms must leave this many pixels of plot in each direction.
constexpr int kMinPlot = 39;
constexpr int kFallbackPlatform = 12;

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
    // Reaching the screen edge exactly is accepted: with ScreenMaxY 349, 155 + 155 + 39 passes and
    // one pixel more does not. Both rooms are then replaced, even if only one was large.
    q.Screen.Beep();
    RoomMessage(q, "TopRoom plus BottomRoom", dv.ScreenMaxY - kMinPlot, "45");
    dv.TopRoom = 45;
    dv.BottomRoom = 45;
  }
  if (dv.LeftRoom + dv.RightRoom + kMinPlot > dv.ScreenMaxX) {
    q.Screen.Beep();
    // RoomMessage ends without a line break, so this moves off the prompt that the first message
    // may have left.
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

  // dv refers to the same Drawing that this call fills, so the outline below gets the current
  // width and height.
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
  // The range check comes before the 2D rule, because it would turn a platform of 0 back into 60
  // or 12. An odd depth goes up by one, so 59 gives 60 and a half of 30.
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

// StackTotal carries over between calls, so the caller sets it to 0 before the first set of each
// stack.
void NextStackValue(DrawContext& q, int s, int i) {
  const WorkingValues& wv = q.Working;
  DrawingValues& dv = q.Drawing;
  const Real value = wv.SetValue[s][i];
  dv.CurrentValue = wv.ScaleHasDecimals ? value * wv.ScaleFactor : value;
  dv.SetOffset = SetOffset(s);
  // Summed in scaled units and divided back.
  dv.StackTotal = (dv.StackTotal * wv.ScaleFactor + dv.CurrentValue) / wv.ScaleFactor;

  // The cut can fall inside the decimals: 123456.789010 becomes 123456.78901.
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
