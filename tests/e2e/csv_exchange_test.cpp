// quorva --import=FILE.csv NAME and --export=FILE.csv NAME: a chart's data
// exchanged with a spreadsheet, "-" for the standard streams, and what a
// bad file or path gives.
#include <png.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace {

// Runs quorva as a child process on small CSV tables and checks its exit status, its messages and
// the files it leaves. A test opens a Session, puts its input in that session's directory, starts
// quorva directly or through /bin/sh, and compares the results, often byte for byte. Import is
// mostly checked by way of export: a table goes into a chart and comes back as text. Status 0
// covers success with or without warnings, 1 a file or name that is refused, and 2 options that
// clash. kRegions is the ordinary table: four sets of four values under an empty corner field.
constexpr const char* kRegions =
    ",North,South,East,West\n"
    "Q1,120,95,80,141\n"
    "Q2,135,110,92,127\n"
    "Q3,150,104,117,160\n"
    "Q4,172,131,126,188\n";

// The arguments reach quorva as they stand, with no shell between, so blanks, semicolons or
// control bytes in them need no quoting. Unlike Session::Run, this adds no headless or key
// options.
e2e::RunResult Quorva(const e2e::Session& s, const std::vector<std::string>& args) {
  return s.RunProgram(e2e::QuorvaExe(), args);
}

// A shell command line in the session's directory, the quorva under test as $Q.
e2e::RunResult Shell(const e2e::Session& s, const std::string& command) {
  // The path is put in single quotes once, and commands then write "$Q" in double quotes, so a
  // path with blanks stays one word. The status that comes back is the shell's: for a pipeline,
  // that of its last command.
  return s.RunProgram("/bin/sh", {"-c", "Q='" + e2e::QuorvaExe() + "'; " + command});
}

// Three bytes a pixel, without alpha. A picture that cannot be read gives an empty vector, so a
// caller has to check the size before it compares two of them.
std::vector<uint8_t> Pixels(const e2e::Session& s, const std::string& png) {
  return e2e::ReadPng(s.Path(png), PNG_FORMAT_RGB).bytes;
}

// Draws one table twice, once imported and once typed through the form, and compares the pixels.
// This ties the import to what the interactive program stores, without a look at the chart file
// itself.
TEST(CsvImport, AnImportedChartDrawsAsTheSameValuesTypedIn) {
  e2e::Session s;
  s.WriteFile("regions.csv", kRegions);
  const e2e::RunResult imported = Quorva(s, {"--import=regions.csv", "--type=A", "REGIONS"});
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(imported.err, "");
  ASSERT_EQ(Quorva(s, {"--render=imported.png", "REGIONS"}).status, 0);

  // The same data typed into the input data form of a new chart: the
  // names down column 1, then each set's label and values.
  std::string keys = "<Esc><Esc><F3>Q1<Enter>Q2<Enter>Q3<Enter>Q4<Enter>";
  // The columns of kRegions turned into rows, because the form is filled set by set: North takes
  // the second field of each record, 120, 135, 150 and 172.
  const char* sets[][5] = {{"North", "120", "135", "150", "172"},
                           {"South", "95", "110", "104", "131"},
                           {"East", "80", "92", "117", "126"},
                           {"West", "141", "127", "160", "188"}};
  for (int k = 0; k < 4; ++k) {
    // Each set starts again from the names column, so its position does not depend on where the
    // last set ended. It takes k + 1 steps to the right: one for North (k = 0), four for West (k =
    // 3). The step up reaches the label, which is typed ahead of the values.
    keys += "<Home>";
    for (int right = 0; right <= k; ++right) keys += "<Right>";
    keys += "<Up>";
    for (const char* field : sets[k]) keys += std::string(field) + "<Enter>";
  }
  // The shot leaves typed.json, which Shot reads below, and typed.png, which is compared with the
  // imported picture.
  keys += "<Esc>/vg<shot:typed>";
  const e2e::RunResult typed = s.Run({}, keys);
  EXPECT_EQ(typed.status, 3) << typed.err;
  // A shot that was never written gives a Snapshot with an empty mode, so this line stops the test
  // in that case too.
  ASSERT_EQ(s.Shot("typed").mode, "graphics");

  const std::vector<uint8_t> picture = Pixels(s, "imported.png");
  // 640 by 350 pixels at 3 bytes make 672,000 bytes. Without this check two unreadable pictures,
  // both empty, would compare as equal.
  ASSERT_EQ(picture.size(), 640u * 350u * 3u);
  EXPECT_EQ(picture, Pixels(s, "typed.png"));
}

