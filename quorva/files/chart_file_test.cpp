/*
 * Saves and loads charts in a temporary directory and compares the bytes on disk, the cells and
 * the text on the dialog's rows. The fixture makes that directory current and starts from a reset
 * document; Save and Get then take the steps of the dialogs. A save that is expected to fail needs
 * a key queued beforehand, because its message waits for one. Refused writes are provoked by a
 * file size limit in a child process, by directory permissions and by a read-only mount. The last
 * tests cover taking a name apart and loading the chart named at startup.
 */
#include "quorva/files/chart_file.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dos/limited_disk_for_tests.h"
#include "platform/dos/temp_dir_for_tests.h"
#include "platform/machine/test_frontend.h"
#include "quorva/app/startup_file.h"
#include "quorva/files/file_dialogs.h"

namespace quorva {
namespace {

// The file of a freshly reset document, line by line as the format lists it.
std::string ResetFile() {
  // Built by hand and not with FormatChart, so that a mistake in the format cannot hide in both
  // the expected and the saved bytes.
  std::vector<std::string> lines;
  auto add = [&](int count, const std::string& text) { lines.insert(lines.end(), count, text); };
  // From here to the "A" are the lines of Cell1: 134 + 4 + 1 + 1 + 14 + 15 + 1 = 170.
  add(134, "0");
  add(4, "3");
  add(1, "N");
  add(1, "S");
  add(14, "1");
  for (const char* t : {"Y", "1", "0", "Y", "1", "0", "Y", "1", "0", "N", "1", "0", "N", "1", "0"})
    add(1, t);
  add(1, "A");
  // Cell2 starts here: 60 value colors padded to two characters, then 60 + 79 + 1 more lines make
  // its 200.
  for (int j = 0; j < 4; ++j)
    for (int i = 1; i <= 15; ++i) add(1, (i < 10 ? " " : "") + std::to_string(i));
  add(60, "1");
  add(79, "15");
  add(1, "0");
  // Cell3 starts with these 30 empty lines. The 456 empty ones further down run across an array
  // boundary: 36 finish the 72 lines of Cell3 and 420 begin Cell9, whose labels therefore start at
  // Cell9[421].
  add(30, "");
  for (const char* t : {"45", "45", "60", "70", "60", "100"}) add(1, t);
  add(456, "");
  for (int s = 1; s <= 6; ++s) add(1, "Label #" + std::to_string(s));
  add(3, "0");
  add(14, "");
  std::string file;
  for (const auto& l : lines) file += l + "\r\n";
  EXPECT_EQ(lines.size(), 885u);
  return file;
}

class ChartFileTest : public ::testing::Test {
 protected:
  ChartFileTest() {
    // Plain file names in the tests are looked up in the current directory, so this has to be done
    // before a file is opened or saved.
    tm.machine.dos.ChangeDirectory(dir.path());
    ResetDocument(q);
    // The dialog window the messages go to: the inside of the SAVE window.
    tm.machine.console.window(11, 5, 64, 10);
  }

