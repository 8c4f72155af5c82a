// quorva --render=OUT.png NAME, and the Graph command of the menus: the chart
// drawn on the graphics screen.
#include <png.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/dos/limited_disk_for_tests.h"
#include "tests/e2e/e2e_support.h"

namespace {

using e2e::ChartLines;

// A PNG read back as 8-bit grey levels; empty when it is not a PNG.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> grey;
  bool Empty() const { return grey.empty(); }
  // Pixels that are not black.
  int Lit() const {
    // The comparison yields 0 or 1, so the sum counts pixels and not brightness. With no pixels
    // the result is 0, which means a picture that is absent or unreadable also fails every minimum
    // the tests set.
    int lit = 0;
    for (uint8_t g : grey) lit += g != 0;
    return lit;
  }
};

// Asks libpng for one grey byte a pixel, so coloured parts of the chart count as lit as long as
// their grey level is not 0.
Image ReadPng(const std::string& path) {
  e2e::PngPixels png = e2e::ReadPng(path, PNG_FORMAT_GRAY);
  return {png.width, png.height, std::move(png.bytes)};
}

// The arguments go through unchanged, with no key script and no snapshot, unlike Session::Run.
// Relative names in them are resolved in the session's working directory, where the tests then
// look for the pictures.
e2e::RunResult Render(const e2e::Session& s, const std::vector<std::string>& args) {
  return s.RunProgram(e2e::QuorvaExe(), args);
}

TEST(RenderChart, EachExampleBecomesAPictureOfTheScreen) {
  // Each must fill a good part of the screen.
  const std::map<std::string, int> leastLit{{"SALES", 10000}, {"TREND", 3000}, {"SHARE", 30000}};
  for (const auto& [chart, least] : leastLit) {
    // A fresh directory for each chart, so an out.png from the previous one cannot pass for this
    // one's.
    e2e::Session s;
    s.CopyExample(chart + ".QVX");
    const e2e::RunResult r = Render(s, {"--render=out.png", chart});
    EXPECT_EQ(r.status, 0) << chart << ": " << r.err;
    EXPECT_EQ(r.err, "");
    const Image image = ReadPng(s.Path("out.png"));
    ASSERT_FALSE(image.Empty()) << chart;
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 350);
    // The screen has 640 * 350 = 224000 pixels, so the minimum of 10000 for SALES is about 4.5% of
    // it. The limits are floors that catch a blank or barely started drawing, not exact counts.
    EXPECT_GE(image.Lit(), least) << chart;
  }
}

// The reverse of ChartLines: every line, the last one included, gets its CR LF back.
std::string ChartBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes;
}

TEST(RenderChart, HorizontalBarsOfEveryKind) {
  for (const char* type : {"E", "F", "G", "H"}) {
    e2e::Session s;
    s.CopyExample("SALES.QVX");
    std::vector<std::string> lines = ChartLines(s.ReadFile("SALES.QVX"));
    // Stops the test before the indexing below if the example no longer has the layout that the
    // fixed line numbers rely on.
    ASSERT_EQ(lines.size(), 885u);
    lines[170 - 1] = type;  // Cell1[170], the chart type
    s.WriteFile("BARS.QVX", ChartBytes(lines));
    const e2e::RunResult r = Render(s, {"--render=bars.png", "BARS"});
    EXPECT_EQ(r.status, 0) << type << ": " << r.err;
    EXPECT_GE(ReadPng(s.Path("bars.png")).Lit(), 20000) << type;
  }
}

