#pragma once
// CSV text for spreadsheets: fields separated by commas, records ended by
// LF, a field quoted (its quotes doubled) when it holds a comma, a quote or
// a line end, or a semicolon or tab, which would otherwise count towards
// the separator a reader finds in the first line.
#include <string>

#include "quorva/csv/csv_reader.h"

namespace quorva {

std::string WriteCsv(const CsvTable& rows);

}  // namespace quorva
