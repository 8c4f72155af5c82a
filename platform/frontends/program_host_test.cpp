/*
 * Drives the program host from the command line to the exit status: each case hands RunProgram
 * some arguments and a small body, then checks the status, what was printed and the files left
 * behind. RunHost is the way in for cases that can run inside the test process. The file-size
 * limit case forks, since the limit and the redirected stderr belong to the whole process.
 * KeyReader plays a program that reads keys until the host stops it, and EndsWithItsLine one that
 * ends itself by throwing RunEnded.
 */
#include "platform/frontends/program_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>

#include "platform/dos/limited_disk_for_tests.h"
#include "platform/dos/temp_dir_for_tests.h"
#include "platform/frontends/terminal_pty_harness.h"

namespace pc {
namespace {

using ::testing::HasSubstr;

const ProgramInfo kInfo{"prog", "1.2.3", "[name]", "", {"render"}};

struct Outcome {
  int status;
  std::string out, err;
};

// Takes args by value because the program name is put in front of them and RunProgram wants
// pointers to writable characters.
Outcome RunHost(std::vector<std::string> args, const ProgramBody& body,
                const std::function<bool(const ProgramArgs&)>& batch = {},
                const ProgramInfo& info = kInfo) {
  // The host skips argv[0], so without this name the first real argument would be lost.
  args.insert(args.begin(), "prog");
  std::vector<char*> argv;
  // The pointers lead into the strings of args, which must not grow or change from here until
  // RunProgram returns.
  for (std::string& arg : args) argv.push_back(arg.data());
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  // No null pointer closes argv; the host goes by argc alone.
  const int status = RunProgram(static_cast<int>(argv.size()), argv.data(), info, body, batch);
  Outcome outcome{status, ::testing::internal::GetCapturedStdout(), {}};
  outcome.err = ::testing::internal::GetCapturedStderr();
  return outcome;
}

// A body that reads keys until the run ends, noting the characters.
struct KeyReader {
  // Kept in the reader and not in the body, because the body is left by an exception and could not
  // return them.
  std::string chars;
  bool ran = false;
  // The body holds a pointer to this reader, so the reader must outlive the run.
  ProgramBody Body() {
    return [this](Machine& machine, const ProgramArgs&) {
      ran = true;
      // Has no exit of its own: when the script runs out, readkey throws RunEnded, which the host
      // turns into status 3. The return below only gives the lambda its int result.
      for (;;) chars.push_back(machine.readkey());
      return 0;
    };
  }
};

TEST(ProgramHost, HeadlessScriptRunsOutWithStatus3AndTheFinalShot) {
  testing::TempDir dir;
  KeyReader reader;
  // The / binds tighter than the +, so dir / "mid" is a whole path before the pieces of the
  // argument are joined.
  const Outcome o = RunHost({"--ui=headless", "--keys=ab<F1><shot:" + dir / "mid" + ">c",
                             "--shot=" + dir / "end", "--trace=" + dir / "trace"},
                            reader.Body());
  EXPECT_EQ(o.status, 3);
  EXPECT_EQ(o.err, "");
  // F1 reaches the program as two characters, 0 and ';', so the four keys give five characters.
  // The length is spelled out because the literal holds a NUL.
  EXPECT_EQ(reader.chars, std::string("ab\0;c", 5));
  // Three files for each of the two shots, and the trace.
  EXPECT_EQ(dir.List(), "end.json end.png end.txt mid.json mid.png mid.txt trace");
  // The trace counts keys, not characters, so F1 is one line here. The mid shot stands before c
  // because it is taken at the key wait that c answers; the end shot comes last, from the winding
  // up.
  EXPECT_EQ(dir.Read("trace"),
            "key a\nkey b\nkey <F1>\nshot " + dir / "mid" + "\nkey c\nshot " + dir / "end" + "\n");
}

TEST(ProgramHost, TheBodysStatusAndArguments) {
  ProgramArgs seen;
  const Outcome o = RunHost({"--ui=headless", "chart", "--render=x.png"},
                            [&](Machine& machine, const ProgramArgs& args) {
                              seen = args;
                              machine.sound(440);  // still sounding at the end: silenced
                              // Reaches the caller unchanged: winding up replaces only 0 and 3,
                              // and only when there are messages to report.
                              return 7;
                            });
  EXPECT_EQ(o.status, 7);
  EXPECT_EQ(seen.positional, std::vector<std::string>{"chart"});
  EXPECT_EQ(seen.own.at("render"), "x.png");
  EXPECT_EQ(seen.pictureScale, 0);
  RunHost({"--ui=headless", "--scale=3"}, [&](Machine&, const ProgramArgs& args) {
    seen = args;
    return 0;
  });
  EXPECT_EQ(seen.pictureScale, 3);
}

TEST(ProgramHost, KeysFromAFile) {
  testing::TempDir dir;
  // Line ends in a key file are not typed, so these two lines give three keys: x, Tab and y.
  dir.Write("keys", "x<Tab>\ny\n");
  KeyReader reader;
  EXPECT_EQ(RunHost({"--ui=headless", "--keys-file=" + dir / "keys"}, reader.Body()).status, 3);
  EXPECT_EQ(reader.chars, "x\ty");
}

TEST(ProgramHost, BadCommandLinesNeverStartTheProgram) {
  testing::TempDir dir;
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The rows fail at different stages: the unknown options and the bad --ui in the option parser,
  // the bad key name and missing key file when the script is made, the trace when its file is
  // tried in a directory that does not exist. Each stage comes before the body is called.
  for (const Case& c : std::vector<Case>{
           {{"--ui=headless", "--keys=ok<Bogus>"}, "prog: key script: unknown key name <Bogus>"},
           {{"--ui=headless", "--keys-file=" + dir / "none"}, "cannot read the key file"},
           {{"--ui=headless", "--trace=" + dir / "no/trace"}, "cannot create the trace file"},
           {{"--what"}, "prog: unknown option --what (see prog --help)"},
           {{"--ui=headless", "--ui=nothing"}, "--ui=nothing"},
       }) {
    KeyReader reader;
    const Outcome o = RunHost(c.args, reader.Body());
    EXPECT_EQ(o.status, 2) << c.message;
    EXPECT_THAT(o.err, HasSubstr(c.message));
    EXPECT_FALSE(reader.ran) << c.message;
  }
}

TEST(ProgramHost, HelpAndVersion) {
  KeyReader reader;
  const Outcome help = RunHost({"--help"}, reader.Body());
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out, HasSubstr("Usage: prog [options] [name]"));
  const Outcome version = RunHost({"--version", "--ui=headless"}, reader.Body());
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "prog 1.2.3\n");
  ProgramInfo licensed = kInfo;
  licensed.notice = "Copyright (c) 2026 Someone. MIT License.";
  // The {} is an empty batch function, which the host tests for before calling it.
  EXPECT_EQ(RunHost({"--version"}, reader.Body(), {}, licensed).out,
            "prog 1.2.3\nCopyright (c) 2026 Someone. MIT License.\n");
  EXPECT_FALSE(reader.ran);
}

