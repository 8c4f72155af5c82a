// The terminal frontend in a real terminal emulator: tmux, driven by
// send-keys and read by capture-pane, on a server of its own. Graphics
// there are half blocks, and the texts the programs draw must read as
// text in the pane. Skipped where tmux is not installed.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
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

  // Runs the program from a shell that stays after it, saying how it ended.
  void StartInShell(const std::string& exe, const std::vector<std::string>& args, int cols,
                    int rows, const std::string& term = "xterm-256color") {
    std::string program = "env TERM=" + term + " " + Quoted(exe) + " --ui=terminal";
    for (const std::string& a : args) program += " " + Quoted(a);
    const std::string shell =
        "cd " + Quoted(session.Dir()) + " && " + program + "; echo EXIT:$?; exec sleep 60";
    Tmux("new-session -d -s run -x " + std::to_string(cols) + " -y " + std::to_string(rows) + " " +
         Quoted("sh -c " + Quoted(shell)));
    started_ = true;
  }

  std::string Pane() { return Tmux("capture-pane -p -t run"); }

  // What the terminal keeps of a pane beyond its text.
  std::string PaneState() {
    return Tmux("display-message -p -t run '#{pane_title}|#{cursor_flag}|#{alternate_on}'") +
           Tmux("show-options -p -t run");
  }

  // An SGR mouse press and release of the left button at a 1-based cell.
  void Click(int col, int row) {
    const std::string report = "[<0;" + std::to_string(col) + ";" + std::to_string(row);
    std::string hex = "1b";
    char byte[4];
    for (const char c : report + "M\x1b" + report + "m") {
      std::snprintf(byte, sizeof byte, " %02x", static_cast<unsigned char>(c));
      hex += byte;
    }
    Tmux("send-keys -t run -H " + hex);
  }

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
  // Characters typed as they are.
  void Type(const std::string& text) { Tmux("send-keys -t run -l " + Quoted(text)); }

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

// The rows of the pane, top to bottom.
std::vector<std::string> Lines(const std::string& pane) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at <= pane.size()) {
    const std::size_t end = std::min(pane.find('\n', at), pane.size());
    lines.push_back(pane.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

std::string Register(int r, const std::string& value) {
  return std::to_string(r) + "." + std::string(19 - value.size(), ' ') + value;
}

TEST_P(TapecalcInTmux, EveryRegisterOnItsLineWithItsValue) {
  const auto [cols, rows] = GetParam();
  Start(TAPECALC_EXE, {}, cols, rows);
  ASSERT_NE(AwaitPane({"Memory registers"}).find("Memory registers"), std::string::npos) << Pane();
  // Register r takes 11 r: each subtotal adds 11 and is stored.
  for (int r = 1; r <= 9; ++r) Type("11SM" + std::to_string(r) + "R ");
  std::vector<std::string> want;
  for (int r = 1; r <= 9; ++r) want.push_back(Register(r, std::to_string(11 * r)));
  const std::string pane = AwaitPane(want);
  for (const std::string& t : want)
    EXPECT_NE(pane.find(t), std::string::npos) << t << " in\n" << pane;
}

TEST_P(TapecalcInTmux, ThirtyEntriesReadInOrderAndTheDialogsWhole) {
  const auto [cols, rows] = GetParam();
  Start(TAPECALC_EXE, {}, cols, rows);
  ASSERT_NE(AwaitPane({"Memory registers"}).find("Memory registers"), std::string::npos) << Pane();
  std::string keys;
  for (int i = 1; i <= 30; ++i) keys += std::to_string(i) + "+";
  Type(keys);
  const std::string pane = AwaitPane({"+                 30"});
  // The tape's lines stand one below the other, each the one after.
  std::vector<int> seen;
  for (const std::string& line : Lines(pane)) {
    const std::size_t at = line.find("+ ");
    if (at == std::string::npos || at + 20 > line.size()) continue;
    seen.push_back(std::stoi(line.substr(at + 1, 19)));
  }
  ASSERT_GE(seen.size(), 8u) << pane;
  EXPECT_EQ(seen.back(), 30) << pane;
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 1] + 1) << pane;

  Type("T");
  const std::vector<std::string> help = {
      "TAPE SCROLLING ACTIVTED!",     "Up to 500 previous entries",
      "since start or last \"OVER\"", "can be scrolled. Tape will",
      "not scroll past either end.",  "Use KeyPad to scroll entries:",
      "Up/Down Arrows - one line",    "PgUp/PgDn      - 21VGA;15EGA",
      "Home/End       - Top/Bottom",  "ESC to Return to Calculator.",
      "Bottom Displayed (Go up only)"};
  std::string shown = AwaitPane(help);
  for (const std::string& t : help)
    EXPECT_NE(shown.find(t), std::string::npos) << t << "\n" << shown;
  Keys("Escape");
  // Esc is told from the start of a sequence by a pause.
  const auto deadline = Clock::now() + kScreenLimit;
  while (Pane().find("TAPE SCROLLING") != std::string::npos && Clock::now() < deadline)
    std::this_thread::sleep_for(kPollStep);
  Type("M");
  const std::vector<std::string> first = {"Which memory do you want to work with?",
                                          "Select 1 - 9  to select Memory Registar",
                                          "Select 0 to return directly to Calculator"};
  shown = AwaitPane(first);
  for (const std::string& t : first)
    EXPECT_NE(shown.find(t), std::string::npos) << t << "\n" << shown;
  Type("5");
  const std::vector<std::string> options = {"Do you want to process memory 5 by:",
                                            "(R)eplacing memory with the total.",
                                            "(A)dding this total to memory.",
                                            "(S)ubtracting this total from memory.",
                                            "(M)ultipling this total by memory.",
                                            "(D)ividing this total by memory.",
                                            "(Z)subtracting memory from this total.",
                                            "(X)dividing memory by this total.",
                                            "(L)eaving memory intact."};
  shown = AwaitPane(options);
  for (const std::string& t : options)
    EXPECT_NE(shown.find(t), std::string::npos) << t << "\n" << shown;
  Type("A");
  const std::vector<std::string> report = {"Memory 5 has been ADDED TO Total:",
                                           "Press any key to return to calculator..."};
  shown = AwaitPane(report);
  for (const std::string& t : report)
    EXPECT_NE(shown.find(t), std::string::npos) << t << "\n" << shown;
}

