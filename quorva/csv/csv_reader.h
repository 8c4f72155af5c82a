#pragma once
// CSV text as spreadsheets write it (RFC 4180): fields separated by a comma,
// a semicolon or a tab, records ended by CR LF, LF or CR, quoted fields with
// doubled quotes and separators or line ends inside. A table whose first
// record holds none of the three, with fields apart by runs of blanks (R's
// write.table, aligned columns of numbers), is read as blank-separated. The
// text is bytes; the reader looks only at the ASCII ones that give it its
// shape.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// Rows of fields, row 1 first; rows may differ in length.
using CsvTable = std::vector<std::vector<std::string>>;

enum class CsvFault {
  None,
  Empty,      // no field holds anything but blanks
  NotText,    // a control byte other than tab, CR and LF
  OpenQuote,  // a quote that is never closed, at the place it opens
  Ragged,     // a record of a blank-separated table with more or fewer fields
  TooLarge,   // a field, or the fields kept, beyond kMostCsvFieldBytes
};

// Far more than any chart's data (427 fields of 9 characters): no field, and
// not all the fields kept together, may be larger.
constexpr std::size_t kMostCsvFieldBytes = std::size_t{16} << 20;

// The columns or the rows right of or below those kept that hold something,
// from the first beyond them to the last: none when `last` is 0. The name
// is the first one's head field (its column's in row 1, its row's in
// column 1), at most 64 bytes of it.
struct CsvLeftOut {
  int first = 0, last = 0;
  std::string name;
  int Count() const { return last == 0 ? 0 : last - first + 1; }
};

struct CsvRead {
  CsvTable rows;
  char separator = ',';  // ' ' for a blank-separated table
  CsvFault fault = CsvFault::None;
  // Where the fault is, 1-based, and for NotText the byte.
  int row = 0, column = 0;
  uint8_t byte = 0;
  CsvLeftOut columnsLeftOut, rowsLeftOut;
};

// Reads text given piece by piece, keeping at most `mostRows` rows of
// `mostColumns` fields, and noting which rows and columns beyond them hold
// something; the rest of the text is read through without being kept. The
// separator is the one of the three that the first record has most of
// outside quotes; with none, the table is blank-separated when its first two
// records split on blanks into the same number of fields, two or more (the
// first may lack the corner field), and every other record must then split
// into as many; else the separator is a comma. Trailing rows of blank
// fields are dropped. A byte 26 that ends the text is the end-of-file mark
// of DOS editors and is not read.
class CsvReader {
 public:
  CsvReader(int mostRows, int mostColumns);
  ~CsvReader();
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  // False once a fault is found; later text is not read.
  bool Feed(std::string_view text);
  CsvRead Finish();

 private:
  struct Dialect;
  class Parser;
  bool Take(std::string_view text);
  void Decide(bool atEnd);

  const int mostRows_, mostColumns_;
  std::string head_;  // the text before the dialect is known
  bool endOfFileMark_ = false;
  std::unique_ptr<Parser> parser_;
  CsvRead out_;
};

// All of the text at once.
CsvRead ReadCsv(std::string_view text, int mostRows, int mostColumns);

// Whether a field holds nothing but blanks.
bool IsBlankField(std::string_view field);

}  // namespace quorva
