#include <gtest/gtest.h>

#include "platform/graphics/fonts/font_tables.h"
#include "platform/graphics/graphics_test_fixture.h"

namespace pc {
namespace {

using BiosTextTest = testing::GraphicsTest;

// The cell at (col,row) shows the glyph's set bits in `ink` and keeps
// `under` everywhere else.
void ExpectCell(const Graphics& g, const fonts::BitmapFont& font, int col, int row, uint8_t ch,
                unsigned ink, unsigned under) {
  for (int r = 0; r < font.height; ++r)
    for (int c = 0; c < font.width; ++c) {
      const bool set = (font.glyphs[ch * font.height + r] >> (7 - c)) & 1;
      ASSERT_EQ(g.getpixel((col - 1) * 8 + c, (row - 1) * font.height + r), set ? ink : under)
          << static_cast<int>(ch) << " at " << c << "," << r;
    }
}

TEST_F(BiosTextTest, CellsOfFourteenLinesOnTheEgaScreen) {
  g.setfillstyle(gfx::SolidFill, 1);
  g.bar(0, 0, 639, 349);
  g.setviewport(300, 300, 310, 310, true);  // BIOS text ignores the viewport
  g.OverlayPutChar(3, 2, 'R', 0x4E);        // yellow on red: the red is not painted
  g.OverlayPutChar(80, 25, 'g', 0x0F);
  g.setviewport(0, 0, 639, 349, true);
  ExpectCell(g, fonts::Ega8x14(), 3, 2, 'R', 14, 1);
  ExpectCell(g, fonts::Ega8x14(), 80, 25, 'g', 15, 1);
  EXPECT_EQ(Count(4), 0);
}

TEST_F(BiosTextTest, CellsOfSixteenLinesOnTheVgaScreenAndXor) {
  Start(gfx::Detect, 0);
  g.OverlayPutChar(1, 30, 'A', 0x07);
  ExpectCell(g, fonts::Vga8x16(), 1, 30, 'A', 7, 0);
  g.OverlayPutChar(1, 30, 'A', 0x87);  // bit 7 combines by xor: the same glyph again erases it
  EXPECT_EQ(Count(7), 0);
  g.OverlayPutChar(1, 31, 'A', 0x07);  // below the screen
  g.OverlayPutChar(0, 1, 'A', 0x07);   // left of it
  g.OverlayPutChar(81, 1, 'A', 0x07);  // right of it
  EXPECT_EQ(Count(7), 0);
}

TEST_F(BiosTextTest, NothingWhileGraphicsAreNotShown) {
  g.restorecrtmode();
  EXPECT_FALSE(g.OverlayActive());
  g.OverlayPutChar(1, 1, 'X', 0x0F);
  EXPECT_EQ(Count(15), 0);
}

}  // namespace
}  // namespace pc