// Declared ahead of its definition because the table of exit statuses below needs it.
int EndsWithItsLine(Machine& machine, const ProgramArgs&);

// The short options, the end of the options, and how each way a run ends
// becomes its exit status.
TEST(ProgramHost, ShortOptionsAndExitStatuses) {
  const std::string kUsage = "Usage: prog [options] [name]\n";
  const ProgramBody quits = [](Machine&, const ProgramArgs&) { return 0; };
  const ProgramBody fails = EndsWithItsLine;
  // The result type must be written out: with no return statement it would be deduced as void,
  // which does not fit ProgramBody.
  const ProgramBody readsKeys = [](Machine& machine, const ProgramArgs&) -> int {
    for (;;) machine.readkey();
  };
  struct Case {
    std::vector<std::string> args;
    // Points at one of the three bodies above, which live longer than the table.
    const ProgramBody* body;
    int status;
    std::string out, err;  // err empty: none expected; else its beginning
  };
  // Two rules of order show here. Help wins over version whichever comes first, since the host
  // looks at help first. A bad option wins over both, since the whole line is parsed before either
  // is acted on: -h -x gives status 2, not the help.
  for (const Case& c : std::vector<Case>{
           {{"-h"}, &quits, 0, kUsage, ""},
           {{"-V"}, &quits, 0, "prog 1.2.3\n", ""},
           {{"-hV"}, &quits, 0, kUsage, ""},
           {{"--version", "--help"}, &quits, 0, kUsage, ""},
           {{"chart", "-V", "--ui=headless", "more"}, &quits, 0, "prog 1.2.3\n", ""},
           {{"--help", "chart"}, &quits, 0, kUsage, ""},
           {{"-x"}, &quits, 2, "", "prog: unknown option -x (see prog --help)\n" + kUsage},
           {{"-h", "-x"}, &quits, 2, "", "prog: unknown option -x"},
           {{"--help", "--bogus"}, &quits, 2, "", "prog: unknown option --bogus"},
           {{"-Vq"}, &quits, 2, "", "prog: unknown option -q in -Vq (see prog --help)\n" + kUsage},
           {{"--ui=headless"}, &fails, 1, "", "Graphics error"},
           {{"--ui=headless", "--keys=ab"}, &readsKeys, 3, "", ""},
       }) {
    const std::string what = ::testing::PrintToString(c.args);
    const Outcome o = RunHost(c.args, *c.body);
    EXPECT_EQ(o.status, c.status) << what;
    // An empty expectation means nothing at all was printed; otherwise only the beginning is
    // compared, since the usage text runs on past its first line.
    if (c.out.empty())
      EXPECT_EQ(o.out, "") << what;
    else
      EXPECT_EQ(o.out.substr(0, c.out.size()), c.out) << what;
    if (c.err.empty())
      EXPECT_EQ(o.err, "") << what;
    else
      EXPECT_EQ(o.err.substr(0, c.err.size()), c.err) << what;
  }
}

