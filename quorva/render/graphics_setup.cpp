/*
 * Takes the machine into graphics: registers the driver and fonts, reroutes console text, starts
 * the mode, then records the screen's size and aspect. A failure returns its line at once and
 * leaves the later steps undone, so the screen's size is set only on success. The stack warning is
 * drawn separately and needs graphics running.
 */
#include "quorva/render/graphics_setup.h"

#include <array>
#include <string_view>
#include <utility>

namespace quorva {

namespace {

// A component the platform refused to register.
std::string RegisterFailure(std::string_view name) {
  return std::string(name) + "Must have VGA/EGA Capability to show Graph. ";
}

}  // namespace

std::optional<std::string> StartGraphics(pc::Graphics& g, pc::Console& con, DrawingValues& dv) {
  if (g.registerbgidriver(pc::LinkedDriver::EgaVga) < 0) return RegisterFailure("EGA/VGA");
  using F = pc::LinkedFont;
  static constexpr std::array<std::pair<F, std::string_view>, 6> kFonts{
      {{F::Gothic, "Gothic"},
       {F::SansSerif, "SansSerif"},
       {F::Small, "Small"},
       {F::Triplex, "Triplex"},
       {F::Script, "Script"},
       {F::Simplex, "Simplex"}}};
  for (const auto& [font, name] : kFonts)
    if (g.registerbgifont(font) < 0) return RegisterFailure(name);

  // Console text written while the chart shows goes through the video BIOS
  // onto the graphics screen.
  con.DirectVideo = false;

  dv.GraphDriver = pc::gfx::EGA;
  dv.GraphMode = pc::gfx::EGAHi;
  // Copies go in, so DrawingValues keeps the driver and mode asked for, whatever initgraph does
  // with its arguments.
  int driver = dv.GraphDriver, mode = dv.GraphMode;
  g.initgraph(driver, mode, "");
  // Reading graphresult clears the error, as in the BGI, so it is read once and the kept copy is
  // tested.
  dv.GraphError = static_cast<int16_t>(g.graphresult());
  if (dv.GraphError != pc::gfx::grOk)
    return "Graphics error: Must have EGA/VGA capability to display Graph.";

  dv.ScreenMaxX = g.getmaxx();
  dv.ScreenMaxY = g.getmaxy();
  g.getaspectratio(dv.AspectX, dv.AspectY);
  return std::nullopt;
}

void PaintNegativeStackWarning(pc::Graphics& g) {
  static constexpr std::array<std::string_view, 4> kLines{
      "You are about to stack bars with some", "negative values. That is normally not",
      "done!  Results are unpredictable!", "   Press any key to continue..."};
  g.settextjustify(pc::gfx::LeftText, 1);
  int y = 10;
  for (std::string_view line : kLines) {
    g.outtextxy(10, y, line);
    y += 10;
  }
}

}  // namespace quorva
