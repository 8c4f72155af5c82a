/*
 * Turns the text cells of a chart document into the numbers drawing uses. PrepareWorkingValues
 * counts the sets and values, reads them while tracking their range, copies colours, fonts, sizes
 * and line groups, and then hands the range to ComputeValueAxis. The small type and rounding
 * helpers serve that pass and the axis code.
 */
#include "quorva/values/working_values.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "quorva/document/chart_cells.h"
#include "quorva/values/value_axis.h"

namespace quorva {

namespace {

// The cast keeps the low 16 bits, so a number beyond the int16_t range changes its value instead
// of saturating.
int16_t CellInt(std::string_view cell) { return static_cast<int16_t>(rtl::ValInt(cell)); }

bool OneOf(char type, std::string_view letters) {
  return type != '\0' && letters.find(type) != std::string_view::npos;
}

// The range starts at 0 and can only grow, so it includes 0 even when the values are, say, 10 and
// 20.
void Widen(WorkingValues& wv, Real v) {
  if (v > wv.MaxValue) wv.MaxValue = v;
  if (v < wv.MinValue) wv.MinValue = v;
}

}  // namespace

int32_t NearestInt(Real x) { return rtl::RoundHalfAway(x); }
int32_t TruncInt(Real x) { return rtl::TruncInt(x); }

int PixelInt(Real x) {
  constexpr int kPixelLimit = 32767;
  // Rounding saturates at 32 bits first, so the clamp gets a valid integer: 1e12 ends as 32767.
  return std::clamp(NearestInt(x), -kPixelLimit, kPixelLimit);
}

bool IsStackedType(char type) { return OneOf(type, "BDFHLM"); }
bool IsLineType(char type) { return OneOf(type, "JKLM"); }
bool Is3DType(char type) { return OneOf(type, "CDGHKM"); }
bool IsVerticalType(char type) { return OneOf(type, "ABCDJKLM"); }
bool IsHorizontalType(char type) { return OneOf(type, "EFGH"); }
char ChartTypeOf(const ChartDocument& doc) {
  // An empty type cell gives '\0', which OneOf rejects, so each type test answers false.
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

  wv.NumSets = static_cast<int16_t>(SetsInUse(doc));

  // This has to come before ValuesInUse counts, so that an empty document has a value of 1 to
  // draw.
  if (Value(doc, 1, 1).empty()) Value(doc, 1, 1) = "1";

  const bool stacked = IsStackedType(ChartTypeOf(doc));
  wv.MaxValue = 0;
  wv.MinValue = 0;
  // Clears what an earlier chart left in a reused wv, including values past the new count, which
  // the loop below does not reach.
  for (auto& set : wv.SetValue) set.fill(0);
  const int count = ValuesInUse(doc);
  for (int i = 1; i <= count; ++i) {
    Real sum = 0;
    for (int s = 1; s <= kSets; ++s) {
      const Real v = s <= wv.NumSets ? rtl::ValReal(Value(doc, s, i)) : 0;
      wv.SetValue[s][i] = v;
      Widen(wv, v);
      sum += v;
    }
    // A stack reaches as far as its sum: sets 10, 20 and 30, 40 give totals 40 and 60, so the
    // maximum is 60 rather than 40.
    if (stacked) Widen(wv, sum);
  }
  // ComputeVerticalScales divides by NumValues, so it must not be 0.
  wv.NumValues = static_cast<int16_t>(count > 0 ? count : 1);

  for (int i = 1; i <= kValues; ++i) {
    wv.ValueColor[i] = CellInt(ValueColor(doc, i));
    wv.ValuePattern[i] = CellInt(ValuePattern(doc, i));
    // Name colour 16 stands for the value's own colour, so ValueColor[i] must already be read.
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

  // The axis code multiplies MaxValue and MinValue by the scale factor in place, so the range must
  // be complete by now. With step "0.5", a maximum of 2.3 becomes 23, while SetValue keeps 2.3.
  ComputeValueAxis(doc, wv);
}

}  // namespace quorva