// COPY starts as the same chart, so whatever the CSV does not carry is already alike. The files
// can then only differ if export loses part of the data or import touches more than the data.
TEST(CsvImport, ExportedValuesImportedIntoACopyGiveTheSameChartFile) {
  for (const char* chart : {"SALES", "TREND", "SHARE"}) {
    // A new directory for each chart, so that data.csv and COPY.QVX of the last round cannot stand
    // in for ones that were not written.
    e2e::Session s;
    const std::string file = std::string(chart) + ".QVX";
    s.CopyExample(file);
    s.CopyExample(file, "COPY.QVX");
    ASSERT_EQ(Quorva(s, {"--export=data.csv", chart}).status, 0) << chart;
    const e2e::RunResult r = Quorva(s, {"--import=data.csv", "COPY"});
    EXPECT_EQ(r.status, 0) << chart << ": " << r.err;
    EXPECT_EQ(s.ReadFile("COPY.QVX"), s.ReadFile(file)) << chart;
  }
}

TEST(CsvImport, ImportThenExportGivesTheSameCsvEitherWay) {
  e2e::Session s;
  s.WriteFile("regions.csv", kRegions);
  ASSERT_EQ(Quorva(s, {"--import=regions.csv", "NEW"}).status, 0);
  ASSERT_EQ(Quorva(s, {"--export=back.csv", "NEW"}).status, 0);
  // Equal to the byte: the corner stays empty, numbers keep their spelling and records end in a
  // single LF.
  EXPECT_EQ(s.ReadFile("back.csv"), kRegions);

  // With --by=rows a set is a record instead of a column, so North's values now stand side by
  // side. The chart is the same; only the table is turned.
  ASSERT_EQ(Quorva(s, {"--export=turned.csv", "--by=rows", "NEW"}).status, 0);
  EXPECT_EQ(s.ReadFile("turned.csv"),
            ",Q1,Q2,Q3,Q4\nNorth,120,135,150,172\nSouth,95,110,104,131\n"
            "East,80,92,117,126\nWest,141,127,160,188\n");
  // Reading the turned table with the same option has to undo the turn completely: the chart file
  // shows no trace of which way its table lay.
  ASSERT_EQ(Quorva(s, {"--import=turned.csv", "--by=rows", "TURNED"}).status, 0);
  EXPECT_EQ(s.ReadFile("TURNED.QVX"), s.ReadFile("NEW.QVX"));
}

