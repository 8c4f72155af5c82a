/*
 * Checks ReadCsv on short texts in two tables, one of texts that read well and one of faults with
 * their places, and then on large input. The limits passed in matter: the first table uses limits
 * that no case reaches, while the fault table uses 3 by 3 so that a fourth row or column is
 * already too much.
 */
#include "quorva/csv/csv_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace quorva {
namespace {

using Rows = CsvTable;

TEST(CsvReader, DialectsQuotingAndLineEnds) {
  struct Case {
    const char* what;
    std::string text;
    char separator;
    Rows rows;
  };
  // The expected rows are as read, without padding: a record may be shorter than the one above it.
  // In the case where the first line sets the separator, "1,2,3" stays a single field because the
  // semicolon was already chosen.
  const Case cases[] = {
      {"comma, LF", "a,b\n1,2\n", ',', {{"a", "b"}, {"1", "2"}}},
      {"semicolon, CR LF", "a;b\r\n1;2\r\n", ';', {{"a", "b"}, {"1", "2"}}},
      {"tab, no last line end", "a\tb\n1\t2", '\t', {{"a", "b"}, {"1", "2"}}},
      {"lone CR", "a,b\r1,2\r", ',', {{"a", "b"}, {"1", "2"}}},
      {"separators and line ends inside quotes",
       "\"x,y\",\"l1\r\nl2\"\n",
       ',',
       {{"x,y", "l1\r\nl2"}}},
      {"doubled quotes",
       "\"say \"\"hi\"\"\",b\n\"\"\"\",\"\"\n",
       ',',
       {{"say \"hi\"", "b"}, {"\"", ""}}},
      {"a quote inside a plain field, text after a closing one",
       "a\"b,\"c\"d\n",
       ',',
       {{"a\"b", "cd"}}},
      {"the separator comes from the first line",
       "a;b;c\n1,2,3\n",
       ';',
       {{"a", "b", "c"}, {"1,2,3"}}},
      {"separators in quotes do not count", "\"a;b;c\",d\n", ',', {{"a;b;c", "d"}}},
      {"one column", "a\nb\n", ',', {{"a"}, {"b"}}},
      {"ragged rows and empty fields", "a,,c\n1\n,2\n", ',', {{"a", "", "c"}, {"1"}, {"", "2"}}},
      {"a trailing separator is an empty field", "a,b,\n", ',', {{"a", "b", ""}}},
      {"blank rows at the end are dropped, inner ones kept",
       "a\n\nb\n\n , \n",
       ',',
       {{"a"}, {""}, {"b"}}},
      {"the DOS end-of-file byte", "a,b\n\x1A", ',', {{"a", "b"}}},
      {"code page 437 bytes are text", "\x84pfel,\xE1\n", ',', {{"\x84pfel", "\xE1"}}},
  };
  for (const Case& c : cases) {
    const CsvRead read = ReadCsv(c.text, 61, 7);
    EXPECT_EQ(read.fault, CsvFault::None) << c.what;
    EXPECT_EQ(read.separator, c.separator) << c.what;
    EXPECT_EQ(read.rows, c.rows) << c.what;
  }
}

TEST(CsvReader, FaultsNameTheirRowAndColumn) {
  struct Case {
    const char* what;
    std::string text;
    CsvFault fault;
    int row, column;
  };
  // The NUL case passes its length, since a string built from the literal alone would end at the
  // NUL. In the doubled quote case the pair after b is one literal quote, so the field is still
  // open at the end of the text and the fault names row 2, field 2, where it began.
  const Case cases[] = {
      {"nothing", "", CsvFault::Empty, 0, 0},
      {"only blanks and separators", "\n , \n,,\n", CsvFault::Empty, 0, 0},
      {"a NUL byte", std::string("a,b\n1,x\0y\n", 9), CsvFault::NotText, 2, 2},
      {"a control byte in quotes", "\"a\x01\"", CsvFault::NotText, 1, 1},
      {"a quote never closed", "a,\"b\nc,d\n", CsvFault::OpenQuote, 1, 2},
      {"a doubled quote is no close", "x\ny,\"b\"\"\n", CsvFault::OpenQuote, 2, 2},
      {"a field right of the columns kept", "a,b,c\n1,2,3,4\n", CsvFault::TooManyColumns, 2, 4},
      {"a field below the rows kept", "a\nb\nc\nd\n", CsvFault::TooManyRows, 4, 1},
  };
  for (const Case& c : cases) {
    const CsvRead read = ReadCsv(c.text, 3, 3);
    EXPECT_EQ(read.fault, c.fault) << c.what;
    EXPECT_EQ(read.row, c.row) << c.what;
    EXPECT_EQ(read.column, c.column) << c.what;
  }
  EXPECT_EQ(ReadCsv(std::string("a\0", 2), 3, 3).byte, 0);
  // The byte itself is handed back along with the fault.
  EXPECT_EQ(ReadCsv("a\x1B", 3, 3).byte, 0x1B);
}

TEST(CsvReader, EmptyFieldsBeyondTheLimitsAreNoData) {
  // Spreadsheets write the empty cells of a used range.
  std::string wide = "a,b";
  // The first two rows get 10002 fields each, of which three are kept.
  for (int k = 0; k < 10000; ++k) wide += ",";
  wide += "\n1,2" + std::string(10000, ',') + "\n";
  // These 100 rows are all blank. One of them fits as row 3 and is dropped again as a trailing
  // blank row, and the rest lie below the limit, so two rows remain.
  for (int k = 0; k < 100; ++k) wide += std::string(50, ',') + "\n";
  const CsvRead read = ReadCsv(wide, 3, 3);
  EXPECT_EQ(read.fault, CsvFault::None);
  ASSERT_EQ(read.rows.size(), 2u);
  EXPECT_EQ(read.rows[1], (std::vector<std::string>{"1", "2", ""}));

  std::string full = "a";
  for (int k = 2; k <= 10000; ++k) full += "," + std::to_string(k);
  // With 7 columns kept, reading stops at the first filled field beyond them, which is field 8,
  // and not at the last one.
  const CsvRead tooWide = ReadCsv(full, 3, 7);
  EXPECT_EQ(tooWide.fault, CsvFault::TooManyColumns);
  EXPECT_EQ(tooWide.column, 8);
}

TEST(CsvReader, AMegabyteFieldIsReadWhole) {
  // 1 << 20 is 1048576 bytes in a single quoted field; the limits count rows and columns, not the
  // length of a field.
  const std::string big(1 << 20, 'x');
  const CsvRead read = ReadCsv("\"" + big + "\",1\n", 3, 3);
  // Stops the test on a fault, as the next line needs a first row.
  ASSERT_EQ(read.fault, CsvFault::None);
  EXPECT_EQ(read.rows[0][0], big);
}

}  // namespace
}  // namespace quorva