TEST(RenderChart, KeyWaitsInsideTheDrawingAreAnsweredAtOnce) {
  e2e::Session s;
  s.CopyExample("SALES.QVX");
  // Rooms beyond the screen: the chart shows two messages, each waiting
  // for a key, before it is drawn with the fallback rooms.
  std::vector<std::string> lines = ChartLines(s.ReadFile("SALES.QVX"));
  ASSERT_EQ(lines.size(), 885u);
  const int room = 170 + 200 + 31;  // file line of Cell3[31]
  for (int r = room; r < room + 4; ++r) lines[static_cast<std::size_t>(r) - 1] = "400";
  s.WriteFile("ROOMS.QVX", ChartBytes(lines));
  const e2e::RunResult r = Render(s, {"--render=rooms.png", "ROOMS"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_GE(ReadPng(s.Path("rooms.png")).Lit(), 10000);
}

TEST(RenderChart, ANameWithADirectoryStillWritesWhereTheCommandWasGiven) {
  e2e::Session s;
  std::filesystem::create_directories(s.Path("charts"));
  s.CopyExample("TREND.QVX", "charts/trend.qvx");
  // The file on disk is charts/trend.qvx, so this also needs the name to be found without regard
  // to case and with the extension added.
  const e2e::RunResult r = Render(s, {"--render=out.png", "charts/TREND"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(s.Exists("out.png"));
  EXPECT_FALSE(s.Exists("charts/out.png"));
}

TEST(RenderChart, FailuresSayWhyAndEndWithOne) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases{
      {{"--render=out.png", "NOSUCH"}, "quorva: cannot read the chart NOSUCH.QVX\n"},
      {{"--render=out.png"}, "quorva: --render needs the name of a chart\n"},
      {{"--render=missing/dir/out.png", "SALES"}, "quorva: cannot write missing/dir/out.png\n"},
  };
  for (const Case& c : cases) {
    e2e::Session s;
    // SALES is there in every case, so the last one can fail only on the directory of its output.
    s.CopyExample("SALES.QVX");
    const e2e::RunResult r = Render(s, c.args);
    EXPECT_EQ(r.status, 1) << c.message;
    EXPECT_EQ(r.err, c.message);
    EXPECT_FALSE(s.Exists("out.png"));
  }
}

TEST(RenderChart, AFullDiskKeepsTheOldPicture) {
  e2e::Session s;
  s.CopyExample("SALES.QVX");
  std::filesystem::create_directories(s.Path("small"));
  // One page of room, taken by the good picture of an earlier run.
  const int full = pc::testing::OnSmallDisk(s.Path("small"), 4096, [&] {
    s.WriteFile("small/old.png", "an earlier picture");
    const e2e::RunResult r = Render(s, {"--render=small/old.png", "SALES"});
    // The run must fail with exactly this message, the old bytes must be intact, and the directory
    // must hold a single entry, so no partial or temporary file may stay behind.
    const bool kept = r.status == 1 && r.err == "quorva: cannot write small/old.png\n" &&
                      s.ReadFile("small/old.png") == "an earlier picture" &&
                      std::distance(std::filesystem::directory_iterator(s.Path("small")),
                                    std::filesystem::directory_iterator()) == 1;
    return kept ? 0 : 1;
  });
  // The skip returns from the test, so the part with room below is not run either.
  if (full == pc::testing::kNoSmallDisk) GTEST_SKIP() << "no small file system here";
  EXPECT_EQ(full, 0);
  // With room, the picture takes the old one's place.
  s.WriteFile("old.png", "an earlier picture");
  EXPECT_EQ(Render(s, {"--render=old.png", "SALES"}).status, 0);
  // The old content was plain text and not a PNG, so having pixels shows that the file was really
  // replaced.
  EXPECT_FALSE(ReadPng(s.Path("old.png")).Empty());
}

TEST(RenderCharts, ManyChartsInOneRunAsEachAloneWouldBe) {
  e2e::Session s;
  std::filesystem::create_directories(s.Path("out"));
  std::filesystem::create_directories(s.Path("charts"));
  s.CopyExample("SALES.QVX");
  s.CopyExample("SHARE.QVX");
  s.CopyExample("TREND.QVX", "charts/trend.qvx");
  // A name with a directory part does not move where the next is found.
  const e2e::RunResult r = Render(s, {"--render=out/", "SALES", "charts/TREND", "SHARE.QVX"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Pairs each picture's name with the argument for rendering that chart alone: the directory and
  // the extension of the argument are not part of the picture's name.
  for (const auto& [png, chart] : std::map<std::string, std::string>{
           {"SALES", "SALES"}, {"TREND", "charts/TREND"}, {"SHARE", "SHARE"}}) {
    // alone.png is reused on each pass, so a failed run has to stop the test here, or the
    // comparison could read the previous chart's picture.
    ASSERT_EQ(Render(s, {"--render=alone.png", chart}).status, 0) << chart;
    // Compares whole files and not just pixels, so the PNG output must not vary from run to run.
    EXPECT_EQ(s.ReadFile("out/" + png + ".png"), s.ReadFile("alone.png")) << chart;
  }
}

TEST(RenderCharts, FailuresAreNamedAndTheOthersStillRendered) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
    // Must be listed in sorted order, since the names found are sorted before the comparison.
    std::vector<std::string> written;  // in out/
  };
  const std::vector<Case> cases{
      {{"--render=missing/", "SALES"},
       "quorva: cannot write into missing/: there is no such directory\n",
       {}},
      {{"--render=out/"}, "quorva: --render needs the name of a chart\n", {}},
      {{"--render=out/", "NOSUCH", "SALES", "NOTHERE"},
       "quorva: cannot read the chart NOSUCH.QVX\nquorva: cannot read the chart NOTHERE.QVX\n",
       {"SALES.png"}},
      // The same name in DOS's eyes would write the same picture again.
      {{"--render=out/", "SALES", "sales.qvx", "TREND"},
       "quorva: sales.qvx would render to out/SALES.png again (DOS names ignore case): it is not "
       "rendered\n",
       {"SALES.png", "TREND.png"}},
  };
  for (const Case& c : cases) {
    e2e::Session s;
    std::filesystem::create_directories(s.Path("out"));
    s.CopyExample("SALES.QVX");
    s.CopyExample("TREND.QVX");
    const e2e::RunResult r = Render(s, c.args);
    // One chart that fails makes the status 1 even when others were rendered.
    EXPECT_EQ(r.status, 1) << c.message;
    // This is the whole error output, so the messages must come in the order of the arguments,
    // NOSUCH before NOTHERE.
    EXPECT_EQ(r.err, c.message);
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(s.Path("out")))
      written.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no particular order.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, c.written) << c.message;
  }
}

TEST(GraphCommand, DrawsTheChartThenTheViewMenuComesBack) {
  e2e::Session s;
  s.CopyExample("SALES.QVX");
  // Started with a chart, the View menu is open with Graph ready.
  const e2e::RunResult r = s.Run({"SALES"}, "<Enter><shot:chart><Esc><shot:after>");
  // The script never quits the program, so running out of keys, status 3, is the expected end.
  EXPECT_EQ(r.status, 3) << r.err;
  const e2e::Snapshot chart = s.Shot("chart");
  EXPECT_EQ(chart.mode, "graphics");
  EXPECT_EQ(chart.width, 640);
  EXPECT_EQ(chart.height, 350);
  // A snapshot taken in graphics mode also leaves its picture as NAME.png, beside the JSON that
  // gives the mode and size.
  EXPECT_GE(ReadPng(s.Path("chart.png")).Lit(), 10000);
  const e2e::Snapshot after = s.Shot("after");
  EXPECT_EQ(after.mode, "text");
  EXPECT_NE(after.txt.find("Graph"), std::string::npos);
}

}  // namespace