// Two halves: DE does not exist, so it takes the type and the title from the options; SALES
// exists, so the same options are accepted with status 0 but change nothing in it.
TEST(CsvImport, ANewChartGetsItsTypeAndTitleAnExistingOneKeepsItsOwn) {
  e2e::Session s;
  // A spreadsheet's export: a byte-order mark, semicolons, decimal commas,
  // CR LF, UTF-8 names.
  s.WriteFile("de.csv",
              "\xEF\xBB\xBFRegion;Nord;S\xC3\xBC"
              "d\r\nQ1;1,5;2\r\nQ2;3;4,25\r\n");
  // The type is given in lower case and is looked for below as a capital J. The title ends in a
  // euro sign in UTF-8, which the chart file can hold only as a question mark.
  ASSERT_EQ(Quorva(s, {"--import=de.csv", "--type=j", "--title=Umsatz \xE2\x82\xAC", "DE"}).status,
            0);
  ASSERT_EQ(Quorva(s, {"--export=de-out.csv", "DE"}).status, 0);
  // Export has one form whatever the source looked like: commas between fields, decimal points
  // (1,5 comes back as 1.5), LF, UTF-8 and no byte-order mark.
  EXPECT_EQ(s.ReadFile("de-out.csv"),
            ",Nord,S\xC3\xBC"
            "d\nQ1,1.5,2\nQ2,3,4.25\n");
  const std::string chart = s.ReadFile("DE.QVX");
  EXPECT_NE(chart.find("\r\nJ\r\n"), std::string::npos);         // the type, line 170
  EXPECT_NE(chart.find("\r\nUmsatz ?\r\n"), std::string::npos);  // no euro in code page 437
  EXPECT_NE(chart.find("\r\nS\x81"
                       "d\r\n"),
            std::string::npos);  // u umlaut is 0x81

  s.CopyExample("SALES.QVX");
  const std::string before = s.ReadFile("SALES.QVX");
  ASSERT_EQ(Quorva(s, {"--import=de.csv", "--type=I", "--title=Other", "SALES"}).status, 0);
  const std::vector<std::string> was = e2e::ChartLines(before),
                                 is = e2e::ChartLines(s.ReadFile("SALES.QVX"));
  ASSERT_EQ(is.size(), 885u);
  // Lines 1..442 (type, colours, fonts, rooms ...) and 872..885 (titles
  // and notes) stay; the data and the labels of the two sets change.
  EXPECT_EQ(std::vector(is.begin(), is.begin() + 442), std::vector(was.begin(), was.begin() + 442));
  EXPECT_EQ(std::vector(is.begin() + 871, is.end()), std::vector(was.begin() + 871, was.end()));
  EXPECT_EQ(is[443 - 1], "1.5");
  EXPECT_EQ(is[862 - 1 + 1], "Nord");
  EXPECT_EQ(is[862 - 1 + 3], "East");  // the labels of sets the file does not reach stay
}

// For each batch command the result through "-" has to equal the result through a named file, byte
// for byte.
TEST(CsvImport, TheStandardStreamsForEveryBatchCommand) {
  e2e::Session s;
  s.CopyExample("SALES.QVX");
  s.CopyExample("SALES.QVX", "COPY.QVX");
  // Both programs run at once, joined by a pipe. The status is the import's; a failed export would
  // show in COPY.QVX or in the messages.
  const e2e::RunResult piped = Shell(s, "\"$Q\" --export=- SALES | \"$Q\" --import=- COPY");
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(s.ReadFile("COPY.QVX"), s.ReadFile("SALES.QVX"));

  const e2e::RunResult out = Quorva(s, {"--export=-", "SALES"});
  EXPECT_EQ(out.status, 0);
  // The first record is 23 bytes long: four labels of 5, 5, 4 and 4 letters, four commas and the
  // LF.
  EXPECT_EQ(out.out.substr(0, 23), ",North,South,East,West\n");

  ASSERT_EQ(Quorva(s, {"--render=file.png", "SALES"}).status, 0);
  // Here standard output is a regular file, while the print below goes through cat and so writes
  // to a pipe, which cannot seek.
  ASSERT_EQ(Shell(s, "\"$Q\" --render=- SALES > piped.png").status, 0);
  EXPECT_EQ(s.ReadFile("piped.png"), s.ReadFile("file.png"));

  ASSERT_EQ(Quorva(s, {"--print=3", "--to=file.prn", "SALES"}).status, 0);
  ASSERT_EQ(Shell(s, "\"$Q\" --print=3 --to=- SALES | cat > piped.prn").status, 0);
  // Rules out two empty print files that would pass the comparison below.
  EXPECT_GT(s.ReadFile("file.prn").size(), 1000u);
  EXPECT_EQ(s.ReadFile("piped.prn"), s.ReadFile("file.prn"));

  // Standard output is written where it stands: what came before stays.
  ASSERT_EQ(Shell(s,
                  "{ echo head; \"$Q\" --print=3 --to=- SALES; \"$Q\" --render=- SALES; "
                  "\"$Q\" --export=- SALES; } > all.out")
                .status,
            0);
  // The braces give the four commands one shared output file and one position in it. A command
  // that truncated the file or went back to its start would destroy "head" or the output of the
  // one before it.
  EXPECT_EQ(s.ReadFile("all.out"),
            "head\n" + s.ReadFile("file.prn") + s.ReadFile("file.png") + out.out);
}

