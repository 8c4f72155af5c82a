/*
 * Joins rows of fields into CSV text with commas and LF, quoting just the fields that need it.
 */
#include "quorva/csv/csv_writer.h"

namespace quorva {

namespace {

void AppendField(std::string& out, const std::string& field) {
  // Semicolons and tabs are quoted too, because FindSeparator counts only marks outside quotes.
  if (field.find_first_of(",\"\r\n;\t") == std::string::npos) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

std::string WriteCsv(const CsvTable& rows) {
  std::string out;
  for (const auto& row : rows) {
    for (std::size_t k = 0; k < row.size(); ++k) {
      if (k > 0) out += ',';
      AppendField(out, row[k]);
    }
    out += '\n';
  }
  return out;
}

}  // namespace quorva
