/*
 * Plays scripted keys into PrintSetup and checks what it drew, sounded, stored in q.Print and
 * returned. A script mixes plain characters, named keys and shot marks; a shot mark keeps the
 * screen of that moment under a name, and the checks read it after the run. RunSetup plays one
 * script and demands that every step is used up and the window is closed again. The last test
 * sends its keys through RunMainLoop instead and checks the bytes that reached LPT1.
 */
#include "quorva/print/print_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/temp_dir_for_tests.h"
#include "quorva/app/main_loop.h"
#include "quorva/menus/menu_test_support.h"

namespace quorva {
namespace {

// Positions inside the PRINT window: column c, row r of its inside is
// screen column c + 3, row r + 5.
constexpr int kRow = 5, kCol = 3;

// The PRINT window on a machine whose LPT1 goes to a file of a temporary
// directory, or nowhere (the printer is not ready).
class PrintWindow : public ::testing::Test {
 protected:
  // The initialiser of machine already uses frontend and dir, so both have to stay declared above
  // it: members are built in the order of their declaration.
  explicit PrintWindow(bool printerReady = true)
      : machine(frontend,
                pc::DeviceTargets{printerReady ? dir / "LPT1.OUT" : std::string("/no/such/dir/lp"),
                                  "", "", ""}) {
    machine.dos.ChangeDirectory(dir.path());
    // q is built after frontend, so the address of its windows can only be handed over here in the
    // body.
    frontend.windows = &q.Windows;
    ResetDocument(q);
    q.Windows.InitWindows(MakeAttr(14, 0));
  }

  void Keys(std::string_view script) { frontend.Queue(script); }
  // PrintSetup on a script that it must use up.
  void RunSetup(std::string_view script) {
    Keys(script);
    confirmed = PrintSetup(q);
    // Steps left over mean that PrintSetup returned earlier than the script expects.
    EXPECT_TRUE(frontend.steps.empty());
    // One level is what stays when PrintSetup has closed what it opened, on the confirmed and the
    // cancelled paths alike.
    EXPECT_EQ(q.Windows.Depth(), 1);
  }
  const testing::Shot& At(const std::string& name) { return frontend.shots.at(name); }
  // A row of the window's inside as it was at a snapshot.
  std::string Inside(const std::string& name, int row, int col = 1, int length = 54) {
    // Text takes the row before the column: Inside("mode", 2) reads 54 cells from screen row 7,
    // column 4.
    return At(name).Text(row + kRow, col + kCol, length);
  }
  // The window leaves the menus alone: closing them is the dispatcher's.
  bool Requested() const { return confirmed && !q.Engine.PopRequested; }
  // Not the opposite of Requested: both demand that PopRequested is still false, so a window that
  // closed the menus itself would fail either check.
  bool NothingRequested() const { return !confirmed && !q.Engine.PopRequested; }
  // The recorded list also has a 0 where the sound is switched off; only real tones are kept.
  std::vector<int> Tones() const {
    std::vector<int> out;
    for (int hz : frontend.tones)
      if (hz > 0) out.push_back(hz);
    return out;
  }
  // Filling the expected text up to 54 columns makes the comparison prove that the rest of the row
  // is blank too.
  static std::string Padded(std::string text, std::size_t width = 54) {
    text.resize(width, ' ');
    return text;
  }

