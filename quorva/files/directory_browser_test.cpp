/*
 * Tests the directory browser at two levels. FormEntry and SortRange are called directly with
 * made-up records and entries. The rest goes through DirectoryDialog with a script of keys, in
 * which shot marks save the screen under a name for At to fetch afterwards. Those tests compare
 * text and colours at fixed screen positions, and also check the files on disk and the names and
 * document held in the context.
 */
#include "quorva/files/directory_browser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "quorva/files/file_dialogs.h"
#include "quorva/files/files_test_support.h"

namespace quorva {
namespace {

pc::SearchRec RecordOf(std::string_view name) {
  pc::SearchRec r;
  // The name is copied without a length check, so it must fit the record's name field. The bytes
  // behind it are those of a fresh record.
  std::copy(name.begin(), name.end(), r.Bytes.begin() + pc::SearchRec::kNameOffset);
  return r;
}

TEST(DirectoryEntry, FoundNamesBecomeTwelveCharactersWithTheDotAtNine) {
  // The cases cover a short name, one that fills all 12 places, lower case, and an unprintable
  // character. The last literal is split in two because "\x01C" would be read as a single
  // hexadecimal escape.
  const struct {
    std::string_view name, entry;
  } cases[] = {
      {"SALES.QVX", "SALES   .QVX"},
      {"ABCDEFGH.QVX", "ABCDEFGH.QVX"},
      {"a.qvx", "a       .qvx"},
      {"AB\x01"
       "C.QVX",
       "AB         \x01"},  // ends at its first unprintable character
  };
  for (const auto& c : cases) EXPECT_EQ(FormEntry(RecordOf(c.name)), c.entry) << c.name;
}

TEST(DirectoryEntry, SortRangeOrdersByBytes) {
  // The fixed seed gives the same entries on each run.
  std::mt19937 random(7);
  // Six entries are the most the bubble sort takes and seven the fewest that are partitioned, so
  // both sides of the limit are tried, as is an empty range.
  for (int count : {0, 1, 2, 6, 7, 8, 30, 300}) {
    DirectoryEntries entries;
    std::vector<std::string> expected;
    for (int n = 1; n <= count; ++n) {
      // Three places with five possible characters give 125 different entries, so the run of 300
      // must contain duplicates. The character \x82 shows that bytes above 127 sort after the
      // letters and not before them.
      std::string e(12, ' ');
      for (int i = 0; i < 3; ++i)
        e[static_cast<std::size_t>(i)] = static_cast<char>("AB-z\x82"[random() % 5]);
      entries[n] = e;
      expected.push_back(e);
    }
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
      return std::string_view(a) < std::string_view(b);
    });
    SortRange(entries, 1, count);
    for (int n = 1; n <= count; ++n)
      EXPECT_EQ(entries[n], expected[static_cast<std::size_t>(n - 1)]) << count;
  }
}

class Browse : public testing::FilesTest {
 protected:
  // Files F01.QVX ... up to `count`.
  void MakeFiles(int count) {
    // The zero in front of single digits keeps byte order and number order the same up to F99,
    // which the highlight cases count on.
    for (int n = 1; n <= count; ++n)
      WriteChart((n < 10 ? "F0" : "F") + std::to_string(n) + ".QVX", "t");
  }
  struct Hilite {
    std::string entry;
    int row = 0, col = 0;
  };
  // The one entry drawn in the highlight.
  static Hilite HiliteOf(const testing::Shot& shot) {
    // The positions are those of the browser's nine rows and three columns. When no cell has the
    // highlight colour the result has row 0 and an empty entry, so a comparison with a real place
    // fails.
    for (int row = 6; row <= 14; ++row)
      for (int col : {13, 30, 47})
        if (shot.Attr(row, col) == 0x0E) return {shot.Text(row, col, 12), row, col};
    return {};
  }
  static std::string Entry(const testing::Shot& shot, int row, int col) {
    return shot.Text(row, col, 12);
  }
};

TEST_F(Browse, ListsTheChartFilesOfTheDirectory) {
  WriteChart("SALES.QVX", "Sales");
  WriteChart("b.qvx", "b");
  WriteChart("LONGNAME1.QVX", "not 8.3");
  dir.Write("NOTES.TXT", "x");
  ::mkdir((dir / "SUB.QVX").c_str(), 0755);
  // Two of the five names made here should be listed. The text file, the name too long for 8.3 and
  // the directory SUB.QVX must stay out, which the blank third cell and second row confirm below.
  Keys("<shot:list><Esc>");
  EXPECT_EQ(DirectoryDialog(q), DialogAnswer::Cancelled);
  const auto& list = At("list");
  EXPECT_EQ(list.Text(5, 12, 12), " DIRECTORY /");
  EXPECT_EQ(list.Attr(5, 12), 0x60);
  EXPECT_EQ(
      list.Text(15, 11, 53),
      " \x1B/\x1A/\x18/\x19/PgUp/PgDn \xCD\xCD\xCD\xCD F1 for Help \xCD\xCD\xCD\xCD ESC to Exit ");
  EXPECT_EQ(Entry(list, 6, 13), "SALES   .QVX");
  EXPECT_EQ(list.Attr(6, 13), 0x0E);
  EXPECT_EQ(Entry(list, 6, 30), "b       .qvx");
  EXPECT_EQ(list.Attr(6, 30), 0x50);
  EXPECT_EQ(Entry(list, 6, 47), std::string(12, ' '));
  EXPECT_EQ(Entry(list, 7, 13), std::string(12, ' '));
  EXPECT_FALSE(list.CursorVisible);
  EXPECT_EQ(q.Windows.Depth(), 1);
  // The search record in use is the machine's own again.
  pc::SearchRec* dta = nullptr;
  machine.dos.GetDta(dta);
  EXPECT_NE(dta, nullptr);
  // A search made after the dialog must deliver its result to the record that is in use now, which
  // shows that the browser's own record is no longer set.
  EXPECT_EQ(machine.dos.FindFirst("*.TXT", 0), 0);
  EXPECT_EQ(dta->Name(), "NOTES.TXT");
}

