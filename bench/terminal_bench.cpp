// What the terminal frontend sends, and how long a present takes, for the
// screen changes of a working session: windows opened and closed, a hilite
// moved, text written, the whole screen changed. The run goes on a
// pseudo-terminal; this process plays the terminal and counts the bytes
// between markers the run writes after each event. Measures and prints.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/frontends/terminal_frontend.h"
#include "platform/frontends/terminal_pty_harness.h"
#include "platform/graphics/graphics.h"
#include "platform/machine/machine.h"

namespace {

constexpr int kRounds = 200;

enum Event {
  kStart,
  kNothing,
  kOpen,
  kHilite,
  kText,
  kClose,
  kRedrawn,
  kWholeScreen,
  kPicture,
  kPictureText,
  kBackToText,
  kEvents
};

struct EventInfo {
  const char* name;
  const char* aim;
};
constexpr std::array<EventInfo, kEvents> kInfo = {{
    {"start (one full paint)", "< 6 KB, once"},
    {"nothing changed", "0"},
    {"window opened", "< 1 KB"},
    {"hilite moved", "< 64"},
    {"text written", ""},
    {"window closed", "< 1 KB"},
    {"data screen redrawn", ""},
    {"whole screen new", "< 6 KB"},
    {"chart, half blocks", ""},
    {"chart and its text", ""},
    {"back to text", "< 6 KB"},
}};

// The marker after each event: an OSC string the frontend never sends.
constexpr std::string_view kMarker = "\x1b]9999;";

void Put(pc::TextScreen& screen, int col, int row, std::string_view text, uint8_t attr) {
  for (char c : text) screen.Put(col++, row, static_cast<uint8_t>(c), attr);
}

// A data screen: a title bar, value rows in columns, a status line.
void DrawDataScreen(pc::TextScreen& screen, int variant) {
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) screen.Put(col, row, ' ', 0x17);
  }
  Put(screen, 1, 1,
      " Data Screen                                                      Chart type A ", 0x70);
  for (int row = 3; row <= 22; ++row) {
    char line[81];
    std::snprintf(line, sizeof line, "%2d  Value %-3d %9.2f %9.2f %9.2f %9.2f", row - 2,
                  row + variant, (row * 37 + variant) % 1000 / 7.0, (row * 53) % 1000 / 3.0,
                  (row * 11) % 100 * 1.5, (row * 97 + variant) % 1000 / 9.0);
    Put(screen, 2, row, line, 0x1F);
  }
  Put(screen, 1, 24,
      " F1 Help   Esc Menus   F3 Input form                                          ", 0x30);
}

// A framed window with a shadow, the way the window stack draws one.
void DrawWindow(pc::TextScreen& screen, int left, int top, int width, int height) {
  for (int row = top; row < top + height; ++row) {
    for (int col = left; col < left + width; ++col) {
      uint8_t ch = ' ';
      if (row == top || row == top + height - 1) ch = 0xCD;
      if (col == left || col == left + width - 1) ch = 0xBA;
      if (row == top && col == left) ch = 0xC9;
      if (row == top && col == left + width - 1) ch = 0xBB;
      if (row == top + height - 1 && col == left) ch = 0xC8;
      if (row == top + height - 1 && col == left + width - 1) ch = 0xBC;
      screen.Put(col, row, ch, 0x4F);
    }
  }
  for (int row = top + 1; row <= top + height; ++row) screen.SetAttr(left + width, row, 0x08);
  for (int col = left + 1; col <= left + width; ++col) screen.SetAttr(col, top + height, 0x08);
  const char* items[] = {"Graph", "Print", "Save", "Get", "Reset", "Quit"};
  for (int i = 0; i < 6 && i < height - 2; ++i) Put(screen, left + 2, top + 1 + i, items[i], 0x4F);
}

void Hilite(pc::TextScreen& screen, int left, int row, int width, uint8_t attr) {
  for (int col = left; col < left + width; ++col) screen.SetAttr(col, row, attr);
}

