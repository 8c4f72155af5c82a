/*
 * Checks the terminal frontend from the terminal's side: a child process runs it on a pseudo
 * terminal, while the test plays the terminal and the user. The usual course is to start the
 * child, answer the probe it sends, type raw bytes and then wait for what comes back. Results
 * return by two ways, the report channel for decoded keys and progress marks, and the terminal
 * output for paints and mode switches. A report or a known piece of output is awaited before the
 * next step, since the two processes run side by side. The child's wait status is the last result:
 * its function returns 0 for success and other codes for the step that failed.
 */
#include "platform/frontends/terminal_frontend.h"

#include <gtest/gtest.h>
#include <sys/ioctl.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/frontends/terminal_pty_harness.h"
#include "platform/machine/machine.h"

namespace pc {
namespace {

using testing::AnswerProbe;
using testing::PtyChild;
using testing::Report;

// This terminal type has colours, so opening succeeds, but copies are refused on it, as the
// clipboard test expects.
const std::map<std::string, std::string> kXterm = {{"TERM", "xterm-256color"}};
// A device attributes reply without attribute 4, which would announce sixel. With no kitty reply
// before it either, graphics would fall back to half blocks.
constexpr std::string_view kPlainAttributes = "\x1b[?62;22c";

// Columns and rows count from 1. The bytes go in as code page 437 without decoding, and there is
// no wrapping, so the text must fit its row. The default attribute 0x1E is background 1 and
// foreground 14, yellow on blue.
void WriteText(Machine& machine, int col, int row, std::string_view text, uint8_t attr = 0x1E) {
  for (char c : text) machine.Screen.Put(col++, row, static_cast<uint8_t>(c), attr);
}

// Opens the frontend in the child; the exit code tells why it could not.
std::unique_ptr<TerminalFrontend> OpenInChild() {
  std::string error;
  auto frontend = TerminalFrontend::Open(error);
  // _Exit ends the child at once, without the exit handlers and static destructors it shares with
  // the test program it was forked from. No child function here returns 97, so that status points
  // to a failed opening.
  if (!frontend) std::_Exit(97);
  return frontend;
}

// Reports every key as its two bytes until 'q'.
int EchoKeys(Frontend& frontend, Machine& machine, int report) {
  // The 'q' is reported before the loop ends, so its pair counts in the lengths the tests wait
  // for: 24 keys with 'q' among them make 48 bytes.
  for (;;) {
    const Key key = frontend.WaitKey(machine);
    const char pair[2] = {static_cast<char>(key.ch), static_cast<char>(key.scan)};
    Report(report, std::string_view(pair, 2));
    if (key.ch == 'q') return 0;
  }
}

// WEXITSTATUS means something only for a process that exited, so WIFEXITED is asked first; a child
// killed by a signal counts as not clean.
bool ExitedCleanly(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// Undoes the packing of EchoKeys: character first, scan code second. A last byte without its
// partner is left out rather than read past the end.
std::vector<Key> KeysOf(const std::string& report) {
  std::vector<Key> keys;
  for (std::size_t i = 0; i + 1 < report.size(); i += 2) {
    keys.push_back(Key{static_cast<uint8_t>(report[i]), static_cast<uint8_t>(report[i + 1])});
  }
  return keys;
}

// The text of the output with every escape sequence taken out.
std::string WithoutSequences(std::string_view out) {
  std::string text;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] != 0x1B) {
      text += out[i];
      continue;
    }
    // A lone Esc at the very end has no kind byte to read. Otherwise the kind byte is consumed
    // here, so a two-byte sequence is gone without further work.
    if (i + 1 >= out.size()) break;
    const char kind = out[++i];
    if (kind == '[') {
      // Stops on the final byte, which the outer loop's increment then passes. In "ESC [ 2 J X"
      // the scan ends on 'J' and the next round copies 'X'.
      while (++i < out.size() && !(out[i] >= 0x40 && out[i] <= 0x7E)) {
      }
    } else if (kind == '_' || kind == 'P' || kind == ']') {
      // String sequences run to BEL or to ESC and a backslash. Their bodies may hold letters, so
      // the rule for a final byte would end them too early.
      while (++i < out.size() && !(out[i] == 0x1B && i + 1 < out.size() && out[i + 1] == '\\') &&
             out[i] != 0x07) {
      }
      // The ESC of the two-byte terminator is stepped over here and its backslash by the outer
      // loop; without this the backslash would end up in the text.
      if (i < out.size() && out[i] == 0x1B) ++i;
    }
  }
  return text;
}

