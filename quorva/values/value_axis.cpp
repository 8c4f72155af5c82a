#include "quorva/values/value_axis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "platform/rtl/number_text.h"
#include "quorva/document/chart_cells.h"

namespace quorva {

namespace {

int32_t PowerOfTen(int n) {
  int32_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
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

// Axis arithmetic is 32-bit; sums and products are formed wider and held at
// the 32-bit edges, so an absurd value gives a wide axis instead of garbage.
int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

void ComputeValueAxis(const ChartDocument& doc, WorkingValues& wv) {
  const std::string_view stepText = AxisStep(doc);
  const auto point = stepText.find('.');
  const int p = point == std::string_view::npos ? 0 : static_cast<int>(point) + 1;
  wv.ScaleDecimals = static_cast<int16_t>(static_cast<int>(stepText.size()) - p);
  wv.ScaleHasDecimals = p != 0;
  wv.ScaleFactor = wv.ScaleHasDecimals ? PowerOfTen(wv.ScaleDecimals) : 1;

  if (wv.ScaleHasDecimals) {
    wv.MaxValue *= wv.ScaleFactor;
    wv.MinValue *= wv.ScaleFactor;
  }

  Real range = wv.MaxValue - wv.MinValue;
  const int64_t top = NearestInt(wv.MaxValue);
  const int64_t bottom = std::abs(int64_t{NearestInt(wv.MinValue)});
  const int64_t rangeInt = NearestInt(range);

  // The leading digit of the range, plus one (1..10).
  const int n = static_cast<int>(std::to_string(rangeInt).size()) - 1;
  for (int i = 0; i < n; ++i) range /= 10.0L;
  const int64_t lead = int64_t{TruncInt(range)} + 1;

  int64_t automatic = PowerOfTen(n);
  if (lead < 6) automatic /= 2;
  if (lead < 3) automatic /= 2;
  if (automatic < 1) automatic = 1;

  int64_t span = (rangeInt / automatic) * automatic + automatic;
  int64_t axisTop = span;
  if (wv.MinValue < 0) {
    axisTop = (top / automatic) * automatic + automatic;
    if (span - axisTop < (bottom / automatic) * automatic + automatic) span += automatic;
  }
  wv.AxisStep = Clamp32(automatic);
  wv.AxisSpan = Clamp32(span);
  wv.AxisTop = Clamp32(axisTop);

  Real low = rtl::ValReal(AxisLow(doc));
  Real high = rtl::ValReal(AxisHigh(doc));
  if (wv.ScaleHasDecimals) {
    low *= wv.ScaleFactor;
    high *= wv.ScaleFactor;
  }
  if (low != 0 || high != 0) {
    if (high == 0) high = wv.AxisTop;
    if (low == 0) low = static_cast<Real>(wv.AxisTop) - wv.AxisSpan;
    // A span that rounds to nothing (High equal to Low) would leave the axis
    // without height: the automatic span stays, as it does for High below Low.
    const int32_t limited = NearestInt(high - low);
    if (high >= low && limited > 0) wv.AxisSpan = limited;
    wv.AxisTop = NearestInt(high);
  }

  int32_t step = 0;
  if (wv.ScaleHasDecimals)
    step = NearestInt(rtl::ValReal(stepText) * wv.ScaleFactor);
  else if (!stepText.empty())
    step = rtl::ValInt(stepText);
  // The step is at least 1; anything less (a hand-made negative step
  // included) gives the automatic step.
  wv.AxisStep = step >= 1 ? step : Clamp32(automatic);
}

void LimitGridlines(const WorkingValues& wv, ChartPage& page, int pixels) {
  const int64_t most = std::max(pixels, 1);
  while (wv.AxisSpan / page.AxisStep > most) page.AxisStep = Clamp32(int64_t{page.AxisStep} * 10);
}

void ComputeGridIndices(const WorkingValues& wv, ChartPage& page) {
  const int64_t count = wv.AxisSpan / page.AxisStep;
  page.BottomIdx = Clamp32(int64_t{wv.AxisTop} / page.AxisStep - count);
  page.TopIdx = Clamp32(int64_t{page.BottomIdx} + count);
}

void ComputeVerticalScales(const WorkingValues& wv, ChartPage& page) {
  const int plotHeight = page.ViewHeight - page.Platform - page.BottomRoom - page.TopRoom;
  const int plotWidth = page.ViewWidth - page.Platform - page.RightRoom - page.LeftRoom;
  // A platform too deep for the rooms leaves a negative height; the chart
  // is then laid out again with a shallow one, and the step is judged on
  // that. The walk goes the wrong way from its first step on, and that step
  // is all the platform check needs.
  const bool negative = plotHeight < 0;
  if (!negative) LimitGridlines(wv, page, plotHeight);
  page.YScale = static_cast<Real>(plotHeight) / wv.AxisSpan;
  page.XScale = static_cast<Real>(plotWidth) / wv.NumValues;
  ComputeGridIndices(wv, page);
  page.BaseY = page.ViewHeight - page.BottomRoom;
  int y = page.BaseY;
  const int32_t steps = wv.AxisSpan / page.AxisStep;
  for (int32_t n = negative ? std::min(steps, 1) : steps; n > 0; --n) y = NextGridY(page, y);
  page.TopY = y;
}

int NextGridY(const ChartPage& page, int y) { return PixelInt(y - page.AxisStep * page.YScale); }

void NoteZeroGridline(ChartPage& page, int64_t gridline, int position) {
  if (page.ZeroFound) return;
  page.ZeroY = position;
  page.BaseValue = static_cast<Real>(gridline * page.AxisStep);
  if (gridline >= 0) page.ZeroFound = true;
}

std::string AxisLabel(const WorkingValues& wv, ChartPage& page, int64_t gridline, bool padToTop) {
  std::string text = ScaledDigits(wv, gridline * page.AxisStep);
  if (padToTop) {
    const std::size_t width = ScaledDigits(wv, int64_t{page.TopIdx} * page.AxisStep).size();
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
  }
  if (wv.ScaleHasDecimals) {
    const int at = std::max(static_cast<int>(text.size()) - wv.ScaleDecimals, 0);
    text.insert(static_cast<std::size_t>(at), 1, '.');
  }
  page.AxisLabelText = text;
  return page.AxisLabelText.str();
}

}  // namespace quorva
