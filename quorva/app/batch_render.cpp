#include "quorva/app/batch_render.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "platform/graphics/png_writer.h"
#include "quorva/app/batch_load.h"
#include "quorva/app/graph_pass.h"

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
  const std::unique_ptr<Quorva> q = LoadBatchChart(machine, name, "--render");
  if (!q) return 1;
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
