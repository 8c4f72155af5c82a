#include "quorva/render/graphics_setup.h"

#include <array>
#include <utility>

namespace quorva {

namespace {

[[noreturn]] void EndRun(DrawContext& q, std::string line) {
  q.machine.console.WriteLn(line);
  q.machine.EndRun(GraphicsStartFailed(std::move(line)));
}

}  // namespace

void GraphicsFail(DrawContext& q, std::string_view name) {
  EndRun(q, std::string(name) + "Must have VGA/EGA Capability to show Graph. ");
}

void StartGraphics(DrawContext& q) {
  pc::Graphics& g = q.machine.graphics;
  DrawingValues& dv = q.Drawing;

  if (g.registerbgidriver(pc::LinkedDriver::EgaVga) < 0) GraphicsFail(q, "EGA/VGA");
  using F = pc::LinkedFont;
  static constexpr std::array<std::pair<F, std::string_view>, 6> kFonts{
      {{F::Gothic, "Gothic"},
       {F::SansSerif, "SansSerif"},
       {F::Small, "Small"},
       {F::Triplex, "Triplex"},
       {F::Script, "Script"},
       {F::Simplex, "Simplex"}}};
  for (const auto& [font, name] : kFonts)
    if (g.registerbgifont(font) < 0) GraphicsFail(q, name);

  // Console text written while the chart shows goes through the video BIOS
  // onto the graphics screen.
  q.machine.console.DirectVideo = false;

  dv.GraphDriver = pc::gfx::EGA;
  dv.GraphMode = pc::gfx::EGAHi;
  int driver = dv.GraphDriver, mode = dv.GraphMode;
  g.initgraph(driver, mode, "");
  dv.GraphError = static_cast<int16_t>(g.graphresult());
  if (dv.GraphError != pc::gfx::grOk)
    EndRun(q, "Graphics error: Must have EGA/VGA capability to display Graph.");

  dv.ScreenMaxX = g.getmaxx();
  dv.ScreenMaxY = g.getmaxy();
}

void WarnNegativeStack(DrawContext& q) {
  pc::Graphics& g = q.machine.graphics;
  static constexpr std::array<std::string_view, 4> kLines{
      "You are about to stack bars with some", "negative values. That is normally not",
      "done!  Results are unpredictable!", "   Press any key to continue..."};
  g.settextjustify(pc::gfx::LeftText, 1);
  int y = 10;
  for (std::string_view line : kLines) {
    g.outtextxy(10, y, line);
    y += 10;
  }
  q.Screen.Beep();
  q.Screen.WaitKey();
  g.clearviewport();
}

}  // namespace quorva
