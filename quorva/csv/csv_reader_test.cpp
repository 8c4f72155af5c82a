/*
 * Runs literal texts through the CSV reader and compares the rows, separator, fault place and
 * left-out ranges with values written beside them. Table cases go through ReadCsv, which feeds the
 * text in one call. Tests of state carried between calls drive a CsvReader directly: Feed until
 * the text ends or a fault is found, then Finish once for the result. Limits of 3 by 3 make small
 * texts overflow the kept area.
 */
#include "quorva/csv/csv_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace quorva {
namespace {

using Rows = CsvTable;

// A text that reads without a fault, in the dialect and to the rows given.
struct ReadCase {
  // Printed with a failing check, since the cases of a table share the same check lines.
  const char* what;
  std::string text;
  char separator;
  Rows rows;
};

// The limits of 61 rows and 7 columns must stay above the size of each case: a larger table would
// be cut without a fault, and only the comparison of rows would show it.
void ExpectRead(const ReadCase& c) {
  const CsvRead read = ReadCsv(c.text, 61, 7);
  EXPECT_EQ(read.fault, CsvFault::None) << c.what;
  EXPECT_EQ(read.separator, c.separator) << c.what;
  EXPECT_EQ(read.rows, c.rows) << c.what;
}

TEST(CsvReader, DialectsQuotingAndLineEnds) {
  // A hex escape takes in every hex digit after it, so "\x84pfel" works because p is not one. In
  // the blank-rows case five records are read, and Finish drops the last two and stops at "b",
  // which keeps the empty row before it.
  const ReadCase cases[] = {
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
  for (const ReadCase& c : cases) ExpectRead(c);
}

TEST(CsvReader, FaultsNameTheirRowAndColumn) {
  struct Case {
    const char* what;
    std::string text;
    CsvFault fault;
    int row, column;
  };
  // A short record is reported at its first absent field: "4 5" in a table of three leaves the
  // column at 3. A long one is reported at the first field too many, so "3 4 5" in a table of two
  // also gives column 3. The NUL text needs its explicit length, as a plain literal would end at
  // the NUL.
  const Case cases[] = {
      {"nothing", "", CsvFault::Empty, 0, 0},
      {"only blanks and separators", "\n , \n,,\n", CsvFault::Empty, 0, 0},
      {"a NUL byte", std::string("a,b\n1,x\0y\n", 9), CsvFault::NotText, 2, 2},
      {"a control byte in quotes", "\"a\x01\"", CsvFault::NotText, 1, 1},
      {"a quote never closed", "a,\"b\nc,d\n", CsvFault::OpenQuote, 1, 2},
      {"a doubled quote is no close", "x\ny,\"b\"\"\n", CsvFault::OpenQuote, 2, 2},
      {"a blank-separated row with a field more", "a b\n1 2\n3 4 5\n", CsvFault::Ragged, 3, 3},
      {"a blank-separated row with a field less", "a b c\n1 2 3\n4 5\n", CsvFault::Ragged, 3, 3},
      {"a field less below the rows kept", "a b\n1 2\n3 4\n5 6\n7\n", CsvFault::Ragged, 5, 2},
      {"a head with two fields less", "b\nx 1 2\n", CsvFault::None, 0, 0},
  };
  for (const Case& c : cases) {
    const CsvRead read = ReadCsv(c.text, 3, 3);
    EXPECT_EQ(read.fault, c.fault) << c.what;
    if (c.fault == CsvFault::None) continue;
    EXPECT_EQ(read.row, c.row) << c.what;
    EXPECT_EQ(read.column, c.column) << c.what;
  }
  EXPECT_EQ(ReadCsv(std::string("a\0", 2), 3, 3).byte, 0);
  // A closing 0x1A would give no fault here, because Feed holds it back and Finish does not pass
  // it on.
  EXPECT_EQ(ReadCsv("a\x1B", 3, 3).byte, 0x1B);
}

TEST(CsvReader, EmptyFieldsBeyondTheLimitsAreNoData) {
  // Spreadsheets write the empty cells of a used range.
  std::string wide = "a,b";
  for (int k = 0; k < 10000; ++k) wide += ",";
  wide += "\n1,2" + std::string(10000, ',') + "\n";
  for (int k = 0; k < 100; ++k) wide += std::string(50, ',') + "\n";
  const CsvRead read = ReadCsv(wide, 3, 3);
  EXPECT_EQ(read.fault, CsvFault::None);
  // Row 3 is within the limit and is first kept as three empty fields; Finish then drops it as a
  // trailing blank row, leaving two.
  ASSERT_EQ(read.rows.size(), 2u);
  EXPECT_EQ(read.rows[1], (std::vector<std::string>{"1", "2", ""}));

  // Only a field that is not blank moves `last`, so it stays 0 here and the count is 0.
  EXPECT_EQ(read.columnsLeftOut.Count(), 0);
  EXPECT_EQ(read.rowsLeftOut.Count(), 0);
}

TEST(CsvReader, KeepsWhatFitsAndNotesWhatIsLeftOut) {
  struct Case {
    const char* what;
    std::string text;
    Rows rows;
    CsvLeftOut columns, rows_;
  };
  // In the last case column 4 and row 4 are blank, yet both ranges start at 4, the first place
  // past the limit. The 9 moves the last column to 5 and the 7 in row 6 moves it to 7; the blank
  // row 7 does not count. The names are empty because row 1 has no fourth field and row 4 starts
  // with an empty one.
  const Case cases[] = {
      {"nothing beyond", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, {}, {}},
      {"columns right of the kept ones, named by their head",
       ",x,y,z,w\nr,1,2,3,4\n",
       {{"", "x", "y"}, {"r", "1", "2"}},
       {4, 5, "z"},
       {}},
      {"rows below, named by their first field",
       ",x\nr,1\ns,2\nt,3\nu,4\n\n",
       {{"", "x"}, {"r", "1"}, {"s", "2"}},
       {},
       {4, 5, "t"}},
      {"both; a blank head and blank rows between",
       ",x,y\nr,1,2,,9\ns,2\n\n\nv,,,,,,7\n ,\n",
       {{"", "x", "y"}, {"r", "1", "2"}, {"s", "2"}},
       {4, 7, ""},
       {4, 6, ""}},
  };
  for (const Case& c : cases) {
    const CsvRead read = ReadCsv(c.text, 3, 3);
    ASSERT_EQ(read.fault, CsvFault::None) << c.what;
    EXPECT_EQ(read.rows, c.rows) << c.what;
    // CsvLeftOut has no equality operator, so its members are compared one by one.
    EXPECT_EQ(read.columnsLeftOut.first, c.columns.first) << c.what;
    EXPECT_EQ(read.columnsLeftOut.last, c.columns.last) << c.what;
    EXPECT_EQ(read.columnsLeftOut.name, c.columns.name) << c.what;
    EXPECT_EQ(read.rowsLeftOut.first, c.rows_.first) << c.what;
    EXPECT_EQ(read.rowsLeftOut.last, c.rows_.last) << c.what;
    EXPECT_EQ(read.rowsLeftOut.name, c.rows_.name) << c.what;
  }
}

TEST(CsvReader, BlankSeparatedTables) {
  // In the first case the head has 2 fields and the next record 3, so the head starts at column 2
  // behind an added empty corner. A blank line gives a row of no fields here, where a comma file
  // gives one empty field.
  const ReadCase cases[] = {
      {"R's write.table: quoted names, no corner in the head",
       "\"mpg\" \"cyl\"\n\"Mazda RX4\" 21 6\n\"Datsun 710\" 22.8 4\n",
       ' ',
       {{"", "mpg", "cyl"}, {"Mazda RX4", "21", "6"}, {"Datsun 710", "22.8", "4"}}},
      {"aligned columns, blanks and tabs around them",
       "  year   flow\r\n  1871   1120 \r\n\t1872\t 1160\r\n",
       ' ',
       {{"year", "flow"}, {"1871", "1120"}, {"1872", "1160"}}},
      {"an empty quoted field and a blank line inside",
       "x a b\nq \"\" 2\n\nr 3 4\n",
       ' ',
       {{"x", "a", "b"}, {"q", "", "2"}, {}, {"r", "3", "4"}}},
      {"a record in two lines inside quotes",
       "x \"a\nb\"\nq 1\n",
       ' ',
       {{"x", "a\nb"}, {"q", "1"}}},
      // Where the first records do not line up, a comma file of one column.
      {"a head with a blank over one column", "Sales 2024\n12\n", ',', {{"Sales 2024"}, {"12"}}},
      {"one record", "a b c\n", ',', {{"a b c"}}},
      {"one field a record", "a\n1\n", ',', {{"a"}, {"1"}}},
      {"a comma in the first record", "a b,c\n1 2 3\n", ',', {{"a b", "c"}, {"1 2 3"}}},
      {"a tab in the first record", "a b\tc\n1 2\n", '\t', {{"a b", "c"}, {"1 2"}}},
  };
  for (const ReadCase& c : cases) ExpectRead(c);
}

TEST(CsvReader, TextInPiecesReadsAsTextWhole) {
  // Pieces of one byte part CR from LF and a quote from what follows it. The 0x1A inside the third
  // text ends a piece at sizes 1 and 2, so it is held back and must still be refused once more
  // text comes.
  const std::string texts[] = {
      "a;b\r\n1;\"x\r\ny\"\r\n2;3\x1A",
      "\"n\" \"v\"\r\n\"a b\" 1\r\n\"c\" 2\r\n",
      "a,b\n" + std::string(100, 'x') + ",\x1A,\n",
      "a,\"b\n",
  };
  for (const std::string& text : texts) {
    const CsvRead whole = ReadCsv(text, 3, 3);
    for (const std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{7}}) {
      CsvReader reader(3, 3);
      for (std::size_t at = 0; at < text.size(); at += size)
        if (!reader.Feed(std::string_view(text).substr(at, size))) break;
      const CsvRead pieces = reader.Finish();
      EXPECT_EQ(pieces.fault, whole.fault) << text << " by " << size;
      EXPECT_EQ(pieces.separator, whole.separator) << text << " by " << size;
      EXPECT_EQ(pieces.rows, whole.rows) << text << " by " << size;
      EXPECT_EQ(pieces.row, whole.row) << text << " by " << size;
      EXPECT_EQ(pieces.column, whole.column) << text << " by " << size;
    }
  }
}

TEST(CsvReader, AMillionRowsAreReadThroughKeepingTheFirst) {
  CsvReader reader(61, 7);
  ASSERT_TRUE(reader.Feed(",a,b,c,d,e,f,g\n"));
  std::string block;
  // Eight fields a record against a limit of seven, so column 8 is left out in each row, the
  // head's "g" included.
  for (int k = 0; k < 1000; ++k) block += "name,1,2,3,4,5,6,7\n";
  for (int k = 0; k < 1000; ++k) ASSERT_TRUE(reader.Feed(block));
  const CsvRead read = reader.Finish();
  ASSERT_EQ(read.fault, CsvFault::None);
  EXPECT_EQ(read.rows.size(), 61u);
  EXPECT_EQ(read.rows[60].size(), 7u);
  EXPECT_EQ(read.columnsLeftOut.first, 8);
  EXPECT_EQ(read.columnsLeftOut.last, 8);
  EXPECT_EQ(read.columnsLeftOut.name, "g");
  EXPECT_EQ(read.rowsLeftOut.first, 62);
  // The head and 1000 blocks of 1000 records make 1000001 rows.
  EXPECT_EQ(read.rowsLeftOut.last, 1000001);
  EXPECT_EQ(read.rowsLeftOut.name, "name");
}

TEST(CsvReader, AFieldBeyondSixteenMegabytesIsRefused) {
  CsvReader reader(3, 3);
  const std::string mega(1 << 20, 'x');
  ASSERT_TRUE(reader.Feed("a,b\n1,"));
  bool fed = true;
  // Sixteen pieces fill the field exactly to the limit, which is allowed; the first byte of the
  // seventeenth is refused. The text before the dialect is known is held only up to 4 MiB, so
  // parsing starts at the fourth piece.
  for (int k = 0; k < 17 && fed; ++k) fed = reader.Feed(mega);
  EXPECT_FALSE(fed);
  const CsvRead read = reader.Finish();
  EXPECT_EQ(read.fault, CsvFault::TooLarge);
  EXPECT_EQ(read.row, 2);
  EXPECT_EQ(read.column, 2);
}

TEST(CsvReader, AMegabyteFieldIsReadWhole) {
  const std::string big(1 << 20, 'x');
  // With a single record the text waits whole until Finish, which picks the separator and parses
  // it.
  const CsvRead read = ReadCsv("\"" + big + "\",1\n", 3, 3);
  ASSERT_EQ(read.fault, CsvFault::None);
  EXPECT_EQ(read.rows[0][0], big);
}

}  // namespace
}  // namespace quorva