TEST(TerminalFrontend, SequencesOfEachTerminalArriveAsDosPairs) {
  PtyChild child(80, 25, kXterm, [](int report) {
    auto frontend = OpenInChild();
    Machine machine(*frontend);
    return EchoKeys(*frontend, machine, report);
  });
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(AnswerProbe(child, kPlainAttributes));
  // xterm and VTE, then the Linux console, then rxvt's Ctrl+arrows.
  child.Type(
      "\x1bOP\x1b[15~\x1b[21~\x1b[A\x1bOB\x1b[5~\x1b[6~\x1b[H\x1b[F\x1b[2~\x1b[3~\x1b[1;5D\x1b[1;"
      "5C");
  // The Linux console numbers F1 to F5 by letter, so "[[E" is four after "[[A" and gives F5. Home
  // and End come as codes 1 and 4 with a tilde.
  child.Type("\x1b[[A\x1b[[E\x1b[1~\x1b[4~");
  child.Type("\x1bOd\x1bOc");
  // Bytes that are keys by themselves: 0x7F must come out as Backspace, {8, 14}, not as character
  // 127, and the tab and carriage return with their own scan codes.
  child.Type("a\x7f\r\tq");
  // 13 xterm and VTE keys, 4 of the console, 2 of rxvt and 5 single bytes make 24 pairs. The pairs
  // carry no separators, so one lost or extra key shifts the whole comparison.
  ASSERT_TRUE(child.WaitReport(2 * 24));
  const std::vector<Key> want = {{0, scan::F1},
                                 {0, scan::F5},
                                 {0, scan::F10},
                                 {0, scan::Up},
                                 {0, scan::Down},
                                 {0, scan::PgUp},
                                 {0, scan::PgDn},
                                 {0, scan::Home},
                                 {0, scan::End},
                                 {0, scan::Ins},
                                 {0, scan::Del},
                                 {0, scan::CtrlLeft},
                                 {0, scan::CtrlRight},
                                 {0, scan::F1},
                                 {0, scan::F5},
                                 {0, scan::Home},
                                 {0, scan::End},
                                 {0, scan::CtrlLeft},
                                 {0, scan::CtrlRight},
                                 {'a', 30},
                                 {8, 14},
                                 {13, 28},
                                 {9, 15},
                                 {'q', 16}};
  EXPECT_EQ(KeysOf(child.report), want);
  EXPECT_TRUE(ExitedCleanly(child.Finish()));
}

// A click types its cell (column, row); the wheel "u" and "d"; a double
// click "D".
std::vector<Key> CellKeys(const Pointer& p) {
  switch (p.kind) {
    case Pointer::Kind::WheelUp: return {Key{'u', 0}};
    case Pointer::Kind::WheelDown: return {Key{'d', 0}};
    case Pointer::Kind::Click: break;
  }
  // Asked before the cell is used, as a double click is still of kind Click. The first press of
  // the pair has already been reported as its cell, which is why the test expects {7, 7} and then
  // 'D'.
  if (p.clicks == 2) return {Key{'D', 0}};
  return {Key{static_cast<uint8_t>(p.Column()), static_cast<uint8_t>(p.Row())}};
}

