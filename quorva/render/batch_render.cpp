#include "quorva/render/batch_render.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <system_error>

#include "platform/graphics/png_writer.h"
#include "quorva/core/chart_file.h"
#include "quorva/render/batch_load.h"
#include "quorva/render/graph_pass.h"

namespace quorva {

namespace {

namespace fs = std::filesystem;

// The chart's name without its directory part and extension.
std::string BaseName(const std::string& name) {
  const std::string file = SplitChartName(name).file;  // ends in the extension
  return file.size() >= 4 ? file.substr(0, file.size() - 4) : file;
}

// DOS compares names without regard to the case of their letters.
std::string DosKey(std::string name) {
  for (char& ch : name) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return name;
}

}  // namespace

int RenderChart(pc::Machine& machine, const std::string& name, const std::string& png) {
  // Loading a name with a directory part makes that directory current; the
  // PNG is named from where the command was given.
  std::error_code ec;
  const fs::path out = fs::absolute(png, ec);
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

bool IsRenderDirectory(const std::string& target) { return !target.empty() && target.back() == '/'; }

int RenderCharts(pc::Machine& machine, const std::vector<std::string>& names, const std::string& dir) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    std::cerr << "quorva: cannot write into " << dir << ": there is no such directory\n";
    return 1;
  }
  if (names.empty()) {
    std::cerr << "quorva: --render needs the name of a chart\n";
    return 1;
  }
  const std::string start = machine.dos.CurrentDirectory();
  std::map<std::string, std::string> written;  // DOS's name of each PNG -> the PNG
  int status = 0;
  for (const std::string& name : names) {
    const std::string base = BaseName(name);
    const auto [earlier, fresh] = written.emplace(DosKey(base), dir + base + ".png");
    if (!fresh) {
      std::cerr << "quorva: " << name << " would render to " << earlier->second
                << " again (DOS names ignore case): it is not rendered\n";
      status = 1;
      continue;
    }
    machine.dos.ChangeDirectory(start);  // a name with a directory part moved it
    if (RenderChart(machine, name, earlier->second) != 0) status = 1;
  }
  return status;
}

}  // namespace quorva