// Warnings do not fail the import: the status is 0 and the chart is written. Rows and columns in
// the messages count from 1 and include the labels and names, so n/a stands in row 2, column 2.
TEST(CsvImport, CellsCutAndTextForNumbersAreWarnedAbout) {
  e2e::Session s;
  // A cell holds 9 characters, and the decimal point counts as one: 3.14159265358 is cut to
  // 3.1415926, not rounded.
  s.WriteFile("odd.csv", ",North\nNorthwestern,n/a\nQ2,3.14159265358\n");
  const e2e::RunResult r = Quorva(s, {"--import=odd.csv", "ODD"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err,
            "quorva: odd.csv: row 2, column 1: warning: \"Northwestern\" is longer than its cell "
            "of 9 characters; kept \"Northwest\"\n"
            "quorva: odd.csv: row 2, column 2: warning: \"n/a\" is not a number; stored as text\n"
            "quorva: odd.csv: row 3, column 2: warning: \"3.14159265358\" is longer than its cell "
            "of 9 characters; kept \"3.1415926\"\n");
  EXPECT_TRUE(s.Exists("ODD.QVX"));
}

// Large input that holds a single value. The extra columns are empty on every row, so they bring
// no warning about columns left out, and export shows none of them.
TEST(CsvImport, AMegabyteFieldAndTenThousandEmptyColumns) {
  e2e::Session s;
  // 1 << 20 is 1,048,576 characters.
  const std::string big(1 << 20, 'x');
  s.WriteFile("wide.csv", ",North" + std::string(10000, ',') + "\n" + big + ",1" +
                              std::string(10000, ',') + "\n");
  const e2e::RunResult r = Quorva(s, {"--import=wide.csv", "WIDE"});
  EXPECT_EQ(r.status, 0);
  // The message quotes only the first 40 characters of a long field and puts the dots after the
  // closing quote, so a megabyte never lands in the messages.
  EXPECT_EQ(r.err, "quorva: wide.csv: row 2, column 1: warning: \"" + std::string(40, 'x') +
                       "\"... is longer than its cell of 9 characters; kept \"xxxxxxxxx\"\n");
  ASSERT_EQ(Quorva(s, {"--export=-", "WIDE"}).out, ",North\nxxxxxxxxx,1\n");
}

// A table of `columns` by `rows` fields: "r2" down the first column, "c2"
// along the first row, the value of row r and column c r * 100 + c.
std::string Table(int columns, int rows, char separator = ',') {
  // Table(3, 2) gives ",c2,c3" and "r2,202,203". A field depends only on its own row and column,
  // so a smaller table is exactly the top left corner of a larger one; the tests below use that to
  // build what they expect.
  std::string csv;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      if (c > 1) csv += separator;
      // The corner, row 1 and column 1, stays empty; only its separator follows.
      if (r > 1 || c > 1)
        csv += r == 1   ? "c" + std::to_string(c)
               : c == 1 ? "r" + std::to_string(r)
                        : std::to_string(r * 100 + c);
    }
    csv += '\n';
  }
  return csv;
}

// The limits are checked both ways round, since with --by=rows the six sets are counted in rows
// and the sixty values in columns.
TEST(CsvImport, ATableLargerThanAChartGivesTheFirstSixSetsOfSixtyValues) {
  struct Case {
    const char* by;
    std::string csv;
    std::string warning;
  };
  // One column holds the names and one row the labels, so 8 by 70 is 7 sets of 69 values. Kept are
  // columns 1 to 7 and rows 1 to 61; left out are column 8 and rows 62 to 70, nine of them.
  const Case cases[] = {
      {"--by=columns", Table(8, 70),
       "quorva: big.csv: warning: a chart holds 6 sets of 60 values; left out 1 column, 8 "
       "(\"c8\"), and 9 rows, 62 (\"r62\") to 70\n"},
      {"--by=rows", Table(70, 8),
       "quorva: big.csv: warning: a chart holds 6 sets of 60 values; left out 9 columns, 62 "
       "(\"c62\") to 70, and 1 row, 8 (\"r8\")\n"},
  };
  for (const Case& c : cases) {
    e2e::Session s;
    s.WriteFile("big.csv", c.csv);
    const e2e::RunResult r = Quorva(s, {"--import=big.csv", c.by, "BIG"});
    EXPECT_EQ(r.status, 0) << c.by;
    EXPECT_EQ(r.err, c.warning) << c.by;
    // The import only reads its source: the CSV is still as it was written.
    EXPECT_EQ(s.ReadFile("big.csv"), c.csv) << c.by;
    // The first 7 columns of the first 61 rows, turned for sets in rows.
    const e2e::RunResult exported = Quorva(s, {"--export=-", c.by, "BIG"});
    std::string first = std::string(c.by) == "--by=rows" ? Table(61, 7) : Table(7, 61);
    EXPECT_EQ(exported.out, first) << c.by;
  }
}