  pc::testing::TempDir dir;
  bool confirmed = false;  // what the last RunSetup returned
  testing::ShotFrontend frontend;
  pc::Machine machine;
  Quorva q{machine};
};

class PrinterNotReady : public PrintWindow {
 protected:
  PrinterNotReady() : PrintWindow(false) {}
};

TEST_F(PrintWindow, ADigitChoosesTheModeAtOnceAndEnterKeepsThePort) {
  // The 4 needs no Enter after it. Enter then keeps port 1, n declines the margins, and x stands
  // for any key but Esc at the summary.
  RunSetup("<shot:mode>4<shot:port><Enter><shot:ask>n<shot:summary>x");
  const testing::Shot& mode = At("mode");
  EXPECT_EQ(mode.Text(5, 3, 11), "\xC9\xCD PRINT \xCD\xCD");
  EXPECT_EQ(Inside("mode", 2), Padded(" MODE:                                PORT:"));
  EXPECT_EQ(Inside("mode", 6), Padded(" 4. LASER LANDSCAPE                   4. COM2"));
  EXPECT_EQ(Inside("mode", 8), Padded(" 6. CALCOMP LANDSCAPE"));
  EXPECT_EQ(Inside("mode", 10), Padded(" Select Mode => 1            Select Port => 1"));
  EXPECT_TRUE(mode.AttrsAre(6, 4, 54, 0x50));
  EXPECT_EQ(mode.Attr(17, 10), 0x70);
  // The cursor waits on the proposed 1 itself: one blank and the 15 characters of the prompt put
  // it in column 17 of the inside. The port's 1 is in column 45 by the same count.
  EXPECT_EQ(mode.CursorCol, 17 + kCol);
  EXPECT_EQ(mode.CursorRow, 10 + kRow);
  EXPECT_EQ(Inside("port", 10, 17, 1), "4");
  EXPECT_EQ(At("port").CursorCol, 45 + kCol);
  EXPECT_EQ(Inside("ask", 11), Padded("Do you want to set graph postion? (Y/N) => "));
  // The summary fills the window to its last row without scrolling.
  EXPECT_EQ(Inside("summary", 1), Padded(" Left Margin set to 5 and Top Margin to 13"));
  EXPECT_EQ(Inside("summary", 2), Padded(" with output directed to LPT1."));
  EXPECT_EQ(Inside("summary", 8), " PORTRAIT: To print round pies, the X aspect has to be");
  EXPECT_EQ(Inside("summary", 9), Padded(" squeezed. The pies look like ovals on the screen and"));
  EXPECT_EQ(Inside("summary", 11), Padded(" if needed before actually executing the print job."));
  // Screen row 5 is the top border, where the description of the chosen mode has replaced the
  // PRINT title.
  EXPECT_EQ(At("summary").Text(5, 12, 39), "using LANDSCAPE MODE on an HP LASERJET ");
  EXPECT_EQ(At("summary").Text(17, 6, 43),
            " Esc to Return \xCD\xCD\xCD\xCD\xCD\xCD Any other to Display ");
  EXPECT_TRUE(Requested());
  const PrintSettings& p = q.Print;
  EXPECT_EQ(p.PrintMode, '4');
  EXPECT_EQ(p.PrintPort, '1');
  // Density 0 is how the Epson and LaserJet encoders recognise sideways printing, so this value
  // decides the layout, not only the dot spacing.
  EXPECT_EQ(p.PrintDensity, 0);
  EXPECT_EQ(p.LeftMargin, 5);
  EXPECT_EQ(p.TopMargin, 13);
  EXPECT_EQ(p.PrintDevice, "LPT1");
  EXPECT_EQ(p.PrintDescription, "LANDSCAPE MODE on an HP LASERJET ");
  EXPECT_EQ(machine.Bios.CursorStart, 0x20);  // the cursor is off again
  EXPECT_TRUE(Tones().empty());
}

TEST_F(PrintWindow, OtherKeysBeepAndEscCancels) {
  // 9, a and F1 are refused at the mode, Enter keeps mode 1, and 7 is refused at the port. That
  // makes four beeps, each 2000 and then 1000 Hz.
  RunSetup("9a<F1><Enter>7<Esc>");
  EXPECT_EQ(Tones(), (std::vector<int>{2000, 1000, 2000, 1000, 2000, 1000, 2000, 1000}));
  EXPECT_EQ(q.Print.PrintMode, '1');
  EXPECT_EQ(q.Print.PrintPort, '1');
  EXPECT_TRUE(NothingRequested());
}

TEST_F(PrintWindow, EveryModeLeavesItsDensityDescriptionAndDefaultMargins) {
  struct Case {
    std::string keys;
    char mode;
    int16_t density, left, top;
    std::string description, firstLine;
  };
  // Modes 5 and 6 have no answer to the margin question in their keys because it is not asked for
  // the CalComp. Mode 6 is landscape and still has density 6: its encoder goes by the mode
  // character. Mode 4 has its own test above.
  const std::vector<Case> cases = {
      {"<Enter><Enter>n", '1', 6, 4, 0, "PORTRAIT MODE on an EPSON FX ",
       " Left Margin set to 4 and Top Margin to 0"},
      {"2<Enter>n", '2', 0, 8, 11, "LANDSCAPE MODE on an EPSON FX ",
       " Left Margin set to 8 and Top Margin to 11"},
      {"3<Enter>N", '3', 6, 9, 0, "PORTRAIT MODE on an HP LASERJET ",
       " Left Margin set to 9 and Top Margin to 0"},
      {"5<Enter>", '5', 6, 0, 0, "PORTRAIT MODE on CALCOMP PLOTMASTER ",
       " The CALCOMP will take a long time. You are set to go"},
      {"6<Enter>", '6', 6, 0, 0, "LANDSCAPE MODE on CALCOMP PLOTMASTER ",
       " The CALCOMP will take a long time. You are set to go"},
  };
  for (const Case& c : cases) {
    q.Shared = {};
    q.Engine.PopRequested = false;
    // 77 is no mode's default, so a margin that the window failed to set would show.
    q.Print.LeftMargin = q.Print.TopMargin = 77;
    RunSetup(c.keys + "<shot:summary><Enter>");
    EXPECT_TRUE(Requested()) << c.keys;
    EXPECT_EQ(q.Print.PrintMode, c.mode);
    EXPECT_EQ(q.Print.PrintDensity, c.density) << c.keys;
    EXPECT_EQ(q.Print.LeftMargin, c.left) << c.keys;
    EXPECT_EQ(q.Print.TopMargin, c.top) << c.keys;
    EXPECT_EQ(q.Print.PrintDescription, c.description);
    EXPECT_EQ(Inside("summary", 1), Padded(c.firstLine)) << c.keys;
  }
}

TEST_F(PrintWindow, MarginsTakeTwoDigitsAndIgnoreOtherKeys) {
  // At the left margin 1 and 2 are taken, a and F1 are ignored, and 3 is dropped as a third digit,
  // which leaves 12. None of them beeps, unlike a wrong key at the mode or port.
  RunSetup("<Enter><Enter>y<shot:margins>1a2<F1>3<shot:typed><Enter><shot:top><Enter>x");
  EXPECT_EQ(Inside("margins", 1), Padded(" Setting the position of the graph on the page is"));
  EXPECT_EQ(Inside("margins", 7), Padded(" on your printer and mode selection and assume an 8.5"));
  EXPECT_EQ(Inside("margins", 10), Padded("        Left Margin => 4"));
  EXPECT_EQ(Inside("margins", 11), Padded("        Top  Margin => 0"));
  EXPECT_EQ(At("margins").Text(17, 6, 43), " Input number then ENTER  or  Esc to Abort ");
  EXPECT_EQ(At("margins").Text(5, 12, 35), "using PORTRAIT MODE on an EPSON FX ");
  // The cursor starts on the proposed 4 in column 24; two typed digits move it to column 26.
  EXPECT_EQ(At("margins").CursorCol, 24 + kCol);
  EXPECT_EQ(Inside("typed", 10), Padded("        Left Margin => 12"));
  EXPECT_EQ(At("typed").CursorCol, 26 + kCol);
  EXPECT_EQ(At("top").CursorRow, 11 + kRow);
  EXPECT_TRUE(Tones().empty());
  EXPECT_EQ(q.Print.LeftMargin, 12);
  EXPECT_EQ(q.Print.TopMargin, 0);  // Enter with nothing typed keeps it
  EXPECT_TRUE(Requested());
}

TEST_F(PrintWindow, EscInTheMarginsClosesTheWindow) {
  // Enter stores the left margin at once, so the 9 survives the Esc pressed at the top margin,
  // though the window returns false.
  RunSetup("<Enter><Enter>y9<Enter>7<Esc>");
  EXPECT_EQ(q.Print.LeftMargin, 9);
  EXPECT_TRUE(NothingRequested());
}

TEST_F(PrintWindow, EscAtTheLastQuestionRequestsNothing) {
  RunSetup("<Enter><Enter>n<Esc>");
  EXPECT_TRUE(NothingRequested());
}

TEST_F(PrintWindow, APrintFileThatExistsIsKeptUnlessOverwriteIsAnswered) {
  dir.Write("CHART.PRN", "old");
  // Port 5 asks for a file name. Answering n to the overwrite question ends the window with no
  // further key.
  RunSetup("<Enter>5CHART.PRN<Enter><shot:exists>n");
  EXPECT_EQ(Inside("exists", 11), Padded(" That file already exists.  Overwrite it? (Y/N) => "));
  EXPECT_EQ(Inside("exists", 10, 1, 50), "       Enter File Name to Print to => CHART.PRN   ");
  EXPECT_TRUE(NothingRequested());
  // A single beep, sounded with the overwrite question.
  EXPECT_EQ(Tones(), (std::vector<int>{2000, 1000}));

  // Overwriting is only agreed to: the file is written when the chart prints.
  RunSetup("<Enter>5CHART.PRN<Enter>Yn<shot:summary>x");
  EXPECT_TRUE(Requested());
  EXPECT_EQ(q.Print.PrintDevice, "CHART.PRN");
  EXPECT_EQ(dir.Read("CHART.PRN"), "old");
}

TEST_F(PrintWindow, ANewPrintFileIsOnlyTriedAndNamedInCapitals) {
  RunSetup("<Enter>5out.prn<Enter>n<shot:summary>x");
  EXPECT_TRUE(Requested());
  // The name is kept as typed; only the summary shows it in capitals.
  EXPECT_EQ(q.Print.PrintFileName, "out.prn");
  EXPECT_EQ(q.Print.PrintDevice, "out.prn");
  EXPECT_EQ(Inside("summary", 2), Padded(" with output directed to OUT.PRN."));
  EXPECT_FALSE(dir.Exists("out.prn"));
  // An empty directory proves that trying the name left nothing behind, under that name or
  // another.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            0);
}

TEST_F(PrintWindow, InvalidPrintFileNamesAreRefused) {
  for (std::string_view name : {"", "A B", "NO/DIR/X.PRN"}) {
    // Without this the check could read the screen of the name before.
    frontend.shots.clear();
    RunSetup("<Enter>5" + std::string(name) + "<Enter><shot:refused>x");
    EXPECT_EQ(Inside("refused", 11), Padded("   That is an invalid filename!  Press any key..."))
        << name;
    EXPECT_TRUE(NothingRequested());
  }
  EXPECT_EQ(q.Print.PrintFileName, "NO/DIR/X.PRN");
  frontend.shots.clear();
  // An entry with nothing typed is stored as two dots, even after another name was entered, and is
  // refused like the rest.
  RunSetup("<Enter>5<Enter><shot:refused>x");
  EXPECT_EQ(q.Print.PrintFileName, "..");
}

TEST_F(PrinterNotReady, TheRedWindowAndFallingTonesWhateverThePort) {
  q.Print.LeftMargin = 42;
  // Port 3 is chosen although the fixture gave the bad path to LPT1, and the warning still comes.
  RunSetup("<Enter>3<shot:red>x");
  const testing::Shot& red = At("red");
  EXPECT_EQ(red.Text(7, 12, 28), " YOUR PRINTER IS NOT READY! ");
  EXPECT_EQ(red.Text(9, 11, 32), " You need to correct the problem");
  EXPECT_EQ(red.Text(10, 11, 31), " before you can print anything.");
  EXPECT_EQ(red.Text(12, 11, 33), "                Press any key ...");
  EXPECT_TRUE(red.AttrsAre(8, 11, 34, 0x4F));
  // 0xCF is the 0x4F of the inside with the high bit added, which blinks in text mode.
  EXPECT_EQ(red.Attr(7, 10), 0xCF);
  EXPECT_EQ(red.Tones, 4u);
  EXPECT_EQ(frontend.tones, (std::vector<int>{4000, 3000, 2000, 1000, 0}));
  EXPECT_TRUE(NothingRequested());
  // The default margins of the mode are not applied when the printer is not ready; mode 1 would
  // have made this 4.
  EXPECT_EQ(q.Print.LeftMargin, 42);
}

TEST_F(PrinterNotReady, AFileNeedsNoPrinter) {
  // The same fixture that fails for a port is confirmed here, since port 5 goes to a file.
  RunSetup("<Enter>5OUT.PRN<Enter>n<Enter>");
  EXPECT_TRUE(Requested());
}

TEST_F(PrintWindow, AResetDocumentPrintsInModeOneToLpt1) {
  // Both start away from 1, so a reset that skipped them would fail.
  q.Print.PrintMode = '4';
  q.Print.PrintPort = '3';
  ResetDocument(q);
  EXPECT_EQ(q.Print.PrintMode, '1');
  EXPECT_EQ(q.Print.PrintPort, '1');
}

// View > Print from the menus: the chart is drawn and Enter on it prints
// to LPT1.
TEST_F(PrintWindow, ViewPrintDrawsTheChartAndEnterPrintsIt) {
  std::filesystem::copy_file(std::string(QV_SOURCE_DIR) + "/examples/SALES.QVX", dir / "SALES.QVX");
  // All keys are queued beforehand because the main loop takes them in one run: p for Print, two
  // Enters for mode and port, n for the margins, Enter at the summary, and a last Enter on the
  // chart.
  Keys("p<Enter><Enter>n<Enter><shot:chart><Enter><shot:back>");
  // The run ends in an exception, caught here so that the checks below can read what it left.
  try {
    RunMainLoop(q, "SALES");
  } catch (const pc::RunEnded& end) {
    EXPECT_EQ(end.status, 3);
  }
  EXPECT_EQ(q.Print.PrintDevice, "LPT1");
  const std::string s = dir.Read("LPT1.OUT");
  // The head has 10 bytes because the top margin of 0 adds no line feeds. Each band has 5 bytes of
  // command, 640 of dots and 3 of ending, and 350 rows need 44 bands of 8.
  ASSERT_EQ(s.size(), 10u + 44 * 648);
  EXPECT_EQ(s.substr(0, 5), "\x1b@\x1bl\x04");
  EXPECT_NE(s.find_first_not_of(std::string("\0", 1), 20), std::string::npos);
  EXPECT_EQ(At("back").Text(3, 58, 5), "Graph");
}

}  // namespace
}  // namespace quorva