TEST(ProgramHost, WordsAfterTheEndOfOptionsReachTheBody) {
  ProgramArgs seen;
  // Without the -- the -h would ask for help and the body would not run. The lone - is a word in
  // either place.
  const Outcome o = RunHost({"--ui=headless", "--", "-h", "--version", "-"},
                            [&](Machine&, const ProgramArgs& args) {
                              seen = args;
                              return 0;
                            });
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(seen.positional, (std::vector<std::string>{"-h", "--version", "-"}));
}

TEST(ProgramHost, BatchAnswersKeyWaitsWhateverTheUi) {
  const auto batch = [](const ProgramArgs& args) { return args.own.count("render") > 0; };
  // Asks for a window, yet needs no display: the batch test is made first, and when it says yes
  // the frontend choice is passed over.
  const Outcome o = RunHost(
      {"--ui=window", "--render=x.png"},
      [](Machine& machine, const ProgramArgs&) {
        // 27 is Esc, the answer to a key wait in a batch run; both ways of waiting for a key must
        // get it.
        return machine.BiosWaitKey() == 27 && machine.readkey() == 27 ? 0 : 1;
      },
      batch);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
}

TEST(ProgramHost, FaultsAreReportedAfterTheRun) {
  testing::TempDir dir;
  // A plain exception is not the end of the run's work: the shot is still tried, here in a missing
  // directory, so both messages must come out.
  const Outcome o = RunHost(
      {"--ui=headless", "--shot=" + dir / "gone/s"},
      [](Machine&, const ProgramArgs&) -> int { throw std::runtime_error("out of paper"); });
  EXPECT_EQ(o.status, 1);
  EXPECT_THAT(o.err, HasSubstr("prog: internal error: out of paper\n"));
  EXPECT_THAT(o.err, HasSubstr("prog: cannot write snapshot file " + dir / "gone/s.txt"));
}

