#include "quorva/document/chart_cells.h"
#include "quorva/values/working_values.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace quorva {

namespace {

int16_t CellInt(std::string_view cell) { return static_cast<int16_t>(rtl::ValInt(cell)); }

bool OneOf(char type, std::string_view letters) {
  return type != '\0' && letters.find(type) != std::string_view::npos;
}

// Axis arithmetic is 32-bit; sums and products are formed wider and held at
// the 32-bit edges, so an absurd value gives a wide axis instead of garbage.
int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void Widen(WorkingValues& wv, Real v) {
  if (v > wv.MaxValue) wv.MaxValue = v;
  if (v < wv.MinValue) wv.MinValue = v;
}

int32_t PowerOfTen(int n) {
  int32_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

}  // namespace

int32_t NearestInt(Real x) { return rtl::RoundHalfAway(x); }
int32_t TruncInt(Real x) { return rtl::TruncInt(x); }

bool IsStackedType(char type) { return OneOf(type, "BDFHLM"); }
bool IsLineType(char type) { return OneOf(type, "JKLM"); }
bool Is3DType(char type) { return OneOf(type, "CDGHKM"); }
bool IsVerticalType(char type) { return OneOf(type, "ABCDJKLM"); }
bool IsHorizontalType(char type) { return OneOf(type, "EFGH"); }
char ChartTypeOf(const ChartDocument& doc) {
  return ChartType(doc).empty() ? '\0' : ChartType(doc).at1(1);
}

LineGroupValues WorkingValues::Group(LineGroup g) const {
  switch (g) {
    case LineGroup::Outline: return {OutlineColor, OutlineThick, OutlineStyle};
    case LineGroup::XAxis: return {XAxisColor, XAxisThick, XAxisStyle};
    case LineGroup::YAxis: return {YAxisColor, YAxisThick, YAxisStyle};
    case LineGroup::HGrid: return {HGridColor, HGridThick, HGridStyle};
    case LineGroup::VGrid: return {VGridColor, VGridThick, VGridStyle};
  }
  return {};
}

void PrepareWorkingValues(ChartDocument& doc, WorkingValues& wv) {
  constexpr int kSets = WorkingValues::kSets, kValues = WorkingValues::kValues;

  // A set counts only when every set before it counts.
  wv.NumSets = 1;
  for (int s = 2; s <= kSets && wv.NumSets == s - 1; ++s)
    if (!Value(doc, s, 1).empty()) wv.NumSets = static_cast<int16_t>(s);

  if (Value(doc, 1, 1).empty()) Value(doc, 1, 1) = "1";

  const bool stacked = IsStackedType(ChartTypeOf(doc));
  wv.MaxValue = 0;
  wv.MinValue = 0;
  for (auto& set : wv.SetValue) set.fill(0);
  int count = 0;
  while (count < kValues && !Value(doc, 1, count + 1).empty()) {
    ++count;
    Real sum = 0;
    for (int s = 1; s <= kSets; ++s) {
      const Real v = s <= wv.NumSets ? rtl::ValReal(Value(doc, s, count)) : 0;
      wv.SetValue[s][count] = v;
      Widen(wv, v);
      sum += v;
    }
    if (stacked) Widen(wv, sum);
  }
  wv.NumValues = static_cast<int16_t>(count > 0 ? count : 1);

  for (int i = 1; i <= kValues; ++i) {
    wv.ValueColor[i] = CellInt(ValueColor(doc, i));
    wv.ValuePattern[i] = CellInt(ValuePattern(doc, i));
    wv.NameColor[i] = NameColor(doc, i) == "16" ? wv.ValueColor[i] : CellInt(NameColor(doc, i));
    wv.NameFont[i] = CellInt(NameFont(doc, i));
    wv.NameSize[i] = CellInt(NameSize(doc, i));
  }

  wv.OutlineColor = CellInt(LineGroupColor(doc, 1));
  wv.OutlineThick = CellInt(LineGroupThick(doc, 1));
  wv.OutlineStyle = CellInt(LineGroupStyle(doc, 1));
  wv.XAxisColor = LineGroupColor(doc, 2) == "16" ? int16_t{15} : CellInt(LineGroupColor(doc, 2));
  wv.XAxisThick = CellInt(LineGroupThick(doc, 2));
  wv.XAxisStyle = CellInt(LineGroupStyle(doc, 2));
  wv.YAxisColor = CellInt(LineGroupColor(doc, 3));
  wv.YAxisThick = CellInt(LineGroupThick(doc, 3));
  wv.YAxisStyle = CellInt(LineGroupStyle(doc, 3));
  wv.HGridColor = CellInt(LineGroupColor(doc, 4));
  wv.HGridThick = CellInt(LineGroupThick(doc, 4));
  wv.HGridStyle = CellInt(LineGroupStyle(doc, 4));
  wv.VGridColor = CellInt(LineGroupColor(doc, 5));
  wv.VGridThick = CellInt(LineGroupThick(doc, 5));
  wv.VGridStyle = CellInt(LineGroupStyle(doc, 5));
  wv.BackgroundColor = CellInt(BackgroundColor(doc));
  for (int t = 1; t <= 5; ++t) {
    wv.TitleColor[t] = CellInt(TitleColor(doc, t));
    wv.TitleFont[t] = CellInt(TitleFont(doc, t));
    wv.TitleSize[t] = CellInt(TitleSize(doc, t));
  }
  for (int n = 1; n <= 9; ++n) {
    wv.NoteColor[n] = CellInt(NoteColor(doc, n));
    wv.NoteFont[n] = CellInt(NoteFont(doc, n));
    wv.NoteSize[n] = CellInt(NoteSize(doc, n));
  }

  ComputeValueAxis(doc, wv);
}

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

}  // namespace quorva
