// quorva --render=FILE.svg|FILE.pdf: the chart's shapes as vector pictures,
// checked against the PNG of the same chart by rasterising them without
// anti-aliasing (rsvg-convert, pdftoppm), and with the tools that read
// SVG and PDF files (xmllint, qpdf, pdftotext, pdfinfo).
#include <png.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "quorva/app/chart_test_support.h"
#include "quorva/document/chart_cells.h"
#include "quorva/document/chart_format.h"
#include "tests/e2e/e2e_support.h"

namespace {

// A shell command's exit status (its output into `out` when given).
int Shell(const std::string& command, std::string* out = nullptr) {
  std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return -1;
  std::string text;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  const int status = ::pclose(pipe);
  if (out != nullptr) *out = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// How much of one picture the other has: the share of pixels of `a` that
// have a pixel of the same colour within one pixel in `b`, in all and for
// each colour of `a`.
struct Match {
  double all = 1;
  std::map<uint32_t, double> byColour;
  double Least() const {
    double least = 1;
    for (const auto& [colour, share] : byColour) least = std::min(least, share);
    return least;
  }
};

uint32_t Rgb(const e2e::PngPixels& p, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * p.width + x) * 3;
  return (uint32_t{p.bytes[i]} << 16) | (uint32_t{p.bytes[i + 1]} << 8) | p.bytes[i + 2];
}

Match Matching(const e2e::PngPixels& a, const e2e::PngPixels& b) {
  std::map<uint32_t, std::array<long, 2>> counts;  // colour -> {matched, all}
  long matched = 0, all = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const uint32_t colour = Rgb(a, x, y);
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int nx = x + dx, ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < b.width && ny < b.height && Rgb(b, nx, ny) == colour;
        }
      }
      ++counts[colour][1];
      ++all;
      if (near) {
        ++counts[colour][0];
        ++matched;
      }
    }
  }
  Match m;
  m.all = all > 0 ? static_cast<double>(matched) / all : 1;
  for (const auto& [colour, n] : counts) m.byColour[colour] = static_cast<double>(n[0]) / n[1];
  return m;
}

// The full chart of a type (six sets of sixty values, every title, note
// and legend), written where the session runs.
void WriteFullChart(const e2e::Session& s, char type, const std::string& name) {
  quorva::ChartDocument doc;
  quorva::ResetCells(doc);
  quorva::render_test::FillFullDocument(doc);
  quorva::ChartType(doc) = std::string(1, type);
  s.WriteFile(name + ".QVX", quorva::FormatChart(doc));
}

struct Fidelity {
  Match toRaster, fromRaster;  // the PNG's pixels in the raster, and back
};

// Renders CHART as PNG and as FORMAT and compares the raster of the latter
// with the former.
Fidelity Compare(const e2e::Session& s, const std::string& chart, const std::string& format) {
  const std::string png = s.Path(chart + ".png"), vec = s.Path(chart + "." + format);
  const std::string raster = s.Path(chart + "-" + format);
  EXPECT_EQ(s.RunProgram(e2e::QuorvaExe(), {"--render=" + png, chart}).status, 0);
  const e2e::RunResult r = s.RunProgram(e2e::QuorvaExe(), {"--render=" + vec, chart});
  EXPECT_EQ(r.status, 0) << r.err;
  std::string said;
  const std::string command =
      format == "svg"
          ? "rsvg-convert -w 640 -h 350 -o " + Quoted(raster + ".png") + " " + Quoted(vec)
          : "pdftoppm -png -singlefile -aa no -aaVector no -scale-to-x 640 -scale-to-y 350 " +
                Quoted(vec) + " " + Quoted(raster);
  EXPECT_EQ(Shell(command, &said), 0) << said;
  const e2e::PngPixels a = e2e::ReadPng(png, PNG_FORMAT_RGB);
  const e2e::PngPixels b = e2e::ReadPng(raster + ".png", PNG_FORMAT_RGB);
  EXPECT_EQ(b.width, 640);
  EXPECT_EQ(b.height, 350);
  if (a.bytes.empty() || b.bytes.empty()) return {};
  return {Matching(a, b), Matching(b, a)};
}

