/*
 * Gives each batch run a newly made Quorva holding the named chart, and turns a failure into one
 * message and a null pointer that callers must test.
 */
#include "quorva/app/batch_load.h"

#include <filesystem>

#include "quorva/app/batch_output.h"
#include "quorva/app/startup_file.h"
#include "quorva/files/chart_file.h"

namespace quorva {

std::unique_ptr<Quorva> LoadBatchChart(pc::Machine& machine, const std::string& name,
                                       std::string_view option) {
  if (name.empty()) {
    BatchMessage(std::string(option) + " needs the name of a chart");
    return nullptr;
  }
  // A batch run shows no screen: nothing asks which texts it shows.
  machine.graphics.KeepTexts(false);
  auto q = std::make_unique<Quorva>(machine);
  if (!LoadStartupFile(*q, name)) {
    // Split only for the message, which so shows the name with its extension: NONE is reported as
    // NONE.QVX.
    const ChartName chart = SplitChartName(name);
    BatchMessage("cannot read the chart " +
                 (std::filesystem::path(chart.directory) / chart.file).string());
    return nullptr;
  }
  return q;
}

}  // namespace quorva