TEST_F(Browse, EmptyDirectoryWaitsForEsc) {
  // Keys other than Esc, an extended one among them, must leave the screen exactly as it was.
  Keys("<shot:none>x<Enter><Down><shot:still><Esc>");
  EXPECT_EQ(DirectoryDialog(q), DialogAnswer::Cancelled);
  EXPECT_EQ(At("none").Text(6, 11, 23), "File '*.qvx' not found.");
  EXPECT_EQ(At("none").Text(9, 11, 22), "         Press ESC ...");
  EXPECT_EQ(At("still").Memory, At("none").Memory);
  pc::SearchRec* dta = nullptr;
  machine.dos.GetDta(dta);
  EXPECT_EQ(machine.dos.FindFirst("*", 0), pc::io::kNoMoreFiles);  // the record is still usable
  EXPECT_NE(dta, nullptr);
}

TEST_F(Browse, HighlightMovesAndScrolls) {
  // With 28 files the tenth row holds F28 alone. PgDn and two Rights reach F27 in the bottom row;
  // Down then scrolls F28 into view, but there is no F30, so the highlight stays on F27 and moves
  // up to screen row 13. With 60 files, PgUp after two PgDn climbs from row 14 to row 6 without
  // scrolling, and it takes the Left after it to bring F22 to the top.
  const struct {
    int files;
    std::string_view keys;
    std::string_view hilite;
    int row, col;
    std::string_view top;  // the first entry shown
  } cases[] = {
      {28, "<Down><Down><Down><Down><Down><Down><Down><Down>", "F25", 14, 13, "F01"},
      {28, "<PgDn><Down>", "F28", 14, 13, "F04"},
      {28, "<PgDn><Right><Right><Down>", "F27", 13, 47, "F04"},
      {28, "<PgDn><Right><Right><Right>", "F28", 14, 13, "F04"},
      {4, "<Right><Right><Down>", "F03", 6, 47, "F01"},
      {4, "<Down><Right><Right>", "F04", 7, 13, "F01"},
      {4, "<Left><Up>", "F01", 6, 13, "F01"},
      {4, "<Down><Left><Left><Up><Up>", "F02", 6, 30, "F01"},
      {60, "<PgDn>", "F25", 14, 13, "F01"},
      {60, "<PgDn><PgDn>", "F49", 14, 13, "F25"},
      {60, "<PgDn><PgDn><PgUp>", "F25", 6, 13, "F25"},
      {60, "<PgDn><PgDn><PgUp><Left>", "F24", 6, 47, "F22"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " of " + std::to_string(c.files));
    // All cases share one directory and one set of shots. Without this clearing, a case with 4
    // files would still list the 28 of the case before.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      std::filesystem::remove(e);
    frontend.shots.clear();
    MakeFiles(c.files);
    Keys(std::string(c.keys) + "<shot:at><Esc>");
    DirectoryDialog(q);
    const Hilite h = HiliteOf(At("at"));
    EXPECT_EQ(h.entry.substr(0, 3), c.hilite);
    EXPECT_EQ(h.row, c.row);
    EXPECT_EQ(h.col, c.col);
    EXPECT_EQ(Entry(At("at"), 6, 13).substr(0, 3), c.top);
  }
}

TEST_F(Browse, SortsByNameAndByExtension) {
  for (const char* name : {"x.QVX", "y.qvx", "z.QVX", "A-B.QVX", "A.QVX"}) WriteChart(name, "t");
  // The highlight is moved to the third entry first, so that its return to the first one after
  // sorting can be seen.
  Keys("<shot:found><Right><Right>e<shot:ext>f<shot:name><Esc>");
  DirectoryDialog(q);
  const auto row = [&](const char* shot) {
    std::string out;
    for (int r : {6, 7})
      for (int col : {13, 30, 47}) {
        std::string e = Entry(At(shot), r, col);
        std::erase(e, ' ');
        if (!e.empty()) out += e + " ";
      }
    return out;
  };
  // In plain names "A-B.QVX" comes before "A.QVX", since "-" is a lower byte than ".". In entries
  // the "A" is followed by a blank, lower still, so sorting puts A.QVX first. By extension, "QVX"
  // in capitals comes before "qvx", which sends y.qvx to the end.
  EXPECT_EQ(row("found"), "A-B.QVX A.QVX x.QVX y.qvx z.QVX ");
  EXPECT_EQ(row("ext"), "A.QVX A-B.QVX x.QVX z.QVX y.qvx ");
  EXPECT_EQ(row("name"), "A.QVX A-B.QVX x.QVX y.qvx z.QVX ");
  EXPECT_EQ(HiliteOf(At("ext")).col, 13);  // back on the first entry
}