// A bar chart with a line over it: axes, ticks, gridlines, bars, a legend;
// with `text` also its title, axis labels, legend names and notes.
void DrawChart(pc::Graphics& g, bool text) {
  g.registerbgidriver(pc::LinkedDriver::EgaVga);
  g.registerbgifont(pc::LinkedFont::Triplex);
  int driver = pc::gfx::EGA, mode = pc::gfx::EGAHi;
  g.initgraph(driver, mode, "");
  g.setcolor(8);
  for (int y = 60; y <= 300; y += 24) g.line(70, y, 600, y);
  g.setcolor(15);
  g.line(70, 40, 70, 300);
  g.line(70, 300, 600, 300);
  for (int x = 70; x <= 600; x += 44) g.line(x, 300, x, 304);
  for (int i = 0; i < 12; ++i) {
    const int top = 300 - (i * 37 % 200 + 30);
    g.setfillstyle(i % 3 + 1, i % 3 + 2);
    g.bar3d(80 + i * 44, top, 100 + i * 44, 300, 5, true);
  }
  g.setcolor(14);
  g.moveto(90, 200);
  for (int i = 1; i < 12; ++i) g.lineto(90 + i * 44, 200 - (i * 53 % 120));
  for (int i = 0; i < 3; ++i) {
    g.setfillstyle(pc::gfx::SolidFill, i + 2);
    g.bar(150 + i * 140, 326, 162 + i * 140, 336);
  }
  if (!text) return;
  g.setcolor(15);
  g.settextjustify(pc::gfx::CenterText, pc::gfx::TopText);
  g.settextstyle(pc::gfx::TriplexFont, pc::gfx::HorizDir, 3);
  g.outtextxy(320, 2, "Quarterly Sales");
  g.settextstyle(pc::gfx::DefaultFont, pc::gfx::HorizDir, 1);
  g.outtextxy(320, 312, "Quarter");
  for (int i = 0; i < 12; ++i) g.outtextxy(90 + i * 44, 306, "M" + std::to_string(i + 1));
  g.settextjustify(pc::gfx::RightText, pc::gfx::CenterText);
  for (int y = 60, v = 200; y <= 300; y += 24, v -= 20) g.outtextxy(64, y, std::to_string(v));
  g.settextjustify(pc::gfx::LeftText, pc::gfx::TopText);
  const char* names[] = {"North", "South", "East"};
  for (int i = 0; i < 3; ++i) g.outtextxy(168 + i * 140, 327, names[i]);
  g.outtextxy(420, 50, "Note: estimates");
  g.settextstyle(pc::gfx::DefaultFont, pc::gfx::VertDir, 1);
  g.outtextxy(20, 170, "k$");
}

// The run on the pseudo-terminal: each event, its present timed, then its
// marker. Reports "event count microseconds" lines at the end.
int RunSession(int report) {
  std::string error;
  auto frontend = pc::TerminalFrontend::Open(error);
  if (!frontend) {
    pc::testing::Report(report, "error " + error + "\n");
    return 1;
  }
  const int tty = ::open("/dev/tty", O_WRONLY | O_CLOEXEC);
  pc::Machine machine(*frontend);
  std::array<double, kEvents> micros{};
  std::array<int, kEvents> counts{};
  const auto present = [&](Event event) {
    const auto start = std::chrono::steady_clock::now();
    frontend->Present(machine);
    micros[event] +=
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    ++counts[event];
    pc::testing::Report(tty, std::string(kMarker) + std::to_string(event) + "\x07");
  };

  DrawDataScreen(machine.Screen, 0);
  machine.console.gotoxy(10, 5);
  present(kStart);
  for (int round = 0; round < kRounds; ++round) {
    present(kNothing);
    const auto saved = machine.Screen.Memory;
    DrawWindow(machine.Screen, 20, 4, 24, 10);
    present(kOpen);
    for (int item = 0; item < 5; ++item) {
      Hilite(machine.Screen, 21, 5 + item, 22, 0x4F);
      Hilite(machine.Screen, 21, 6 + item, 22, 0x70);
      present(kHilite);
    }
    Put(machine.Screen, 22, 12, round % 2 ? "Saved as SALES.QVX  " : "Enter a file name:  ", 0x4E);
    present(kText);
    machine.Screen.Memory = saved;
    present(kClose);
    DrawDataScreen(machine.Screen, round + 1);
    present(kRedrawn);
    // A new glyph in every cell, each row in colours of its own.
    for (int row = 1; row <= 25; ++row) {
      const auto attr =
          static_cast<uint8_t>(((row + round) % 7 + 1) << 4 | ((row + round) % 15 + 1));
      for (int col = 1; col <= 80; ++col) {
        machine.Screen.Put(col, row, static_cast<uint8_t>('!' + (col + row + round) % 90), attr);
      }
    }
    present(kWholeScreen);
    // A chart shown from the data screen, alone and with its text, and back.
    for (const bool text : {false, true}) {
      DrawChart(machine.graphics, text);
      present(text ? kPictureText : kPicture);
      machine.graphics.closegraph();
      present(kBackToText);
    }
  }
  ::close(tty);
  std::string lines;
  for (int e = 0; e < kEvents; ++e) {
    lines += std::to_string(e) + " " + std::to_string(counts[e]) + " " + std::to_string(micros[e]) +
             "\n";
  }
  pc::testing::Report(report, lines);
  return 0;
}

