#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/graphics/graphics_test_fixture.h"

namespace pc {
namespace {

using TextTest = testing::GraphicsTest;

// The box that text of `w` x `h` pixels occupies for a reference point and
// justification (turned for vertical text).
testing::Box Expected(int x, int y, int w, int h, int horiz, int vert, bool vertical) {
  const int ex = vertical ? h : w, ey = vertical ? w : h;
  // For text 40 wide at x = 100, the box covers 100 to 139, 80 to 119 or 60 to 99 for horiz 0, 1
  // and 2. The last ends just before the reference point.
  const int x0 = horiz == 0 ? x : horiz == 1 ? x - ex / 2 : x - ex;
  // The vertical values run the other way: 2 puts the top of the box at y, 0 puts its bottom just
  // above y.
  const int y0 = vert == 2 ? y : vert == 1 ? y - ey / 2 : y - ey;
  return {x0, y0, x0 + ex - 1, y0 + ey - 1};
}

TEST_F(TextTest, BitmapFontMeasuresEightPixelsPerSize) {
  for (int size = 1; size <= 10; ++size) {
    g.settextstyle(gfx::DefaultFont, gfx::HorizDir, size);
    EXPECT_EQ(g.textwidth("Quarter"), 7 * 8 * size);
    EXPECT_EQ(g.textheight("Quarter"), 8 * size);
    EXPECT_EQ(g.textwidth(""), 0);
  }
  g.settextstyle(gfx::DefaultFont, gfx::HorizDir, 0);
  EXPECT_EQ(g.textheight("x"), 8);
}

TEST_F(TextTest, StrokedFontsGrowWithSizeAndSizeZeroIsFour) {
  for (int font = gfx::TriplexFont; font <= gfx::SimplexFont; ++font) {
    int lastWidth = 0, lastHeight = 0;
    for (int size = 1; size <= 10; ++size) {
      g.settextstyle(font, gfx::HorizDir, size);
      const int w = g.textwidth("Sales 1990"), h = g.textheight("Sales 1990");
      // Rounding down to whole pixels may give two sizes the same width, so the width must only
      // not shrink, while the height must grow with each size.
      EXPECT_GE(w, lastWidth) << font << "/" << size;
      EXPECT_GT(h, lastHeight) << font << "/" << size;
      lastWidth = w;
      lastHeight = h;
    }
    g.settextstyle(font, gfx::HorizDir, 4);
    const int w4 = g.textwidth("Sales"), h4 = g.textheight("Sales");
    // Also changes the direction, which must not alter the measures: width runs along the text and
    // height across it, however it is turned.
    g.settextstyle(font, gfx::VertDir, 0);
    EXPECT_EQ(g.textwidth("Sales"), w4) << font;
    EXPECT_EQ(g.textheight("Sales"), h4) << font;
  }
  // The small font is made for labels in a box nine pixels high.
  g.settextstyle(gfx::SmallFont, gfx::HorizDir, 4);
  // At size 4 the capitals are 6 pixels high; the descenders and the rounding account for the
  // rest.
  EXPECT_LE(g.textheight("12"), 9);
  EXPECT_GE(g.textheight("12"), 7);
}

// Every font, some sizes, both directions and all nine justifications: what
// outtextxy draws lies in the box textwidth and textheight describe, from
// the capitals' top to the descenders' bottom.
TEST_F(TextTest, DrawnTextLiesInsideTheMeasuredBox) {
  const int x = 320, y = 240;  // on the 480-line screen a box up to 240 long fits either way
  Start(gfx::Detect, 0);
  for (int font = gfx::DefaultFont; font <= gfx::SimplexFont; ++font) {
    for (const int size : {1, 4, 7, 10}) {
      for (const int dir : {gfx::HorizDir, gfx::VertDir}) {
        for (int horiz = 0; horiz <= 2; ++horiz) {
          for (int vert = 0; vert <= 2; ++vert) {
            // InkBox must see this text alone, so the previous one is wiped first. The text
            // settings survive the clearing.
            g.clearviewport();
            g.settextstyle(font, dir, size);
            g.settextjustify(horiz, vert);
            std::string text = "Hgp Sales 1990";
            // 240 is the room on either side of y: vertical text that ends there covers rows 0 to
            // 239, and text that starts there rows 240 to 479. Large sizes fall back to a shorter
            // text, and a combination that still does not fit is skipped.
            if (g.textwidth(text) > 240) text = "Hgp";
            if (g.textwidth(text) > 240) continue;
            g.outtextxy(x, y, text);
            const testing::Box want = Expected(x, y, g.textwidth(text), g.textheight(text), horiz,
                                               vert, dir == gfx::VertDir);
            const testing::Box ink = InkBox();
            const auto where = ::testing::Message()
                               << "font " << font << " size " << size << " dir " << dir
                               << " justify " << horiz << "," << vert;
            ASSERT_FALSE(ink.Empty()) << where;
            if (dir == gfx::HorizDir) {
              // Across the text the ink must touch both edges of the box, as the H reaches the
              // capitals' top and the g and p the descenders' bottom. Along the text it need only
              // stay inside, because glyphs may have blank columns at their sides.
              EXPECT_EQ(ink.y1, want.y1) << where;
              EXPECT_EQ(ink.y2, want.y2) << where;
              EXPECT_GE(ink.x1, want.x1) << where;
              EXPECT_LE(ink.x2, want.x2) << where;
            } else {
              EXPECT_EQ(ink.x1, want.x1) << where;  // the tops of the letters face left
              EXPECT_EQ(ink.x2, want.x2) << where;
              EXPECT_GE(ink.y1, want.y1) << where;
              EXPECT_LE(ink.y2, want.y2) << where;
            }
          }
        }
      }
    }
  }
}

TEST_F(TextTest, VerticalTextIsHorizontalTextTurnedToReadUpwards) {
  for (int font = gfx::DefaultFont; font <= gfx::SimplexFont; ++font) {
    const std::string text = "Ab9";
    Start();
    g.settextstyle(font, gfx::HorizDir, 2);
    const int w = g.textwidth(text), h = g.textheight(text);
    g.outtextxy(100, 50, text);
    // Copied before the next Start, so that both pictures are at hand for the comparison.
    const std::vector<uint8_t> across = g.Pixels();
    Start();
    g.settextstyle(font, gfx::VertDir, 2);
    g.outtextxy(100, 50, text);
    // Column u and row v of the text lie at (100 + u, 50 + v) when horizontal and at (100 + v, 50
    // + w - 1 - u) when vertical. The first column therefore ends up at the bottom, in row 50 + w
    // - 1.
    for (int u = 0; u < w; ++u)
      for (int v = 0; v < h; ++v)
        ASSERT_EQ(At(100 + v, 50 + w - 1 - u),
                  across[static_cast<std::size_t>(50 + v) * 640 + 100 + u])
            << "font " << font << " at " << u << "," << v;
  }
}

TEST_F(TextTest, ForegroundPixelsOnlyInTheCurrentColour) {
  g.setfillstyle(gfx::SolidFill, 3);
  g.bar(0, 0, 199, 49);
  g.setcolor(14);
  for (const int font : {gfx::DefaultFont, gfx::TriplexFont}) {
    g.settextstyle(font, gfx::HorizDir, 1);
    g.outtextxy(5, 5, "Ink only");
  }
  EXPECT_GT(Count(14), 0);
  // The bar covers 10000 pixels, and each must still be either the bar's colour or the text's. A
  // glyph that painted its background in another colour would lower the sum.
  EXPECT_EQ(Count(3) + Count(14), 200 * 50);
}

TEST_F(TextTest, OuttextAdvancesOnlyLeftJustifiedHorizontalText) {
  std::vector<std::tuple<int, int, std::string>> seen;
  // The hook receives the reference point as the caller gave it, before justification and before
  // outtext moves the current position.
  g.OnText = [&seen](int x, int y, std::string_view text) {
    seen.emplace_back(x, y, std::string(text));
  };
  g.moveto(10, 20);
  g.outtext("Total");
  // Five characters of 8 pixels move the position by 40.
  EXPECT_EQ(g.getx(), 10 + 40);
  EXPECT_EQ(g.gety(), 20);
  // Only left-justified text moves the position on, so it must stay at 50 from here to the end of
  // the test, first for the justification and then for the direction.
  g.settextjustify(gfx::RightText, gfx::BottomText);
  g.outtext("12");
  EXPECT_EQ(g.getx(), 50);
  g.settextjustify(gfx::LeftText, gfx::TopText);
  g.settextstyle(gfx::DefaultFont, gfx::VertDir, 1);
  g.outtext("up");
  EXPECT_EQ(g.getx(), 50);
  g.outtextxy(300, 5, "there");  // leaves the current position alone
  EXPECT_EQ(g.getx(), 50);
  const std::vector<std::tuple<int, int, std::string>> want{
      {10, 20, "Total"}, {50, 20, "12"}, {50, 20, "up"}, {300, 5, "there"}};
  EXPECT_EQ(seen, want);
}

TEST_F(TextTest, GlyphsWithoutStrokesAndLongTextAreHarmless) {
  g.settextstyle(gfx::SmallFont, gfx::HorizDir, 4);
  const std::string boxes(10, '\xB3');  // box-drawing bars: no stroked glyph
  // Text without any advance measures 0, not the 1 that the inclusive right edge would otherwise
  // add.
  EXPECT_EQ(g.textwidth(boxes), 0);
  g.outtextxy(10, 10, boxes);
  EXPECT_EQ(Count(15), 0);
  std::string all;
  // Collects the codes 1 to 255, so characters with and without strokes are mixed in one text.
  for (int c = 0; c < 255; ++c) all += static_cast<char>(c + 1);
  for (int font = gfx::DefaultFont; font <= gfx::SimplexFont; ++font) {
    g.settextstyle(font, gfx::VertDir, 10);
    g.settextjustify(gfx::CenterText, gfx::CenterText);
    // In the bitmap font at size 10 this text is 255 * 80 = 20400 pixels long. Centred on the
    // surface, it runs far past both ends, so most of it must be clipped.
    g.outtextxy(320, 175, all);
  }
  EXPECT_GT(Count(15), 0);
}

// Every font at every size, both directions, stroked glyphs from every
// position within a pixel, partly clipped: the surface and the texts it shows come
// out as they always have (a hash of both, so that a faster way to draw
// text cannot move one pixel).
TEST_F(TextTest, StrokedTextDrawsTheSamePixelsAsEver) {
  std::string all;
  for (int c = 32; c < 256; ++c) all += static_cast<char>(c);
  uint64_t hash = 14695981039346656037u;
  const auto mix = [&hash](uint64_t v) {
    hash ^= v;
    hash *= 1099511628211u;
  };
  for (int font = gfx::DefaultFont; font <= gfx::SimplexFont; ++font) {
    for (int size = 0; size <= 10; ++size) {
      for (const int direction : {gfx::HorizDir, gfx::VertDir}) {
        g.setviewport(0, 0, 639, 349, false);
        g.clearviewport();
        g.setviewport(11, 5, 628, 341, true);
        g.settextstyle(font, direction, size);
        for (int k = 0; k < 12; ++k) {
          g.setcolor(k + 1);
          const std::string piece = all.substr(static_cast<std::size_t>(k) * 19, 23);
          g.outtextxy(k * 53 - 40, k * 31 - 20, piece);
        }
        for (const uint8_t p : g.Pixels()) mix(p);
        for (const DrawnText& t : g.TextsShown()) mix(static_cast<uint64_t>(t.x) << 32 | t.width);
      }
    }
  }
  EXPECT_EQ(hash, 9992663684012525906u);
}

TEST_F(TextTest, TextWithoutTheLogSetsTheSamePixels) {
  // With the log of drawn texts off, a glyph wholly within the clip is put
  // straight onto the surface: over a busy background, in the bitmap font
  // and stroked, horizontal and vertical, whole and cut by the clip, it sets
  // what the logged way sets.
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  const auto draw = [&](bool keep) {
    Start();
    g.KeepTexts(keep);
    for (int y = 0; y < 350; ++y)
      for (int x = 0; x < 640; ++x) g.putpixel(x, y, (x * 7 + y * 3) % 5 == 0 ? (x + y) % 16 : 0);
    g.setviewport(3, 2, 633, 340, true);
    for (const auto& [font, size, direction] : {std::tuple{gfx::DefaultFont, 1, gfx::HorizDir},
                                                {gfx::DefaultFont, 1, gfx::VertDir},
                                                {gfx::SmallFont, 4, gfx::HorizDir},
                                                {gfx::SmallFont, 4, gfx::VertDir},
                                                {gfx::TriplexFont, 1, gfx::VertDir},
                                                {gfx::SansSerifFont, 2, gfx::HorizDir}}) {
      g.settextstyle(font, direction, size);
      for (int k = 0; k < 16; ++k) {
        g.setcolor(k);
        g.outtextxy(k * 41 - 6, k * 23 - 5 + (direction == gfx::VertDir ? 60 : 0),
                    all.substr(static_cast<std::size_t>(k) * 16, 16));
      }
    }
    return g.Pixels();
  };
  const std::vector<uint8_t> logged = draw(true);
  EXPECT_EQ(draw(false), logged);
}

TEST(GraphicsTextFonts, UnregisteredFontDrawsInTheBitmapFont) {
  Graphics g;
  // Registers the driver but no font, so the request for the Gothic font below finds nothing.
  g.registerbgidriver(LinkedDriver::EgaVga);
  int driver = gfx::EGA, mode = gfx::EGAHi;
  g.initgraph(driver, mode, "");
  g.settextstyle(gfx::GothicFont, gfx::HorizDir, 2);
  EXPECT_EQ(g.graphresult(), gfx::grFontNotFound);
  // The fallback keeps the requested size 2, so each character takes a cell of 16 x 16 pixels.
  EXPECT_EQ(g.textwidth("abc"), 3 * 16);
  EXPECT_EQ(g.textheight("abc"), 16);
}

}  // namespace
}  // namespace pc