TEST_F(Browse, DeleteAsksFirst) {
  MakeFiles(4);
  // F02 is refused deletion twice, by Esc and by Enter, before "y" removes it. Upper and lower
  // case "d" are both tried.
  Keys("<Right>d<shot:ask><Esc><shot:kept>D<Enter>dy<shot:deleted><shot:after><Esc>");
  DirectoryDialog(q);
  EXPECT_EQ(At("ask").Text(8, 16, 14), " FILE DELETE! ");
  EXPECT_EQ(At("ask").Text(9, 15, 43), "You are about to delete the following file:");
  EXPECT_EQ(At("ask").Text(10, 15, 9), "\"F02.QVX\"");
  EXPECT_EQ(At("ask").Attr(9, 15), 0x4F);
  EXPECT_EQ(At("ask").Text(11, 15, 23), "Are you sure? (Y/N) => ");
  EXPECT_EQ(HiliteOf(At("kept")).entry, "F02     .QVX");  // still there, still highlighted
  EXPECT_FALSE(Exists("F02.QVX"));
  EXPECT_TRUE(Exists("F01.QVX") && Exists("F03.QVX") && Exists("F04.QVX"));
  const auto& after = At("after");
  EXPECT_EQ(Entry(after, 6, 13), "F01     .QVX");
  EXPECT_EQ(Entry(after, 6, 30), "F03     .QVX");
  EXPECT_EQ(Entry(after, 6, 47), "F04     .QVX");
  EXPECT_EQ(Entry(after, 7, 13), std::string(12, ' '));
  EXPECT_EQ(HiliteOf(after).entry, "F01     .QVX");
  EXPECT_EQ(frontend.steps.size(), 0u);
}

TEST_F(Browse, DeletingTheOnlyFileLeavesNothingToGet) {
  WriteChart("ONLY.QVX", "t");
  // After the deletion the list is empty, yet help still opens and "g" still leads to the GET
  // window. That window refuses, the final blank answers its prompt, and the document keeps its
  // content.
  Keys("dy<F1><shot:help><Esc>g<shot:get> ");
  q.Document.Cell40[1] = "Mine";
  const DialogAnswer got = DirectoryDialog(q);
  EXPECT_FALSE(Exists("ONLY.QVX"));
  EXPECT_EQ(At("help").Text(7, 20, 16), " Directory Help ");
  EXPECT_EQ(At("help").Text(12, 19, 25), " D - Delete HiLited file.");
  EXPECT_EQ(At("help").Text(13, 20, 36), " Hit any key to return to Directory.");
  EXPECT_EQ(At("get").Text(6, 14, 35), "          That file does not exist!");
  EXPECT_EQ(got, DialogAnswer::Cancelled);
  EXPECT_EQ(q.Document.Cell40[1], "Mine");
}

TEST_F(Browse, PickedFileIsGot) {
  WriteChart("AAA.QVX", "first");
  WriteChart("SALES.QVX", "Sales");
  // Right moves to the second file, "G" picks it, and "y" agrees to replace the current work.
  Keys("<Right>G<shot:get>y");
  EXPECT_EQ(DirectoryDialog(q), DialogAnswer::Done);
  EXPECT_EQ(q.Shared.FileNameEntry, "SALES.QVX");
  EXPECT_EQ(q.Shared.CurrentFileName, "SALES.QVX");
  EXPECT_EQ(q.Document.Cell40[1], "Sales");
  EXPECT_EQ(At("get").Text(4, 16, 16), "  Get: SALES.QVX");
  EXPECT_EQ(At("get").Text(10, 12, 10), std::string(10, '\xCD'));  // no name-prompt footer
}

TEST_F(Browse, RefusedDeletionKeepsTheEntry) {
  WriteChart("LOCKED.QVX", "t");
  ::chmod(dir.path().c_str(), 0555);
  // Deleting a file needs write permission on its directory. A privileged user keeps that
  // permission despite the mode set above, so the deletion would succeed and the test is skipped.
  if (::access(dir.path().c_str(), W_OK) == 0)
    GTEST_SKIP() << "the directory cannot be made read-only here";
  Keys("dy<shot:refused><Esc>");
  DirectoryDialog(q);
  EXPECT_TRUE(Exists("LOCKED.QVX"));
  EXPECT_EQ(Entry(At("refused"), 6, 13), "LOCKED  .QVX");
  EXPECT_EQ(At("refused").Tones, 2u);  // the beep of the refusal
}

}  // namespace
}  // namespace quorva