// From opening the frontend to the first screen sent, in microseconds, as
// the run in the pseudo-terminal measures it.
int FirstScreen(int report) {
  const auto start = std::chrono::steady_clock::now();
  std::string error;
  auto frontend = pc::TerminalFrontend::Open(error);
  if (!frontend) return 1;
  pc::Machine machine(*frontend);
  DrawDataScreen(machine.Screen, 0);
  frontend->Present(machine);
  const double us =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  pc::testing::Report(report, std::to_string(static_cast<long>(us)) + "\n");
  return 0;
}

// The median of `runs` first screens of a terminal with the environment
// `env` that answers the probe with `reply`, or never when it is empty.
double MedianFirstScreenMs(const std::map<std::string, std::string>& env, std::string_view reply,
                           int runs) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    pc::testing::PtyChild child(80, 25, env, FirstScreen);
    if (!child.Started() || (!reply.empty() && !pc::testing::AnswerProbe(child, reply))) return -1;
    if (!child.WaitReport(2)) return -1;
    child.Finish();
    ms.push_back(std::atof(child.report.c_str()) / 1000);
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

void PrintFirstScreens() {
  struct Case {
    const char* name;
    std::map<std::string, std::string> env;
    const char* reply;
  };
  const Case cases[] = {
      {"xterm, answers the probe", {{"TERM", "xterm-256color"}}, "\x1b[?62;22c"},
      {"xterm, never answers", {{"TERM", "xterm-256color"}}, ""},
      {"named terminal, never answers",
       {{"TERM", "xterm-256color"}, {"TERM_PROGRAM", "vscode"}},
       ""},
      {"Linux console (no probe)", {{"TERM", "linux"}}, ""},
  };
  std::printf(
      "\nfrom start to the first screen, median of 21 runs (aim: at most 100 ms unanswered)\n");
  for (const Case& c : cases)
    std::printf("%-32s %8.1f ms\n", c.name, MedianFirstScreenMs(c.env, c.reply, 21));
}

}  // namespace

int main() {
  pc::testing::PtyChild child(80, 25, {{"TERM", "xterm-256color"}}, RunSession);
  if (!child.Started() || !pc::testing::AnswerProbe(child, "\x1b[?62;22c")) {
    std::fprintf(stderr, "terminal_bench: the pseudo-terminal run did not start\n");
    return 1;
  }
  child.Finish(60000);

  // Bytes between markers, by event.
  const std::string& out = child.Output();
  std::array<double, kEvents> bytes{};
  std::size_t from = out.find("\x1b[c");  // set-up and the probe come first
  from = from == std::string::npos ? 0 : from + 3;
  for (std::size_t at = out.find(kMarker, from); at != std::string::npos;
       at = out.find(kMarker, from)) {
    const int event = std::atoi(out.c_str() + at + kMarker.size());
    if (event >= 0 && event < kEvents) bytes[event] += static_cast<double>(at - from);
    from = out.find('\x07', at) + 1;
  }

  std::map<int, std::pair<int, double>> timing;  // event -> count, microseconds
  int event = 0, count = 0;
  double micros = 0;
  const char* line = child.report.c_str();
  while (std::sscanf(line, "%d %d %lf", &event, &count, &micros) == 3) {
    timing[event] = {count, micros};
    line = std::strchr(line, '\n');
    if (line == nullptr) break;
    ++line;
  }
  if (timing.empty()) {
    std::fprintf(stderr, "terminal_bench: no timings came back: %s\n", child.report.c_str());
    return 1;
  }

  std::printf("terminal frontend on an 80x25 pseudo-terminal, %d rounds\n", kRounds);
  std::printf("%-24s %7s %12s %10s   %s\n", "event", "count", "bytes/event", "us/event",
              "aim (bytes)");
  for (int e = 0; e < kEvents; ++e) {
    const auto [n, us] = timing[e];
    if (n == 0) continue;
    std::printf("%-24s %7d %12.1f %10.1f   %s\n", kInfo[e].name, n, bytes[e] / n, us / n,
                kInfo[e].aim);
  }
  PrintFirstScreens();
  return 0;
}
