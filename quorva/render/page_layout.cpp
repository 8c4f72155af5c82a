#include "quorva/render/page_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "quorva/document/chart_cells.h"
#include "quorva/render/chart_style.h"

namespace quorva {

namespace {

// The rooms must leave this many pixels of plot in each direction.
constexpr int kMinPlot = 39;

}  // namespace

ChartPage LayOutPage(const ChartDocument& doc, const WorkingValues& wv, const DrawingValues& screen,
                     ChartWarnings& warnings) {
  ChartPage page;
  page.ScreenMaxX = screen.ScreenMaxX;
  page.ScreenMaxY = screen.ScreenMaxY;
  page.Is3D = Is3DType(ChartTypeOf(doc));
  page.AxisStep = wv.AxisStep;

  page.TopRoom = rtl::ValInt(TopRoom(doc));
  page.BottomRoom = rtl::ValInt(BottomRoom(doc));
  page.LeftRoom = rtl::ValInt(LeftRoom(doc));
  page.RightRoom = rtl::ValInt(RightRoom(doc));

  // The fallback rooms hold for this chart only; the document keeps the
  // user's rooms.
  if (page.TopRoom + page.BottomRoom + kMinPlot > page.ScreenMaxY) {
    warnings.push_back({ChartWarningKind::TopBottomRooms, page.ScreenMaxY - kMinPlot});
    page.TopRoom = 45;
    page.BottomRoom = 45;
  }
  if (page.LeftRoom + page.RightRoom + kMinPlot > page.ScreenMaxX) {
    warnings.push_back({ChartWarningKind::LeftRightRooms, page.ScreenMaxX - kMinPlot});
    page.LeftRoom = 60;
    page.RightRoom = 60;
  }

  // Graphics start with the whole screen as the viewport.
  page.ViewLeft = 0;
  page.ViewTop = 0;
  page.ViewRight = page.ScreenMaxX;
  page.ViewBottom = page.ScreenMaxY;
  page.ViewWidth = page.ViewRight - page.ViewLeft;
  page.ViewHeight = page.ViewBottom - page.ViewTop;
  return page;
}

void PaintPage(pc::Graphics& g, const ChartPage& page, const ChartLook& look) {
  g.clearviewport();
  g.setbkcolor(look.Background);
  // Drawing in the background's colour number afterwards gives black.
  g.setpalette(look.Background, 0);

  if (look[LineGroup::Outline].Exists) {
    SetLineGroup(g, look[LineGroup::Outline]);
    g.rectangle(0, 0, page.ViewWidth, page.ViewHeight);
  }
  g.settextstyle(pc::gfx::DefaultFont, pc::gfx::HorizDir, 1);
  g.settextjustify(pc::gfx::CenterText, 1);
}

void ApplyPlatformRules(const ChartDocument& doc, const WorkingValues& wv, ChartPage& page) {
  if (page.Platform < 1 || page.Platform > 349) page.Platform = wv.IsStacked ? 12 : 60;
  if (!Is3DType(ChartTypeOf(doc))) page.Platform = 0;
  if (page.Platform % 2 != 0) ++page.Platform;
  page.HalfPlatform = page.Platform / 2;
}

void AddStackValue(const WorkingValues& wv, ChartPage& page, int s, int i) {
  const Real value = wv.SetValue[s][i];
  page.CurrentValue = wv.ScaleHasDecimals ? value * wv.ScaleFactor : value;
  page.SetOffset = SetOffset(s);
  // Summed in scaled units and divided back.
  page.StackTotal = (page.StackTotal * wv.ScaleFactor + page.CurrentValue) / wv.ScaleFactor;
}

std::string StackTotalText(Real total) {
  // A whole total of up to eleven digits is written as its digits, as the
  // fixed form then gives it; most totals are.
  if (std::fabs(total) < 1e11L) {
    const auto whole = static_cast<int64_t>(total);
    if (static_cast<Real>(whole) == total) return std::to_string(whole);
  }
  std::string text = rtl::StrFixed(total, 12, 6).substr(0, 12);
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
  // Only a fraction loses its trailing zeros: a whole number cut to twelve
  // characters keeps its digits.
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  return text;
}

}  // namespace quorva