// The surplus has to be read to its end, because the warning gives its exact size, but it must not
// cost so much time that the run meets its limit.
TEST(CsvImport, HugeTablesAreReadThroughForTheirFirstSixBySixty) {
  e2e::Session s;
  // 10,000 columns of 70 rows, and 1,000,000 rows of 8 columns.
  s.WriteFile("wide.csv", Table(10000, 70));
  // Of 10,000 columns 7 are kept, the names and six sets, which leaves 9,993.
  const e2e::RunResult wide = Quorva(s, {"--import=wide.csv", "WIDE"});
  EXPECT_EQ(wide.status, 0);
  EXPECT_EQ(wide.err,
            "quorva: wide.csv: warning: a chart holds 6 sets of 60 values; left out 9993 "
            "columns, 8 (\"c8\") to 10000, and 9 rows, 62 (\"r62\") to 70\n");
  // The million rows come from awk through a pipe, so no file of that size is written. Row 1 holds
  // the labels; of the rest, rows 2 to 61 are kept, and 1,000,000 - 61 gives the 999,939 in the
  // warning.
  const e2e::RunResult tall =
      Shell(s,
            "awk 'BEGIN { print \",a,b,c,d,e,f,g\"; for (r = 2; r <= 1000000; r++) "
            "print \"r\" r \",1,2,3,4,5,6,7\" }' | \"$Q\" --import=- TALL");
  EXPECT_EQ(tall.status, 0);
  EXPECT_EQ(tall.err,
            "quorva: standard input: warning: a chart holds 6 sets of 60 values; left out 1 "
            "column, 8 (\"g\"), and 999939 rows, 62 (\"r62\") to 1000000\n");
  // 13 bytes of labels, a to f without g, and the first 9 bytes of row r2.
  EXPECT_EQ(Quorva(s, {"--export=-", "TALL"}).out.substr(0, 22), ",a,b,c,d,e,f\nr2,1,2,3,");
}

TEST(CsvImport, BlankSeparatedTables) {
  e2e::Session s;
  // As R's write.table writes a data frame: quoted names, no corner field.
  s.WriteFile("cars.txt",
              "\"mpg\" \"cyl\" \"disp\"\n"
              "\"Mazda RX4\" 21 6 160\n"
              "\"Fiat 128\" 32.4 4 78.7\n");
  // The first record has three fields and the others four. The labels therefore belong to columns
  // 2 to 4, and mpg must not end up over the car names. The quotes keep "Mazda RX4" one field.
  const e2e::RunResult cars = Quorva(s, {"--import=cars.txt", "CARS"});
  EXPECT_EQ(cars.status, 0);
  EXPECT_EQ(cars.err, "");
  EXPECT_EQ(Quorva(s, {"--export=-", "CARS"}).out,
            ",mpg,cyl,disp\nMazda RX4,21,6,160\nFiat 128,32.4,4,78.7\n");

  // Aligned columns of numbers.
  s.WriteFile("nile.txt", "  year  flow\n  1871  1120\n  1872  1160\n");
  ASSERT_EQ(Quorva(s, {"--import=nile.txt", "NILE"}).status, 0);
  // Here the records are equally long, so "year" is the corner field, which export leaves empty.
  // The blanks that open a line make no field of their own.
  EXPECT_EQ(Quorva(s, {"--export=-", "NILE"}).out, ",flow\n1871,1120\n1872,1160\n");

  // A comma in the first record: a CSV file, blanks and all.
  s.WriteFile("mixed.csv", ",North wind\nQ1 a,1\n");
  ASSERT_EQ(Quorva(s, {"--import=mixed.csv", "MIXED"}).status, 0);
  // Blanks inside the fields no longer separate anything. "North wind" has 10 characters and loses
  // its last one to the cell of 9.
  EXPECT_EQ(Quorva(s, {"--export=-", "MIXED"}).out, ",North win\nQ1 a,1\n");

  // Ragged rows break the table.
  s.WriteFile("ragged.txt", "x a b\nq 1 2\nr 3\n");
  // Rows 1 and 2 have three fields and row 3 has two; the message points at column 3, the first
  // field that is missing.
  const e2e::RunResult ragged = Quorva(s, {"--import=ragged.txt", "RAGGED"});
  EXPECT_EQ(ragged.status, 1);
  EXPECT_EQ(ragged.err,
            "quorva: ragged.txt: row 3, column 3: this row of a blank-separated table has not as "
            "many fields as the first rows; nothing was written\n");
  EXPECT_FALSE(s.Exists("RAGGED.QVX"));
}