// A click on the legend of a key pad key types that key.
TEST_P(TapecalcInTmux, AClickOnTheSevenTypesSeven) {
  const auto [cols, rows] = GetParam();
  Start(TAPECALC_EXE, {}, cols, rows);
  const std::string pane = AwaitPane({"Home", "PgUp"});
  const std::vector<std::string> lines = Lines(pane);
  int row = 0, col = 0;
  for (std::size_t r = 0; r < lines.size() && row == 0; ++r) {
    const std::size_t at = lines[r].find("Home");
    if (at != std::string::npos) {
      row = static_cast<int>(r) + 1;
      col = static_cast<int>(at) + 2;
    }
  }
  ASSERT_GT(row, 0) << pane;
  Click(col, row);
  Type("=");
  const std::string after = AwaitPane({"+                  7"});
  EXPECT_NE(after.find("+                  7"), std::string::npos) << after;
}

// A terminal made as small as a cell and large again while a dialog
// shows: the notice, then the dialog as it was; nothing is typed.
TEST_P(TapecalcInTmux, ResizedToOneCellAndBackWhileADialogShows) {
  const auto [cols, rows] = GetParam();
  Start(TAPECALC_EXE, {}, cols, rows);
  AwaitPane({"Memory registers"});
  Type("M");
  const std::string dialog = "Which memory do you want to work with?";
  ASSERT_NE(AwaitPane({dialog}).find(dialog), std::string::npos) << Pane();
  for (const auto& [c, r] : {std::pair{1, 1}, std::pair{40, 10}, std::pair{cols, rows}}) {
    Tmux("resize-window -t run -x " + std::to_string(c) + " -y " + std::to_string(r));
    std::this_thread::sleep_for(milliseconds(150));
  }
  const std::string pane = AwaitPane({dialog, "0   1   2   3   4   5   6   7   8   9"});
  EXPECT_NE(pane.find(dialog), std::string::npos) << pane;
  EXPECT_EQ(pane.find("Do you want to process memory"), std::string::npos) << pane;
  Type("0");
  const std::string back = AwaitPane({"Tape Scroller"});
  EXPECT_EQ(back.find(dialog), std::string::npos) << back;
}

