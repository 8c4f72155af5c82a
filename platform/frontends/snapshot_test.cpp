/*
 * Puts known characters and attributes on a machine's text screen, or starts its graphics, and
 * checks the text, JSON and PNG taken from it. The strings are first checked by themselves; the
 * text-mode file test then compares what was written with those same strings. A PNG is judged by
 * its signature and the size in its header, not by its pixels.
 */
#include "platform/frontends/snapshot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/dos/temp_dir_for_tests.h"
#include "platform/frontends/headless_frontend.h"
#include "platform/machine/machine.h"

namespace pc {
namespace {

using ::testing::HasSubstr;

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const std::string& png) {
  // The signature takes 8 bytes, the chunk's length and type 4 each, then come width at 16 and
  // height at 20, so 24 bytes hold both. Anything else gives 0 x 0, which no test expects.
  if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  auto word = [&](int at) {
    return static_cast<int>(
        static_cast<uint8_t>(png[at]) << 24 | static_cast<uint8_t>(png[at + 1]) << 16 |
        static_cast<uint8_t>(png[at + 2]) << 8 | static_cast<uint8_t>(png[at + 3]));
  };
  return {word(16), word(20)};
}

class SnapshotTest : public ::testing::Test {
 protected:
  HeadlessFrontend frontend;
  // Built from `frontend`, so it must stay declared after it.
  Machine machine{frontend};
  testing::TempDir dir;
};

TEST_F(SnapshotTest, TextRowsAsUtf8) {
  machine.Screen.Put(1, 1, 'A', 0x07);
  machine.Screen.Put(2, 1, 0xB3, 0x1E);
  machine.Screen.Put(80, 25, 0x01, 0x70);
  const std::string text = SnapshotText(machine);
  const std::string row1 = "A\u2502" + std::string(78, ' ') + "\n";
  EXPECT_EQ(text.substr(0, row1.size()), row1);
  // U+263A takes three bytes in UTF-8 and the newline one, hence 4.
  EXPECT_EQ(text.substr(text.size() - 4), "\u263A\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
}

TEST_F(SnapshotTest, JsonInTextMode) {
  machine.Screen.Put(1, 1, '"', 0x1E);
  machine.Screen.Put(2, 1, '\\', 0xF0);
  machine.Screen.Put(3, 1, 0x0A, 0x07);  // a control byte is its glyph
  machine.console.gotoxy(7, 3);
  const std::string json = SnapshotJson(machine);
  EXPECT_THAT(json, HasSubstr("\"mode\": \"text\""));
  EXPECT_THAT(json, HasSubstr("\"cursor\": {\"col\": 7, \"row\": 3, \"visible\": true}"));
  EXPECT_THAT(json, HasSubstr("\"\\\"\\\\\u25D9" + std::string(77, ' ') + "\""));
  // Two digits a cell: 1e, f0 and 07 take 6 of the 160, and the 77 untouched cells have attribute
  // 0, which makes 154 zeros.
  EXPECT_THAT(json, HasSubstr("\"1ef007" + std::string(154, '0') + "\""));
  EXPECT_THAT(json, ::testing::Not(HasSubstr("width")));
  EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), 58);
  machine.Bios.CursorStart = 0x20;
  EXPECT_THAT(SnapshotJson(machine), HasSubstr("\"visible\": false"));
}

TEST_F(SnapshotTest, ThreeFilesInTextMode) {
  machine.console.Write("Hello");
  std::string error;
  ASSERT_TRUE(TakeSnapshot(machine, dir / "s", error)) << error;
  EXPECT_EQ(dir.Read("s.txt"), SnapshotText(machine));
  EXPECT_EQ(dir.Read("s.json"), SnapshotJson(machine));
  // 80 columns of 8 pixels by 25 rows of 14.
  EXPECT_EQ(PngSize(dir.Read("s.png")), std::make_pair(640, 350));
}

TEST_F(SnapshotTest, GraphicsMode) {
  machine.graphics.registerbgidriver(LinkedDriver::EgaVga);
  int driver = gfx::EGA, mode = gfx::EGAHi;
  machine.graphics.initgraph(driver, mode, "");
  ASSERT_TRUE(machine.graphics.Shown());
  std::string error;
  ASSERT_TRUE(TakeSnapshot(machine, dir / "g", error)) << error;
  const std::string json = dir.Read("g.json");
  EXPECT_THAT(json, HasSubstr("\"mode\": \"graphics\""));
  EXPECT_THAT(json, HasSubstr("\"width\": 640,\n  \"height\": 350,"));
  EXPECT_THAT(json, HasSubstr("\"visible\": false"));
  EXPECT_EQ(PngSize(dir.Read("g.png")), std::make_pair(640, 350));
}

TEST_F(SnapshotTest, UnwritablePlaceIsReported) {
  std::string error;
  EXPECT_FALSE(TakeSnapshot(machine, dir / "no/such/dir/s", error));
  EXPECT_THAT(error, HasSubstr("no/such/dir/s.txt"));
}

}  // namespace
}  // namespace pc