  // Saves the document under `name` as the SAVE dialog does.
  DialogAnswer Save(std::string_view name) {
    // SaveChart takes no name of its own; it is handed over in the shared entry field.
    q.Shared.FileNameEntry = name;
    return SaveChart(q);
  }
  // Gets `name` into the document as the GET dialog does; false when missing.
  bool Get(std::string_view name) {
    // A successful open leaves ChartFile open for ReadChartFile, which closes it. When the open
    // fails, the document keeps its cells.
    if (!OpenIfExists(q.ChartFile, name)) return false;
    ReadChartFile(q);
    return true;
  }
  // Row `row` of the inside of the dialog window.
  std::string DialogRow(int row) const {
    // The window's top row is screen row 5, so its row 1 is 4 + 1. Columns 11 to 64 give a string
    // of 54 characters.
    std::string s;
    for (int col = 11; col <= 64; ++col)
      s.push_back(static_cast<char>(tm.machine.Screen.Char(col, 4 + row)));
    return s;
  }
  // The SAVE dialog's question about overwriting, as it stands on the
  // screen when the save starts.
  void AskOverwrite() {
    auto& con = tm.machine.console;
    // The question lands on row 3 and, after two line ends, the prompt on row 5. The failure
    // message uses the same rows, so text it does not clear away stays visible to SaveFailedShown.
    con.gotoxy(2, 3);
    con.Write("    That file already exists. Overwrite it?");
    con.WriteLn();
    con.WriteLn();
    con.Write("                  Y or N => ");
  }
  // Whether the save-failed message stands on clean dialog rows, `cause`
  // on the row between its first and second lines when given.
  bool SaveFailedShown(const char* cause) const {
    // Padding to the full 54 columns makes remains of an earlier text fail the comparison. The
    // text may not be longer than 54 characters, since the unsigned subtraction would wrap around.
    auto row = [](const std::string& text) { return text + std::string(54 - text.size(), ' '); };
    return DialogRow(3) == row("             The save has failed!") &&
           (cause == nullptr || DialogRow(4) == row(cause)) &&
           DialogRow(5) == row("   the file on disk has been left as it was.") &&
           DialogRow(6) == row("                    Press any key....");
  }