// A terminal of eight colours shows no bright background: the face's
// papers take their dark colours, and every text stays readable.
TEST_P(TapecalcInTmux, OnEightColoursNoPaperIsBright) {
  const auto [cols, rows] = GetParam();
  StartInShell(TAPECALC_EXE, {}, cols, rows, "screen");
  const std::string pane = AwaitPane({"Memory registers", "Toggle Printer On/Off", "PgUp"});
  EXPECT_NE(pane.find("Currently: Float Mode"), std::string::npos) << pane;
  const std::string coloured = Tmux("capture-pane -e -p -t run");
  for (const char* bright : {"[100m", "[101m", "[107m", ";107m", ";100m", "\u2588"})
    EXPECT_EQ(coloured.find(bright), std::string::npos) << bright;
}

INSTANTIATE_TEST_SUITE_P(Sizes, TapecalcInTmux,
                         ::testing::Values(std::pair{80, 24}, std::pair{80, 25},
                                           std::pair{120, 40}),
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

namespace {

// quorva in the most common terminal size: the 25-row screen through a
// 24-row view that gives up the frame's lower edge and keeps what is worked
// on.
class QuorvaAt80x24 : public InTmux {};

TEST_F(QuorvaAt80x24, TheScreensShowWhatIsWorkedOn) {
  Start(e2e::QuorvaExe(), {"SALES"}, 80, 24);
  std::string pane = AwaitPane({"ChartType", "F1-help", "Current File: SALES.QVX"});
  EXPECT_NE(pane.find("F1-help"), std::string::npos) << pane;
  EXPECT_EQ(pane.find("needs 80"), std::string::npos) << pane;
  EXPECT_EQ(pane.find("Quorva Charting Program"), std::string::npos) << "the edge gives way";

  // The chart type menu down to its lowest item.
  Type("/c");
  ASSERT_NE(AwaitPane({"A. Vertical Bar"}).find("A. Vertical Bar"), std::string::npos) << Pane();
  // The hilite bar shows on the lowest item: its row takes other colours.
  const auto itemRow = [&] {
    for (const std::string& line : Lines(Tmux("capture-pane -e -p -t run")))
      if (line.find(". Stacked 3D Line") != std::string::npos) return line;
    return std::string();
  };
  const std::string unlit = itemRow();
  ASSERT_FALSE(unlit.empty());
  for (int i = 0; i < 12; ++i) Keys("Down");
  std::string lit = unlit;
  for (auto until = Clock::now() + kScreenLimit; lit == unlit && Clock::now() < until;) {
    std::this_thread::sleep_for(kPollStep);
    lit = itemRow();
  }
  EXPECT_NE(lit, unlit) << Pane();
  Keys("Escape");
  Type("/");
  Keys("Escape");

  // The input data form, its field moved down to screen row 15.
  const auto deadline = Clock::now() + kScreenLimit;
  while (Pane().find("Vertical Stacked Bar") != std::string::npos && Clock::now() < deadline)
    std::this_thread::sleep_for(kPollStep);
  Keys("F3");
  ASSERT_NE(AwaitPane({"INPUT DATA MODE"}).find("INPUT DATA MODE"), std::string::npos) << Pane();
  for (int i = 0; i < 9; ++i) Keys("Down");
  std::string cursor;
  for (auto until = Clock::now() + kScreenLimit; Clock::now() < until;) {
    cursor = Tmux("display-message -p -t run '#{cursor_y} #{cursor_flag}'");
    if (cursor == "14 1\n") break;
    std::this_thread::sleep_for(kPollStep);
  }
  EXPECT_EQ(cursor, "14 1\n") << "the cursor on the form's row 15\n" << Pane();
}

TEST_F(QuorvaAt80x24, TheDirectoryBrowser) {
  Start(e2e::QuorvaExe(), {"SALES"}, 80, 24);
  AwaitPane({"ChartType"});
  Type("/FD");
  const std::string pane = AwaitPane({"DIRECTORY", "SALES   .QVX"});
  EXPECT_NE(pane.find("SALES   .QVX"), std::string::npos) << pane;
  EXPECT_NE(pane.find("ESC -return"), std::string::npos) << pane;
}

// For a screen reader or a braille line: the chart as its words, the
// summary, the description and the data table in the picture's place.
TEST_F(QuorvaAt80x24, PicturesDescribedShowTheChartAsItsDescriptionAndTable) {
  Start(e2e::QuorvaExe(), {"--pictures=describe", "SALES"}, 80, 24);
  ASSERT_NE(AwaitPane({"Graph"}).find("Graph"), std::string::npos) << Pane();
  Keys("Enter");
  const std::vector<std::string> want = {
      "Vertical bar chart, Quarterly Sales, by region, 2025: 4 sets of 4 values",
      "Value axis: 0 to 200, step 25.",
      "Set 4, West: light red, solid fill; lowest 127, highest 188, total 616.",
      "Data table:",
      "    North  South  East  West",
      "Q4    172    131   126   188"};
  const std::string pane = AwaitPane(want);
  for (const std::string& t : want)
    EXPECT_NE(pane.find(t), std::string::npos) << t << " in\n" << pane;
  // No half blocks: the words alone.
  EXPECT_EQ(pane.find("\xE2\x96\x80"), std::string::npos) << pane;
  EXPECT_EQ(pane.find("\xE2\x96\x84"), std::string::npos) << pane;
  // A key goes on as from the picture: the View menu again.
  Keys("Escape");
  EXPECT_NE(AwaitPane({"ChartType"}).find("ChartType"), std::string::npos) << Pane();
}

TEST_F(QuorvaAt80x24, BelowItTheNoticeSaysWhatIsNeededAndHowToQuit) {
  StartInShell(e2e::QuorvaExe(), {"SALES"}, 79, 24);
  const std::string pane = AwaitPane({"needs 80 x 24", "Ctrl+C"});
  EXPECT_NE(pane.find("Ctrl+C to quit"), std::string::npos) << pane;
  Type("q");  // ignored: nothing is typed unseen
  Keys("C-c");
  EXPECT_NE(AwaitPane({"EXIT:130"}).find("EXIT:130"), std::string::npos) << Pane();
}

// Whatever way a program ends, the pane is as it was: its title, its
// options, the main screen and a cursor.
struct Ending {
  const char* program;
  const char* how;  // "quit", "term" or "ctrl-c"
  const char* status;
};

class LeavesThePaneAsItWas : public InTmux, public ::testing::WithParamInterface<Ending> {};

TEST_P(LeavesThePaneAsItWas, AfterTheProgramEnds) {
  const Ending& e = GetParam();
  const bool calc = std::string(e.program) == "tapecalc";
  StartInShell(calc ? TAPECALC_EXE : e2e::QuorvaExe(),
               calc ? std::vector<std::string>{} : std::vector<std::string>{"SALES"}, 80, 24);
  AwaitPane({calc ? "Memory registers" : "ChartType"});
  const std::string how = e.how;
  if (how == "quit") {
    Type(calc ? "Q" : "/qq");
  } else if (how == "term") {
    // The program is the last of the pane's shell's descendants.
    const auto childOf = [](const std::string& pid) {
      std::string child;
      if (std::FILE* pipe = ::popen(("pgrep -P " + pid).c_str(), "r")) {
        char buffer[64];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) child = buffer;
        ::pclose(pipe);
      }
      return child.empty() ? child : child.substr(0, child.size() - 1);
    };
    const std::string shell = Tmux("display-message -p -t run '#{pane_pid}'");
    std::string child = shell.substr(0, shell.size() - 1);
    for (std::string next = childOf(child); !next.empty(); next = childOf(child)) child = next;
    ASSERT_NE(child + "\n", shell);
    ASSERT_EQ(::kill(std::stoi(child), SIGTERM), 0);
  } else {
    Keys("C-c");
  }
  const std::string exit = std::string("EXIT:") + e.status;
  ASSERT_NE(AwaitPane({exit}).find(exit), std::string::npos) << Pane();
  const std::string host = Tmux("display-message -p -t run '#{host}'");
  EXPECT_EQ(PaneState(), host.substr(0, host.size() - 1) + "|1|0\n");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavesThePaneAsItWas,
    ::testing::Values(Ending{"tapecalc", "quit", "0"}, Ending{"tapecalc", "term", "143"},
                      Ending{"tapecalc", "ctrl-c", "130"}, Ending{"quorva", "quit", "0"},
                      Ending{"quorva", "term", "143"}, Ending{"quorva", "ctrl-c", "130"}),
    [](const auto& info) {
      std::string name = std::string(info.param.program) + "_" + info.param.how;
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

}  // namespace