TEST(TerminalFrontend, MouseReportsAndPastesArriveAsTheKeysTheyStandFor) {
  PtyChild child(100, 30, kXterm, [](int report) {
    auto frontend = OpenInChild();
    Machine machine(*frontend);
    machine.OnPointer = CellKeys;
    for (;;) {
      // Keys are read through the machine here because the pointer handler is set on it. The word
      // holds the character in its low byte and the scan code in its high byte, and is split into
      // the order KeysOf reads.
      const uint16_t word = machine.BiosWaitKey();
      const char pair[2] = {static_cast<char>(word & 0xFF), static_cast<char>(word >> 8)};
      Report(report, std::string_view(pair, 2));
      if (pair[0] == 'q') return 0;
    }
  });
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(AnswerProbe(child, kPlainAttributes));
  // A click and its release; the wheel; the right button, a drag and a
  // click beside the 80 x 25 screen type nothing.
  child.Type("\x1b[<0;12;5M\x1b[<0;12;5m\x1b[<64;3;3M\x1b[<65;3;3M");
  // Button 2 is the right one and 32 marks motion with the left button held. The last two presses
  // lie at column 90 and row 28: inside the 100 x 30 terminal, but beyond the screen's 80 columns
  // and 25 rows.
  child.Type("\x1b[<2;12;5M\x1b[<32;20;9M\x1b[<0;90;5M\x1b[<0;5;28M");
  // Pressed twice quickly on one cell: a double click.
  child.Type("\x1b[<0;7;7M\x1b[<0;7;7m\x1b[<0;7;7M\x1b[<0;7;7m");
  // A paste types its characters; its Ctrl+C and Ctrl+Z signal nothing.
  child.Type("\x1b[200~ab\x03\x1a\r\nc\x1b[201~");
  ASSERT_TRUE(child.WaitReport(2 * 8));
  // In a cell's pair the character is the column and the scan code the row. 'c' comes straight
  // after 'b', so neither the two control bytes nor the line end of the paste may arrive as a key.
  EXPECT_EQ(KeysOf(child.report),
            (std::vector<Key>{
                {12, 5}, {'u', 0}, {'d', 0}, {7, 7}, {'D', 0}, {'a', 0}, {'b', 0}, {'c', 0}}));
  child.Type("q");
  ASSERT_TRUE(child.WaitReport(2 * 9));
  EXPECT_TRUE(ExitedCleanly(child.Finish()));
}

TEST(TerminalFrontend, CopiesGoToTheClipboardThroughOsc52WhereTheTerminalTakesThem) {
  // Both rounds get the same probe answer, so only TERM can make the difference between a copy
  // taken and a copy refused.
  for (const bool kitty : {true, false}) {
    PtyChild child(80, 25,
                   kitty ? std::map<std::string, std::string>{{"TERM", "xterm-kitty"}} : kXterm,
                   [](int report) {
                     auto frontend = OpenInChild();
                     Machine machine(*frontend);
                     // The byte 0xB3 is a vertical line in code page 437 and must leave as its
                     // three UTF-8 bytes E2 94 82. The 9 bytes given here thus become 11, and 16
                     // characters of base64 with one '=' at the end.
                     Report(report, machine.CopyText("1\xB3\n=   3\n") ? "Y" : "N");
                     return 0;
                   });
    ASSERT_TRUE(child.Started());
    ASSERT_TRUE(AnswerProbe(child, kPlainAttributes));
    ASSERT_TRUE(child.WaitReport(1));
    EXPECT_TRUE(ExitedCleanly(child.Finish()));
    EXPECT_EQ(child.report, kitty ? "Y" : "N");
    // "1│\n=   3\n" in base64.
    EXPECT_EQ(child.Output().find("\x1b]52;c;MeKUggo9ICAgMwo=\x07") != std::string::npos, kitty);
  }
}

TEST(TerminalFrontend, ALoneEscIsTheEscKeyAfterAShortWait) {
  PtyChild child(80, 25, kXterm, [](int report) {
    auto frontend = OpenInChild();
    Machine machine(*frontend);
    return EchoKeys(*frontend, machine, report);
  });
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(AnswerProbe(child, kPlainAttributes));
  child.Type("\x1b");
  // The Esc has to be reported before 'q' is typed. If both bytes were waiting together, they
  // would decode as Alt+Q, the pair {0, 16}, instead of two keys.
  ASSERT_TRUE(child.WaitReport(2));
  child.Type("q");
  ASSERT_TRUE(child.WaitReport(4));
  EXPECT_EQ(KeysOf(child.report), (std::vector<Key>{{27, 1}, {'q', 16}}));
  EXPECT_TRUE(ExitedCleanly(child.Finish()));
}