TEST(ProgramHost, AnOutputThatCannotBeWrittenFailsTheRun) {
  KeyReader reader;
  // /dev/full can be opened but refuses what is written, so the run starts normally and the fault
  // shows only at the end, where it turns status 3 into 1.
  const Outcome full = RunHost({"--ui=headless", "--keys=ab", "--trace=/dev/full"}, reader.Body());
  EXPECT_EQ(full.status, 1);
  EXPECT_THAT(full.err,
              HasSubstr("prog: cannot write the trace file /dev/full: No space left on device"));
  EXPECT_EQ(reader.chars, "ab") << "the run itself went on";

  // Snapshots under a file-size limit: reported, never the end of the process.
  testing::TempDir dir;
  const pid_t pid = fork();
  if (pid == 0) {
    const int err = ::open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(err, 2);
    // The limit holds for the err file too, so the messages together must fit in 512 bytes.
    const rlimit limit{512, 512};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string prog = "prog", ui = "--ui=headless", keys = "--keys=<shot:" + dir / "s" + ">x",
                shot = "--shot=" + dir / "end";
    char* argv[] = {prog.data(), ui.data(), keys.data(), shot.data()};
    // Leaves by _exit so that the child neither returns into the test runner nor flushes output
    // buffers copied from the parent. The body returns 0; the failed shots make it 1.
    _exit(RunProgram(4, argv, kInfo, [](Machine& machine, const ProgramArgs&) {
      machine.readkey();
      return 0;
    }));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // Reaching the limit raises SIGXFSZ, which kills a process by default; the host ignores it, so
  // the write fails with an error instead.
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string err = dir.Read("err");
  // Both messages are expected: a failed shot at the key wait does not keep the final one from
  // being tried.
  EXPECT_THAT(err, HasSubstr("prog: cannot write snapshot file " + dir / "s.txt: File too large"));
  EXPECT_THAT(err,
              HasSubstr("prog: cannot write snapshot file " + dir / "end.txt: File too large"));
}

TEST(ProgramHost, ShotsOnAFullDiskKeepTheEarlierShots) {
  testing::TempDir dir;
  ::mkdir((dir / "small").c_str(), 0755);
  // One page of room, taken by the text of an earlier shot.
  const int full = testing::OnSmallDisk(dir / "small", 4096, [&] {
    dir.Write("small/s.txt", "an earlier shot");
    // Lies outside the small disk, so the messages can still be written when that disk is full.
    const int err = ::open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(err, 2);
    std::string prog = "prog", ui = "--ui=headless",
                keys = "--keys=<shot:" + dir / "small/s" + ">x";
    char* argv[] = {prog.data(), ui.data(), keys.data()};
    const int status = RunProgram(3, argv, kInfo, [](Machine& machine, const ProgramArgs&) {
      machine.readkey();
      return 0;
    });
    const bool told =
        dir.Read("err").find("prog: cannot write snapshot file " +
                             dir / "small/s.txt: No space left on device") != std::string::npos;
    // The earlier text must be whole and the only entry left on the small disk, with no
    // half-written file beside it. The outcome goes back as a number, 0 for success.
    return status == 1 && told && dir.Read("small/s.txt") == "an earlier shot" &&
                   dir.List().find("saving") == std::string::npos &&
                   std::distance(std::filesystem::directory_iterator(dir / "small"),
                                 std::filesystem::directory_iterator()) == 1
               ? 0
               : 1;
  });
  if (full == testing::kNoSmallDisk) GTEST_SKIP() << "no small file system here";
  EXPECT_EQ(full, 0);
}

// A program that cannot go on ends the run with the line it showed last.
int EndsWithItsLine(Machine& machine, const ProgramArgs&) {
  // The byte CD is a double horizontal line in code page 437, and comes out as U+2550 once turned
  // into UTF-8.
  const std::string line = "Graphics error: no \xCD\xCD capability.";
  machine.console.WriteLn(line);
  // The host prints this message as it stands, without the "prog: " that its own messages carry.
  throw RunEnded(1, line);
}

TEST(ProgramHost, TheLineARunEndsWithGoesToStderrAsUtf8) {
  const Outcome o = RunHost({"--ui=headless"}, EndsWithItsLine);
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.err, "Graphics error: no \u2550\u2550 capability.\n");
}

TEST(ProgramHost, TheLineARunEndsWithComesAfterTheTerminalIsRestored) {
  testing::PtyChild child(80, 25, {{"TERM", "xterm-256color"}}, [](int) {
    std::string prog = "prog", ui = "--ui=terminal";
    char* argv[] = {prog.data(), ui.data()};
    return RunProgram(2, argv, kInfo, EndsWithItsLine);
  });
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(testing::AnswerProbe(child, "\x1b[?62;22c"));
  const int status = child.Finish();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  // The screen showed the line; the normal screen, given back, shows it too.
  const std::string& out = child.Output();
  // The sequence that leaves the alternate screen. Taking the last one splits the output into what
  // the program's screen showed and what the normal screen received.
  const std::size_t restored = out.rfind("\x1b[?1049l");
  ASSERT_NE(restored, std::string::npos) << out;
  EXPECT_NE(out.substr(0, restored).find("Graphics error: no"), std::string::npos);
  // The terminal device turns the newline into \r\n, unlike the plain \n seen when stderr is
  // captured.
  EXPECT_THAT(out.substr(restored), HasSubstr("Graphics error: no \u2550\u2550 capability.\r\n"));
}

}  // namespace
}  // namespace pc
