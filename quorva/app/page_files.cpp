#include "quorva/app/page_files.h"

#include <filesystem>
#include <memory>

#include "quorva/app/batch_csv.h"
#include "quorva/app/batch_output.h"
#include "quorva/app/quorva.h"
#include "quorva/files/chart_file.h"

namespace quorva {

std::optional<std::string> TakePageFile(pc::Machine& machine, const std::string& path,
                                        const std::string& name) {
  const std::string chart = name.substr(0, name.rfind('.'));
  // Messages name the file as the person gave it.
  const std::string shown = std::filesystem::path(path).filename().string();
  if (name.ends_with(".CSV")) {
    const CsvImport import{path,         chart,        CsvLayout::SetsInColumns,
                           std::nullopt, std::nullopt, shown};
    if (ImportChart(machine, import) != 0) return std::nullopt;
    return chart;
  }
  // Read and written as the program writes a chart, so that a file that is
  // none never reaches the folder.
  const auto q = std::make_unique<Quorva>(machine);
  if (!HoldsAChart(q->ChartFile, path)) {
    BatchMessage(shown + " is not a chart file (885 lines); nothing was opened");
    return std::nullopt;
  }
  OpenIfExists(q->ChartFile, path);
  ReadChartFile(*q);
  if (SaveChartFile(q->Document, q->ChartFile, name) != pc::io::kOk) {
    BatchMessage("cannot write the chart " + machine.dos.FullPath(name));
    return std::nullopt;
  }
  return chart;
}

}  // namespace quorva
