/*
 * Tests the import of CSV text into a chart document and the export back, in both layouts. Most
 * tests run text through Read and ImportChartData, then look at single grid cells, at the notes
 * returned, or at the CSV written from the export. Busy supplies a document that is already full,
 * so that anything the import should have emptied, or should have left alone, shows up.
 */
#include "quorva/csv/chart_data_csv.h"

#include <gtest/gtest.h>

#include <string>

#include "quorva/csv/csv_writer.h"
#include "quorva/document/chart_cells.h"

namespace quorva {
namespace {

// Four regions by quarter, one set a column.
constexpr const char* kRegions =
    ",North,South,East,West\n"
    "Q1,10,20,30,40\n"
    "Q2,11,21,31,41\n"
    "Q3,12.5,-22,32,42\n"
    "Q4,13,23,33,43\n";

// The limits depend on the layout, so the import must be given the same one as the read. A fault
// fails the test and prints the text that caused it.
CsvRead Read(std::string_view text, CsvLayout layout) {
  CsvRead read = ReadCsv(text, CsvRowsOf(layout), CsvColumnsOf(layout));
  EXPECT_EQ(read.fault, CsvFault::None) << text;
  return read;
}

// A chart with settings and data of its own: 6 sets of 8 values.
ChartDocument Busy() {
  ChartDocument doc;
  ChartType(doc) = "J";
  Title(doc, 1) = "Old title";
  doc.Cell2[181] = " 7";
  for (int s = 1; s <= kDataSets; ++s) {
    DataGridCell(doc, s + 1, 0) = "Old " + std::to_string(s);
    // Each value tells its own place: 203 is value 3 of set 2. A cell that is left over or mixed
    // up can thus be recognized by its number.
    for (int i = 1; i <= 8; ++i) DataGridCell(doc, s + 1, i) = std::to_string(100 * s + i);
  }
  for (int i = 1; i <= 8; ++i) DataGridCell(doc, 1, i) = "Old " + std::to_string(i);
  return doc;
}

TEST(ChartDataCsv, ImportReplacesTheDataAndKeepsEverythingElse) {
  ChartDocument doc = Busy();
  const std::vector<CsvNote> notes =
      ImportChartData(doc, Read(kRegions, CsvLayout::SetsInColumns), CsvLayout::SetsInColumns);
  EXPECT_TRUE(notes.empty());
  // Busy had six sets of eight values. The count stops at 4 only because the import emptied the
  // first value of set 5, and ValuesInUse stops at 4 because value 5 of set 1 is gone.
  EXPECT_EQ(SetsInUse(doc), 4);
  EXPECT_EQ(ValuesInUse(doc), 4);
  EXPECT_EQ(DataGridCell(doc, 2, 0), "North");
  EXPECT_EQ(DataGridCell(doc, 5, 0), "West");
  EXPECT_EQ(DataGridCell(doc, 1, 3), "Q3");
  EXPECT_EQ(Value(doc, 1, 3), "12.5");
  EXPECT_EQ(Value(doc, 2, 3), "-22");
  EXPECT_EQ(Value(doc, 4, 4), "43");
  // The old values, names and the sets the file does not reach are gone;
  // the labels of those sets stay, as every setting does.
  EXPECT_EQ(Value(doc, 1, 5), "");
  EXPECT_EQ(DataGridCell(doc, 1, 5), "");
  EXPECT_EQ(Value(doc, 5, 1), "");
  EXPECT_EQ(Value(doc, 6, 8), "");
  EXPECT_EQ(DataGridCell(doc, 6, 0), "Old 5");
  EXPECT_EQ(ChartType(doc), "J");
  EXPECT_EQ(Title(doc, 1), "Old title");
  EXPECT_EQ(doc.Cell2[181], " 7");
}

TEST(ChartDataCsv, SetsInRowsIsTheSameChartTurned) {
  const char* turned =
      ",Q1,Q2,Q3,Q4\n"
      "North,10,11,12.5,13\n"
      "South,20,21,-22,23\n"
      "East,30,31,32,33\n"
      "West,40,41,42,43\n";
  ChartDocument byColumns = Busy(), byRows = Busy();
  ImportChartData(byColumns, Read(kRegions, CsvLayout::SetsInColumns), CsvLayout::SetsInColumns);
  ImportChartData(byRows, Read(turned, CsvLayout::SetsInRows), CsvLayout::SetsInRows);
  // Comparing whole documents covers more than the imported cells: the settings and the old labels
  // of sets 5 and 6 have to match as well.
  EXPECT_EQ(byRows, byColumns);
  EXPECT_EQ(WriteCsv(ExportChartData(byRows, CsvLayout::SetsInRows)), turned);
}

TEST(ChartDataCsv, FieldsOnTheirWayIntoCells) {
  struct Case {
    const char* what;
    std::string csv;
    int column, row;  // of the data grid
    std::string stored;
    // In the order the import adds them: NotANumber comes before Cut, as with "not available",
    // which is no number and also loses its last four characters.
    std::vector<CsvNote::Kind> notes;
  };
  const Case cases[] = {
      {"a decimal comma in a semicolon file", ";A\nx;1,5\n", 2, 1, "1.5", {}},
      {"a decimal comma in a tab file", "\tA\nx\t-0,25\n", 2, 1, "-0.25", {}},
      {"a comma in a comma file is no decimal mark",
       ",A\nx,\"1,5\"\n",
       2,
       1,
       "1,5",
       {CsvNote::Kind::NotANumber}},
      {"thousands and decimals stay text",
       ";A\nx;1.234,5\n",
       2,
       1,
       "1.234,5",
       {CsvNote::Kind::NotANumber}},
      {"blanks around a number go", ",A\nx,  42 \n", 2, 1, "42", {}},
      {"exponent form is a number", ",A\nx,1.5E+03\n", 2, 1, "1.5E+03", {}},
      {"a number cut to its cell",
       ",A\nx,3.14159265358\n",
       2,
       1,
       "3.1415926",
       {CsvNote::Kind::Cut}},
      {"text in a value field", ",A\nx,n/a\n", 2, 1, "n/a", {CsvNote::Kind::NotANumber}},
      {"long text in a value field",
       ",A\nx,not available\n",
       2,
       1,
       "not avail",
       {CsvNote::Kind::NotANumber, CsvNote::Kind::Cut}},
      {"a value cut after a blank keeps none",
       ",A\nx,see note 12\n",
       2,
       1,
       "see note",
       {CsvNote::Kind::NotANumber, CsvNote::Kind::Cut}},
      {"an empty value", ",A,B\nx,,2\n", 2, 1, "", {}},
      {"a long name", ",A\nNorthwestern,1\n", 1, 1, "Northwest", {CsvNote::Kind::Cut}},
      {"blanks in names stay", ",A\n  Q1 ,1\n", 1, 1, "  Q1 ", {}},
      {"a line end in a label becomes a blank",
       ",\"Sales\r\n2024\"\nx,1\n",
       2,
       0,
       "Sales 202",
       {CsvNote::Kind::Cut}},
      {"a tab in a name in a comma file", ",A\n\"a\tb\",1\n", 1, 1, "a b", {}},
  };
  for (const Case& c : cases) {
    ChartDocument doc;
    const std::vector<CsvNote> notes =
        ImportChartData(doc, Read(c.csv, CsvLayout::SetsInColumns), CsvLayout::SetsInColumns);
    EXPECT_EQ(DataGridCell(doc, c.column, c.row), c.stored) << c.what;
    // This has to stop the test on a mismatch, as the loop below indexes c.notes by the positions
    // in notes.
    ASSERT_EQ(notes.size(), c.notes.size()) << c.what;
    for (std::size_t k = 0; k < notes.size(); ++k) {
      EXPECT_EQ(notes[k].kind, c.notes[k]) << c.what;
      EXPECT_EQ(notes[k].stored, c.stored) << c.what;
      // The place in the file: row 2 (the first value), the grid's column.
      EXPECT_EQ(notes[k].row, c.row + 1) << c.what;
      EXPECT_EQ(notes[k].column, c.column) << c.what;
    }
  }
}

TEST(ChartDataCsv, SetLabelsCutToTheSameTextAreNotedOnce) {
  ChartDocument doc;
  const std::vector<CsvNote> notes =
      ImportChartData(doc,
                      Read(",smoking_yes,North,smoking_years,North,smoking_y\nx,1,2,3,4,5\n",
                           CsvLayout::SetsInColumns),
                      CsvLayout::SetsInColumns);
  // The two long labels also give a Cut note each, so the notes on equal labels are picked out
  // first. Columns 2, 4 and 6 all end up as "smoking_y"; the first carries the note and the other
  // two are listed in it.
  std::vector<CsvNote> alike;
  for (const CsvNote& note : notes)
    if (note.kind == CsvNote::Kind::SameLabels) alike.push_back(note);
  // "North" twice is the table's own; "smoking_y" is one of those cut.
  ASSERT_EQ(alike.size(), 1u);
  EXPECT_EQ(alike[0].column, 2);
  EXPECT_EQ(alike[0].field, "smoking_yes");
  EXPECT_EQ(alike[0].stored, "smoking_y");
  ASSERT_EQ(alike[0].alike.size(), 2u);
  EXPECT_EQ(alike[0].alike[0].column, 4);
  EXPECT_EQ(alike[0].alike[0].text, "smoking_years");
  EXPECT_EQ(alike[0].alike[1].column, 6);

  ChartDocument turned;
  const std::vector<CsvNote> rows =
      ImportChartData(turned, Read(",x\nsmoking_yes,1\nsmoking_years,2\n", CsvLayout::SetsInRows),
                      CsvLayout::SetsInRows);
  // Label notes are added after every field has been stored, so this one comes last, behind the
  // two Cut notes. With sets in rows the labels lie in column 1, and it is the row that tells them
  // apart.
  EXPECT_EQ(rows.back().kind, CsvNote::Kind::SameLabels);
  EXPECT_EQ(rows.back().row, 2);
  EXPECT_EQ(rows.back().alike.at(0).row, 3);
}

TEST(ChartDataCsv, ImportThenExportGivesTheSameCsv) {
  // The round trip is exact only for tables like these: no field is longer than 9 characters,
  // every set has a first value, and set 1 has no gap. The third file has fields that need quotes
  // and a value without a name, which is still exported because only the values of set 1 are
  // counted.
  const char* files[] = {
      kRegions,
      ",Only\nOne,1\n",
      ",\"a,b\",\"say \"\"x\"\"\"\n\"1,2\",1,2\n,3,4\n",
      ",A,B,C,D,E,F\n1,1,2,3,4,5,6\n",
  };
  for (const char* csv : files) {
    ChartDocument doc;
    ImportChartData(doc, Read(csv, CsvLayout::SetsInColumns), CsvLayout::SetsInColumns);
    EXPECT_EQ(WriteCsv(ExportChartData(doc, CsvLayout::SetsInColumns)), csv);
  }
}

TEST(ChartDataCsv, ExportWritesTheSetsAndValuesInUse) {
  ChartDocument doc = Busy();
  // Set 4 has no first value: it and the sets after it are not shown.
  DataGridCell(doc, 5, 1) = "";
  // Value 7 of set 1 is empty: the values end before it.
  DataGridCell(doc, 2, 7) = "";
  const CsvTable table = ExportChartData(doc, CsvLayout::SetsInColumns);
  // One head row and the values 1..6. Sets 5 and 6 still hold numbers but are left out with set 4,
  // and value 8 of set 1 is left out because value 7 is empty.
  ASSERT_EQ(table.size(), 7u);
  EXPECT_EQ(table[0], (std::vector<std::string>{"", "Old 1", "Old 2", "Old 3"}));
  EXPECT_EQ(table[6], (std::vector<std::string>{"Old 6", "106", "206", "306"}));

  // An empty document still counts one set but no values, which makes a head row of two empty
  // fields, written as a single comma.
  EXPECT_EQ(WriteCsv(ExportChartData(ChartDocument{}, CsvLayout::SetsInColumns)), ",\n");
}

}  // namespace
}  // namespace quorva
