#pragma once
// The numbers drawing works on, rebuilt from the document on every Graph:
// set and value counts, the values and their range, colours, patterns,
// fonts, sizes, the five line groups and the value axis.
#include <cstdint>

#include "platform/rtl/array1.h"
#include "platform/rtl/number_text.h"
#include "quorva/document/chart_document.h"

namespace quorva {

using Real = rtl::Real;

// Nearest integer, halves away from zero; saturates at the 32-bit edges.
int32_t NearestInt(Real x);
// Drops the fraction; saturates at the 32-bit edges.
int32_t TruncInt(Real x);
// Pixel positions computed from values are held to what a 16-bit position
// can hold, so no sum of them overflows; the surface clips the rest.
int PixelInt(Real x);

// Chart-type letters of Cell1[170].
bool IsStackedType(char type);     // B D F H L M
bool IsLineType(char type);        // J K L M
bool Is3DType(char type);          // C D G H K M
bool IsVerticalType(char type);    // A B C D J K L M
bool IsHorizontalType(char type);  // E F G H
char ChartTypeOf(const ChartDocument& doc);

// The five line groups, in the order of their cells.
enum class LineGroup { Outline = 1, XAxis = 2, YAxis = 3, HGrid = 4, VGrid = 5 };

struct LineGroupValues {
  int16_t Color = 0, Thick = 0, Style = 0;
};

struct WorkingValues {
  static constexpr int kSets = 6;
  static constexpr int kValues = 60;

  int16_t NumSets = 1;
  int16_t NumValues = 1;
  rtl::Array1<rtl::Array1<Real, 1, kValues>, 1, kSets> SetValue{};
  Real MaxValue = 0;
  Real MinValue = 0;

  rtl::Array1<int16_t, 1, kValues> ValueColor{}, ValuePattern{}, NameColor{}, NameFont{},
      NameSize{};
  rtl::Array1<int16_t, 1, 5> TitleColor{}, TitleFont{}, TitleSize{};
  rtl::Array1<int16_t, 1, 9> NoteColor{}, NoteFont{}, NoteSize{};
  int16_t OutlineColor = 0, OutlineThick = 0, OutlineStyle = 0;
  int16_t XAxisColor = 0, XAxisThick = 0, XAxisStyle = 0;
  int16_t YAxisColor = 0, YAxisThick = 0, YAxisStyle = 0;
  int16_t HGridColor = 0, HGridThick = 0, HGridStyle = 0;
  int16_t VGridColor = 0, VGridThick = 0, VGridStyle = 0;
  int16_t BackgroundColor = 0;

  // Value axis, in scaled units (1/ScaleFactor of a value).
  bool ScaleHasDecimals = false;
  int16_t ScaleDecimals = 0;
  int32_t ScaleFactor = 1;
  int32_t AxisStep = 1;
  int32_t AxisSpan = 1;
  int32_t AxisTop = 1;

  bool IsStacked = false;
  bool IsLine = false;

  LineGroupValues Group(LineGroup g) const;
};

// Turns the document's cells into the working values; an empty Cell9[1]
// becomes "1" in the document itself.
void PrepareWorkingValues(ChartDocument& doc, WorkingValues& wv);

}  // namespace quorva
