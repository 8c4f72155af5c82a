/*
 * Runs the calculator on a simulated PC with a short key script and then inspects what it left
 * behind: the exit status, the face geometry, single pixels and the texts drawn at given points.
 * An empty script ends a run with status 3, so the tests assert that status before they look at
 * the screen. Heights are given in design units of the 480-line screen and pass through ScaleY,
 * which lets the same cases serve the EGA screen.
 */
#include "tapecalc/face.h"

#include <gtest/gtest.h>

#include "tapecalc/calc_test_support.h"
#include "tapecalc/face_caps.h"
#include "tapecalc/face_pointer.h"

namespace tapecalc {
namespace {

using testing::CalcRun;

// One set of parameters with the geometry and mode it must give. The numbers hang together:
// scaled255 is ScaleY of 255, and faceTop is maxY less that. For EGA 255 * 349 / 479 is 185.8, so
// 186, and 349 - 186 = 163; for VGA 479 - 255 = 224.
struct GeometryCase {
  std::vector<std::string> params;
  int driver, maxY, faceTop, bevel, page, scaled255;
  bool dollar;
};

TEST(StartGraphicsTest, GeometryOfBothScreens) {
  // The cases pin how parameters are read: upper and lower case are alike, the first letter
  // decides ("elf" gives EGA), the order is free, and an unknown "x" does not stop the "d" after
  // it. An E behind two empty parameters leaves the VGA screen.
  for (const GeometryCase& c : {
           GeometryCase{{}, pc::gfx::VGA, 479, 224, 5, 21, 255, false},
           GeometryCase{{"E"}, pc::gfx::EGA64, 349, 163, 4, 15, 186, false},
           GeometryCase{{"ega"}, pc::gfx::EGA64, 349, 163, 4, 15, 186, false},
           GeometryCase{{"D", "e"}, pc::gfx::EGA64, 349, 163, 4, 15, 186, true},
           GeometryCase{{"elf", "dollar"}, pc::gfx::EGA64, 349, 163, 4, 15, 186, true},
           GeometryCase{{"x", "d"}, pc::gfx::VGA, 479, 224, 5, 21, 255, true},
           GeometryCase{{"", "", "E"}, pc::gfx::VGA, 479, 224, 5, 21, 255, false},
       }) {
    CalcRun run(c.params);
    ASSERT_EQ(run.Run(""), 3);
    const FaceGeometry& f = run.calc.Face;
    EXPECT_EQ(f.GraphDriver, c.driver);
    EXPECT_EQ(f.ScreenMaxX, 639);
    EXPECT_EQ(f.ScreenMaxY, c.maxY);
    EXPECT_EQ(f.FaceLeft, 459);
    EXPECT_EQ(f.FaceTop, c.faceTop);
    EXPECT_EQ(f.BevelSize, c.bevel);
    EXPECT_EQ(f.ScrollPage, c.page);
    EXPECT_EQ(ScaleY(run.calc, 255), c.scaled255);
    EXPECT_EQ(run.calc.Calc.Mode, c.dollar ? Dollar : Float);
    EXPECT_TRUE(run.Drew(c.dollar ? "Dollar Mode" : " Float Mode"));
  }
}

TEST(StartGraphicsTest, FailuresEndWithStatusOne) {
  CalcRun noScreen;
  noScreen.machine.graphics.SimulateStartFailure(pc::gfx::grNotDetected);
  EXPECT_EQ(noScreen.Run("x"), 1);
  // The x of the script must be used up, which shows that the message waited for a key before the
  // run ended.
  EXPECT_TRUE(noScreen.frontend.keys.empty()) << "waits for a key";
  EXPECT_EQ(noScreen.ScreenRow(1).substr(0, 16), "Graphics error: ");
  EXPECT_TRUE(noScreen.texts.empty());

  CalcRun noDriver;
  noDriver.machine.graphics.SimulateRegisterFailure(pc::gfx::grInvalidDriver);
  EXPECT_EQ(noDriver.Run(""), 1);
  EXPECT_EQ(noDriver.ScreenRow(1).substr(0, 9), "EGA/VGA: ");
}

TEST(StartGraphicsTest, QuitLeavesGraphicsWithStatusZero) {
  CalcRun run;
  EXPECT_EQ(run.Run("Q"), 0);
  // Status 0 alone would not show that the graphics screen was closed before the run ended.
  EXPECT_FALSE(run.machine.graphics.Shown());
}

struct PixelCase {
  const char* what;
  int x, k;  // k: design height below FaceTop (negative: above ScreenMaxY)
  unsigned colour;
};

TEST(FaceTest, PixelsOnBothScreens) {
  for (const char* mode : {"", "E"}) {
    CalcRun run(mode[0] ? std::vector<std::string>{mode} : std::vector<std::string>{});
    ASSERT_EQ(run.Run(""), 3);
    const FaceGeometry& f = run.calc.Face;
    const auto at = [&](int x, int k) {
      // A negative k counts up from the bottom line: on VGA -24 gives 479 - 24 = 455, while 150
      // counts down from FaceTop to 224 + 150 = 374.
      const int y = k >= 0 ? f.FaceTop + ScaleY(run.calc, k) : f.ScreenMaxY - ScaleY(run.calc, -k);
      return run.machine.graphics.getpixel(x, y);
    };
    for (const PixelCase& c : {
             PixelCase{"background", 5, 5, 1},
             PixelCase{"display window", f.FaceLeft + 100, 20, 15},
             PixelCase{"key field", f.FaceLeft + 8, 150, 0},
             PixelCase{"face body", f.FaceLeft + 2, 100, 7},
             PixelCase{"key 5 face", f.FaceLeft + 75, 140, 7},
             PixelCase{"key 5 light bevel", f.FaceLeft + 52, 86, 15},
             PixelCase{"memory field", 100, 100, 15},
             PixelCase{"legend panel", 12, 148, 7},
             PixelCase{"caption plate", 100, -24, 0},
             PixelCase{"Q cap", 227, 215, 7},
             PixelCase{"blank tape strip", 600, -470, 1},
         }) {
      EXPECT_EQ(at(c.x, c.k), c.colour) << c.what << " " << mode;
    }
    // The dark keys' lower bevel is a checkerboard of dark grey and black.
    const int y = f.FaceTop + ScaleY(run.calc, 79) - 1;
    // Scaling can shift which pixel of the pattern falls on x, so two neighbours are added up: one
    // is 8 and the other 0, in either order.
    const int x = f.FaceLeft + 30;
    EXPECT_EQ(run.machine.graphics.getpixel(x, y) + run.machine.graphics.getpixel(x + 1, y), 8u)
        << mode;
    // The logo is yellow outlined and red inside.
    const int a = f.GraphDriver == pc::gfx::EGA64 ? 25 : 28;
    // The logo's base is scaled from its own height, rounded to the nearest pixel: 28 stays 28 on
    // VGA and gives 451; on EGA 25 * 349 / 479 + 0.5 is 18.7, cut to 18, which gives 331.
    const int base = f.ScreenMaxY - static_cast<int>(a * f.ScreenMaxY / 479.0 + 0.5);
    EXPECT_EQ(run.machine.graphics.getpixel(18, base), 14u) << mode;
    EXPECT_EQ(run.machine.graphics.getpixel(24, base - 3), 4u) << mode;
  }
}

// A text and the point it was drawn at. With fromBottom k counts up from ScreenMaxY, otherwise
// down from FaceTop.
struct TextCase {
  const char* text;
  int x, k;
  bool fromBottom;
};

TEST(FaceTest, TextPositionsOnBothScreens) {
  for (const char* mode : {"", "E"}) {
    CalcRun run(mode[0] ? std::vector<std::string>{mode} : std::vector<std::string>{});
    ASSERT_EQ(run.Run(""), 3);
    const FaceGeometry& f = run.calc.Face;
    const int L = f.FaceLeft;
    for (const TextCase& c : {
             TextCase{"Memory", 50, 84, true},
             TextCase{"Toggle Dollar/Float Mode", 250, 246, true},
             TextCase{"Backspace", 360, 37, true},
             TextCase{"Q", 217, 45, true},
             TextCase{"7", L + 20, 97, false},
             TextCase{".", L + 100, 217, false},
             TextCase{"PgDn", L + 107, 188, false},
             TextCase{"Enter", L + 148, 203, false},
             TextCase{"Current Value of   ", 22, 11, false},
             TextCase{"Off", 360, 67, false},
             TextCase{"+", 609, 126, false},
         }) {
      const int y =
          c.fromBottom ? f.ScreenMaxY - ScaleY(run.calc, c.k) : f.FaceTop + ScaleY(run.calc, c.k);
      // The lookup is by the drawing point, not by the pixels, so moving a label or its anchor
      // makes this list empty.
      const std::vector<std::string> drawn = run.TextsAt(c.x, y);
      ASSERT_FALSE(drawn.empty()) << c.text << " " << mode;
      EXPECT_EQ(drawn.front(), c.text) << mode;
    }
  }
}

// One table draws the caps and finds the clicks: every label stands on its
// own cap's face, and a click there types the cap's key.
TEST(FaceCapsTest, LabelsStandOnTheirCapsAndClicksTypeTheirKeys) {
  for (const char* mode : {"", "E"}) {
    CalcRun run(mode[0] ? std::vector<std::string>{mode} : std::vector<std::string>{});
    ASSERT_EQ(run.Run(""), 3);
    std::string keys;
    for (const Cap& cap : FaceCapTable()) {
      const KeyCap box = CapBox(run.calc, cap);
      const int bottom = box.y + ScaleY(run.calc, box.h);
      if (!cap.label.text.empty()) {
        const int x = CapTextX(run.calc, cap.group, cap.label);
        const int y = CapTextY(run.calc, cap.group, cap.label);
        // The right and bottom edges are allowed, the left and top ones are not, because the point
        // tested is the label's anchor and not its whole extent.
        EXPECT_TRUE(x > box.x && x <= box.x + box.w && y > box.y && y <= bottom)
            << cap.label.text << " " << mode;
        // The other labels are not looked up as drawn text; for them the test stops at the
        // position.
        if (cap.labelBy == LabelBy::Face) {
          const std::vector<std::string> drawn = run.TextsAt(x, y);
          ASSERT_FALSE(drawn.empty()) << cap.label.text << " " << mode;
          EXPECT_EQ(drawn.front(), cap.label.text) << mode;
        }
      }
      // The kind is left at its default, which CapKeys has to take as a click. The point is the
      // middle of the cap, with the height already scaled.
      pc::Pointer click;
      click.x = box.x + box.w / 2;
      click.y = (box.y + bottom) / 2;
      const std::vector<pc::Key> typed = FaceClickKeys(run.calc, click);
      // A cap with key 0 is left out by FaceCaps, so a click on it must type nothing.
      if (cap.key == 0) {
        EXPECT_TRUE(typed.empty()) << mode;
      } else {
        ASSERT_EQ(typed.size(), 1u) << cap.key << " " << mode;
        keys.push_back(static_cast<char>(typed[0].ch));
      }
    }
    // The keys come in table order, so a cap added, dropped or moved in the table changes this
    // string.
    EXPECT_EQ(keys, "DPSCOQTMR\b/*-+\r789456123.0") << mode;
  }
}

TEST(BevelBoxTest, BevelsAndFace) {
  CalcRun run;
  ASSERT_EQ(run.Run(""), 3);
  pc::Graphics& g = run.machine.graphics;
  // The box spans 100 to 140 and the VGA bevel is 5 wide, so x 102 lies in the left bevel, 138 in
  // the right one and 120 in the face.
  BevelBox(run.calc, 100, 100, 40, 40, 14, 4, 2);
  EXPECT_EQ(g.getpixel(102, 120), 14u);  // left bevel
  EXPECT_EQ(g.getpixel(138, 120), 4u);   // right bevel, solid
  EXPECT_EQ(g.getpixel(139, 121), 4u);
  EXPECT_EQ(g.getpixel(120, 120), 2u);  // face
  BevelBox(run.calc, 200, 100, 40, 40, 7, 8, 7);
  // With dark grey as the dark colour the bevel alternates with black, so two pixels one above the
  // other add up to 8 whichever comes first.
  EXPECT_EQ(g.getpixel(238, 120) + g.getpixel(238, 121), 8u);  // checkerboard
  // The box must leave black as the drawing colour for the texts that follow.
  EXPECT_EQ(g.getcolor(), 0);
}

}  // namespace
}  // namespace tapecalc
