/*
 * Tests the 8.3 name rules, the mask matching, the find-first and find-next search, and the path,
 * current-directory and erase calls of Dos. The two name tests call static functions with tables
 * of cases. The others share a fixture whose Dos stands in a temporary directory, so relative
 * masks and names resolve there, and search results are read through whichever record is the
 * current DTA.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/temp_dir_for_tests.h"

namespace pc {
namespace {

TEST(DosNames, Fits83) {
  const struct {
    const char* name;
    bool fits;
  } cases[] = {
      {"A.QVX", true},
      {"sales.qvx", true},
      {"12345678.123", true},
      {"NOEXT", true},
      {"123456789.QVX", false},
      {"A.QVXX", false},
      {".QVX", false},
      {"A.", false},
      {"A.B.C", false},
      {"", false},
      {"A B.QVX", false},
      {"A+B.QVX", false},
      {"caf\xc3\xa9.qvx", false},
      {"a~1.q-x", true},
  };
  for (const auto& c : cases) EXPECT_EQ(Dos::Fits83(c.name), c.fits) << c.name;
}

// Both sides are compared in padded form: "?" does not cover "AB", "*" alone demands a blank
// extension, and base characters after the eighth are ignored.
TEST(DosNames, MatchesMaskAsEightDotThree) {
  const struct {
    const char* name;
    const char* mask;
    bool matches;
  } cases[] = {
      {"A.QVX", "*.qvx", true},  {"sales.Qvx", "*.QVX", true}, {"SALES.TXT", "*.qvx", false},
      {"NOEXT", "*.qvx", false}, {"AB.QVX", "?.QVX", false},   {"A.QVX", "?.QVX", true},
      {"AB.QVX", "A*.*", true},  {"BA.QVX", "A*.*", false},    {"NOEXT", "*", true},
      {"A.QVX", "*", false},     {"A.QV", "*.QV?", true},      {"ABCDEFGH.Q", "ABCDEFGHIJ.Q", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Dos::MatchesMask(c.name, c.mask), c.matches) << c.name << " " << c.mask;
}

class DirectorySearchTest : public ::testing::Test {
 protected:
  // The directory is changed inside dos alone; the test process stays where it is.
  DirectorySearchTest() { dos.ChangeDirectory(dir.path()); }

  // Every name the search finds, through the record in the DTA.
  std::vector<std::string> Found(std::string_view mask, uint8_t attribute = attr::kReadOnly) {
    // One pointer is enough, since FindFirst and FindNext refill the same record; each name is
    // therefore copied out before the next call.
    SearchRec* dta = nullptr;
    dos.GetDta(dta);
    std::vector<std::string> names;
    for (uint8_t rc = dos.FindFirst(mask, attribute); rc == io::kOk; rc = dos.FindNext())
      names.push_back(dta->Name());
    return names;
  }

  testing::TempDir dir;
  Dos dos;
};

using Names = std::vector<std::string>;

// Left out are "long_name.qvx" with nine base characters, ".hidden.qvx" with an empty base, "a
// b.qvx" with its blank, and the pipe, which is no regular file.
TEST_F(DirectorySearchTest, FindsTheChartFilesThatFit83InByteOrder) {
  for (const char* name :
       {"b.qvx", "A.QVX", "Sales.Qvx", "long_name.qvx", "c.txt", ".hidden.qvx", "a b.qvx"})
    dir.Write(name, "x");
  mkdir((dir / "d.qvx").c_str(), 0755);
  mkfifo((dir / "p.qvx").c_str(), 0644);
  // Byte order puts capitals first, so "Sales.Qvx" stands before "b.qvx".
  EXPECT_EQ(Found("*.qvx"), (Names{"A.QVX", "Sales.Qvx", "b.qvx"}));
  EXPECT_EQ(Found("*.qvx", attr::kReadOnly | attr::kDirectory),
            (Names{"A.QVX", "Sales.Qvx", "b.qvx", "d.qvx"}));
  EXPECT_EQ(Found("*.TXT"), (Names{"c.txt"}));
  EXPECT_EQ(Found(dir.path() + "/*.txt"), (Names{"c.txt"}));
}

TEST_F(DirectorySearchTest, TheRecordHoldsAttributeSizeAndTheZeroEndedName) {
  dir.Write("SALES.QVX", std::string(1234, 'x'));
  SearchRec mine;
  // Filled with nonzero bytes so that the zero after the name must have been written by the
  // search.
  mine.Bytes.fill(0xEE);
  ASSERT_EQ(dos.SetDta(&mine), io::kOk);
  ASSERT_EQ(dos.FindFirst("*.qvx", attr::kReadOnly), io::kOk);
  EXPECT_EQ(mine.Name(), "SALES.QVX");
  EXPECT_EQ(mine.Bytes[SearchRec::kNameOffset + 9], 0);
  // The explicit length 10 keeps the closing zero in both strings; the nine characters of the name
  // fill bytes 30 to 38.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&mine.Bytes[30]), 10),
            std::string("SALES.QVX\0", 10));
  EXPECT_EQ(mine.Size(), 1234u);
  EXPECT_EQ(mine.Attr() & attr::kDirectory, 0);
  EXPECT_NE(mine.Date(), 0);
  EXPECT_EQ(dos.FindNext(), io::kNoMoreFiles);
}

TEST_F(DirectorySearchTest, NothingFoundAndNoDirectory) {
  dir.Write("a.txt", "x");
  EXPECT_EQ(dos.FindFirst("*.qvx", attr::kReadOnly), io::kNoMoreFiles);
  EXPECT_EQ(dos.FindFirst("nodir/*.qvx", attr::kReadOnly), io::kPathNotFound);
  EXPECT_EQ(dos.FindNext(), io::kNoMoreFiles);  // no search begun in the record
}

TEST_F(DirectorySearchTest, TheDtaCanBeNotedSetAndGivenBack) {
  dir.Write("A.QVX", "x");
  dir.Write("B.QVX", "x");
  SearchRec* noted = nullptr;
  ASSERT_EQ(dos.GetDta(noted), io::kOk);
  ASSERT_NE(noted, nullptr);
  SearchRec own;
  ASSERT_EQ(dos.SetDta(&own), io::kOk);
  SearchRec* now = nullptr;
  dos.GetDta(now);
  EXPECT_EQ(now, &own);
  // Null is refused, and the record set before stays in use.
  EXPECT_NE(dos.SetDta(nullptr), io::kOk);
  dos.GetDta(now);
  EXPECT_EQ(now, &own);

  // Two searches in two records go on independently.
  ASSERT_EQ(dos.FindFirst("*.qvx", attr::kReadOnly), io::kOk);
  EXPECT_EQ(own.Name(), "A.QVX");
  ASSERT_EQ(dos.SetDta(noted), io::kOk);
  ASSERT_EQ(dos.FindFirst("B.*", attr::kReadOnly), io::kOk);
  EXPECT_EQ(noted->Name(), "B.QVX");
  // The first search resumes at its second entry, because its number and position were kept in
  // own.
  dos.SetDta(&own);
  ASSERT_EQ(dos.FindNext(), io::kOk);
  EXPECT_EQ(own.Name(), "B.QVX");
  EXPECT_EQ(dos.FindNext(), io::kNoMoreFiles);
  dos.SetDta(noted);
  EXPECT_EQ(dos.FindNext(), io::kNoMoreFiles);
}

TEST_F(DirectorySearchTest, PathsCurrentDirectoryAndDeletion) {
  mkdir((dir / "sub").c_str(), 0755);
  dir.Write("sub/Chart.QVX", "x");
  dir.Write("plain", "x");
  EXPECT_EQ(dos.FullPath("a.qvx"), dir / "a.qvx");
  EXPECT_EQ(dos.FullPath("/etc/x"), "/etc/x");
  EXPECT_EQ(dos.ChangeDirectory("nodir"), io::kPathNotFound);
  // "plain" exists but is a regular file; after both failures the current directory is unchanged.
  EXPECT_EQ(dos.ChangeDirectory("plain"), io::kPathNotFound);
  EXPECT_EQ(dos.CurrentDirectory(), dir.path());
  ASSERT_EQ(dos.ChangeDirectory("sub/"), io::kOk);
  EXPECT_EQ(dos.CurrentDirectory(), dir / "sub");
  EXPECT_EQ(dos.ExistingPath("chart.qvx"), dir / "sub/Chart.QVX");
  // With no match in any case, the name comes back as typed.
  EXPECT_EQ(dos.ExistingPath("other.qvx"), dir / "sub/other.qvx");
  ASSERT_EQ(dos.ChangeDirectory(".."), io::kOk);
  EXPECT_EQ(dos.CurrentDirectory(), dir.path());

  EXPECT_EQ(dos.Erase("sub"), io::kAccessDenied);
  EXPECT_EQ(dos.Erase("missing.qvx"), io::kFileNotFound);
  // A missing directory and a missing file give different codes.
  EXPECT_EQ(dos.Erase("nodir/missing.qvx"), io::kPathNotFound);
  EXPECT_EQ(dos.Erase("sub/CHART.qvx"), io::kOk);
  EXPECT_FALSE(dir.Exists("sub/Chart.QVX"));
  EXPECT_TRUE(dir.Exists("sub"));
}

}  // namespace
}  // namespace pc
