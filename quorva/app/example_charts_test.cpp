/*
 * Runs CopyExamples between temporary folders and checks the status, the messages and the files
 * left behind. CopyInto gathers the three results into one Copy, so that a test can look at each
 * by name. The help text is checked from plain paths, without any folder on disk.
 */
#include "quorva/app/example_charts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/dos/temp_dir_for_tests.h"

namespace quorva {
namespace {

using ::testing::HasSubstr;

struct Copy {
  int status;
  std::string out, err;
};

Copy CopyInto(const std::filesystem::path& from, const std::string& to) {
  std::string out, err;
  const int status = CopyExamples(from, to, out, err);
  return {status, out, err};
}

TEST(ExampleCharts, ChartsAreCopiedAndTheUsersOwnAreKept) {
  pc::testing::TempDir from, to;
  from.Write("SALES.QVX", "sales");
  from.Write("trend.qvx", "trend");
  from.Write("README", "not a chart");
  // The same name with other contents, so that an overwrite would show when the file is read back.
  to.Write("SALES.QVX", "my own sales");
  const Copy c = CopyInto(from.path(), to.path());
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(c.err, "");
  // README is missing from the list because only chart files are taken; the lower-case extension
  // of trend.qvx counts.
  EXPECT_EQ(to.List(), "SALES.QVX trend.qvx");
  EXPECT_EQ(to.Read("SALES.QVX"), "my own sales");
  EXPECT_EQ(to.Read("trend.qvx"), "trend");
  EXPECT_THAT(c.out, HasSubstr("copied into " + to.path() + ": trend.qvx\n"));
  EXPECT_THAT(c.out, HasSubstr("kept the charts already in " + to.path() + ": SALES.QVX\n"));
  // The hint names the first chart in sorted order, even though this one was kept and not copied.
  // Capitals sort before small letters.
  EXPECT_THAT(c.out, HasSubstr("Open one with: quorva " + to / "SALES.QVX\n"));
}

TEST(ExampleCharts, AMissingFolderIsMadeWithItsParents) {
  pc::testing::TempDir from, to;
  from.Write("SHARE.QVX", "share");
  // Neither "a" nor "b" exists yet.
  EXPECT_EQ(CopyInto(from.path(), to / "a/b").status, 0);
  EXPECT_EQ(to.Read("a/b/SHARE.QVX"), "share");
}

TEST(ExampleCharts, FailuresAreNamed) {
  pc::testing::TempDir from, to, empty;
  from.Write("SHARE.QVX", "share");
  to.Write("file", "");
  // The cases follow the order of the checks in CopyExamples: no source, a source that is not
  // there, a target that cannot be a folder because a plain file has its name, and, out of turn, a
  // source without charts.
  struct Case {
    std::filesystem::path from;
    std::string to, message;
  } cases[] = {
      {"", to.path(), "quorva: no example charts are installed with this program\n"},
      {to / "none", to.path(), "quorva: no example charts are installed with this program\n"},
      {empty.path(), to.path(), "quorva: there are no example charts in " + empty.path()},
      {from.path(), to / "file", "quorva: cannot make the folder " + to / "file"},
  };
  for (const Case& c : cases) {
    const Copy copy = CopyInto(c.from, c.to);
    EXPECT_EQ(copy.status, 1) << c.message;
    // Only a part is compared, since the message about the folder goes on with the system's own
    // reason.
    EXPECT_THAT(copy.err, HasSubstr(c.message));
  }
}

TEST(ExampleCharts, TheHelpNamesTheFolder) {
  EXPECT_THAT(ExamplesHelp("/usr/share/quorva/examples"),
              HasSubstr("Example charts: /usr/share/quorva/examples\n  --examples=DIR"));
  EXPECT_EQ(ExamplesHelp(""), "Example charts: none installed with this program.\n");
}

}  // namespace
}  // namespace quorva
