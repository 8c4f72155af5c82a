/*
 * Sorts a file from the page by the extension of its name: a .CSV is imported and saved as a
 * chart, anything else is merely read to see whether it is one.
 */
#include "quorva/app/page_files.h"

#include "quorva/app/batch_csv.h"
#include "quorva/app/batch_output.h"
#include "quorva/files/chart_file.h"

namespace quorva {

bool TakePageFile(pc::Machine& machine, const std::string& path, const std::string& name,
                  std::string& chart) {
  // Set before any check, so it is filled even when the result is false.
  chart = name.substr(0, name.rfind('.'));
  // Messages name the file as the person gave it.
  const std::string shown = path.substr(path.rfind('/') + 1);
  if (name.ends_with(".CSV")) {
    const CsvImport import{path,         chart,        CsvLayout::SetsInColumns,
                           std::nullopt, std::nullopt, shown};
    return ImportChart(machine, import) == 0;
  }
  pc::TextFile file(machine.dos);
  if (HoldsAChart(file, path)) return true;
  BatchMessage(shown + " is not a chart file (885 lines); nothing was opened");
  return false;
}

}  // namespace quorva
