// The graphics platform per frame: a full screen of every drawing operation
// written as PNG, a flood fill of the whole screen, and the PNG files of the
// graphics surface and of a full text screen.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/console/text_screen.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/png_writer.h"

namespace {

namespace gfx = pc::gfx;

// A directory of its own for the PNG files, removed at the end.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qvbench-XXXXXX").string();
    if (::mkdtemp(tmpl.data())) dir_ = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

 private:
  std::string dir_;
};

// The 640 x 350 screen with the driver and every stroked font registered.
void Start(pc::Graphics& g) {
  g.registerbgidriver(pc::LinkedDriver::EgaVga);
  for (int f = gfx::TriplexFont; f <= gfx::SimplexFont; ++f)
    g.registerbgifont(pc::LinkedFont::Numbered(f));
  int driver = gfx::EGA, mode = gfx::EGAHi;
  g.initgraph(driver, mode, "");
}

void Lines(pc::Graphics& g) {
  // Each line style at both thicknesses, as a fan and a frame.
  int band = 0;
  for (int thickness : {gfx::NormWidth, gfx::ThickWidth}) {
    for (int style = gfx::SolidLn; style <= gfx::UserBitLn; ++style, ++band) {
      g.setcolor(1 + band % 15);
      g.setlinestyle(style, 0xF0C3, thickness);
      const int x = 4 + band * 63, y = 4;
      for (int k = 0; k <= 8; ++k) g.line(x, y, x + k * 7, y + 56);
      g.rectangle(x, y + 60, x + 58, y + 90);
      g.moveto(x, y + 90);
      g.lineto(x + 58, y + 60);
    }
  }
  g.setlinestyle(gfx::SolidLn, 0, gfx::NormWidth);
}

