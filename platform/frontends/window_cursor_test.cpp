#include "platform/frontends/window_cursor.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

TEST(CursorScanLines, ShapesOfTheBios) {
  struct Case {
    uint8_t start, end;
    int cell;
    std::optional<CursorLines> want;
  };
  const Case cases[] = {
      {6, 7, 14, CursorLines{12, 13}},  // the underline of the 8-line cell
      {6, 7, 8, CursorLines{6, 7}},      {0, 7, 14, CursorLines{0, 13}},  // a whole block
      {0, 3, 14, CursorLines{0, 6}},                                      // the upper half
      {11, 12, 14, CursorLines{11, 12}},  // a shape for the 14-line cell itself
      {12, 20, 14, CursorLines{12, 13}},  // cut at the cell's foot
      {0x20, 0, 14, std::nullopt},        // bit 5: hidden
      {0x26, 7, 14, std::nullopt},       {7, 6, 14, std::nullopt},  // start below end
      {15, 15, 14, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CursorScanLines(c.start, c.end, c.cell), c.want)
        << int{c.start} << "," << int{c.end} << " in " << c.cell;
  }
}

}  // namespace
}  // namespace pc