TEST(TerminalFrontend, ControlBytesShowAsTheirGlyphs) {
  PtyChild child(80, 25, kXterm, [](int) {
    auto frontend = OpenInChild();
    Machine machine(*frontend);
    // Byte b goes to column b + 1, so 0 to 31 fill columns 1 to 32 and 0x7F follows in column 33.
    // They stand side by side so that the glyphs can be looked up as one string.
    for (int b = 0; b < 32; ++b) machine.Screen.Put(b + 1, 1, static_cast<uint8_t>(b), 0x07);
    machine.Screen.Put(33, 1, 0x7F, 0x07);
    frontend->Present(machine);
    return 0;
  });
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(AnswerProbe(child, kPlainAttributes));
  EXPECT_TRUE(ExitedCleanly(child.Finish()));
  const std::string text = WithoutSequences(child.Output());
  // Even a newline fails here, so the frontend must move between rows by escape sequences. The
  // cast matters where char is signed: bytes of UTF-8 glyphs would be negative and pass for
  // control bytes.
  for (char c : text) {
    const auto byte = static_cast<uint8_t>(c);
    EXPECT_FALSE(byte < 0x20 || byte == 0x7F) << "raw control byte " << int{byte};
  }
  // Byte 0 has no visible glyph and is expected as the space at the start.
  EXPECT_NE(text.find(" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼⌂"), std::string::npos);
}

TEST(TerminalFrontend, SendsOnlyWhatChanged) {
  PtyChild child(80, 25, kXterm, [](int) {
    auto frontend = OpenInChild();
    Machine machine(*frontend);
    WriteText(machine, 1, 1, "Data Screen");
    // The marks go to the terminal itself, not to the report channel, so they lie in one stream
    // with the paints. Their positions then show which bytes each Present sent.
    const int tty = ::open("/dev/tty", O_WRONLY);
    frontend->Present(machine);
    Report(tty, "<1>");
    frontend->Present(machine);
    Report(tty, "<2>");
    machine.Screen.Put(40, 12, 'X', 0x1E);
    frontend->Present(machine);
    Report(tty, "<3>");
    ::close(tty);
    return 0;
  });
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(AnswerProbe(child, kPlainAttributes));
  ASSERT_TRUE(child.WaitOutput("<3>"));
  const std::string& out = child.Output();
  const std::size_t one = out.find("<1>"), two = out.find("<2>"), three = out.find("<3>");
  EXPECT_NE(out.rfind("\x1b[2J", one), std::string::npos);  // one full paint first
  // A mark is three characters long, so the second one must begin exactly where the first ends.
  EXPECT_EQ(two, one + 3);                                  // nothing when nothing changed
  // A few bytes for one cell: the move, its colours, the glyph, the cursor back.
  EXPECT_LE(three - (two + 3), 24u) << out.substr(two + 3, three - two - 3);
  EXPECT_NE(out.find("X", two), std::string::npos);
  EXPECT_TRUE(ExitedCleanly(child.Finish()));
}

// The user's cursor shape stays theirs unless the screen showed a cursor of
// its own; then the way out gives the terminal its default shape back.
TEST(TerminalFrontend, TheCursorShapeIsResetOnlyWhenTheScreenSetIt) {
  for (const bool shown : {false, true}) {
    PtyChild child(80, 25, kXterm, [shown](int report) {
      auto frontend = OpenInChild();
      Machine machine(*frontend);
      // Bit 5 of the cursor's start line switches the cursor off on PC video hardware, so this
      // round shows none.
      if (!shown) machine.Bios.CursorStart |= 0x20;
      WriteText(machine, 1, 1, "running");
      frontend->Present(machine);
      Report(report, "R");
      return 0;
    });
    ASSERT_TRUE(child.Started());
    ASSERT_TRUE(AnswerProbe(child, kPlainAttributes));
    EXPECT_TRUE(ExitedCleanly(child.Finish()));
    const std::string& out = child.Output();
    // Looked for after the child has ended, because the reset is written on the way out. Shape 0
    // is the terminal's default; shape 3 is the blinking underline, which resembles the PC's
    // cursor.
    EXPECT_EQ(out.find("\x1b[0 q") != std::string::npos, shown) << ::testing::PrintToString(out);
    EXPECT_EQ(out.find("\x1b[3 q") != std::string::npos, shown);
  }
}

