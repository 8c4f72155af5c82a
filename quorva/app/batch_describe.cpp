/*
 * Writes a chart's description to a file or standard output. The form is settled first and the
 * destination second, and only then is the chart loaded, so a refused command line costs no load.
 */
#include "quorva/app/batch_describe.h"

#include "quorva/app/batch_load.h"
#include "quorva/app/batch_output.h"
#include "quorva/app/graph_pass.h"

namespace quorva {

int DescribeChartFile(pc::Machine& machine, const std::string& name, const std::string& file,
                      std::optional<DescriptionFormat> format) {
  // A form given by the caller wins over the extension: a file named a.txt asked for as JSON holds
  // JSON.
  if (!format) format = DescriptionFormatOfFile(file);
  if (!format) {
    BatchMessage("--describe writes .txt, .json or .html; for " + BatchFileName(file, false) +
                 " say which with --format=text|json|html");
    return 2;
  }
  const std::string shown = BatchFileName(file, false);
  if (!NamesAnOutput(file)) {
    BatchMessage("cannot write " + shown);
    return 1;
  }
  const std::unique_ptr<Quorva> q = LoadBatchChart(machine, name, "--describe");
  if (!q) return 1;
  if (!WriteBatchOutput(machine.dos, file, WriteDescription(DescribeCurrentChart(*q), *format))) {
    BatchMessage("cannot write " + shown);
    return 1;
  }
  return 0;
}

}  // namespace quorva
