#include "platform/frontends/terminal_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/frontends/cp437.h"
#include "platform/graphics/graphics.h"

namespace pc {
namespace {

// A started 640 x 350 surface.
struct Surface {
  Surface() {
    g.registerbgidriver(LinkedDriver::EgaVga);
    g.registerbgifont(LinkedFont::Small);
    int driver = gfx::EGA, mode = gfx::EGAHi;
    g.initgraph(driver, mode, "");
  }
  Graphics g;
};

TEST(HalfBlockFrame, TwoPixelsACellInTheNearestTextColours) {
  Surface surface;
  Graphics& graphics = surface.g;
  // Upper half red, lower half blue, a green band on the left.
  graphics.setfillstyle(gfx::SolidFill, 4);
  graphics.bar(0, 0, 639, 174);
  graphics.setfillstyle(gfx::SolidFill, 1);
  graphics.bar(0, 175, 639, 349);
  graphics.setfillstyle(gfx::SolidFill, 2);
  graphics.bar(0, 0, 63, 349);
  const TermFrame frame = HalfBlockFrame(graphics, 10, 5);
  ASSERT_EQ(frame.cols, 10);
  ASSERT_EQ(frame.rows, 5);
  EXPECT_EQ(frame.At(5, 1), (TermCell{U' ', 7, 4, false}));
  EXPECT_EQ(frame.At(5, 3), (TermCell{U'\u2580', 4, 1, false}));  // the border row
  EXPECT_EQ(frame.At(5, 5), (TermCell{U' ', 7, 1, false}));
  EXPECT_EQ(frame.At(1, 1).bg, 2);
  // A palette change shows in the nearest text colour.
  graphics.setpalette(4, 62);  // light yellow
  EXPECT_EQ(HalfBlockFrame(graphics, 10, 5).At(5, 1).bg, 14);
}

// Terminals of 256 colours show the picture in the palette's own colours
// (brown as brown, not the terminal's idea of dark yellow), text included.
TEST(GraphicsPictureFrame, TwoHundredFiftySixColoursAreTheEgaColours) {
  const std::array<uint8_t, 16> expected = {16,  19, 34, 37, 124, 127, 130, 248,
                                            240, 63, 83, 87, 203, 207, 227, 231};
  Surface s;
  EXPECT_EQ(Nearest256Colours(s.g.Palette()), expected);
  s.g.setfillstyle(gfx::SolidFill, 6);
  s.g.bar(0, 0, 639, 349);
  s.g.setcolor(14);
  s.g.outtextxy(100, 100, "Brown");
  const TermFrame frame = GraphicsPictureFrame(s.g, 80, 24, true);
  EXPECT_TRUE(frame.palette256);
  const CellArea area = HalfBlockPlacement(80, 24);
  bool text = false;
  for (int row = area.row; row < area.row + area.rows; ++row) {
    for (int col = area.col; col < area.col + area.cols; ++col) {
      const TermCell& cell = frame.At(col, row);
      if (cell.glyph == U'B') {
        text = true;
        EXPECT_EQ(cell.fg, 227);
      }
      EXPECT_EQ(cell.bg, 130) << col << "," << row;
    }
  }
  EXPECT_TRUE(text);
  EXPECT_FALSE(GraphicsPictureFrame(s.g, 80, 24).palette256);
}

TEST(HalfBlockFrame, ThinLinesOnTheBackgroundStillShow) {
  Surface surface;
  Graphics& graphics = surface.g;
  graphics.setcolor(15);
  graphics.line(0, 100, 639, 100);
  graphics.line(0, 101, 639, 101);
  // 80 x 25: each half cell is 8 x 7 pixels, two of its rows white.
  const TermFrame frame = HalfBlockFrame(graphics, 80, 25);
  const TermCell& cell = frame.At(40, 8);  // pixel rows 98..104 are its upper half
  EXPECT_EQ(cell.glyph, U'\u2580');
  EXPECT_EQ(cell.fg, 15);
}

// The colour the frame shows for half cell (i, j) of its picture at `area`.
uint8_t HalfCellColour(const TermFrame& frame, const CellArea& area, int i, int j) {
  const TermCell& cell = frame.At(area.col + i, area.row + j / 2);
  return j % 2 == 0 && cell.glyph == U'\u2580' ? cell.fg : cell.bg;
}

// The half cell of a cols x halfRows grid that holds pixel (x, y) of the
// surface, as the picture divides it.
int Part(int at, int parts, int size) {
  int i = static_cast<int>(static_cast<int64_t>(at) * parts / size);
  while (i > 0 && static_cast<int64_t>(i) * size / parts > at) --i;
  while (static_cast<int64_t>(i + 1) * size / parts <= at) ++i;
  return i;
}

TEST(HalfBlockPlacement, TheLargestFourThirdsAreaCentred) {
  struct Case {
    int cols, rows;
    CellArea want;
  };
  const Case cases[] = {
      {80, 25, {7, 1, 67, 25}},     {120, 40, {7, 1, 107, 40}}, {80, 100, {1, 36, 80, 30}},
      {500, 200, {1, 7, 500, 188}}, {1, 1, {1, 1, 1, 1}},       {0, 25, {1, 1, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HalfBlockPlacement(c.cols, c.rows), c.want) << c.cols << "x" << c.rows;
}

TEST(HalfBlockFrame, EveryThinLineMarkAndGridlineKeepsItsCells) {
  Surface s;
  Graphics& g = s.g;
  // A filled bar with an axis line beside it, on the black background.
  g.setfillstyle(gfx::SolidFill, 4);
  g.bar(401, 150, 520, 349);
  struct Feature {
    int colour;
    int x1, y1, x2, y2;
  };
  std::vector<Feature> features = {
      {14, 0, 100, 639, 100},    // horizontal
      {12, 300, 0, 300, 349},    // vertical
      {10, 0, 0, 639, 349},      // diagonal
      {13, 50, 200, 50, 204},    // a tick mark
      {15, 400, 120, 400, 349},  // the axis beside the bar
  };
  for (int y = 25; y < 350; y += 25) {
    if (y != 100) features.push_back({8, 560, y, 639, y});  // gridlines every 25 rows
  }
  for (const Feature& f : features) {
    g.setcolor(f.colour);
    g.line(f.x1, f.y1, f.x2, f.y2);
  }
  // Which kind of mark each pixel belongs to, by its colour (the gridlines
  // are one kind).
  const std::vector<int> kinds = {14, 12, 10, 13, 15, 8};
  std::vector<int> owner(640 * 350, -1);
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      const auto kind = std::find(kinds.begin(), kinds.end(), static_cast<int>(g.getpixel(x, y)));
      if (kind != kinds.end())
        owner[static_cast<std::size_t>(y) * 640 + x] = static_cast<int>(kind - kinds.begin());
    }
  }
  for (const auto& [cols, rows] : {std::pair{80, 25}, {120, 40}, {67, 25}, {200, 60}}) {
    const TermFrame frame = GraphicsPictureFrame(g, cols, rows);
    const CellArea area = HalfBlockPlacement(cols, rows);
    // Half cells crossed by one feature alone show its colour.
    std::vector<int> alone(static_cast<std::size_t>(area.cols) * 2 * area.rows, -1);
    for (int y = 0; y < 350; ++y) {
      for (int x = 0; x < 640; ++x) {
        const int o = owner[static_cast<std::size_t>(y) * 640 + x];
        if (o == -1) continue;
        int& a = alone[static_cast<std::size_t>(Part(y, 2 * area.rows, 350)) * area.cols +
                       Part(x, area.cols, 640)];
        a = a == -1 || a == o ? o : -2;
      }
    }
    std::vector<int> shown(kinds.size()), crossed(kinds.size());
    for (int j = 0; j < 2 * area.rows; ++j) {
      for (int i = 0; i < area.cols; ++i) {
        const int a = alone[static_cast<std::size_t>(j) * area.cols + i];
        if (a < 0) continue;
        ++crossed[static_cast<std::size_t>(a)];
        shown[static_cast<std::size_t>(a)] +=
            HalfCellColour(frame, area, i, j) == kinds[static_cast<std::size_t>(a)];
      }
    }
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      EXPECT_GT(crossed[k], 0) << cols << "x" << rows << " colour " << kinds[k];
      EXPECT_EQ(shown[k], crossed[k]) << cols << "x" << rows << " colour " << kinds[k];
    }
    // The bar stays a bar.
    EXPECT_EQ(HalfCellColour(frame, area, Part(460, area.cols, 640), Part(300, 2 * area.rows, 350)),
              4);
  }
}

// The characters of a frame's row, spaces for picture cells.
std::u32string Row(const TermFrame& frame, int row) {
  std::u32string out;
  for (int col = 1; col <= frame.cols; ++col) {
    const char32_t c = frame.At(col, row).glyph;
    out += c == U'\u2580' ? U' ' : c;
  }
  return out;
}

TEST(GraphicsPictureFrame, DrawnTextReadsAsCharactersInItsColour) {
  Surface s;
  Graphics& g = s.g;
  g.setfillstyle(gfx::SolidFill, 1);
  g.bar(0, 0, 639, 349);
  g.setcolor(14);
  g.settextjustify(gfx::CenterText, gfx::TopText);
  g.outtextxy(320, 10, "Quarterly Sales");
  g.settextjustify(gfx::LeftText, gfx::TopText);
  g.setcolor(15);
  g.outtextxy(100, 200, " Float Mode");
  g.settextstyle(gfx::SmallFont, gfx::VertDir, 5);
  g.outtextxy(20, 100, "Dollars");
  for (const auto& [cols, rows] : {std::pair{80, 25}, {120, 40}}) {
    const TermFrame frame = GraphicsPictureFrame(g, cols, rows);
    const CellArea area = HalfBlockPlacement(cols, rows);
    bool title = false, mode = false;
    for (int row = 1; row <= rows; ++row) {
      const std::u32string line = Row(frame, row);
      if (const auto at = line.find(U"Quarterly Sales"); at != std::u32string::npos) {
        title = true;
        EXPECT_EQ(frame.At(static_cast<int>(at) + 1, row).fg, 14);
        EXPECT_EQ(frame.At(static_cast<int>(at) + 1, row).bg, 1);
        // Centred as drawn, within a cell or two.
        EXPECT_NEAR(static_cast<double>(at) + 7.5, area.col - 1 + area.cols / 2.0, 2.0) << cols;
      }
      mode = mode || line.find(U" Float Mode") != std::u32string::npos;
    }
    EXPECT_TRUE(title) << cols << "x" << rows;
    EXPECT_TRUE(mode) << cols << "x" << rows;
    // Upward text reads top to bottom in one column.
    std::u32string down;
    for (int row = 1; row <= rows; ++row) {
      for (int col = area.col; col < area.col + 8; ++col) {
        const char32_t c = frame.At(col, row).glyph;
        if (c != U' ' && c != U'\u2580') down += c;
      }
    }
    EXPECT_EQ(down, U"Dollars") << cols << "x" << rows;
  }
}

TEST(GraphicsPictureFrame, ClearedTextGoesWithItsPixels) {
  Surface s;
  Graphics& g = s.g;
  g.outtextxy(100, 100, "stays");
  g.outtextxy(100, 300, "gone");
  g.setfillstyle(gfx::SolidFill, 0);
  g.bar(90, 290, 200, 320);
  const TermFrame frame = GraphicsPictureFrame(g, 80, 25);
  std::u32string all;
  for (int row = 1; row <= 25; ++row) all += Row(frame, row);
  EXPECT_NE(all.find(U"stays"), std::u32string::npos);
  EXPECT_EQ(all.find(U"gone"), std::u32string::npos);
}

TEST(GraphicsPictureFrame, AnyTerminalSizeAnyTextStaysInThePicture) {
  Surface s;
  Graphics& g = s.g;
  g.setcolor(15);
  g.line(0, 0, 639, 349);
  // Control bytes, text running off every edge, text beyond the surface.
  g.outtextxy(600, 10, "runs off the right edge");
  g.outtextxy(-30, 340, "\x01\x07\x08\x09\x0a\x0d\x1b\x7f below");
  g.outtextxy(5000, -5000, "nowhere");
  g.settextstyle(gfx::DefaultFont, gfx::VertDir, 1);
  g.outtextxy(630, 300, "down and out");
  for (int cols : {1, 2, 3, 7, 40, 80, 81, 133, 500}) {
    for (int rows : {1, 2, 5, 25, 26, 61, 200}) {
      const TermFrame frame = GraphicsPictureFrame(g, cols, rows);
      ASSERT_EQ(frame.cols, cols);
      ASSERT_EQ(frame.rows, rows);
      const CellArea area = HalfBlockPlacement(cols, rows);
      for (int row = 1; row <= rows; ++row) {
        for (int col = 1; col <= cols; ++col) {
          const TermCell& cell = frame.At(col, row);
          ASSERT_TRUE(cell.glyph >= 0x20 && cell.glyph != 0x7F) << cols << "x" << rows;
          const bool inside = col >= area.col && col < area.col + area.cols && row >= area.row &&
                              row < area.row + area.rows;
          if (!inside) {
            ASSERT_EQ(cell, TermCell{}) << cols << "x" << rows << " at " << col << "," << row;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace pc

namespace pc {
namespace {

// The cells a text does not stand in show the picture as it is without
// the text: no halo around it, no notch in the bar under it; its own cells
// show it on the colour under it.
TEST(GraphicsPictureFrame, TextChangesOnlyItsOwnCells) {
  for (const auto& [cols, rows] : {std::pair{80, 24}, std::pair{120, 40}}) {
    const auto draw = [](Graphics& g, bool withText) {
      g.setfillstyle(gfx::SolidFill, 4);
      g.bar(100, 100, 300, 200);  // a bar
      g.setcolor(14);
      g.line(0, 250, 639, 250);  // an axis of the text's colour, crossing its box
      if (!withText) return;
      g.setcolor(14);
      g.settextstyle(gfx::TriplexFont, gfx::HorizDir, 2);
      g.outtextxy(180, 90, "Q3 150");  // over the bar's top edge
      g.settextstyle(gfx::DefaultFont, gfx::HorizDir, 1);
      g.outtextxy(200, 246, "axis");
      g.settextstyle(gfx::DefaultFont, gfx::VertDir, 1);
      g.outtextxy(20, 120, "Quarter");
    };
    Surface plain, texted;
    draw(plain.g, false);
    draw(texted.g, true);
    const TermFrame without = GraphicsPictureFrame(plain.g, cols, rows);
    const TermFrame with = GraphicsPictureFrame(texted.g, cols, rows);
    int changed = 0, letters = 0;
    for (int row = 1; row <= rows; ++row) {
      for (int col = 1; col <= cols; ++col) {
        const TermCell& c = with.At(col, row);
        const bool letter = c.glyph != U' ' && c.glyph != U'\u2580';
        // A text's blanks are its own cells too: they are in its colour.
        const bool own = letter || (c.glyph == U' ' && c.fg == 14);
        letters += letter ? 1 : 0;
        if (!own && !(c == without.At(col, row))) ++changed;
        // A letter stands on what lies under it, never on its own colour.
        if (letter) {
          EXPECT_NE(c.bg, c.fg) << col << "," << row;
        }
      }
    }
    EXPECT_GE(letters, 15) << cols;
    EXPECT_EQ(changed, 0) << cols << "x" << rows;
  }
}

// An upward title keeps a column of its own: the labels beside it move off.
TEST(PlaceTextsBesideATitle, HorizontalTextKeepsOffTheTitleColumn) {
  Surface surface;
  Graphics& g = surface.g;
  g.setcolor(15);
  g.settextstyle(gfx::DefaultFont, gfx::VertDir, 1);
  g.outtextxy(40, 100, "Quarter");
  g.settextstyle(gfx::DefaultFont, gfx::HorizDir, 1);
  g.outtextxy(48, 60, "Q3");  // drawn right against it
  const TermFrame frame = GraphicsPictureFrame(g, 80, 24);
  for (int row = 1; row <= 24; ++row) {
    for (int col = 1; col < 80; ++col) {
      const char32_t a = frame.At(col, row).glyph, b = frame.At(col + 1, row).glyph;
      EXPECT_FALSE(std::string("Quarter").find(static_cast<char>(a)) != std::string::npos &&
                   b == U'Q' && a != U' ')
          << "the title runs into the label at " << col << "," << row;
    }
  }
}

}  // namespace
}  // namespace pc
