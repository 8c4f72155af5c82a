// The "Files" menu in whole-program runs: save, reset, directory and get.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/e2e_support.h"

namespace {

TEST(FilesDialogs, SaveResetAndGetBackThroughTheDirectory) {
  e2e::Session session;
  session.CopyExample("SALES.QVX");
  // The chart loaded, saved under a new name, reset, then got back from the
  // directory browser.
  auto run = session.Run({"SALES"}, "/FScopy<Enter><shot:saved>");
  EXPECT_EQ(run.status, 3) << run.err;
  ASSERT_TRUE(session.Exists("copy.QVX"));
  EXPECT_EQ(session.ReadFile("copy.QVX"), session.ReadFile("SALES.QVX"));
  EXPECT_EQ(session.Shot("saved").Text(22, 47, 23), " Current File: copy.QVX");

  run = session.Run({"copy"}, "/FRy<shot:reset>");
  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_EQ(session.Shot("reset").Text(22, 47, 15), " Current File: ");

  run = session.Run({}, "D<shot:list><Right>g<shot:ask>y<shot:got>");
  EXPECT_EQ(run.status, 3) << run.err;
  const e2e::Snapshot list = session.Shot("list");
  EXPECT_EQ(list.Text(6, 13, 12), "SALES   .QVX");
  EXPECT_EQ(list.Text(6, 30, 12), "copy    .QVX");
  EXPECT_EQ(session.Shot("ask").Text(4, 16, 15), "  Get: copy.QVX");
  EXPECT_EQ(session.Shot("got").Text(22, 47, 23), " Current File: copy.QVX");
}

}  // namespace
