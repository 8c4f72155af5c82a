#pragma once
// What every chart layout shares: the medium a chart is drawn for, the
// warnings it gives before it is drawn, and texts measured as they will be
// drawn. A layout is a plain description of what will be drawn, worked out
// from the document, the working values and the screen alone; its painter
// draws it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/graphics/graphics.h"

namespace quorva {

// What a chart is drawn for: the screen, or the screen as the printer will
// take it (the printer's aspect kept, the screen's dark backdrop left out).
enum class Medium : uint8_t { Screen, Printer };

enum class ChartFamily { Vertical, Horizontal, Pie };

// What the user is told, each with a key to go on, before a bar or line
// chart is drawn.
enum class ChartWarningKind {
  NegativeStack,    // stacked bars with negative values
  TopBottomRooms,   // the rooms were reset to 45 for this chart
  LeftRightRooms,   // the rooms were reset to 60 for this chart
  PlatformTooDeep,  // the platform was reset to 12, shown over the page
};

struct ChartWarning {
  ChartWarningKind Kind;
  int Limit = 0;  // the rooms: the most their sum may be
};

using ChartWarnings = std::vector<ChartWarning>;

// The box of a text in a font and size, as textwidth and textheight give it.
inline int TextWidthOf(int font, int size, std::string_view text) {
  return pc::TextWidthIn(pc::LinkedTextStyle(font, pc::gfx::HorizDir, size), text);
}
inline int TextHeightOf(int font, int size) {
  return pc::TextHeightIn(pc::LinkedTextStyle(font, pc::gfx::HorizDir, size));
}

}  // namespace quorva
