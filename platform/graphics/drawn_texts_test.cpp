#include "platform/graphics/drawn_texts.h"

#include <gtest/gtest.h>

#include "platform/graphics/graphics_test_fixture.h"

namespace pc {
namespace {

using DrawnTextsTest = testing::GraphicsTest;

std::vector<std::string> Texts(const Graphics& g) {
  std::vector<std::string> out;
  for (const DrawnText& t : g.TextsShown()) out.push_back(t.text);
  return out;
}

TEST_F(DrawnTextsTest, EachTextWithItsBoxDirectionAndColour) {
  g.setcolor(14);
  g.outtextxy(100, 50, "Quarterly Sales");
  g.setcolor(3);
  g.settextstyle(gfx::SmallFont, gfx::VertDir, 4);
  g.settextjustify(gfx::CenterText, gfx::CenterText);
  g.outtextxy(20, 175, "Dollars");
  const std::vector<DrawnText> shown = g.TextsShown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], (DrawnText{"Quarterly Sales", 100, 50, 120, 8, false, 14}));
  EXPECT_EQ(shown[1].text, "Dollars");
  EXPECT_TRUE(shown[1].vertical);
  EXPECT_EQ(shown[1].colour, 3);
  EXPECT_EQ(shown[1].width, g.textwidth("Dollars"));
  // Centred on the point: the turned box is height across, width down.
  EXPECT_EQ(shown[1].x, 20 - shown[1].height / 2);
  EXPECT_EQ(shown[1].y, 175 - shown[1].width / 2);
}

TEST_F(DrawnTextsTest, DrawnOverOrClearedATextIsGone) {
  g.outtextxy(10, 10, "12.5");
  g.outtextxy(10, 30, "Float Mode");
  g.outtextxy(10, 50, "kept");
  g.setfillstyle(gfx::SolidFill, 1);
  g.bar(0, 8, 200, 20);  // over the first
  EXPECT_EQ(Texts(g), (std::vector<std::string>{"Float Mode", "kept"}));
  g.line(0, 33, 200, 33);  // a line across leaves a text standing
  EXPECT_EQ(Texts(g), (std::vector<std::string>{"Float Mode", "kept"}));
  g.setviewport(0, 25, 639, 45, true);
  g.clearviewport();
  EXPECT_EQ(Texts(g), (std::vector<std::string>{"kept"}));
  // Drawn again in the background colour, a text is erased, and the erasing
  // text shows nothing either.
  g.setviewport(0, 0, 639, 349, true);
  g.setcolor(0);
  g.outtextxy(10, 50, "kept");
  EXPECT_TRUE(g.TextsShown().empty());
  // The same place again: the new text replaces the old.
  g.setcolor(15);
  g.outtextxy(10, 70, "58.5");
  g.outtextxy(10, 70, "58.5");
  EXPECT_EQ(Texts(g), (std::vector<std::string>{"58.5"}));
  int driver = gfx::EGA, mode = gfx::EGAHi;
  g.initgraph(driver, mode, "");
  EXPECT_TRUE(g.TextsShown().empty());
}

TEST_F(DrawnTextsTest, TextOffTheScreenOrWithoutInkIsNotKept) {
  g.outtextxy(700, 10, "beyond");
  g.outtextxy(-400, 10, "before");
  g.outtextxy(10, 400, "below");
  g.outtextxy(10, 10, "   ");
  EXPECT_TRUE(g.TextsShown().empty());
  g.outtextxy(600, 10, "cut at the edge");
  ASSERT_EQ(g.TextsShown().size(), 1u);
  EXPECT_EQ(g.TextsShown()[0].x, 600);
}

TEST_F(DrawnTextsTest, BiosCharactersJoinIntoRuns) {
  // Written one by one, as the console does: "58.5" then "Memory" elsewhere.
  int col = 5;
  for (char ch : std::string("58.5")) g.OverlayPutChar(col++, 3, static_cast<uint8_t>(ch), 0x0E);
  col = 5;
  for (char ch : std::string("M 1")) g.OverlayPutChar(col++, 6, static_cast<uint8_t>(ch), 0x0B);
  g.OverlayPutChar(1, 1, 'x', 0x8F);  // combined with the screen: no colour of its own
  const std::vector<DrawnText> shown = g.TextsShown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], (DrawnText{"58.5", 32, 28, 32, 14, false, 14}));
  EXPECT_EQ(shown[1], (DrawnText{"M 1", 32, 70, 24, 14, false, 11}));
}

TEST_F(DrawnTextsTest, TheLogKeepsToWhatTheScreenShows) {
  // A display redrawn many times: cleared, then the new value and a mark
  // that moves.
  g.setfillstyle(gfx::SolidFill, 0);
  for (int i = 0; i < 5000; ++i) {
    g.bar(0, 0, 200, 40);
    g.outtextxy(10, 10, std::to_string(i));
    g.outtextxy(10 + i % 7, 30, "x");
  }
  EXPECT_EQ(Texts(g), (std::vector<std::string>{"4999", "x"}));
}

TEST_F(DrawnTextsTest, NotKeptTheyPaintTheSameAndNoneIsShown) {
  const auto draw = [this] {
    g.outtextxy(10, 10, "Sales");
    g.settextstyle(gfx::SmallFont, gfx::VertDir, 4);
    g.outtextxy(40, 100, "Dollars");
    g.OverlayPutChar(5, 5, 'A', 0x0F);
  };
  draw();
  ASSERT_EQ(Texts(g), (std::vector<std::string>{"Sales", "Dollars", "A"}));
  const std::vector<uint8_t> kept = g.Pixels();
  Start();
  g.KeepTexts(false);
  draw();
  EXPECT_TRUE(g.Pixels() == kept);
  EXPECT_TRUE(g.TextsShown().empty());
  g.KeepTexts(true);
  g.outtextxy(10, 200, "Kept");
  EXPECT_EQ(Texts(g), std::vector<std::string>{"Kept"});
}

}  // namespace
}  // namespace pc