// Labels that differ in the table but are the same after the cut to 9 characters could not be told
// apart in the chart. One such pair is enough to list all the labels that read alike, even the two
// that were the same from the start.
TEST(CsvImport, SetLabelsThatReadAlikeInTheirCellsAreWarnedAbout) {
  e2e::Session s;
  s.WriteFile("smoke.csv", ",smoking_yes,smoking_years,smoking_yes,other\nA,1,2,3,4\n");
  const e2e::RunResult r = Quorva(s, {"--import=smoke.csv", "SMOKE"});
  EXPECT_EQ(r.status, 0);
  // Searched for, not compared with the whole output, so other warnings of the same run may stand
  // beside it.
  const std::string alike =
      "quorva: smoke.csv: warning: the set labels \"smoking_yes\" (row 1, column 2), "
      "\"smoking_years\" (row 1, column 3) and \"smoking_yes\" (row 1, column 4) all read "
      "\"smoking_y\" in the chart\n";
  EXPECT_NE(r.err.find(alike), std::string::npos) << r.err;
  // Labels the same in the table are the user's own.
  s.WriteFile("same.csv", ",North,North\nA,1,2\n");
  EXPECT_EQ(Quorva(s, {"--import=same.csv", "SAME"}).err, "");
}

// The rows with kRegions have nothing wrong in their data, so only the path or the name can be the
// cause of the message.
TEST(CsvImport, BadFilesAndPathsWriteNothing) {
  struct Case {
    const char* what;
    std::string csv;
    std::vector<std::string> args;
    std::string message;
  };
  // The binary case gives its length, 10, because a plain literal would end at the first zero
  // byte. The row in its message is 2, since the CR LF before the byte 0x1A ends row 1. The open
  // quote is reported where it opens, not at the end of the file, where it is noticed.
  const std::vector<Case> cases{
      {"empty",
       "",
       {"--import=in.csv", "CHART"},
       "quorva: in.csv: the file holds no data; nothing was written\n"},
      {"blank",
       "\r\n,,\r\n",
       {"--import=in.csv", "CHART"},
       "quorva: in.csv: the file holds no data; nothing was written\n"},
      {"binary",
       std::string("\x89PNG\r\n\x1A\n\0\0", 10),
       {"--import=in.csv", "CHART"},
       "quorva: in.csv: row 2, column 1: the byte 0x1A is not text; this is not a CSV file; "
       "nothing was written\n"},
      {"open quote",
       ",A\n\"Q1,1\nQ2,2\n",
       {"--import=in.csv", "CHART"},
       "quorva: in.csv: row 2, column 1: the quote that opens this field is never closed; nothing "
       "was written\n"},
      {"no such file",
       kRegions,
       {"--import=none.csv", "CHART"},
       "quorva: cannot read none.csv: No such file or directory\n"},
      {"a directory",
       kRegions,
       {"--import=.", "CHART"},
       "quorva: cannot read .: it is a directory\n"},
      {"a chart in no directory",
       kRegions,
       {"--import=in.csv", "no/where/CHART"},
       "quorva: cannot write the chart no/where/CHART.QVX: no directory no/where\n"},
      {"a name that is all directory",
       kRegions,
       {"--import=in.csv", "sub/"},
       "quorva: --import needs the name of a chart\n"},
      {"a name too long",
       kRegions,
       {"--import=in.csv", "QUARTERLY_SALES"},
       "quorva: QUARTERLY_SALES.QVX: a chart's file name has at most 8 characters before .QVX\n"},
      {"export of no chart",
       kRegions,
       {"--export=out.csv", "CHART"},
       "quorva: cannot read the chart CHART.QVX\n"},
  };
  for (const Case& c : cases) {
    e2e::Session s;
    s.WriteFile("in.csv", c.csv);
    const e2e::RunResult r = Quorva(s, c.args);
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_EQ(r.err, c.message) << c.what;
    // Checked for every case, those that name another target included: a refused run must not
    // leave a new or half-written file.
    EXPECT_FALSE(s.Exists("CHART.QVX")) << c.what;
    EXPECT_FALSE(s.Exists("out.csv")) << c.what;
  }
}

