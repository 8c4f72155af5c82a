/*
 * Checks entering graphics and the negative stack warning on a simulated machine, through the
 * calls the program itself uses. Each test works on a fresh Bench and then looks at the screen,
 * the recorded texts or the keys. The failure test breaks either the registration or the start and
 * expects an exception with status 1, its line being left on the text screen.
 */
#include "quorva/render/graphics_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "quorva/app/chart_test_support.h"
#include "quorva/app/chart_warnings.h"
#include "quorva/app/graph_pass.h"

namespace quorva {
namespace {

using render_test::Bench;

TEST(StartGraphics, EntersEgaHighResolution) {
  Bench b;
  StartChartGraphics(*b.q);
  const DrawingValues& dv = b.q->Drawing;
  EXPECT_TRUE(b.machine.graphics.Shown());
  // The largest coordinate, not the width: 640 columns end at 639.
  EXPECT_EQ(dv.ScreenMaxX, 639);
  EXPECT_EQ(dv.ScreenMaxY, 349);
  EXPECT_EQ(dv.GraphDriver, 3);
  EXPECT_EQ(dv.GraphMode, 1);
  EXPECT_EQ(dv.GraphError, 0);
  // Console text now goes onto the graphics screen.
  EXPECT_FALSE(b.machine.console.DirectVideo);
}

// Reads one text row of 80 columns, counting zero cells as blanks and cutting trailing blanks. On
// a blank row find_last_not_of gives npos, which plus one is 0, so the result is empty.
std::string ScreenRow(const pc::Machine& m, int row) {
  std::string text;
  for (int col = 1; col <= 80; ++col) {
    const uint8_t ch = m.Screen.Char(col, row);
    text.push_back(ch == 0 ? ' ' : static_cast<char>(ch));
  }
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(StartGraphics, FailureWritesItsLineAndEndsTheRunWithOne) {
  struct Case {
    bool atRegistration;
    std::string line;
  };
  for (const Case& c :
       {Case{false, "Graphics error: Must have EGA/VGA capability to display Graph."},
        Case{true, "EGA/VGAMust have VGA/EGA Capability to show Graph. "}}) {
    Bench b;
    if (c.atRegistration)
      b.machine.graphics.SimulateRegisterFailure(pc::gfx::grInvalidDriver);
    else
      b.machine.graphics.SimulateStartFailure(pc::gfx::grNotDetected);
    // The host ends the run on any pc::RunEnded.
    static_assert(std::is_base_of_v<pc::RunEnded, GraphicsStartFailed>);
    try {
      StartChartGraphics(*b.q);
      ADD_FAILURE() << "graphics started";
    } catch (const GraphicsStartFailed& failure) {
      EXPECT_EQ(failure.status, 1);
      EXPECT_EQ(failure.message, c.line);
    }
    EXPECT_FALSE(b.machine.graphics.Shown());
    // The line went to the console, on the text screen, and the line ended.
    std::string trimmed = c.line;
    // The registration line ends in a blank, which ScreenRow cuts, so the expected text must lose
    // it too.
    trimmed.erase(trimmed.find_last_not_of(' ') + 1);
    EXPECT_EQ(ScreenRow(b.machine, 1), trimmed);
    EXPECT_EQ(b.machine.console.wherey(), 2);
  }
}

TEST(WarnNegativeStack, FourLinesABeepAKeyThenAClearScreen) {
  Bench b;
  StartChartGraphics(*b.q);
  ShowChartWarnings(*b.q, {{ChartWarningKind::NegativeStack}}, ChartPage{}, ChartLook{});
  ASSERT_EQ(b.texts.size(), 4u);
  const char* lines[] = {"You are about to stack bars with some",
                         "negative values. That is normally not",
                         "done!  Results are unpredictable!", "   Press any key to continue..."};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(b.texts[i].text, lines[i]);
    EXPECT_EQ(b.texts[i].x, 10);
    EXPECT_EQ(b.texts[i].y, 10 * (i + 1));
  }
  EXPECT_EQ(b.keys.tones, (std::vector<int>{2000, 1000}));
  EXPECT_EQ(b.keys.waits, 1);
  // Samples every third pixel of every seventh row, 50 rows of 214 points, in place of all 224,000
  // pixels.
  for (int y = 0; y < 350; y += 7)
    for (int x = 0; x < 640; x += 3) ASSERT_EQ(b.Pixel(x, y), 0);
}

}  // namespace
}  // namespace quorva
