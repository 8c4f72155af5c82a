#include "quorva/render/batch_render.h"

#include <iostream>
#include <vector>

#include "platform/graphics/png_writer.h"
#include "quorva/render/batch_load.h"
#include "quorva/render/batch_output.h"
#include "quorva/render/graph_pass.h"

namespace quorva {

int RenderChart(pc::Machine& machine, const std::string& name, const std::string& png) {
  const std::string shown = BatchFileName(png, false);
  if (BatchOutputPath(png).empty()) {
    std::cerr << "quorva: cannot write " << shown << "\n";
    return 1;
  }
  const std::unique_ptr<Quorva> q = LoadBatchChart(machine, name, "--render");
  if (!q) return 1;
  DrawChart(*q);  // graphics that cannot start end the run with their line
  const std::vector<uint8_t> bytes = pc::EncodeGraphicsPng(machine.graphics);
  machine.graphics.closegraph();
  if (bytes.empty() ||
      !WriteBatchOutput(machine.dos, png,
                        {reinterpret_cast<const char*>(bytes.data()), bytes.size()})) {
    std::cerr << "quorva: cannot write " << shown << "\n";
    return 1;
  }
  return 0;
}

}  // namespace quorva
