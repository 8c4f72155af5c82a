/*
 * Checks that a single ResetDocument call empties the current file name, scrolls the form's row
 * offset back to 0 and clears a title cell.
 */
#include "quorva/app/quorva.h"

#include <gtest/gtest.h>

#include "platform/machine/test_frontend.h"

namespace quorva {
namespace {

TEST(ChartDocument, ResetDocumentClearsTheWorkingValuesOfADocument) {
  pc::testing::TestMachine tm;
  Quorva q(tm.machine);
  q.Shared.CurrentFileName = "SALES.QVX";
  q.Forms.RowOffset = 30;
  q.Document.Cell40[1] = "Title";
  ResetDocument(q);
  EXPECT_EQ(q.Shared.CurrentFileName, "");
  EXPECT_EQ(q.Forms.RowOffset, 0);
  EXPECT_EQ(q.Document.Cell40[1], "");
}

}  // namespace
}  // namespace quorva
