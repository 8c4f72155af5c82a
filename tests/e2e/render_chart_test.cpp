// quorva --render=OUT.png NAME, and the Graph command of the menus: the chart
// drawn on the graphics screen.
#include <png.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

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
    int lit = 0;
    for (uint8_t g : grey) lit += g != 0;
    return lit;
  }
};

Image ReadPng(const std::string& path) {
  e2e::PngPixels png = e2e::ReadPng(path, PNG_FORMAT_GRAY);
  return {png.width, png.height, std::move(png.bytes)};
}

e2e::RunResult Render(const e2e::Session& s, const std::vector<std::string>& args) {
  return s.RunProgram(e2e::QuorvaExe(), args);
}

TEST(RenderChart, EachExampleBecomesAPictureOfTheScreen) {
  // Each must fill a good part of the screen.
  const std::map<std::string, int> leastLit{{"SALES", 10000}, {"TREND", 3000}, {"SHARE", 30000}};
  for (const auto& [chart, least] : leastLit) {
    e2e::Session s;
    s.CopyExample(chart + ".QVX");
    const e2e::RunResult r = Render(s, {"--render=out.png", chart});
    EXPECT_EQ(r.status, 0) << chart << ": " << r.err;
    EXPECT_EQ(r.err, "");
    const Image image = ReadPng(s.Path("out.png"));
    ASSERT_FALSE(image.Empty()) << chart;
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 350);
    EXPECT_GE(image.Lit(), least) << chart;
  }
}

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
    s.CopyExample("SALES.QVX");
    const e2e::RunResult r = Render(s, c.args);
    EXPECT_EQ(r.status, 1) << c.message;
    EXPECT_EQ(r.err, c.message);
    EXPECT_FALSE(s.Exists("out.png"));
  }
}

TEST(GraphCommand, DrawsTheChartThenTheViewMenuComesBack) {
  e2e::Session s;
  s.CopyExample("SALES.QVX");
  // Started with a chart, the View menu is open with Graph ready.
  const e2e::RunResult r = s.Run({"SALES"}, "<Enter><shot:chart><Esc><shot:after>");
  EXPECT_EQ(r.status, 3) << r.err;
  const e2e::Snapshot chart = s.Shot("chart");
  EXPECT_EQ(chart.mode, "graphics");
  EXPECT_EQ(chart.width, 640);
  EXPECT_EQ(chart.height, 350);
  EXPECT_GE(ReadPng(s.Path("chart.png")).Lit(), 10000);
  const e2e::Snapshot after = s.Shot("after");
  EXPECT_EQ(after.mode, "text");
  EXPECT_NE(after.txt.find("Graph"), std::string::npos);
}

}  // namespace
