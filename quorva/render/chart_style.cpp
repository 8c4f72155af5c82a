/*
 * Turns the document's cells and the working values into drawing settings. LookOf gathers the
 * background and the line groups, and a painter later hands a group to SetLineGroup, so it needs
 * no document for them. The annotation tests and the pattern functions stand on their own.
 */
#include "quorva/render/chart_style.h"

#include <algorithm>
#include <array>

#include "quorva/document/chart_cells.h"

namespace quorva {

namespace {
constexpr uint16_t kGroupPattern = 0xAAAA;

bool IsYes(const rtl::ShortString<1>& cell) { return cell == "Y" || cell == "y"; }
bool IsNo(const rtl::ShortString<1>& cell) { return cell == "N" || cell == "n"; }
}  // namespace

bool LineGroupExists(const ChartDocument& doc, LineGroup g) {
  const auto& exist = LineGroupExist(doc, static_cast<int>(g));
  switch (g) {
    case LineGroup::XAxis:
    case LineGroup::YAxis: return !IsNo(exist);
    case LineGroup::Outline:
    case LineGroup::HGrid:
    case LineGroup::VGrid: return IsYes(exist);
  }
  return false;
}

ChartLook LookOf(const ChartDocument& doc, const WorkingValues& wv) {
  // Arguments come as colour, thickness, style, while LineGroupLook holds style before thickness;
  // all are ints, so a swap would compile unnoticed.
  const auto group = [&doc](LineGroup g, int colour, int thick, int style) {
    return LineGroupLook{LineGroupExists(doc, g), colour, style, thick};
  };
  // ChartLook finds a group at its number less one, so these entries must keep the order of the
  // LineGroup values.
  return {wv.BackgroundColor,
          {{group(LineGroup::Outline, wv.OutlineColor, wv.OutlineThick, wv.OutlineStyle),
            group(LineGroup::XAxis, wv.XAxisColor, wv.XAxisThick, wv.XAxisStyle),
            group(LineGroup::YAxis, wv.YAxisColor, wv.YAxisThick, wv.YAxisStyle),
            group(LineGroup::HGrid, wv.HGridColor, wv.HGridThick, wv.HGridStyle),
            group(LineGroup::VGrid, wv.VGridColor, wv.VGridThick, wv.VGridStyle)}}};
}

void SetLineGroup(pc::Graphics& g, const LineGroupLook& group) {
  g.setcolor(group.Colour);
  g.setlinestyle(group.Style, kGroupPattern, group.Thick + 1);
}

bool AnnotationInternal(const ChartDocument& doc, int k) {
  const auto& c = Annotation(doc, k);
  return c == "2" || c == "4";
}

bool AnnotationExternal(const ChartDocument& doc, int k) {
  const auto& c = Annotation(doc, k);
  return c == "3" || c == "4";
}

void SetShading(pc::Graphics& g, int colour) {
  static constexpr std::array<uint8_t, 8> kCheckerboard{0xAA, 0x55, 0xAA, 0x55,
                                                        0xAA, 0x55, 0xAA, 0x55};
  g.setfillpattern(kCheckerboard, colour);
}

void SetSeriesLineStyle(pc::Graphics& g, int pattern) {
  // Codes below 4 go through as line styles; 4, 5 and everything higher choose a bit pattern, so 6
  // and 9 look alike.
  if (pattern < 4)
    g.setlinestyle(pattern, 0, pc::gfx::ThickWidth);
  else if (pattern == 4)
    g.setlinestyle(pc::gfx::UserBitLn, 0xAAAA, pc::gfx::ThickWidth);
  else if (pattern == 5)
    g.setlinestyle(pc::gfx::UserBitLn, 0xBBBB, pc::gfx::ThickWidth);
  else
    g.setlinestyle(pc::gfx::UserBitLn, 0xCCCC, pc::gfx::ThickWidth);
}

}  // namespace quorva
