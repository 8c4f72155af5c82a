#include "platform/frontends/terminal_text_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace pc {
namespace {

// The placed characters as rows of text, '.' where the picture shows.
std::vector<std::string> Rows(const std::vector<PlacedChar>& placed, int cols, int rows) {
  std::vector<std::string> out(static_cast<std::size_t>(rows),
                               std::string(static_cast<std::size_t>(cols), '.'));
  for (const PlacedChar& c : placed) {
    char& cell = out[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.col)];
    EXPECT_EQ(cell, '.') << "two characters in cell " << c.col << "," << c.row;
    cell = static_cast<char>(c.ch);
  }
  return out;
}

// Texts in the 8 x 8 font on a 160 x 80 surface; the picture is 20 x 10
// cells of 8 x 8 pixels.
DrawnText Text(std::string s, int x, int y, uint8_t colour = 15) {
  const int width = 8 * static_cast<int>(s.size());
  return {std::move(s), x, y, width, 8, false, colour};
}

TEST(PlaceTexts, EachTextAtItsPlaceInItsColour) {
  const auto placed =
      PlaceTexts({Text("Sales", 40, 0, 14), Text("  1.5 x", 0, 40, 3)}, 160, 80, 20, 10);
  const std::vector<std::string> rows = Rows(placed, 20, 10);
  EXPECT_EQ(rows[0], ".....Sales..........");
  EXPECT_EQ(rows[5], "  1.5 x.............");
  for (const PlacedChar& c : placed) EXPECT_EQ(c.colour, c.row == 0 ? 14 : 3);
}

TEST(PlaceTexts, NarrowerOrWiderCellsKeepTheTextCentredOnItsBox) {
  // Cells half as wide as the glyphs: the text keeps its middle.
  EXPECT_EQ(Rows(PlaceTexts({Text("abcd", 64, 0)}, 160, 80, 40, 10), 40, 10)[0],
            "..................abcd..................");
  // Twice as wide: the same.
  EXPECT_EQ(Rows(PlaceTexts({Text("abcd", 64, 0)}, 160, 80, 10, 5), 10, 5)[0], "...abcd...");
}

TEST(PlaceTexts, UpwardTextReadsTopToBottom) {
  const DrawnText up{"Up", 16, 24, 16, 8, true, 15};  // its box turned: 8 across, 16 down
  const std::vector<std::string> rows = Rows(PlaceTexts({up}, 160, 80, 20, 10), 20, 10);
  EXPECT_EQ(rows[3], "..U.................");
  EXPECT_EQ(rows[4], "..p.................");
}

TEST(PlaceTexts, CrowdedLinesMoveToFreeRowsThenLaterTextWins) {
  // Four lines 4 pixels apart fall on two rows: they spread to free rows.
  const std::vector<std::string> spread =
      Rows(PlaceTexts({Text("+ 12.5", 40, 32), Text("+  7", 56, 36), Text("*  3", 56, 40),
                       Text("= 58.5", 40, 44)},
                      160, 80, 20, 10),
           20, 10);
  EXPECT_EQ(spread[3], ".....+ 12.5.........");
  EXPECT_EQ(spread[4], ".......+  7.........");
  EXPECT_EQ(spread[5], ".......*  3.........");
  EXPECT_EQ(spread[6], ".....= 58.5.........");
  // Seven on one row: five rows take the latest; the oldest lie under them.
  std::vector<DrawnText> pile;
  for (char c = 'a'; c <= 'g'; ++c) pile.push_back(Text(std::string(4, c), 0, 40));
  const std::vector<std::string> piled = Rows(PlaceTexts(pile, 160, 80, 20, 10), 20, 10);
  EXPECT_EQ(piled[5], "gggg................");
  std::string all;
  for (const std::string& r : piled) all += r;
  for (char c = 'c'; c <= 'g'; ++c) EXPECT_NE(all.find(std::string(4, c)), std::string::npos) << c;
  EXPECT_EQ(all.find('a'), std::string::npos);
  EXPECT_EQ(all.find('b'), std::string::npos);
}

TEST(PlaceTexts, BlanksOfOneTextNeverCoverTheCharactersOfAnother) {
  // "Currently:" with trailing blanks, and a later value beside it.
  const std::vector<std::string> rows =
      Rows(PlaceTexts({Text("On:      ", 0, 0), Text(" Off", 32, 0)}, 160, 80, 20, 10), 20, 10);
  EXPECT_EQ(rows[0], "On:  Off ...........");
}

TEST(PlaceTexts, NothingOutsideThePicture) {
  const std::vector<DrawnText> texts = {Text("far right text", 150, 10),
                                        Text("left", -20, 10),
                                        Text("below", 0, 200),
                                        Text("above", 0, -30),
                                        {"vertical down", 150, 60, 104, 8, true, 15}};
  for (const auto& [cols, rows] : {std::pair{20, 10}, {1, 1}, {3, 2}, {500, 200}}) {
    for (const PlacedChar& c : PlaceTexts(texts, 160, 80, cols, rows)) {
      ASSERT_GE(c.col, 0);
      ASSERT_GE(c.row, 0);
      ASSERT_LT(c.col, cols);
      ASSERT_LT(c.row, rows);
    }
  }
  EXPECT_TRUE(PlaceTexts(texts, 160, 80, 0, 10).empty());
}

}  // namespace
}  // namespace pc