void Bars(pc::Graphics& g) {
  // Every fill style and a user pattern, then bars in depth.
  const std::array<uint8_t, 8> user{0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
  for (int style = gfx::EmptyFill; style <= gfx::UserFill; ++style) {
    const int colour = 1 + style % 15;
    if (style == gfx::UserFill)
      g.setfillpattern(user, colour);
    else
      g.setfillstyle(style, colour);
    const int x = 4 + style * 48;
    g.bar(x, 100, x + 42, 140);
  }
  for (int k = 0; k < 6; ++k) {
    g.setcolor(15 - k);
    g.setfillstyle(gfx::SlashFill + k, 2 + k);
    const int x = 10 + k * 60;
    g.bar3d(x, 300 - k * 20, x + 30, 340, 12, k % 2 == 0);
  }
}

void Shapes(pc::Graphics& g) {
  // A self-crossing star, a pie of eight slices, ellipses and arcs.
  const pc::PointType star[] = {{440, 160}, {470, 250}, {390, 195}, {490, 195}, {410, 250}};
  g.setcolor(14);
  g.setfillstyle(gfx::XHatchFill, 4);
  g.fillpoly(5, star);
  for (int k = 0; k < 8; ++k) {
    g.setfillstyle(gfx::SolidFill + k % 11, 1 + k);
    g.pieslice(560, 220, k * 45, k * 45 + 45, 60);
  }
  g.setcolor(11);
  for (int r = 10; r <= 70; r += 12) g.ellipse(400, 300, 0, 360, r + 20, r / 2);
  g.ellipse(400, 300, 30, 300, 90, 40);
}

void Flood(pc::Graphics& g) {
  // A ring bounded in one colour, filled through its gap-free border.
  g.setcolor(13);
  g.rectangle(220, 150, 360, 290);
  g.ellipse(290, 220, 0, 360, 50, 40);
  g.setfillstyle(gfx::InterleaveFill, 3);
  g.floodfill(225, 155, 13);
}

void Texts(pc::Graphics& g) {
  // Every font, both directions, a few sizes and justifications, part of it
  // clipped by a viewport.
  g.setviewport(0, 150, 639, 349, true);
  for (int font = gfx::DefaultFont; font <= gfx::SimplexFont; ++font) {
    g.setcolor(9 + font);
    g.settextjustify(font % 3, gfx::TopText);
    g.settextstyle(font, gfx::HorizDir, 1 + font % 4);
    g.outtextxy(20 + font * 30, font * 18, "Sales 1994: $12,345.67");
    g.settextstyle(font, gfx::VertDir, 1 + font % 3);
    g.outtextxy(630 - font * 22, 10, "Q1 Q2 Q3 Q4");
  }
  g.settextjustify(gfx::LeftText, gfx::TopText);
  g.settextstyle(gfx::DefaultFont, gfx::HorizDir, 1);
  g.moveto(4, 188);
  g.outtext("Totals ");
  g.outtext("by region");
  g.setviewport(0, 0, 639, 349, true);
}

void Images(pc::Graphics& g, pc::GraphImage& image) {
  // A block of the screen copied to three places.
  g.getimage(0, 0, 127, 95, image);
  for (int k = 0; k < 3; ++k) g.putimage(240 + k * 130, 4, image, gfx::CopyPut);
}

void DrawMix(pc::Graphics& g, pc::GraphImage& image) {
  g.setviewport(0, 0, 639, 349, true);
  g.clearviewport();
  Lines(g);
  Bars(g);
  Shapes(g);
  Flood(g);
  Texts(g);
  Images(g, image);
}

void FullScreenMix(benchmark::State& state, bool writePng) {
  pc::Graphics g;
  Start(g);
  pc::GraphImage image;
  TempDir dir;
  const std::string path = dir.Path("mix.png");
  for (auto _ : state) {
    DrawMix(g, image);
    if (writePng) benchmark::DoNotOptimize(pc::WriteGraphicsPng(g, path));
    benchmark::DoNotOptimize(g.Pixels().data());
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void FloodWholeScreen(benchmark::State& state, int fillStyle) {
  pc::Graphics g;
  Start(g);
  // The border colour never appears: every pixel of the screen is filled.
  int colour = 1;
  for (auto _ : state) {
    g.setfillstyle(fillStyle, colour);
    g.floodfill(320, 175, 15);
    colour = colour % 14 + 1;
    benchmark::DoNotOptimize(g.Pixels().data());
  }
  state.counters["pixels/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * g.Width() * g.Height(),
                         benchmark::Counter::kIsRate);
}

void GraphicsPng(benchmark::State& state) {
  pc::Graphics g;
  Start(g);
  pc::GraphImage image;
  DrawMix(g, image);
  TempDir dir;
  const std::string path = dir.Path("surface.png");
  for (auto _ : state) benchmark::DoNotOptimize(pc::WriteGraphicsPng(g, path));
  state.counters["png_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

// The surface enlarged in whole blocks (--render --scale), encoded in memory.
void ScaledGraphicsPng(benchmark::State& state) {
  pc::Graphics g;
  Start(g);
  pc::GraphImage image;
  DrawMix(g, image);
  const int across = static_cast<int>(state.range(0)), down = static_cast<int>(state.range(1));
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = pc::EncodeGraphicsPng(g, across, down).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["png_bytes"] = static_cast<double>(bytes);
}

void TextScreenPng(benchmark::State& state) {
  // Every cell in use: all 256 characters over all 256 attributes.
  pc::TextScreen screen;
  for (int row = 1; row <= pc::TextScreen::kShownRows; ++row)
    for (int col = 1; col <= pc::TextScreen::kColumns; ++col)
      screen.Put(col, row, static_cast<uint8_t>(row * 80 + col),
                 static_cast<uint8_t>(row * 7 + col * 13));
  TempDir dir;
  const std::string path = dir.Path("text.png");
  for (auto _ : state) benchmark::DoNotOptimize(pc::WriteTextScreenPng(screen, path));
  state.counters["png_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

BENCHMARK_CAPTURE(FullScreenMix, draw_and_png, true)
    ->Name("Graphics/FullScreenMix/draw_and_png")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullScreenMix, draw_only, false)
    ->Name("Graphics/FullScreenMix/draw_only")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FloodWholeScreen, solid, gfx::SolidFill)
    ->Name("Graphics/FloodFill/whole_screen_solid")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FloodWholeScreen, hatch, gfx::HatchFill)
    ->Name("Graphics/FloodFill/whole_screen_hatch")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(GraphicsPng)->Name("Png/GraphicsSurface")->Unit(benchmark::kMicrosecond);
BENCHMARK(ScaledGraphicsPng)
    ->Name("Png/GraphicsSurface/scaled")
    ->Args({1, 1})
    ->Args({3, 4})
    ->Args({8, 8})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(TextScreenPng)->Name("Png/FullTextScreen")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
