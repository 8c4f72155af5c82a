#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/limited_disk_for_tests.h"
#include "platform/dos/temp_dir_for_tests.h"

namespace pc {
namespace {

using Lines = std::vector<std::string>;

// Targets with only LPT1 (and LPT2) named.
DeviceTargets Printers(std::string lpt1, std::string lpt2 = {}) {
  return {std::move(lpt1), std::move(lpt2), {}, {}};
}

class TextFileTest : public ::testing::Test {
 protected:
  TextFileTest() { dos.ChangeDirectory(dir.path()); }

  // Every line of a file read with at most `max` characters a line, until
  // the end of the file.
  std::vector<std::string> ReadAll(std::string_view bytes, std::size_t max = 1000) {
    dir.Write("in.txt", bytes);
    TextFile f(dos);
    f.Assign("in.txt");
    EXPECT_EQ(f.Reset(), io::kOk);
    std::vector<std::string> lines;
    std::string line;
    while (!f.Eof()) {
      EXPECT_EQ(f.ReadLine(line, max), io::kOk);
      lines.push_back(line);
    }
    EXPECT_EQ(f.ReadLine(line, max), io::kOk);  // past the end: empty, no failure
    EXPECT_EQ(line, "");
    EXPECT_EQ(f.Close(), io::kOk);
    return lines;
  }

  mode_t ModeOf(std::string_view name) {
    struct stat st;
    stat((dir / name).c_str(), &st);
    return st.st_mode & 07777;
  }