// SALES.QVX is the target of both endless imports, and its bytes are compared once after them.
TEST(CsvImport, AFailedWriteLeavesEveryFileAsItWas) {
  e2e::Session s;
  s.CopyExample("SALES.QVX");
  const std::string chart = s.ReadFile("SALES.QVX");
  // The directories of an export path are not created on the way.
  const e2e::RunResult r = Quorva(s, {"--export=missing/dir/out.csv", "SALES"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "quorva: cannot write missing/dir/out.csv\n");

  // Endless zeros, and an endless field, on standard input: reading stops
  // at the first byte that is no text, and at the limit of a field.
  const e2e::RunResult zeros = Shell(s, "\"$Q\" --import=- SALES < /dev/zero");
  EXPECT_EQ(zeros.status, 1);
  EXPECT_EQ(zeros.err,
            "quorva: standard input: row 1, column 1: the byte 0x00 is not text; this is not a "
            "CSV file; nothing was written\n");
  // tr removes the line ends, which leaves one field that never stops. Once quorva gives up, the
  // closed pipe ends tr and yes as well; otherwise the run would go on until it is killed.
  const e2e::RunResult big = Shell(s, "yes | tr -d '\\n' | \"$Q\" --import=- SALES");
  EXPECT_EQ(big.status, 1);
  EXPECT_EQ(big.err,
            "quorva: standard input: row 1, column 1: larger than 16 MB, far beyond the 6 sets of "
            "60 values a chart holds; nothing was written\n");
  EXPECT_EQ(s.ReadFile("SALES.QVX"), chart);

  // A chart file that cannot be replaced (its directory is read-only) stays.
  std::filesystem::create_directories(s.Path("locked"));
  s.CopyExample("SALES.QVX", "locked/SALES.QVX");
  s.WriteFile("regions.csv", kRegions);
  // Read and execute allow the chart to be found and read, but without write permission no entry
  // can be added, renamed or removed in the directory.
  std::filesystem::permissions(
      s.Path("locked"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const e2e::RunResult locked = Quorva(s, {"--import=regions.csv", "locked/SALES"});
  // Given back before the checks, because the Session could not empty a read-only directory when
  // it removes its own.
  std::filesystem::permissions(s.Path("locked"), std::filesystem::perms::owner_all);
  // Root is not held back by permission bits, so for root the import can succeed and these checks
  // do not apply.
  if (::geteuid() != 0) {
    EXPECT_EQ(locked.status, 1);
    EXPECT_NE(locked.err.find("quorva: cannot write the chart "), std::string::npos) << locked.err;
    EXPECT_EQ(s.ReadFile("locked/SALES.QVX"), chart);
  }
}

// What already stands under the chart's name decides: a file that is not a chart is refused, also
// behind a link, a link that leads nowhere is refused, and a link to a chart is followed.
TEST(CsvImport, OnlyAChartFileIsReplaced) {
  e2e::Session s;
  s.WriteFile("regions.csv", kRegions);
  std::filesystem::create_directories(s.Path("charts"));
  std::filesystem::create_directories(s.Path("else"));
  const std::string notes = "my notes\nsecond line\n";
  s.WriteFile("else/notes.txt", notes);
  s.WriteFile("else/passwd", "root:x:0:0:root:/root:/bin/sh\n");
  // A relative link target is resolved from the directory that holds the link, so "../else" starts
  // from charts and not from the session's directory.
  std::filesystem::create_symlink("../else/notes.txt", s.Path("charts/NOTES.QVX"));
  std::filesystem::create_symlink("../else/passwd", s.Path("charts/PASSWD.QVX"));
  std::filesystem::create_symlink("../else/gone.QVX", s.Path("charts/GONE.QVX"));
  // 884 line ends make 884 lines, where a chart has 885, so this tests the count at its edge.
  s.WriteFile("charts/TEXT.QVX", std::string(884, '\n'));  // one line short of a chart
  for (const char* name : {"NOTES", "PASSWD", "TEXT"}) {
    const e2e::RunResult r = Quorva(s, {"--import=regions.csv", std::string("charts/") + name});
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_EQ(r.err, "quorva: charts/" + std::string(name) +
                         ".QVX is not a chart file (885 lines): it is not replaced; nothing was "
                         "written\n");
  }
  // The links were followed to judge the files, but the files behind them must not change.
  EXPECT_EQ(s.ReadFile("else/notes.txt"), notes);
  EXPECT_EQ(s.ReadFile("else/passwd"), "root:x:0:0:root:/root:/bin/sh\n");
  EXPECT_EQ(s.ReadFile("charts/TEXT.QVX"), std::string(884, '\n'));
  const e2e::RunResult gone = Quorva(s, {"--import=regions.csv", "charts/GONE"});
  EXPECT_EQ(gone.status, 1);
  EXPECT_EQ(gone.err,
            "quorva: charts/GONE.QVX is a link to a file that is not there: it is not replaced; "
            "nothing was written\n");
  // Writing through the dangling link would have created this file.
  EXPECT_FALSE(std::filesystem::exists(s.Path("else/gone.QVX")));

  // A link to a chart: the chart is replaced, the link stays.
  s.CopyExample("SALES.QVX", "else/SALES.QVX");
  std::filesystem::create_symlink("../else/SALES.QVX", s.Path("charts/SALES.QVX"));
  EXPECT_EQ(Quorva(s, {"--import=regions.csv", "charts/SALES"}).status, 0);
  // The chart has to be written to the file the link names. Renaming a new file over
  // charts/SALES.QVX would put a regular file in the link's place and leave else/SALES.QVX old.
  EXPECT_TRUE(std::filesystem::is_symlink(s.Path("charts/SALES.QVX")));
  EXPECT_NE(s.ReadFile("else/SALES.QVX").find("North"), std::string::npos);

  // A name with control bytes, as the Save dialog refuses it.
  const e2e::RunResult control = Quorva(s, {"--import=regions.csv", "\x1b[2J"});
  EXPECT_EQ(control.status, 1);
  // The message does not repeat the name, since printing it would send its escape sequence to the
  // terminal.
  EXPECT_EQ(control.err,
            "quorva: the chart's name holds a control character; nothing was written\n");
  EXPECT_FALSE(std::filesystem::exists(s.Path("\x1b[2J.QVX")));
}

// Status 2 sets a wrong command line apart from the status 1 of a bad file.
TEST(CsvImport, OptionsThatDoNotGoTogether) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // None of the files named here exist in the session. A complaint about the options and not about
  // a missing file shows that the options are checked first.
  const std::vector<Case> cases{
      {{"--import=a.csv", "--export=b.csv", "SALES"},
       "quorva: --import and --export cannot both be given\n"},
      {{"--by=rows", "SALES"}, "quorva: --by goes with --import or --export\n"},
      {{"--title=x", "SALES"}, "quorva: --title goes with --import or --export\n"},
      {{"--import=a.csv", "--by=diagonal", "SALES"},
       "quorva: --by=diagonal: the choices are columns and rows\n"},
      {{"--import=a.csv", "--type=N", "SALES"}, "quorva: --type=N: a chart type from A to M\n"},
      {{"--export=b.csv", "--type=A", "SALES"}, "quorva: --type and --title go with --import\n"},
      {{"--import=a.csv", "--render=x.png", "SALES"},
       "quorva: --import cannot be given with --render or --print\n"},
  };
  for (const Case& c : cases) {
    e2e::Session s;
    const e2e::RunResult r = Quorva(s, c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.err, c.message);
  }
}

}  // namespace
