#include "platform/frontends/terminal_pointer.h"

#include <gtest/gtest.h>

#include "platform/frontends/terminal_picture.h"

namespace pc {
namespace {

std::optional<Pointer> Click(int x, int y) { return Pointer{Pointer::Kind::Click, x, y}; }

TEST(TerminalPointer, CellsOfTheTextScreenAreItsPixels) {
  const ScreenOnTerminal text = TextOnTerminal();
  EXPECT_EQ(PointerAt(text, 1, 1), Click(4, 7));
  EXPECT_EQ(PointerAt(text, 80, 25), Click(636, 343));
  EXPECT_EQ(PointerAt(text, 6, 1)->Column(), 6);
  EXPECT_EQ(PointerAt(text, 6, 1)->Row(), 1);
  // Beside and below the screen on a larger terminal.
  EXPECT_EQ(PointerAt(text, 81, 1), std::nullopt);
  EXPECT_EQ(PointerAt(text, 1, 26), std::nullopt);
  EXPECT_EQ(PointerAt(text, 0, 1), std::nullopt);
}

TEST(TerminalPointer, ThePictureIsWhereItWasPlaced) {
  // Kitty: 4:3 in whole cells, centred; a cell twice as high as wide
  // (pixel sizes not told): 200 x 50 holds 133 x 50 from column 34.
  const TermGeometry wide{200, 50, 0, 0};
  const ScreenOnTerminal kitty = PictureOnTerminal(GraphicsMode::Kitty, wide, 640, 480);
  EXPECT_EQ(PointerAt(kitty, 33, 1), std::nullopt);  // the letterbox
  EXPECT_EQ(PointerAt(kitty, 34, 1), Click(2, 4));
  EXPECT_EQ(PointerAt(kitty, 34 + 132, 50), Click(637, 475));
  EXPECT_EQ(PointerAt(kitty, 34 + 133, 50), std::nullopt);
  // The half-block picture: the largest 4:3 area of half cells, centred;
  // at 80 x 25 that is 66 x 25 cells from column 8.
  const ScreenOnTerminal half =
      PictureOnTerminal(GraphicsMode::HalfBlock, {80, 25, 0, 0}, 640, 350);
  const CellArea area = HalfBlockPlacement(80, 25);
  EXPECT_EQ(PointerAt(half, area.col - 1, 1), std::nullopt);
  EXPECT_EQ(PointerAt(half, area.col, 1), Click(640 / (2 * area.cols), 7));
  EXPECT_EQ(PointerAt(half, area.col + area.cols - 1, 25)->y, 343);
  // Sixel at 640 x 480 pixels in cells of 8 x 16 from the top left.
  const ScreenOnTerminal sixel =
      PictureOnTerminal(GraphicsMode::Sixel, {80, 31, 640, 496}, 640, 350);
  EXPECT_EQ(PointerAt(sixel, 80, 30), Click(636, 344));
  EXPECT_EQ(PointerAt(sixel, 1, 31), std::nullopt);
}

TEST(TerminalPointer, OnlyLeftPressesAndWheelsOnTheScreenCount) {
  const ScreenOnTerminal text = TextOnTerminal();
  EXPECT_EQ(PointerOfReport(text, {0, 2, 3, true}), Click(12, 35));
  EXPECT_EQ(PointerOfReport(text, {0, 2, 3, false}), std::nullopt);   // the release
  EXPECT_EQ(PointerOfReport(text, {2, 2, 3, true}), std::nullopt);    // the right button
  EXPECT_EQ(PointerOfReport(text, {32, 9, 9, true}), std::nullopt);   // a drag
  EXPECT_EQ(PointerOfReport(text, {0, 300, 3, true}), std::nullopt);  // off the screen
  EXPECT_EQ(PointerOfReport(text, {64, 2, 3, true}), Pointer{Pointer::Kind::WheelUp});
  EXPECT_EQ(PointerOfReport(text, {65, 2, 3, true}), Pointer{Pointer::Kind::WheelDown});
  EXPECT_EQ(PointerOfReport(text, {65, 90, 3, true}), std::nullopt);
}

}  // namespace
}  // namespace pc