void ExpectFaithful(const Fidelity& f, const std::string& what) {
  EXPECT_GE(f.toRaster.all, 0.98) << what;
  EXPECT_GE(f.fromRaster.all, 0.98) << what;
  EXPECT_GE(f.toRaster.Least(), 0.90) << what;
  EXPECT_GE(f.fromRaster.Least(), 0.90) << what;
  std::printf(
      "fidelity %-12s png->raster %.4f (least colour %.4f)  raster->png %.4f (least %.4f)\n",
      what.c_str(), f.toRaster.all, f.toRaster.Least(), f.fromRaster.all, f.fromRaster.Least());
}

TEST(VectorPicture, EveryFullChartAndExampleLooksLikeItsPng) {
  for (const char* format : {"svg", "pdf"}) {
    e2e::Session s;
    for (const char* example : {"SALES", "TREND", "SHARE"}) {
      s.CopyExample(std::string(example) + ".QVX");
      ExpectFaithful(Compare(s, example, format), std::string(format) + " " + example);
    }
    for (char type = 'A'; type <= 'M'; ++type) {
      const std::string name = std::string("FULL") + type;
      WriteFullChart(s, type, name);
      ExpectFaithful(Compare(s, name, format), std::string(format) + " " + name);
    }
  }
}

// The text without blanks and line ends: pdftotext breaks lines and words
// of its own, in rotated text between letters and figures too.
std::string Unspaced(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ' && c != '\n' && c != '\f' && c != '\r') out += c;
  }
  return out;
}

std::string XmlEscaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// A chart whose every text is at its longest and full of what SVG and PDF
// must escape: markup, quotes, the end of a CDATA section, parentheses,
// backslashes and the graphics of code page 437.
void WriteHostileChart(const e2e::Session& s, const std::string& name) {
  quorva::ChartDocument doc;
  quorva::ResetCells(doc);
  quorva::render_test::FillFullDocument(doc);
  const std::string hostile = "<a&b>\"]]>(x)\\ \xB3\xDB\x01\xC9\xCD\xBB";
  for (int t = 1; t <= 14; ++t)
    doc.Cell40[t] = (hostile + std::to_string(t) + std::string(40, 'W')).substr(0, 40);
  // Every note whole on the screen (a text cut by its edge is partly not shown).
  for (int n = 1; n <= 9; ++n) quorva::NoteX(doc, n) = "10";
  for (int i = 1; i <= 60; ++i) quorva::ValueName(doc, i) = "<&>()\\\xB3" + std::to_string(i % 10);
  for (int set = 1; set <= 6; ++set)
    quorva::SetLabel(doc, set) = "]]>\"(\\)\xDB" + std::to_string(set);
  s.WriteFile(name + ".QVX", quorva::FormatChart(doc));
}

TEST(VectorPicture, FilesAreValidAndHoldEveryTextTheChartShows) {
  e2e::Session s;
  s.CopyExample("SALES.QVX");
  s.CopyExample("SHARE.QVX");
  WriteHostileChart(s, "HOSTILE");
  for (const char* chart : {"SALES", "SHARE", "HOSTILE"}) {
    const std::string svg = s.Path(std::string(chart) + ".svg");
    const std::string pdf = s.Path(std::string(chart) + ".pdf");
    ASSERT_EQ(s.RunProgram(e2e::QuorvaExe(), {"--render=" + svg, chart}).status, 0) << chart;
    ASSERT_EQ(s.RunProgram(e2e::QuorvaExe(), {"--render=" + pdf, chart}).status, 0) << chart;
    std::string said;
    EXPECT_EQ(Shell("xmllint --noout " + Quoted(svg), &said), 0) << chart << ": " << said;
    EXPECT_EQ(Shell("qpdf --check " + Quoted(pdf), &said), 0) << chart << ": " << said;
    std::string text;
    ASSERT_EQ(Shell("pdftotext -raw " + Quoted(pdf) + " -", &text), 0) << text;
    const std::string found = Unspaced(text);
    const std::string svgText = s.ReadFile(std::string(chart) + ".svg");
    for (const std::string& drawn : e2e::DrawnTexts(s, chart)) {
      EXPECT_NE(found.find(Unspaced(drawn)), std::string::npos) << chart << " PDF lacks " << drawn;
      EXPECT_NE(svgText.find(">" + XmlEscaped(drawn) + "</text>"), std::string::npos)
          << chart << " SVG lacks " << drawn;
    }
  }
}