  testing::TempDir dir;
  Dos dos;
};

TEST_F(TextFileTest, ReadsLinesWhateverTheirEnds) {
  const std::string nul("a\0b", 3);
  const struct {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\ntwo\n", {"one", "two"}},
      {"one\r\ntwo", {"one", "two"}},
      {"one\r\n\r\n\r\nfour\r\n", {"one", "", "", "four"}},
      {"a\rb\r\n", {"a\rb"}},                 // a CR inside a line is a character
      {"end\r", {"end"}},                     // a CR at the very end ends the line
      {"one\r\ntw\x1ao\r\n", {"one", "tw"}},  // the EOF byte ends the file
      {"\x1a\r\nmore", {}},
      {nul + "\r\n\x7f\xff\r\n", {nul, "\x7f\xff"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadAll(c.bytes), c.lines) << ::testing::PrintToString(c.bytes);
}

TEST_F(TextFileTest, ALongLineIsCutAndTheNextLineFollows) {
  const std::string longLine(10000, 'x');
  EXPECT_EQ(ReadAll(longLine + "\r\nnext\r\n", 9), (Lines{"xxxxxxxxx", "next"}));
  // A cut that falls right before the line end.
  EXPECT_EQ(ReadAll("abc\r\nd\r\n", 3), (Lines{"abc", "d"}));
  // Lines that cross the read buffer.
  const std::string a(5000, 'a'), b(4090, 'b');
  EXPECT_EQ(ReadAll(a + "\r\n" + b + "\r\nc", 5000), (Lines{a, b, "c"}));
  EXPECT_EQ(ReadAll(std::string(4095, 'z') + "\r\n", 4), (Lines{"zzzz"}));
}

TEST_F(TextFileTest, BytesAreReadAsTheyAreInPiecesAcrossTheBuffer) {
  std::string bytes = "one\r\n\x1a" + std::string(9000, 'x') + std::string("\0\r", 2);
  dir.Write("in.bin", bytes);
  TextFile f(dos);
  std::string piece;
  EXPECT_EQ(f.Read(piece, 10), io::kFileNotOpen);
  f.Assign("in.bin");
  ASSERT_EQ(f.Reset(), io::kOk);
  std::string read;
  for (int guard = 0; guard < 100000; ++guard) {
    ASSERT_EQ(f.Read(piece, 1000), io::kOk);
    if (piece.empty()) break;
    EXPECT_LE(piece.size(), 1000u);
    read += piece;
  }
  EXPECT_EQ(read, bytes);
  EXPECT_EQ(f.Read(piece, 1000), io::kOk);  // past the end: empty, no failure
  EXPECT_EQ(piece, "");
}

TEST_F(TextFileTest, OpenForReadingGivesResultsInsteadOfStopping) {
  TextFile f(dos);
  f.Assign("missing.txt");
  EXPECT_EQ(f.Reset(), io::kFileNotFound);
  EXPECT_FALSE(f.IsOpen());
  std::string line = "old";
  EXPECT_EQ(f.ReadLine(line, 9), io::kFileNotOpen);
  EXPECT_EQ(line, "");
  f.Assign("");
  EXPECT_NE(f.Reset(), io::kOk);
  dir.Write("ab", "x");
  f.Assign(std::string("ab\0.QVX", 7));  // never the file "ab"
  EXPECT_EQ(f.Reset(), io::kPathNotFound);
  EXPECT_EQ(f.Rewrite(), io::kPathNotFound);
  EXPECT_EQ(dos.Erase(std::string("ab\0", 3)), io::kPathNotFound);
  EXPECT_EQ(dir.Read("ab"), "x");
  mkdir((dir / "sub").c_str(), 0755);
  f.Assign("sub");
  EXPECT_EQ(f.Reset(), io::kAccessDenied);
  mkfifo((dir / "fifo").c_str(), 0644);
  f.Assign("fifo");
  EXPECT_EQ(f.Reset(), io::kAccessDenied);  // and does not wait for a writer
  f.Assign("LPT1");
  EXPECT_EQ(f.Reset(), io::kAccessDenied);
  EXPECT_EQ(f.Close(), io::kFileNotOpen);
}

TEST_F(TextFileTest, AMissingNameIsFoundIgnoringCase) {
  dir.Write("sales.QVX", "lower\r\n");
  TextFile f(dos);
  std::string line;
  for (const char* name : {"SALES.QVX", "Sales.qvx", "sales.QVX"}) {
    f.Assign(name);
    ASSERT_EQ(f.Reset(), io::kOk) << name;
    f.ReadLine(line, 9);
    EXPECT_EQ(line, "lower");
  }
  dir.Write("SALES.QVX", "upper\r\n");  // the exact spelling comes first
  f.Assign("SALES.QVX");
  ASSERT_EQ(f.Reset(), io::kOk);
  f.ReadLine(line, 9);
  EXPECT_EQ(line, "upper");
  f.Assign("Sales.Qvx");  // of several, the first in byte order
  ASSERT_EQ(f.Reset(), io::kOk);
  f.ReadLine(line, 9);
  EXPECT_EQ(line, "upper");
  f.Close();
}

TEST_F(TextFileTest, WritesLinesWithCrLfAndEmptiesAnExistingFile) {
  dir.Write("out.txt", "a much longer earlier content\r\n");
  TextFile f(dos);
  f.Assign("out.txt");
  ASSERT_EQ(f.Rewrite(), io::kOk);
  EXPECT_EQ(f.WriteLine(" 7"), io::kOk);
  EXPECT_EQ(f.WriteLine(""), io::kOk);
  EXPECT_EQ(f.Write(std::string("\x1a\0", 2)), io::kOk);
  EXPECT_EQ(f.Close(), io::kOk);
  EXPECT_EQ(dir.Read("out.txt"), std::string(" 7\r\n\r\n\x1a\0", 8));
  std::string line;
  EXPECT_EQ(f.ReadLine(line, 9), io::kFileNotOpen);
}

TEST_F(TextFileTest, ACreateThatCannotBeDoneIsAResult) {
  TextFile f(dos);
  f.Assign("nodir/out.txt");
  EXPECT_NE(f.Rewrite(), io::kOk);
  EXPECT_NE(f.RewriteReplacing(), io::kOk);
  mkdir((dir / "sub").c_str(), 0755);
  f.Assign("sub");
  EXPECT_EQ(f.Rewrite(), io::kAccessDenied);
  EXPECT_EQ(f.RewriteReplacing(), io::kAccessDenied);
  f.Assign("..");
  EXPECT_NE(f.RewriteReplacing(), io::kOk);
  EXPECT_EQ(f.Write("x"), io::kFileNotOpen);
}

TEST_F(TextFileTest, AReplacementTakesThePlaceOfTheOldFileOnlyWhenClosed) {
  dir.Write("doc.qvx", "old\r\n");
  chmod((dir / "doc.qvx").c_str(), 0640);
  TextFile f(dos);
  f.Assign("doc.qvx");
  ASSERT_EQ(f.RewriteReplacing(), io::kOk);
  f.WriteLine("new");
  EXPECT_EQ(dir.Read("doc.qvx"), "old\r\n");
  EXPECT_EQ(f.Close(), io::kOk);
  EXPECT_EQ(dir.Read("doc.qvx"), "new\r\n");
  EXPECT_EQ(ModeOf("doc.qvx"), 0640u);
  EXPECT_EQ(dir.List(), "doc.qvx");

  ASSERT_EQ(f.RewriteReplacing(), io::kOk);
  f.WriteLine("dropped");
  f.Discard();
  EXPECT_EQ(dir.Read("doc.qvx"), "new\r\n");
  EXPECT_EQ(dir.List(), "doc.qvx");

  // A new file gets the usual bits; a name differing only in case replaces
  // the file that is there.
  f.Assign("fresh.qvx");
  ASSERT_EQ(f.RewriteReplacing(), io::kOk);
  f.Close();
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(ModeOf("fresh.qvx"), 0666u & ~mask);
  f.Assign("DOC.QVX");
  ASSERT_EQ(f.RewriteReplacing(), io::kOk);
  f.WriteLine("third");
  EXPECT_EQ(f.Close(), io::kOk);
  EXPECT_EQ(dir.Read("doc.qvx"), "third\r\n");
  EXPECT_EQ(dir.List(), "doc.qvx fresh.qvx");
}

TEST_F(TextFileTest, AReplacementThroughALinkReplacesTheFileLinkedTo) {
  dir.Write("real.qvx", "old\r\n");
  ASSERT_EQ(symlink("real.qvx", (dir / "link.qvx").c_str()), 0);
  TextFile f(dos);
  f.Assign("link.qvx");
  ASSERT_EQ(f.RewriteReplacing(), io::kOk);
  f.WriteLine("new");
  ASSERT_EQ(f.Close(), io::kOk);
  struct stat st;
  ASSERT_EQ(lstat((dir / "link.qvx").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(dir.Read("real.qvx"), "new\r\n");
}

TEST_F(TextFileTest, AReadOnlyPlaceRefusesAndLeavesTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  dir.Write("ro.qvx", "old\r\n");
  chmod((dir / "ro.qvx").c_str(), 0444);
  TextFile f(dos);
  f.Assign("ro.qvx");
  EXPECT_EQ(f.RewriteReplacing(), io::kAccessDenied);
  chmod((dir / "ro.qvx").c_str(), 0644);
  chmod(dir.path().c_str(), 0555);
  EXPECT_EQ(f.RewriteReplacing(), io::kAccessDenied);
  chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(dir.Read("ro.qvx"), "old\r\n");
}

using testing::WithFileSizeLimit;

TEST_F(TextFileTest, AFullDiskFailsTheWritesAndKeepsTheOldFile) {
  const std::string old = "the earlier file\r\n";
  dir.Write("doc.qvx", old);
  const int status = WithFileSizeLimit(1000, [&] {
    TextFile f(dos);
    f.Assign("doc.qvx");
    if (f.RewriteReplacing() != io::kOk) return 1;
    int first = io::kOk;
    for (int i = 0; i < 885; ++i)
      if (const int rc = f.WriteLine("a line of text"); rc != io::kOk && first == io::kOk)
        first = rc;
    const int closed = f.Close();
    return first == io::kDiskWriteError && closed == io::kDiskWriteError ? 0 : 2;
  });
  EXPECT_EQ(status, 0);  // and not killed by the file-size signal
  EXPECT_EQ(dir.Read("doc.qvx"), old);
  EXPECT_EQ(dir.List(), "doc.qvx");

  const int plain = WithFileSizeLimit(1000, [&] {
    TextFile f(dos);
    f.Assign("plain.txt");
    if (f.Rewrite() != io::kOk) return 1;
    f.Write(std::string(5000, 'x'));
    return f.Close() == io::kDiskWriteError ? 0 : 2;
  });
  EXPECT_EQ(plain, 0);
}

// The end of a process that has a handler of its own for a signal: it notes
// the signal on a pipe, then the signal ends the process.
int handledPipe = -1;
void NoteAndEnd(int sig) {
  const char mark = 'h';
  [[maybe_unused]] const ssize_t n = ::write(handledPipe, &mark, 1);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

TEST_F(TextFileTest, AReplacementEndedBySignalLeavesTheOldFileAndNoNewOne) {
  const std::string old = "the earlier file\r\n";
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    for (bool ownHandler : {false, true}) {
      dir.Write("doc.qvx", old);
      int ready[2], handled[2];
      ASSERT_EQ(::pipe(ready), 0);
      ASSERT_EQ(::pipe(handled), 0);
      const pid_t pid = fork();
      if (pid == 0) {
        handledPipe = handled[1];
        if (ownHandler) std::signal(sig, NoteAndEnd);
        TextFile f(dos);
        f.Assign("doc.qvx");
        if (f.RewriteReplacing() != io::kOk) _exit(1);
        for (int i = 0; i < 885; ++i) f.WriteLine("a line of the new file");
        [[maybe_unused]] const ssize_t n = ::write(ready[1], "r", 1);
        pause();  // the disk stalls before the save is done
        _exit(2);
      }
      ::close(ready[1]);
      ::close(handled[1]);
      char c = 0;
      ASSERT_EQ(::read(ready[0], &c, 1), 1);
      // The new file is there meanwhile, under a name that says what it is.
      const std::string during = dir.List();
      EXPECT_EQ(during.substr(0, 23), "doc.qvx doc.qvx.saving-") << during;
      ::kill(pid, sig);
      int status = 0;
      waitpid(pid, &status, 0);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig << " " << status;
      EXPECT_EQ(::read(handled[0], &c, 1), ownHandler ? 1 : 0) << "the program's own handler ran";
      ::close(ready[0]);
      ::close(handled[0]);
      EXPECT_EQ(dir.Read("doc.qvx"), old) << sig;
      EXPECT_EQ(dir.List(), "doc.qvx") << sig << (ownHandler ? " with a handler" : "");
    }
  }
  // A replacement put in place or dropped leaves the signals as they were.
  struct sigaction before {
  }, after{};
  sigaction(SIGTERM, nullptr, &before);
  TextFile f(dos);
  f.Assign("doc.qvx");
  ASSERT_EQ(f.RewriteReplacing(), io::kOk);
  f.Discard();
  sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
  EXPECT_EQ(dir.List(), "doc.qvx");
}

TEST_F(TextFileTest, TheNewFileOfASaveEndedBySigkillGoesAtTheNextSaveOfThatFile) {
  const std::string old = "the earlier file\r\n";
  dir.Write("doc.qvx", old);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    TextFile f(dos);
    f.Assign("doc.qvx");
    if (f.RewriteReplacing() != io::kOk) _exit(1);
    for (int i = 0; i < 885; ++i) f.WriteLine("a line of the new file");
    [[maybe_unused]] const ssize_t n = ::write(ready[1], "r", 1);
    pause();
    _exit(2);
  }
  ::close(ready[1]);
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ::close(ready[0]);
  ::kill(pid, SIGKILL);  // nothing can catch it: the new file stays behind
  int status = 0;
  waitpid(pid, &status, 0);
  const std::string left = "doc.qvx.saving-" + std::to_string(pid) + "-";
  const std::string during = dir.List();
  ASSERT_EQ(during.substr(0, 8 + left.size()), "doc.qvx " + left) << during;
  // Files of the same look that this program did not leave, or whose
  // writer runs, and the leftover of another chart, all stay.
  const std::string dead = std::to_string(pid);
  const std::string alive = std::to_string(::getpid() == 1 ? ::getppid() : 1);
  dir.Write("doc.qvx.saving-AbC123", "a kept file");            // no process id
  dir.Write("doc.qvx.saving-" + alive + "-AbC123", "running");  // its writer is there
  dir.Write("doc.qvx.saving-" + dead + "-AbC1234", "longer");   // not six characters
  dir.Write("doc.qvx.saving-" + dead + "-AbC12", "shorter");
  dir.Write("other.qvx.saving-" + dead + "-AbC123", "another chart's");
  ::mkdir((dir / ("doc.qvx.saving-" + dead + "-DiR123")).c_str(), 0755);
  ASSERT_EQ(::symlink("doc.qvx", (dir / ("doc.qvx.saving-" + dead + "-LiNk12")).c_str()), 0);
  TextFile f(dos);
  f.Assign("doc.qvx");
  ASSERT_EQ(f.RewriteReplacing(), io::kOk);
  f.WriteLine("saved again");
  ASSERT_EQ(f.Close(), io::kOk);
  EXPECT_EQ(dir.Read("doc.qvx"), "saved again\r\n");
  EXPECT_EQ(dir.List(), "doc.qvx doc.qvx.saving-" + alive + "-AbC123 doc.qvx.saving-" + dead +
                            "-AbC12 doc.qvx.saving-" + dead + "-AbC1234 doc.qvx.saving-" + dead +
                            "-DiR123 doc.qvx.saving-" + dead +
                            "-LiNk12 doc.qvx.saving-AbC123 other.qvx.saving-" + dead + "-AbC123");
}

TEST_F(TextFileTest, WritesOnAFullDiskKeepTheOldFile) {
  // A picture, a shot's text and a printer stream in place of earlier ones
  // on a file system with no room for them.
  const std::string old = "the earlier file";
  ::mkdir((dir / "small").c_str(), 0755);
  const int full = testing::OnSmallDisk(dir / "small", 8192, [&] {
    dir.Write("small/old.png", old);
    dir.Write("small/lpt1.prn", old);
    const bool picture = posix::WriteReplacing(dir / "small/old.png", std::string(64 << 10, 'p'),
                                               false) == io::kDiskWriteError;
    Dos printing(Printers(dir / "small/lpt1.prn"));
    TextFile f(printing);
    f.Assign("LPT1");
    bool stream = f.Rewrite() == io::kOk;
    for (int i = 0; i < 100 && stream; ++i) f.Write(std::string(1024, 's'));
    stream = stream && f.Close() == io::kDiskWriteError;
    const bool kept = dir.Read("small/old.png") == old && dir.Read("small/lpt1.prn") == old &&
                      std::distance(std::filesystem::directory_iterator(dir / "small"),
                                    std::filesystem::directory_iterator()) == 2;
    return picture && stream && kept ? 0 : 1;
  });
  if (full == testing::kNoSmallDisk) GTEST_SKIP() << "no small file system here";
  EXPECT_EQ(full, 0);
  // A FIFO is written straight, never replaced.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  const int reader = ::open((dir / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(posix::WriteReplacing(dir / "fifo", "through", false), io::kOk);
  char got[16] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 7);
  ::close(reader);
  struct stat st;
  ASSERT_EQ(::lstat((dir / "fifo").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

class DeviceTest : public TextFileTest {
 protected:
  DeviceTest() : devices({dir / "lpt1.out", "", "|cat > " + (dir / "com1.out"), "|exit 3"}) {
    devices.ChangeDirectory(dir.path());
  }
  Dos devices;
};

TEST_F(DeviceTest, DeviceNamesOpenTheirTargets) {
  EXPECT_EQ(Dos::DeviceOf("lpt1"), Device::Lpt1);
  EXPECT_EQ(Dos::DeviceOf("LPT2:"), Device::Lpt2);
  EXPECT_EQ(Dos::DeviceOf("Com1"), Device::Com1);
  EXPECT_EQ(Dos::DeviceOf("COM2"), Device::Com2);
  EXPECT_FALSE(Dos::DeviceOf("LPT1.QVX"));
  EXPECT_FALSE(Dos::DeviceOf("lpt3"));

  TextFile f(devices);
  dir.Write("lpt1.out", "the last print");
  f.Assign("LPT1");
  ASSERT_EQ(f.Rewrite(), io::kOk);
  f.Write(std::string("\x1b@\0\x1a", 4));
  // A plain file as the target is replaced whole, once the print is complete.
  EXPECT_EQ(dir.Read("lpt1.out"), "the last print");
  EXPECT_EQ(f.Close(), io::kOk);
  EXPECT_EQ(dir.Read("lpt1.out"), std::string("\x1b@\0\x1a", 4));
  EXPECT_FALSE(dir.Exists("LPT1"));

  f.Assign("com1:");
  ASSERT_EQ(f.Rewrite(), io::kOk);
  f.WriteLine("through a pipe");
  EXPECT_EQ(f.Close(), io::kOk);
  EXPECT_EQ(dir.Read("com1.out"), "through a pipe\r\n");
}

TEST_F(DeviceTest, AFailingTargetIsAResultNeverACrash) {
  TextFile f(devices);
  f.Assign("COM2");  // a command that fails without reading
  ASSERT_EQ(f.Rewrite(), io::kOk);
  for (int i = 0; i < 64; ++i) f.Write(std::string(4096, 'x'));  // more than a pipe holds
  EXPECT_EQ(f.Close(), io::kDiskWriteError);

  Dos nowhere({dir / "missing/dir/lp", "", "|", ""});
  TextFile g(nowhere);
  g.Assign("LPT1");
  EXPECT_NE(g.Rewrite(), io::kOk);
  g.Assign("COM1");
  EXPECT_NE(g.Rewrite(), io::kOk);
}

// The pid a command wrote to a file, 0 when there is none yet.
pid_t PidIn(const testing::TempDir& dir, std::string_view name) {
  const std::string text = dir.Read(name);
  return text.empty() ? 0 : static_cast<pid_t>(std::stol(text));
}

bool Running(pid_t pid) { return pid > 0 && ::kill(pid, 0) == 0; }

TEST_F(DeviceTest, ACommandThatTakesNoDataIsGivenUpAndEnded) {
  // Streams that overflow the pipe, and one that fits in it.
  for (const std::size_t size : {std::size_t{1} << 20, std::size_t{28522}}) {
    Dos stuck({"|echo $$ > " + (dir / "pid") + "; exec sleep 100", "", "", ""});
    TextFile f(stuck);
    int asked = 0;
    f.WhileStalled([&] { return ++asked < 3; });  // Esc on the third look
    f.Assign("LPT1");
    ASSERT_EQ(f.Rewrite(), io::kOk);
    const int written = f.Write(std::string(size, 'x'));
    const int closed = f.Close();
    EXPECT_EQ(size > 28522 ? written : closed, io::kDeviceWriteFault) << size;
    EXPECT_EQ(closed, io::kDeviceWriteFault) << size;
    EXPECT_EQ(asked, 3) << size;
    EXPECT_FALSE(Running(PidIn(dir, "pid"))) << size << ": the command was ended";
  }
  // A command that ends without reading is no print either.
  Dos gone({"|true", "", "", ""});
  TextFile g(gone);
  g.Assign("LPT1");
  ASSERT_EQ(g.Rewrite(), io::kOk);
  g.Write("a small stream");  // in the pipe, or refused once the command is gone
  EXPECT_NE(g.Close(), io::kOk);
}

TEST_F(DeviceTest, ACommandWithEveryByteIsLeftToFinishAwayFromTheTerminal) {
  Dos slow({"|echo $$ > " + (dir / "pid") + "; cat > " + (dir / "got") + "; exec sleep 100", "", "",
            ""});
  TextFile f(slow);
  f.WhileStalled([] { return false; });
  f.Assign("LPT1");
  ASSERT_EQ(f.Rewrite(), io::kOk);
  f.Write("the whole stream");
  // Wait until the command has started and taken the stream.
  while (PidIn(dir, "pid") == 0 || dir.Read("got").empty()) ::poll(nullptr, 0, 10);
  EXPECT_EQ(f.Close(), io::kOk);  // after the bounded wait for its end
  const pid_t pid = PidIn(dir, "pid");
  EXPECT_TRUE(Running(pid)) << "left to finish";
  EXPECT_NE(::getsid(pid), ::getsid(0)) << "in a session of its own";
  EXPECT_EQ(dir.Read("got"), "the whole stream");
  ::kill(pid, SIGKILL);
}

TEST_F(DeviceTest, PrinterStatusTellsWhetherTheTargetCanBeWritten) {
  EXPECT_EQ(devices.PrinterStatus(0), printer::kReady);  // a file that can be created
  EXPECT_FALSE(dir.Exists("lpt1.out"));                  // and was not
  EXPECT_EQ(devices.PrinterStatus(2), printer::kNotReady);
  EXPECT_EQ(Dos(Printers("|lp -o raw")).PrinterStatus(0), printer::kReady);
  EXPECT_EQ(Dos(Printers(dir / "missing/lp")).PrinterStatus(0), printer::kNotReady);
  EXPECT_EQ(Dos(Printers(dir.path())).PrinterStatus(0), printer::kNotReady);
  EXPECT_EQ(Dos(Printers("/dev/null")).PrinterStatus(0), printer::kReady);
  EXPECT_EQ(Dos(Printers("", "/dev/null")).PrinterStatus(1), printer::kReady);
}

}  // namespace
}  // namespace pc
