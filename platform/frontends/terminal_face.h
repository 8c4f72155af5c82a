#pragma once
// A program's face (platform/machine/text_face.h) laid out as text on a
// terminal of cols x rows cells, for terminals that show no images. The key
// pad and the tape stand on the right, the tape growing up from the display
// above the pad; the register list and the command keys at the bottom left;
// boxes open over the face above them where there is room, else over them.
// A click on a text or a cap is a click at the middle of its box on the
// graphics screen.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/frontends/terminal_writer.h"
#include "platform/machine/text_face.h"

namespace pc {

// Cells (1-based, inclusive) that stand for a pixel of the graphics screen.
struct CellTarget {
  int col1 = 0, row1 = 0, col2 = 0, row2 = 0;
  int x = 0, y = 0;
  friend bool operator==(const CellTarget&, const CellTarget&) = default;
};

struct FaceOnTerminal {
  TermFrame frame;
  std::vector<CellTarget> targets;  // the latest drawn last
};

// `colour` maps the face's palette entries to text colours. Without bright
// backgrounds (a terminal of eight colours) the dark caps are black.
FaceOnTerminal TextFaceFrame(const TextFace& face, const std::array<uint8_t, 16>& colour, int cols,
                             int rows, bool brightBackgrounds = true);

}  // namespace pc
