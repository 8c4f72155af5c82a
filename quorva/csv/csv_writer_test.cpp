#include "quorva/csv/csv_writer.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

TEST(CsvWriter, QuotesOnlyWhereNeeded) {
  EXPECT_EQ(WriteCsv({{"", "North", "South"}, {"Q1", "10", "-2.5"}}), ",North,South\nQ1,10,-2.5\n");
  EXPECT_EQ(WriteCsv({{"a,b", "say \"hi\"", "x\ny", "c\rd", " blank ", "semi;colon", "t\tab"}}),
            "\"a,b\",\"say \"\"hi\"\"\",\"x\ny\",\"c\rd\", blank ,\"semi;colon\",\"t\tab\"\n");
}

TEST(CsvWriter, WhatItWritesReadsBack) {
  // Semicolons in the first line do not make it a semicolon file.
  const CsvTable table{{"", "a;b;c", "\"q\""}, {"line\nend", "1", "x,y"}, {"x", "", "3"}};
  const CsvRead read = ReadCsv(WriteCsv(table), 10, 10);
  EXPECT_EQ(read.fault, CsvFault::None);
  EXPECT_EQ(read.separator, ',');
  EXPECT_EQ(read.rows, table);
}

}  // namespace
}  // namespace quorva