// How the child's run ends, and how the test brings that about.
enum class Ending { Normal, Exception, Exit, Abort, Sigterm, Sighup, CtrlC };

class TerminalRestore : public ::testing::TestWithParam<Ending> {};

TEST_P(TerminalRestore, SettingsAfterTheRunEqualThoseBefore) {
  const termios before = testing::DefaultPtyTermios();
  const Ending ending = GetParam();
  PtyChild child(80, 25, kXterm, [ending](int report) {
    try {
      // The frontend lives inside the try block, so a thrown exception destroys it while
      // unwinding, before the handler returns 0.
      auto frontend = OpenInChild();
      Machine machine(*frontend);
      WriteText(machine, 1, 1, "running");
      frontend->Present(machine);
      Report(report, "R");
      // A key from the test, or its signal meanwhile.
      frontend->WaitKey(machine);
      // The endings differ in what C++ still runs. An exception and a normal return destroy the
      // frontend, std::exit leaves local objects undestroyed but runs exit handlers, and
      // std::abort does neither, so the terminal cannot be restored by the destructor alone.
      switch (ending) {
        case Ending::Exception: throw std::runtime_error("failed");
        case Ending::Exit: std::exit(0);
        case Ending::Abort: std::abort();
        case Ending::Normal: break;
        default: return 5;  // the signal should have ended the run
      }
    } catch (const std::runtime_error&) {
      return 0;
    }
    return 0;
  });
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(AnswerProbe(child, kPlainAttributes));
  ASSERT_TRUE(child.WaitReport(1));
  termios during{};
  ASSERT_EQ(tcgetattr(child.Master(), &during), 0);
  // Without this the comparison after the run would also hold for a frontend that never changed
  // the settings.
  EXPECT_FALSE(testing::SameTermios(before, during));
  if (ending == Ending::Sigterm) ::kill(child.Pid(), SIGTERM);
  if (ending == Ending::Sighup) ::kill(child.Pid(), SIGHUP);
  if (ending == Ending::CtrlC) child.Type("\x03");
  // Relies on the order of Ending: the first four wait for a key before they end, the later ones
  // are brought about by a signal or Ctrl+C. A new ending must be put on the right side of Abort.
  if (ending <= Ending::Abort) child.Type("k");
  const int status = child.Finish();
  termios after{};
  ASSERT_EQ(tcgetattr(child.Master(), &after), 0);
  EXPECT_TRUE(testing::SameTermios(before, after));
  // Our own screen was left, and the mouse and paste modes with it.
  EXPECT_NE(child.Output().rfind("\x1b[?1049l"), std::string::npos);
  EXPECT_NE(child.Output().find("\x1b[?1000h\x1b[?1006h\x1b[?2004h"), std::string::npos);
  EXPECT_GT(child.Output().rfind("\x1b[?2004l\x1b[?1006l\x1b[?1000l"),
            child.Output().rfind("\x1b[?1000h"));
  // The run must still die of the signal itself after the terminal is restored, so that whoever
  // started it sees the true cause and not an ordinary exit.
  switch (ending) {
    case Ending::Sigterm: EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM); break;
    case Ending::Sighup: EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP); break;
    case Ending::CtrlC: EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT); break;
    case Ending::Abort: EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT); break;
    default: EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status; break;
  }
}

