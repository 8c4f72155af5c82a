#pragma once
// CSV text as spreadsheets write it (RFC 4180): fields separated by a comma,
// a semicolon or a tab, records ended by CR LF, LF or CR, quoted fields with
// doubled quotes and separators or line ends inside. The text is bytes; the
// reader looks only at the ASCII ones that give it its shape.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// Rows of fields, row 1 first; rows may differ in length.
using CsvTable = std::vector<std::vector<std::string>>;

enum class CsvFault {
  None,
  Empty,           // no field holds anything but blanks
  NotText,         // a control byte other than tab, CR and LF
  OpenQuote,       // a quote that is never closed, at the place it opens
  TooManyRows,     // a field with something in it below the last row kept
  TooManyColumns,  // a field with something in it right of the last column kept
};

struct CsvRead {
  CsvTable rows;
  char separator = ',';
  CsvFault fault = CsvFault::None;
  // Where the fault is, 1-based, and for NotText the byte.
  int row = 0, column = 0;
  uint8_t byte = 0;
};

// Reads the text, keeping at most `mostRows` rows of `mostColumns` fields;
// fields beyond them must be empty or blank. The separator is the one of
// the three that the first record has most of outside quotes (a comma when
// it has none). Trailing rows of blank fields are dropped. A byte 26 that
// ends the text is the end-of-file mark of DOS editors and is not read.
CsvRead ReadCsv(std::string_view text, int mostRows, int mostColumns);

// Whether a field holds nothing but blanks.
bool IsBlankField(std::string_view field);

}  // namespace quorva
