#include "quorva/render/batch_render.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

#include "platform/graphics/png_writer.h"
#include "quorva/core/chart_file.h"
#include "quorva/core/quorva.h"
#include "quorva/render/graph_pass.h"

namespace quorva {

int RenderChart(pc::Machine& machine, const std::string& name, const std::string& png) {
  // Loading a name with a directory part makes that directory current; the
  // PNG is named from where the command was given.
  std::error_code ec;
  const std::filesystem::path out = std::filesystem::absolute(png, ec);
  if (ec || png.empty()) {
    std::cerr << "quorva: cannot write " << png << "\n";
    return 1;
  }
  if (name.empty()) {
    std::cerr << "quorva: --render needs the name of a chart\n";
    return 1;
  }
  auto q = std::make_unique<Quorva>(machine);
  if (!LoadStartupFile(*q, name)) {
    const ChartName chart = SplitChartName(name);
    std::cerr << "quorva: cannot read the chart "
              << (std::filesystem::path(chart.directory) / chart.file).string() << "\n";
    return 1;
  }
  DrawChart(*q);  // graphics that cannot start end the run with their line
  const bool written = pc::WriteGraphicsPng(machine.graphics, out.string());
  machine.graphics.closegraph();
  if (!written) {
    std::cerr << "quorva: cannot write " << png << "\n";
    return 1;
  }
  return 0;
}

}  // namespace quorva
