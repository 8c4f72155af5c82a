#include "quorva/app/batch_describe.h"

#include <iostream>

#include "quorva/app/batch_load.h"
#include "quorva/app/batch_output.h"
#include "quorva/app/graph_pass.h"

namespace quorva {

int DescribeChartFile(pc::Machine& machine, const std::string& name, const std::string& file,
                      std::optional<DescriptionFormat> format) {
  if (!format) format = DescriptionFormatOfFile(file);
  if (!format) {
    std::cerr << "quorva: --describe writes .txt, .json or .html; for "
              << BatchFileName(file, false) << " say which with --format=text|json|html\n";
    return 2;
  }
  const std::string shown = BatchFileName(file, false);
  if (!NamesAnOutput(file)) {
    std::cerr << "quorva: cannot write " << shown << "\n";
    return 1;
  }
  const std::unique_ptr<Quorva> q = LoadBatchChart(machine, name, "--describe");
  if (!q) return 1;
  if (!WriteBatchOutput(machine.dos, file, WriteDescription(DescribeCurrentChart(*q), *format))) {
    std::cerr << "quorva: cannot write " << shown << "\n";
    return 1;
  }
  return 0;
}

}  // namespace quorva
