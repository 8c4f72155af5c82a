// Printer targets that are commands which never read (|sleep 100): printing
// gives control back, Esc cancels with the printing-failed message, and
// quitting is never held up by the command, headless and on a terminal.
#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/frontends/terminal_pty_harness.h"
#include "tests/e2e/e2e_support.h"

namespace {

const std::string kStuck = "--lpt1=|sleep 100";
const std::string kFailed = "\"Printing to LPT1 failed.  Press any key...\"";

// The keys from the data screen to a print in `mode` on LPT1 (the margin
// question, where there is one, answered no), Enter on the chart.
std::string PrintKeys(char mode) {
  const bool margins = mode <= '4';
  return std::string("<F2>/vp") + mode + "<Enter>" + (margins ? "n" : "") + "x<Enter>";
}

class StuckPrinter : public ::testing::Test {
 protected:
  void SetUp() override { s.CopyExample("SALES.QVX"); }
  e2e::Session s;
};

TEST_F(StuckPrinter, EscCancelsThePrintOfEveryModeAndQuitEnds) {
  for (char mode : std::string("123456")) {
    const auto run =
        s.Run({kStuck, "--trace=" + s.Path("trace"), "SALES"}, PrintKeys(mode) + "<Esc>x/qq");
    EXPECT_EQ(run.status, 0) << mode << ": " << run.err;
    EXPECT_NE(s.ReadFile("trace").find(kFailed), std::string::npos) << mode;
  }
}

TEST_F(StuckPrinter, APrintNobodyCancelsGivesUpByItself) {
  // The keys run out while the command takes nothing: the print fails and
  // the run ends as the script does.
  const auto run = s.Run({kStuck, "--trace=" + s.Path("trace"), "SALES"}, PrintKeys('1'));
  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_NE(s.ReadFile("trace").find(kFailed), std::string::npos);
}

TEST_F(StuckPrinter, TapecalcQuitsWithoutWaitingOnItsPrinter) {
  EXPECT_EQ(s.RunProgram(TAPECALC_EXE, {"--ui=headless", kStuck, "--keys=Q"}).status, 0);
  // Lines the command never took are reported as the failed printer they are.
  const auto run = s.RunProgram(TAPECALC_EXE, {"--ui=headless", kStuck, "--keys=P5+Q"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Runtime error 160: the printer lpt1 failed"), std::string::npos)
      << run.err;
}

TEST_F(StuckPrinter, EscOnTheTerminalCancelsAndQuitEnds) {
  const std::string dir = s.Dir();
  pc::testing::PtyChild child(80, 25, {{"TERM", "xterm-256color"}}, [&](int) {
    return e2e::ExecIn(
        dir, {e2e::QuorvaExe(), "--ui=terminal", kStuck, "--keys=" + PrintKeys('5'), "SALES"});
  });
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(pc::testing::AnswerProbe(child, "\x1b[?62;22c"));
  // Esc while the command takes nothing: the chart changes (the message
  // waits for its key). Each key alone, so that none reads as Alt with the next.
  ::poll(nullptr, 0, 500);
  const std::size_t before = child.Output().size();
  child.Type("\x1b");
  EXPECT_TRUE(child.WaitOutput("\x1b[", before, 60000));
  ::poll(nullptr, 0, 500);
  child.Type("x");
  ::poll(nullptr, 0, 200);
  child.Type("/qq");
  const int status = child.Finish(60000);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
