#include "quorva/render/batch_render.h"

#include <iostream>
#include <vector>

#include "platform/frontends/screen_scaling.h"
#include "platform/graphics/png_writer.h"
#include "quorva/render/batch_load.h"
#include "quorva/render/batch_output.h"
#include "quorva/render/graph_pass.h"

namespace quorva {

void ScaleFactors(const PictureScale& scale, int width, int height, int& across, int& down) {
  across = down = scale.n;
  if (!scale.aspect) return;
  // The window's pixel-exact rule, in a room of N screens each way.
  const pc::ScreenScaling fit =
      pc::ScaleScreen(scale.n * width, scale.n * height, width, height, pc::ScaleMode::Pixel);
  across = fit.wholeX;
  down = fit.wholeY;
}

int RenderChart(pc::Machine& machine, const std::string& name, const std::string& png,
                const PictureScale& scale) {
  const std::string shown = BatchFileName(png, false);
  if (!IsStandardStream(png) && BatchOutputPath(png).empty()) {
    std::cerr << "quorva: cannot write " << shown << "\n";
    return 1;
  }
  const std::unique_ptr<Quorva> q = LoadBatchChart(machine, name, "--render");
  if (!q) return 1;
  DrawChart(*q);  // graphics that cannot start end the run with their line
  int across = 1, down = 1;
  ScaleFactors(scale, machine.graphics.Width(), machine.graphics.Height(), across, down);
  const std::vector<uint8_t> bytes = pc::EncodeGraphicsPng(machine.graphics, across, down);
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