  pc::testing::TempDir dir;
  pc::testing::TestMachine tm;
  // Built from tm.machine, so it has to be declared after tm; members are constructed in the order
  // of declaration.
  Quorva q{tm.machine};
};

TEST_F(ChartFileTest, AResetDocumentIsSavedAsTheDefaultLines) {
  EXPECT_EQ(Save("fresh.QVX"), DialogAnswer::Done);
  EXPECT_EQ(q.Shared.CurrentFileName, "fresh.QVX");
  EXPECT_EQ(dir.Read("fresh.QVX"), ResetFile());
  EXPECT_EQ(DialogRow(6).substr(5, 29), "            Save in progress.");
  // The directory holds the saved chart alone, so no temporary file of the save is left behind.
  EXPECT_EQ(dir.List(), "fresh.QVX");
}

TEST_F(ChartFileTest, ADocumentRoundTripsCellForCell) {
  // A reference, so it still shows the document after the reset and the load below; `saved` is the
  // copy to compare with.
  auto& d = q.Document;
  d.Cell2[181] = " 7";
  d.Cell3[31] = "  5";
  d.Cell9[1] = "123456789";
  d.Cell9[361] = " Jan";
  d.Cell9[421] = "";
  d.Cell40[1] = std::string(40, 'T');
  d.Cell40[14] = "last note";
  d.Cell1[170] = "J";
  d.Cell9[2] = std::string("\x01\x7f\xff", 3);
  const ChartDocument saved = d;
  ASSERT_EQ(Save("round.QVX"), DialogAnswer::Done);
  ResetDocument(q);
  // This cell is empty in the saved file, so the comparison fails if loading leaves old text where
  // a line is empty.
  d.Cell9[400] = "leftover";
  ASSERT_TRUE(Get("round.QVX"));
  EXPECT_TRUE(d == saved);
  EXPECT_EQ(d.Cell2[181], " 7");
  EXPECT_FALSE(q.ChartFile.IsOpen());
  const std::string file = dir.Read("round.QVX");
  EXPECT_NE(file.find("\r\n" + std::string(40, 'T') + "\r\n"), std::string::npos);
  EXPECT_NE(file.find("\r\n123456789\r\n"), std::string::npos);
}

TEST_F(ChartFileTest, ReadsWhatOtherProgramsMayHaveWritten) {
  std::string lines500, lines900, lf;
  for (int i = 1; i <= 500; ++i) lines500 += "5\r\n";
  for (int i = 1; i <= 900; ++i) lines900 += "9\r\n";
  for (int i = 1; i <= 885; ++i) lf += (i == 170 ? std::string("C") : std::string("L")) + "\n";
  const std::string huge(10000, 'x');
  const struct {
    const char* what;
    std::string bytes;
    int line;
    std::string_view cell;
  } cases[] = {
      {"empty file", "", 170, ""},
      {"empty file", "", 421 + 442, ""},
      {"three lines", "1\r\n2\r\n3", 3, "3"},
      {"three lines", "1\r\n2\r\n3", 4, ""},
      {"three lines", "1\r\n2\r\n3", 170, ""},
      {"500 lines", lines500, 500, "5"},  // Cell9[58]
      {"500 lines", lines500, 501, ""},
      {"500 lines", lines500, 863, ""},  // the set labels are gone
      {"900 lines", lines900, 885, "9"},
      {"LF alone", lf, 170, "C"},
      {"LF alone", lf, 885, "L"},
      {"EOF byte", "1\r\n2\x1a\r\n3\r\n", 2, "2"},
      {"EOF byte", "1\r\n2\x1a\r\n3\r\n", 3, ""},
      {"long lines", huge + "\r\n" + huge + "\r\nA\r\n", 1, "x"},
      {"long lines", huge + "\r\n" + huge + "\r\nA\r\n", 3, "A"},
      {"NUL kept", std::string("\0\r\n", 3), 1, std::string_view("\0", 1)},
  };
  for (const auto& c : cases) {
    dir.Write("in.QVX", c.bytes);
    ResetDocument(q);
    q.Document.Cell9[1] = "before";
    ASSERT_TRUE(Get("in.QVX")) << c.what;
    EXPECT_EQ(CellOfLine(q.Document, c.line), c.cell) << c.what << " line " << c.line;
  }
  // 885 lines of 10,002 bytes are about 8.9 MB, below the 16 MiB at which reading stops, so the
  // very last cells still have to be filled.
  std::string titles;
  for (int i = 1; i <= 885; ++i) titles += huge + "\r\n";
  dir.Write("in.QVX", titles);
  ASSERT_TRUE(Get("in.QVX"));
  EXPECT_EQ(q.Document.Cell40[1], std::string(40, 'x'));
  EXPECT_EQ(q.Document.Cell9[429], std::string(9, 'x'));
  EXPECT_EQ(q.Document.Cell1[170], "x");
}

// What the process has read so far (rchar of /proc/self/io); -1 when unknown.
long long BytesReadSoFar() {
  // The rchar count covers what read calls return, whether or not it came from the disk, so the
  // hole in a sparse file counts in full as well.
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return -1;
}

TEST_F(ChartFileTest, AnyFileReadsInBoundedBytes) {
  std::string shortLines;
  for (int i = 1; i <= 10000; ++i) shortLines += std::to_string(i) + "\r\n";
  // The first two files have no line end, so the limit on reading has to stop them; the third is
  // stopped by the reader once it has 885 lines. Extending a file with resize_file adds zero
  // bytes, hence the NUL as first character of the sparse one.
  const struct {
    const char* what;
    std::string start;
    std::uintmax_t size;  // made sparse up to this size
    bool oneLine;         // else lines of their line numbers
    char first;           // the first character of the one line
  } cases[] = {
      {"4 GB sparse without a line end", "", 4ull << 30, true, '\0'},
      {"one line of 50 MB", std::string(50u << 20, 'x'), 0, true, 'x'},
      {"10,000 short lines", shortLines, 0, false, 0},
  };
  // Far more than the longest chart file, far less than the files.
  constexpr long long kBound = 32ll << 20;
  for (const auto& c : cases) {
    dir.Write("big.QVX", c.start);
    if (c.size > 0) std::filesystem::resize_file(dir / "big.QVX", c.size);
    ResetDocument(q);
    // Taken just before the load, so that the difference leaves out what earlier cases read.
    const long long before = BytesReadSoFar();
    ASSERT_TRUE(Get("big.QVX")) << c.what;
    // Where the count is not available, only the cells are checked. The bound is twice the 16 MiB
    // reading limit, which leaves room for other reads, yet the 50 MB file read whole would exceed
    // it.
    if (before >= 0) {
      EXPECT_LT(BytesReadSoFar() - before, kBound) << c.what;
    }
    for (int n = 1; n <= kChartLines; ++n) {
      const std::size_t width = CellWidthOfLine(n);
      // One line: its first characters, then the end of the file. Short
      // lines: each line number cut to its cell.
      const std::string expected = !c.oneLine ? std::to_string(n).substr(0, width)
                                   : n == 1   ? std::string(1, c.first)
                                              : std::string();
      ASSERT_EQ(CellOfLine(q.Document, n), expected) << c.what << " line " << n;
    }
  }
}

TEST_F(ChartFileTest, OpenIfExistsOnlyForFilesThatCanBeRead) {
  dir.Write("sales.QVX", "I\r\n");
  // The name matches the file on disk in spite of its case. Success leaves the file open, so it is
  // closed before the next try.
  EXPECT_TRUE(OpenIfExists(q.ChartFile, "SALES.QVX"));
  q.ChartFile.Close();
  EXPECT_FALSE(OpenIfExists(q.ChartFile, ""));
  EXPECT_FALSE(OpenIfExists(q.ChartFile, "missing.QVX"));
  // Directories are refused like missing files, with or without the chart extension.
  EXPECT_FALSE(OpenIfExists(q.ChartFile, ".."));
  mkdir((dir / "dir.QVX").c_str(), 0755);
  EXPECT_FALSE(OpenIfExists(q.ChartFile, "dir.QVX"));
  // The failed attempts must not leave the file open.
  EXPECT_FALSE(q.ChartFile.IsOpen());
}

TEST_F(ChartFileTest, AnInvalidNameIsRefusedAndNothingIsWritten) {
  mkdir((dir / "dir.QVX").c_str(), 0755);
  q.Shared.CurrentFileName = "KEEP.QVX";
  // These are the cases CheckSaveName answers with Invalid: an empty name, one with a blank, two
  // directories, and a file in a directory that is not there.
  for (const char* name : {"", "my file.QVX", "..", "dir.QVX", "nodir/x.QVX"}) {
    tm.frontend.keys.push_back({'k', 0});
    // Clearing the window keeps the message of the previous name from passing for this one's.
    tm.machine.console.clrscr();
    // The number of tones so far; the beep shows as an increase over it.
    const std::size_t tones = tm.frontend.tones.size();
    EXPECT_EQ(Save(name), DialogAnswer::Cancelled) << name;
    EXPECT_EQ(q.Shared.CurrentFileName, "KEEP.QVX");
    const std::string message = "          That is an invalid filename!";
    EXPECT_EQ(DialogRow(3).substr(0, 3 + message.size()), "   " + message) << name;
    EXPECT_EQ(DialogRow(5).substr(0, 37), "                    Press any key....");
    EXPECT_GT(tm.frontend.tones.size(), tones);  // the beep
    EXPECT_TRUE(tm.frontend.keys.empty());       // and the key waited for
  }
  EXPECT_EQ(dir.List(), "dir.QVX");
}

TEST_F(ChartFileTest, SavingOverAFileReplacesItAndKeepsItsPermissions) {
  dir.Write("old.QVX", "old contents\r\n");
  // An unusual mode on purpose: a file newly created with common settings would get another one,
  // so a replacement that loses the old permissions is noticed.
  chmod((dir / "old.QVX").c_str(), 0604);
  q.Document.Cell40[1] = "New";
  EXPECT_EQ(Save("OLD.QVX"), DialogAnswer::Done);  // the file that is there, whatever the case
  EXPECT_EQ(dir.List(), "old.QVX");
  EXPECT_EQ(dir.Read("old.QVX").size(), ResetFile().size() + 3);
  struct stat st;
  stat((dir / "old.QVX").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0604u);
}

TEST_F(ChartFileTest, ASaveThatFailsPartWayLeavesTheOldFileAndGoesOn) {
  const std::string old = ResetFile();
  dir.Write("doc.QVX", old);
  q.Document.Cell40[1] = "changed";
  q.Shared.CurrentFileName = "before.QVX";
  // Queued before the fork, so that the child's copy of the front end has the key its message
  // waits for.
  tm.frontend.keys.push_back({'k', 0});
  // The size limit binds the process that sets it and its hard part cannot simply be raised again,
  // so the save runs in a child and the other tests keep writing freely.
  const pid_t pid = fork();
  if (pid == 0) {
    const rlimit limit{2000, 2000};  // the disk fills up after 2000 bytes
    // The document takes 2350 bytes, 885 line ends of 2 and 580 characters, so the write breaks
    // off before its end.
    setrlimit(RLIMIT_FSIZE, &limit);
    AskOverwrite();
    const DialogAnswer saved = Save("doc.QVX");
    // Only the fixed lines of the message are compared here; without a cause, row 4 is not looked
    // at.
    const bool reported = SaveFailedShown(nullptr);
    const bool kept = saved == DialogAnswer::Cancelled &&
                      q.Shared.CurrentFileName == "before.QVX" &&
                      q.Document.Cell40[1] == "changed" && tm.frontend.keys.empty();
    // A failed expectation in the child would not reach the parent, so the result travels as the
    // exit status. _exit runs no destructors, so the child does not take apart the fixture the
    // parent still uses.
    _exit(reported && kept ? 0 : 1);
  }
  int status = -1;
  waitpid(pid, &status, 0);
  // Writing past the limit raises SIGXFSZ, which ends a process by default. This check tells such
  // an end from a save that failed and was reported.
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(dir.Read("doc.QVX"), old);
  EXPECT_EQ(dir.List(), "doc.QVX");
}

TEST_F(ChartFileTest, AReadOnlyDirectoryRefusesTheSaveAndKeepsTheFile) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  dir.Write("doc.QVX", "old\r\n");
  // Only the directory loses its write permission; the replacement file cannot be created in it,
  // though the mode of doc.QVX itself is not touched.
  chmod(dir.path().c_str(), 0555);
  tm.frontend.keys.push_back({'k', 0});
  const DialogAnswer saved = Save("doc.QVX");
  // The directory becomes writable again before the checks, as entries can only be removed from a
  // writable directory.
  chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(saved, DialogAnswer::Cancelled);
  EXPECT_EQ(dir.Read("doc.QVX"), "old\r\n");
}

TEST_F(ChartFileTest, AReadOnlyPlaceShowsTheSaveFailedMessageOnCleanLines) {
  // A read-only file system binds root too: the directory of the chart is
  // one, mounted read-only once the chart is there.
  const int status = pc::testing::OnSmallDisk(dir.path(), 64 << 10, [&] {
    // Written before the remount below, after which nothing can be created here.
    dir.Write("doc.QVX", "old\r\n");
    // The remount can be refused, for instance without the privilege for it; the test is then
    // skipped, not failed.
    if (::mount(nullptr, dir.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
      return int{pc::testing::kNoSmallDisk};
    tm.frontend.keys.push_back({'k', 0});
    AskOverwrite();
    const DialogAnswer saved = Save("doc.QVX");
    // Unlike the test with the size limit, this one also compares the cause on row 4, where the
    // overwrite question wrote nothing.
    const bool reported = SaveFailedShown("   The disk is full or the file cannot be written;");
    return reported && saved == DialogAnswer::Cancelled && dir.Read("doc.QVX") == "old\r\n" ? 0 : 1;
  });
  if (status == pc::testing::kNoSmallDisk) GTEST_SKIP() << "no read-only file system here";
  EXPECT_EQ(status, 0);
}

TEST(ChartName, SplitsDirectoryAndAddsTheExtension) {
  // The edges are a slash in first place, which stays as the directory "/", a slash at the end,
  // which leaves the file name empty and without extension, and another extension, which is kept
  // with ".QVX" added behind it.
  const struct {
    const char* argument;
    const char* directory;
    const char* file;
  } cases[] = {
      {"", "", ""},
      {"sales", "", "sales.QVX"},
      {"sales.qvx", "", "sales.qvx"},
      {"SALES.QvX", "", "SALES.QvX"},
      {"sales.txt", "", "sales.txt.QVX"},
      {"charts/sales", "charts", "sales.QVX"},
      {"/tmp/a/b.QVX", "/tmp/a", "b.QVX"},
      {"/x", "/", "x.QVX"},
      {"charts/", "charts", ""},
      {"a_very_long_chart_name", "", "a_very_long_chart_name.QVX"},
  };
  for (const auto& c : cases) {
    const ChartName name = SplitChartName(c.argument);
    EXPECT_EQ(name.directory, c.directory) << c.argument;
    EXPECT_EQ(name.file, c.file) << c.argument;
  }
}

TEST_F(ChartFileTest, TheStartupLoad) {
  mkdir((dir / "sub").c_str(), 0755);
  std::string chart = ResetFile();
  // Both texts have 8 characters, so the file keeps its length, and the first label tells a loaded
  // chart from a default one.
  chart.replace(chart.find("Label #1"), 8, "Region N");
  dir.Write("REPORT1.QVX", chart);
  dir.Write("sales.QVX", chart);
  dir.Write("sub/inner.qvx", chart);
  dir.Write("a_very_long_chart_name.QVX", chart);
  dir.Write("abcdefghijkl", chart);
  // Startup names are cut to 12 characters after the extension is added: "abcdefghijklm.QVX"
  // becomes "abcdefghijkl", which exists and loads, while "a_very_long_chart_name.QVX" becomes
  // "a_very_long_", which does not.
  const struct {
    const char* argument;
    bool loaded;
    const char* current;
    const char* startup;
  } cases[] = {
      {"", false, "", ".QVX"},
      {"missing", false, "", "missing.QVX"},
      {"REPORT1", true, "REPORT1.QVX", "REPORT1.QVX"},
      {"SALES", true, "SALES.QVX", "SALES.QVX"},
      {"sales.QVX", true, "sales.QVX", "sales.QVX"},
      {"a_very_long_chart_name", false, "", "a_very_long_"},  // the cut name is the one opened
      {"abcdefghijklm", true, "abcdefghijkl", "abcdefghijkl"},
      {"nodir/REPORT1", false, "", "REPORT1.QVX"},
      {"sub", false, "", "sub.QVX"},
  };
  for (const auto& c : cases) {
    // Starts each case from the same place, since a directory in the argument can change the
    // current one.
    ASSERT_EQ(tm.machine.dos.ChangeDirectory(dir.path()), 0);
    q.Shared.CurrentFileName = "";
    // Neither the chart's label nor the default, so a failed load has to reset the document to
    // pass.
    q.Document.Cell9[421] = "changed";
    EXPECT_EQ(LoadStartupFile(q, c.argument), c.loaded) << c.argument;
    EXPECT_EQ(q.Engine.MenuPath, c.loaded ? "v" : "f") << c.argument;
    EXPECT_EQ(q.Shared.CurrentFileName, c.current) << c.argument;
    EXPECT_EQ(q.Shared.StartupFileName, c.startup) << c.argument;
    EXPECT_EQ(q.Document.Cell9[421], c.loaded ? "Region N" : "Label #1") << c.argument;
    // For "nodir/REPORT1" this shows that a missing directory changes nothing; the load fails
    // although REPORT1.QVX lies in the current directory.
    EXPECT_EQ(tm.machine.dos.CurrentDirectory(), dir.path()) << c.argument;
    EXPECT_FALSE(q.ChartFile.IsOpen());
  }
  // A directory part becomes the current directory.
  EXPECT_TRUE(LoadStartupFile(q, dir / "sub/inner"));
  EXPECT_EQ(tm.machine.dos.CurrentDirectory(), dir / "sub");
  // The name is kept as built from the argument, with ".QVX" added, not as the disk spells it,
  // "inner.qvx".
  EXPECT_EQ(q.Shared.CurrentFileName, "inner.QVX");
  EXPECT_EQ(q.Shared.FileNameEntry, "inner.QVX");
}

}  // namespace
}  // namespace quorva