// The names are picked by the numeric value of the ending, so this list must keep the order of the
// enum.
std::string EndingName(const ::testing::TestParamInfo<Ending>& info) {
  static const char* const kNames[] = {"Normal",  "Exception", "Exit", "Abort",
                                       "Sigterm", "Sighup",    "CtrlC"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, TerminalRestore,
                         ::testing::Values(Ending::Normal, Ending::Exception, Ending::Exit,
                                           Ending::Abort, Ending::Sigterm, Ending::Sighup,
                                           Ending::CtrlC),
                         EndingName);

TEST(TerminalFrontend, StopGivesTheTerminalBackAndContinueTakesItAgain) {
  const termios before = testing::DefaultPtyTermios();
  // The child acts as a shell: the run goes in a process group of its own in
  // the foreground, so that Ctrl+Z stops it.
  PtyChild child(80, 25, kXterm, [](int report) {
    const pid_t run = ::fork();
    // Parent and child both set the process group, as either may run first. The child then waits
    // until its group is in the foreground, since a background process that changes terminal
    // settings would be stopped by SIGTTOU.
    if (run == 0) {
      ::setpgid(0, 0);
      while (::tcgetpgrp(STDIN_FILENO) != ::getpgrp()) ::usleep(1000);
      auto frontend = OpenInChild();
      Machine machine(*frontend);
      WriteText(machine, 1, 1, "running");
      frontend->Present(machine);
      Report(report, "R");
      for (;;) {
        if (frontend->WaitKey(machine).ch == 'q') break;
      }
      // Destroyed by hand because _Exit runs no destructors, and the settings are compared once
      // more after the end.
      frontend.reset();
      std::_Exit(0);
    }
    ::setpgid(run, run);
    ::signal(SIGTTOU, SIG_IGN);
    ::tcsetpgrp(STDIN_FILENO, run);
    int status = 0;
    ::waitpid(run, &status, WUNTRACED);
    // With WUNTRACED the wait returns for a stop as well as for an end; a run that ended instead
    // of stopping gives code 1.
    if (!WIFSTOPPED(status)) return 1;
    Report(report, "S");
    ::waitpid(run, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
  });
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(AnswerProbe(child, kPlainAttributes));
  ASSERT_TRUE(child.WaitReport(1));
  // Ctrl+Z from the keyboard.
  child.Type("\x1a");
  ASSERT_TRUE(child.WaitReport(2));
  EXPECT_EQ(child.report, "RS");
  termios stopped{};
  ASSERT_EQ(tcgetattr(child.Master(), &stopped), 0);
  EXPECT_TRUE(testing::SameTermios(before, stopped));

  // "running" and a screen clear are already in the output from the first paint. Searching from
  // this mark finds only what is sent after the continue.
  const std::size_t mark = child.Output().size();
  ::killpg(::tcgetpgrp(child.Master()), SIGCONT);
  // Back in our own screen, painted whole again.
  ASSERT_TRUE(child.WaitOutput("running", mark));
  EXPECT_NE(child.Output().find("\x1b[2J", mark), std::string::npos);
  termios resumed{};
  ASSERT_EQ(tcgetattr(child.Master(), &resumed), 0);
  EXPECT_EQ(resumed.c_lflag & ECHO, 0u);

  child.Type("q");
  EXPECT_TRUE(ExitedCleanly(child.Finish()));
  termios after{};
  ASSERT_EQ(tcgetattr(child.Master(), &after), 0);
  EXPECT_TRUE(testing::SameTermios(before, after));
}

TEST(TerminalFrontend, SmallTerminalGetsANoticeUntilResized) {
  PtyChild child(70, 20, kXterm, [](int report) {
    auto frontend = OpenInChild();
    Machine machine(*frontend);
    WriteText(machine, 1, 1, "Data Screen");
    // Nothing calls Present here, so both the notice and the later screen have to be painted while
    // waiting for a key.
    return EchoKeys(*frontend, machine, report);
  });
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(AnswerProbe(child, kPlainAttributes));
  ASSERT_TRUE(child.WaitOutput("needs 80 x 24"));
  EXPECT_NE(child.Output().find("Ctrl+C to quit"), std::string::npos);
  EXPECT_EQ(child.Output().find("Data Screen"), std::string::npos);
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  // Changing the size on the master side sends SIGWINCH to the foreground process group. The
  // screen must then appear without a key being typed.
  ASSERT_EQ(ioctl(child.Master(), TIOCSWINSZ, &size), 0);
  ASSERT_TRUE(child.WaitOutput("Data Screen"));
  child.Type("q");
  ASSERT_TRUE(child.WaitReport(2));
  EXPECT_TRUE(ExitedCleanly(child.Finish()));
}

TEST(TerminalFrontend, NoColoursNoFrontend) {
  PtyChild child(80, 25, {{"TERM", "vt100"}}, [](int report) {
    std::string error;
    auto frontend = TerminalFrontend::Open(error);
    // The message travels back as the report, and the exit code tells whether a frontend was
    // returned. No probe is answered in this test.
    Report(report, error);
    return frontend ? 1 : 0;
  });
  ASSERT_TRUE(child.Started());
  const int status = child.Finish();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_NE(child.report.find("\"vt100\" shows no colours"), std::string::npos) << child.report;
}

// The graphics path: which image the probe's answers lead to, keys typed
// meanwhile, and the text screen whole again afterwards.
struct GraphicsCase {
  const char* name;
  std::string reply;
  std::string marker;  // what the picture is made of
};

// googletest finds this by overload and prints the case's name instead of its escape sequences.
void PrintTo(const GraphicsCase& c, std::ostream* os) { *os << c.name; }

class TerminalGraphics : public ::testing::TestWithParam<GraphicsCase> {};

TEST_P(TerminalGraphics, ShowsTheSurfaceAndComesBackToText) {
  const GraphicsCase& c = GetParam();
  PtyChild child(80, 25, kXterm, [](int report) {
    auto frontend = OpenInChild();
    Machine machine(*frontend);
    WriteText(machine, 1, 1, "Data Screen");
    // The key typed during the probe comes first.
    if (frontend->WaitKey(machine).ch != 'x') return 3;
    machine.graphics.registerbgidriver(LinkedDriver::EgaVga);
    int driver = gfx::EGA, mode = gfx::EGAHi;
    machine.graphics.initgraph(driver, mode, "");
    machine.graphics.setfillstyle(gfx::SolidFill, 4);
    // The bar covers rows 0 to 174, the upper half of the 640 x 350 mode, in colour 4, so the
    // picture is not one even colour.
    machine.graphics.bar(0, 0, 639, 174);
    frontend->Present(machine);
    Report(report, "G");
    if (frontend->WaitKey(machine).ch != 'y') return 4;
    machine.graphics.closegraph();
    frontend->Present(machine);
    Report(report, "T");
    return EchoKeys(*frontend, machine, report);
  });
  ASSERT_TRUE(child.Started());
  // Waits for the device attributes request itself instead of using AnswerProbe, so that 'x' can
  // be typed between the request and the reply. The key must survive the probe.
  ASSERT_TRUE(child.WaitOutput("\x1b[c"));
  child.Type("x");
  child.Type(c.reply);
  ASSERT_TRUE(child.WaitReport(1));
  ASSERT_TRUE(child.WaitOutput(c.marker));
  const std::size_t pictureAt = child.Output().find(c.marker);
  child.Type("y");
  ASSERT_TRUE(child.WaitReport(2));
  // The search starts at the picture, as the same text may have been painted before graphics
  // began. The clear has to come ahead of the text, or remains of the picture could stay.
  ASSERT_TRUE(child.WaitOutput("Data Screen", pictureAt));
  const std::size_t textAt = child.Output().find("\x1b[2J", pictureAt);
  EXPECT_LT(textAt, child.Output().find("Data Screen", pictureAt));
  child.Type("q");
  // Four bytes: the marks 'G' and 'T', then 'q' with its scan code 16.
  ASSERT_TRUE(child.WaitReport(4));
  // No reply byte arrived as a key.
  EXPECT_EQ(child.report, std::string("GTq\x10", 4));
  EXPECT_TRUE(ExitedCleanly(child.Finish()));
}

// Kitty answers its graphics query ahead of the attributes, sixel shows as attribute 4, and the
// last reply has neither. The markers are the start of a kitty image sent as PNG, the start of a
// sixel string, and the upper half block.
INSTANTIATE_TEST_SUITE_P(EachKind, TerminalGraphics,
                         ::testing::Values(GraphicsCase{"Kitty", "\x1b_Gi=31;OK\x1b\\\x1b[?62;22c",
                                                        "\x1b_Ga=T,f=100"},
                                           GraphicsCase{"Sixel", "\x1b[?62;4;22c", "\x1bP"},
                                           GraphicsCase{"HalfBlocks", "\x1b[?62;22c", "\u2580"}),
                         [](const ::testing::TestParamInfo<GraphicsCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace pc
