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
  ChartLook look;
  look.Background = wv.BackgroundColor;
  for (const LineGroup group : {LineGroup::Outline, LineGroup::XAxis, LineGroup::YAxis,
                                LineGroup::HGrid, LineGroup::VGrid}) {
    const LineGroupValues v = wv.Group(group);
    look.Groups[static_cast<std::size_t>(group) - 1] = {LineGroupExists(doc, group), v.Color,
                                                        v.Style, v.Thick};
  }
  return look;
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
