// The terminal frontend in a real terminal emulator: tmux, driven by
// send-keys and read by capture-pane, on a server of its own. Graphics
// there are half blocks, and the texts the programs draw must read as
// text in the pane. Skipped where tmux is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kScreenLimit{10000};
constexpr milliseconds kPollStep{50};

// Quotes a word for the shell.
std::string Quoted(const std::string& word) {
  std::string out = "'";
  for (const char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

class InTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs tmux";
    ASSERT_FALSE(session.Dir().empty());
    session.CopyExample("SALES.QVX");
    // A server of each test's own: one being killed may linger a moment.
    static int tests = 0;
    socket_ = "qv-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(++tests);
  }
  void TearDown() override {
    if (started_) Tmux("kill-server");
  }

  // A tmux command on our own server; its output.
  std::string Tmux(const std::string& args) {
    const std::string command = "tmux -L " + socket_ + " -f /dev/null " + args + " 2>/dev/null";
    std::string out;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
      char buffer[4096];
      std::size_t got;
      while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
      ::pclose(pipe);
    }
    return out;
  }

  // Runs the program in a cols x rows pane of a terminal tmux knows well.
  void Start(const std::string& exe, const std::vector<std::string>& args, int cols, int rows) {
    std::string command = "cd " + Quoted(session.Dir()) + " && exec env TERM=xterm-256color " +
                          Quoted(exe) + " --ui=terminal";
    for (const std::string& a : args) command += " " + Quoted(a);
    Tmux("new-session -d -s run -x " + std::to_string(cols) + " -y " + std::to_string(rows) + " " +
         Quoted(command));
    started_ = true;
  }

  std::string Pane() { return Tmux("capture-pane -p -t run"); }

  // The pane once it holds every one of `texts`; the last one read.
  std::string AwaitPane(const std::vector<std::string>& texts) {
    std::string pane;
    const auto deadline = Clock::now() + kScreenLimit;
    while (Clock::now() < deadline) {
      pane = Pane();
      bool all = true;
      for (const std::string& t : texts) all = all && pane.find(t) != std::string::npos;
      if (all) break;
      std::this_thread::sleep_for(kPollStep);
    }
    return pane;
  }

  void Keys(const std::string& keys) { Tmux("send-keys -t run " + keys); }

  e2e::Session session;
  std::string socket_;
  bool started_ = false;
};

class TapecalcInTmux : public InTmux, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TapecalcInTmux, TheDisplayTapeMemoriesAndModeReadAsText) {
  const auto [cols, rows] = GetParam();
  Start(TAPECALC_EXE, {}, cols, rows);
  ASSERT_NE(AwaitPane({"Memory registers"}).find("Memory registers"), std::string::npos) << Pane();
  Keys("'12.5+7*3='");
  std::vector<std::string> want = {"58.5", "12.5", "0.00", " Float Mode"};
  // The nine registers are drawn closer than 25 rows can part them; 40 can.
  if (rows >= 40) {
    for (int r = 1; r <= 9; ++r) want.push_back(std::to_string(r) + ".               0.00");
  }
  const std::string pane = AwaitPane(want);
  for (const std::string& t : want)
    EXPECT_NE(pane.find(t), std::string::npos) << t << " in\n" << pane;
}

INSTANTIATE_TEST_SUITE_P(Sizes, TapecalcInTmux,
                         ::testing::Values(std::pair{80, 25}, std::pair{120, 40}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });

class ChartInTmux : public InTmux, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ChartInTmux, TitleAxisLabelsAndLegendReadAsText) {
  const auto [cols, rows] = GetParam();
  Start(e2e::QuorvaExe(), {"SALES"}, cols, rows);
  // The View menu opens with the chart loaded; Enter draws the graph.
  ASSERT_NE(AwaitPane({"Graph"}).find("Graph"), std::string::npos) << Pane();
  Keys("Enter");
  const std::vector<std::string> want = {
      "Quarterly Sales", "by region, 2025", "Q1",    "Q4",   "200",
      "Quarter",         "North",           "South", "East", "West"};
  const std::string pane = AwaitPane(want);
  for (const std::string& t : want)
    EXPECT_NE(pane.find(t), std::string::npos) << t << " in\n" << pane;
  // A resize redraws the picture for the new size.
  Tmux("resize-window -t run -x " + std::to_string(cols + 20) + " -y " + std::to_string(rows + 5));
  EXPECT_NE(AwaitPane({"Quarterly Sales"}).find("Quarterly Sales"), std::string::npos);
  Keys("Escape");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChartInTmux,
                         ::testing::Values(std::pair{80, 25}, std::pair{120, 40}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });

}  // namespace
