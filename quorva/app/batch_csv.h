#pragma once
// quorva --import=FILE.csv NAME and --export=FILE.csv NAME: a chart's
// values, value names and set labels exchanged with a spreadsheet's CSV
// file ("-" for standard input or output). No user interface.
#include <optional>
#include <string>

#include "platform/frontends/program_host.h"
#include "platform/machine/machine.h"
#include "quorva/csv/chart_data_csv.h"

namespace quorva {

struct CsvImport {
  std::string file;   // the CSV file
  std::string chart;  // NAME, as the start-up load takes it
  CsvLayout layout = CsvLayout::SetsInColumns;
  // For a chart that does not exist yet: its type (A .. M) and first title.
  std::optional<char> type;
  std::optional<std::string> title;
  // How messages name the file; empty: as given.
  std::string shown = {};
};

// Reads the CSV file into NAME's data (a new chart starts from the reset
// document) and saves the chart in place of the old file. Fields cut to
// their cells and values that are not numbers are warned about on stderr.
// 0, or a message naming the file, row and column on stderr and 1 with
// nothing written.
int ImportChart(pc::Machine& machine, const CsvImport& import);

// Writes the sets and values NAME shows to the CSV file, in place of the
// old file only once it is complete. 0, or a message on stderr and 1.
int ExportChart(pc::Machine& machine, const std::string& chart, const std::string& file,
                CsvLayout layout);

// The options of the CSV commands (--import or --export with --by, --type
// and --title) read and the command run; 2 after a message when they do not
// go together.
int RunCsvCommand(pc::Machine& machine, const pc::ProgramArgs& args);

}  // namespace quorva