TEST(VectorPicture, FormatsFromTheExtensionOrAsked) {
  e2e::Session s;
  s.CopyExample("SALES.QVX");
  s.CopyExample("TREND.QVX");
  const auto run = [&](const std::vector<std::string>& args) {
    return s.RunProgram(e2e::QuorvaExe(), args);
  };
  EXPECT_EQ(run({"--render=a.SVG", "SALES"}).status, 0);
  EXPECT_TRUE(s.ReadFile("a.SVG").starts_with("<?xml"));
  EXPECT_EQ(run({"--render=a.Pdf", "SALES"}).status, 0);
  EXPECT_TRUE(s.ReadFile("a.Pdf").starts_with("%PDF-"));
  EXPECT_EQ(run({"--render=a.txt", "SALES"}).status, 0);
  EXPECT_TRUE(s.ReadFile("a.txt").starts_with("\x89PNG"));
  EXPECT_EQ(run({"--render=b.png", "--format=svg", "SALES"}).status, 0);
  EXPECT_TRUE(s.ReadFile("b.png").starts_with("<?xml"));
  const e2e::RunResult out = run({"--render=-", "--format=svg", "SALES"});
  EXPECT_EQ(out.status, 0);
  EXPECT_TRUE(out.out.starts_with("<?xml")) << out.out.substr(0, 40);
  EXPECT_TRUE(out.out.ends_with("</svg>\n"));
  std::filesystem::create_directory(s.Path("pics"));
  EXPECT_EQ(run({"--render=pics/", "--format=pdf", "SALES", "TREND"}).status, 0);
  EXPECT_TRUE(s.ReadFile("pics/SALES.pdf").starts_with("%PDF-"));
  EXPECT_TRUE(s.ReadFile("pics/TREND.pdf").starts_with("%PDF-"));
}

TEST(VectorPicture, UsageErrorsSayWhy) {
  e2e::Session s;
  s.CopyExample("SALES.QVX");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"--render=a.png", "--format=gif", "SALES"},
       "quorva: --format=gif: the formats are png, svg and pdf\n"},
      {{"--render=a.svg", "--scale=2", "SALES"},
       "quorva: --scale=N goes with PNG pictures: an SVG or PDF picture has no pixels to "
       "enlarge\n"},
      {{"--render=a.pdf", "--scale=3", "--aspect", "SALES"},
       "quorva: --aspect goes with PNG pictures: an SVG or PDF picture has no pixels to "
       "enlarge\n"},
      {{"--render=-", "--format=pdf", "--scale=2", "SALES"},
       "quorva: --scale=N goes with PNG pictures: an SVG or PDF picture has no pixels to "
       "enlarge\n"},
      {{"--render=a.svg", "--png=small", "SALES"},
       "quorva: --png goes with PNG pictures: an SVG or PDF picture has no pixels to enlarge\n"},
      {{"--format=svg", "SALES"}, "quorva: --format goes with --render\n"},
      {{"--render=a.pdf", "--paper=a5", "SALES"},
       "quorva: --paper=a5: the papers are a4 and letter\n"},
  };
  for (const Case& c : cases) {
    const e2e::RunResult r = s.RunProgram(e2e::QuorvaExe(), c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.err, c.message);
  }
  for (const char* file : {"a.png", "a.svg", "a.pdf"}) EXPECT_FALSE(s.Exists(file)) << file;
}

}  // namespace
