/*
 * Checks outlines by filling them again and comparing cells, and checks what graphics calls leave
 * in the record. Grid turns a drawn pattern into cells and Covered turns loops back into cells, so
 * the two can be compared directly. The flood test uses Covered in the same way against the pixels
 * of a real screen.
 */
#include "platform/graphics/drawing_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/graphics/graphics_test_fixture.h"

namespace pc {
namespace {

using raster::Point;

// A grid drawn with '#' for the marked cells, rows separated by '|'.
std::vector<uint8_t> Grid(const std::string& rows, int& width, int& height) {
  std::vector<uint8_t> cells;
  // With no '|' find returns npos, and the minimum makes the whole string one row. All rows must
  // be equally long: "###|#.#|###" has width 3 and rows starting at 0, 4 and 8.
  width = static_cast<int>(std::min(rows.find('|'), rows.size()));
  height = 0;
  for (std::size_t at = 0; at < rows.size(); at += static_cast<std::size_t>(width) + 1, ++height)
    for (int x = 0; x < width; ++x) cells.push_back(rows[at + static_cast<std::size_t>(x)] == '#');
  return cells;
}

// Which cells the loops cover, filled even-odd at the cells' centres.
std::vector<uint8_t> Covered(const std::vector<std::vector<Point>>& loops, int width, int height) {
  std::vector<uint8_t> cells(static_cast<std::size_t>(width) * height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Centres lie at halves and corners at whole numbers, so a centre is never on an edge.
      const double cx = x + 0.5, cy = y + 0.5;
      int crossings = 0;
      for (const auto& loop : loops) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
          const Point a = loop[i], b = loop[(i + 1) % loop.size()];
          // Counts the upright edges that a ray going right from the centre meets. For a single
          // "#" only the edge at x = 1 counts, so the cell is covered; from the middle of a ring
          // two edges count, so the hole stays open.
          if (a.x == b.x && a.x > cx && (a.y < cy) != (b.y < cy)) ++crossings;
        }
      }
      cells[static_cast<std::size_t>(y) * width + x] = crossings % 2;
    }
  }
  return cells;
}

TEST(TraceRegion, OutlinesCoverExactlyTheMarkedCells) {
  for (const std::string rows : {
           "#",
           "###|#.#|###",                    // a hole
           "##..|##..|..##|..##",            // touching at a corner only
           "#####|#...#|#.#.#|#...#|#####",  // an island in a hole
           ".#.#|#.#.|.#.#",                 // a chequer
       }) {
    int width = 0, height = 0;
    const std::vector<uint8_t> cells = Grid(rows, width, height);
    const auto loops = TraceRegion(cells, width, height, 1);
    EXPECT_EQ(Covered(loops, width, height), cells) << rows;
    // Even one pixel has four corners, so a shorter loop would mean a broken trace.
    for (const auto& loop : loops) EXPECT_GE(loop.size(), 4u) << rows;
  }
}

class DrawingRecordTest : public testing::GraphicsTest {};

TEST_F(DrawingRecordTest, NothingIsKeptUnlessAsked) {
  g.line(0, 0, 10, 10);
  EXPECT_EQ(g.Record(), nullptr);
  g.KeepRecord(true);
  g.line(0, 0, 10, 10);
  ASSERT_NE(g.Record(), nullptr);
  // The line drawn before KeepRecord(true) is not in the record.
  EXPECT_EQ(g.Record()->Ops().size(), 1u);
  g.KeepRecord(false);
  EXPECT_EQ(g.Record(), nullptr);
}

TEST_F(DrawingRecordTest, OperationsInOrderWithTheirStateAndClip) {
  g.KeepRecord(true);
  g.setviewport(100, 50, 199, 149, true);
  g.setcolor(4);
  g.setlinestyle(gfx::DashedLn, 0, gfx::ThickWidth);
  g.line(0, 0, 20, 0);
  g.setfillstyle(gfx::HatchFill, 2);
  g.bar(1, 2, 3, 4);
  g.settextstyle(gfx::SmallFont, gfx::VertDir, 4);
  g.outtextxy(10, 10, "Ab");
  const auto& ops = g.Record()->Ops();
  // Only the three drawing calls leave entries; the viewport and style calls show up in the fields
  // of those entries.
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0].kind, DrawingKind::Line);
  // The viewport's left edge is added: 0 becomes 100 and 20 becomes 120.
  EXPECT_EQ(ops[0].points[0].x, 100);
  EXPECT_EQ(ops[0].points[1].x, 120);
  EXPECT_EQ(ops[0].pen.colour, 4);
  EXPECT_EQ(ops[0].pen.pattern, 0xF8F8);
  EXPECT_TRUE(ops[0].pen.thick);
  EXPECT_EQ(ops[0].clip.x1, 100);
  EXPECT_EQ(ops[0].clip.y2, 149);
  EXPECT_EQ(ops[1].kind, DrawingKind::Bar);
  EXPECT_EQ(ops[1].fill.colour, 2);
  EXPECT_EQ(ops[1].fill.pattern[0], 0xFF);
  EXPECT_EQ(ops[2].kind, DrawingKind::Text);
  EXPECT_EQ(ops[2].text.text, "Ab");
  EXPECT_EQ(ops[2].text.font, gfx::SmallFont);
  EXPECT_TRUE(ops[2].text.vertical);
  EXPECT_GT(ops[2].text.scale, 0);
}

TEST_F(DrawingRecordTest, AFloodIsTheRegionItFilledAndDrawsAsBefore) {
  g.setcolor(15);
  g.rectangle(10, 10, 30, 30);
  g.rectangle(15, 15, 20, 20);  // a hole in the region
  // Copied once the borders are drawn and before recording starts, so both screens flood the same
  // picture.
  Graphics plain = g;
  g.KeepRecord(true);
  g.setfillstyle(gfx::SolidFill, 3);
  g.floodfill(12, 12, 15);
  plain.setfillstyle(gfx::SolidFill, 3);
  plain.floodfill(12, 12, 15);
  EXPECT_EQ(g.Pixels(), plain.Pixels());
  const auto& ops = g.Record()->Ops();
  ASSERT_EQ(ops.size(), 1u);
  ASSERT_EQ(ops[0].kind, DrawingKind::Flood);
  std::vector<uint8_t> filled(g.Pixels().size());
  for (std::size_t i = 0; i < filled.size(); ++i) filled[i] = g.Pixels()[i] == 3;
  // This also checks that the loops are in surface coordinates, since the region starts away from
  // the origin.
  EXPECT_EQ(Covered(ops[0].loops, g.Width(), g.Height()), filled);
  EXPECT_EQ(ops[0].loops.size(), 2u);  // the outside and the hole
}

TEST_F(DrawingRecordTest, AClearOfTheWholeScreenForgetsWhatWasBefore) {
  g.KeepRecord(true);
  g.line(0, 0, 5, 5);
  g.setviewport(10, 10, 20, 20, true);
  g.clearviewport();
  // A clear of part of the screen is added and the line before it stays.
  EXPECT_EQ(g.Record()->Ops().size(), 2u);
  g.setviewport(0, 0, g.getmaxx(), g.getmaxy(), true);
  g.clearviewport();
  // The full clear drops both earlier entries and is then the only one.
  ASSERT_EQ(g.Record()->Ops().size(), 1u);
  EXPECT_EQ(g.Record()->Ops()[0].kind, DrawingKind::Clear);
}

}  // namespace
}  // namespace pc
