/*
 * Runs the print dialog: it asks for mode and port, then for a file name if the port is a file,
 * checks the printer otherwise, offers margins and ends with a summary to confirm.
 * PrintWindow::Run drives these steps and returns true only when the user goes on to the graph;
 * nothing is printed here. Answers are written straight into the shared PrintSettings as they are
 * given, so cancelling later does not bring back earlier values. SelectPrintMode sets the values
 * that depend on the mode without any dialog.
 */
#include "quorva/print/print_setup.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/console/key.h"
#include "quorva/files/chart_file.h"
#include "quorva/print/printer_output.h"
#include "quorva/screen/console_utils.h"
#include "quorva/screen/key_pair.h"
#include "quorva/screen/yes_no_pointer.h"

namespace quorva {

namespace {

// These positions follow from the texts written in the window: " Select Mode => " is 16
// characters, so its answer stands in column 17, and "        Left Margin => " is 23, so a margin
// starts in column 24. Changing a prompt means changing its column.
constexpr int kSelectRow = 10;
constexpr int kModeColumn = 17;
constexpr int kPortColumn = 45;
constexpr int kMarginColumn = 24;
constexpr char kFilePort = '5';

struct ModeInfo {
  std::string_view Description;
  int16_t LeftMargin, TopMargin;
  bool AsksMargins;
};

// Indexed by the mode digit less one, so the order has to match the numbered choices in
// ShowChoices.
constexpr std::array<ModeInfo, 6> kModes = {{
    {"PORTRAIT MODE on an EPSON FX ", 4, 0, true},
    {"LANDSCAPE MODE on an EPSON FX ", 8, 11, true},
    {"PORTRAIT MODE on an HP LASERJET ", 9, 0, true},
    {"LANDSCAPE MODE on an HP LASERJET ", 5, 13, true},
    {"PORTRAIT MODE on CALCOMP PLOTMASTER ", 0, 0, false},
    {"LANDSCAPE MODE on CALCOMP PLOTMASTER ", 0, 0, false},
}};

const ModeInfo& InfoOf(char mode) {
  // '4' gives index 3; a character outside '1' to '6' falls back to the first mode, so the index
  // stays within the table.
  const int i = mode >= '1' && mode <= '6' ? mode - '1' : 0;
  return kModes[static_cast<std::size_t>(i)];
}

// The Epson density, and for Epson and LaserJet the sign of sideways printing.
int16_t DensityOf(char mode) { return mode == '2' || mode == '4' ? 0 : 6; }

// Replaces both margins, so it has to run before the user types any, and margins from an earlier
// print are not kept.
void TakeModeDefaults(PrintSettings& p) {
  const ModeInfo& info = InfoOf(p.PrintMode);
  p.PrintDescription = info.Description;
  p.LeftMargin = info.LeftMargin;
  p.TopMargin = info.TopMargin;
}

// For a file the result is a view of the name held in `p`, to be used before that name changes. An
// unknown port counts as LPT1.
std::string_view DeviceOfPort(const PrintSettings& p) {
  switch (p.PrintPort) {
    case '2': return "LPT2";
    case '3': return "COM1";
    case '4': return "COM2";
    case kFilePort: return p.PrintFileName.view();
    default: return "LPT1";
  }
}

// Holds references only, so the context must outlive the window object. Each path through Run has
// to pop the print window once.
class PrintWindow {
 public:
  explicit PrintWindow(PrintContext& q) : q_(q), con_(q.machine.console), p_(q.Print) {}

  bool Run() {
    q_.Screen.CursorOn();
    bool confirmed = false;
    p_.PrintDensity = 6;
    q_.Windows.PushWindow(3, 5, 58, 17, 0x50, 0x70, 2, 1, 1, "PRINT");
    ShowChoices();
    // The conditions run from left to right and stop at the first refusal: Esc at the mode skips
    // the port, and the file name is asked only for port 5.
    if (!ChooseDigit(kModeColumn, '6', p_.PrintMode) ||
        !ChooseDigit(kPortColumn, '5', p_.PrintPort) ||
        (p_.PrintPort == kFilePort && !TakeFileName())) {
      // Only a refusal pops the window here; SetUpAndConfirm and SayNotReady pop it themselves.
      q_.Windows.PopWindow();
    } else {
      p_.PrintDensity = DensityOf(p_.PrintMode);
      // A file needs no printer, so the ready check is left out for it.
      if (p_.PrintPort == kFilePort || q_.Screen.PrinterReady())
        confirmed = SetUpAndConfirm();
      else
        SayNotReady();
    }
    q_.Screen.CursorOff();
    return confirmed;
  }

 private:
  // Lines one under the other. A line as wide as the window has moved the
  // cursor to the next row by itself; a line end of its own would scroll
  // the window's first line away.
  void WriteLines(std::initializer_list<std::string_view> lines) {
    // Both window edges are inclusive, hence the + 1: columns 4 to 57 are 54 wide.
    const auto width =
        static_cast<std::size_t>(con_.ActiveWindow().x2 - con_.ActiveWindow().x1 + 1);
    bool first = true;
    std::size_t previous = 0;
    for (std::string_view line : lines) {
      // The line end is written before a line and not after it, so the last line leaves the cursor
      // on its own row and cannot scroll the window.
      if (!first && previous != width) con_.WriteLn();
      con_.Write(line);
      previous = line.size();
      first = false;
    }
  }

  // One key as a pair; true with its character when it is not extended.
  bool ReadPlainKey(uint8_t& key) {
    const KeyPair read = NextKeyPair(q_.machine);
    // The key is stored even when it is extended, so callers must look at the result before they
    // trust the character.
    key = read.LastKey;
    return !read.LastKeyExtended;
  }

  // The answer to a Y/N question, which a click on its Y or N gives too.
  bool ReadYesNoKey(uint8_t& key) {
    // The click mapping lasts until this function returns, so clicks answer with Y or N during
    // this one read only.
    const pc::ScopedMap<pc::PointerMap> clicks(q_.machine.OnPointer,
                                               YesNoClicks(q_.machine.Screen));
    return ReadPlainKey(key);
  }

  void Echo(uint8_t key) { con_.Write(std::string(1, static_cast<char>(key))); }

  void ShowChoices() {
    // One blank row, seven lines and another blank row put the prompt on row 10, which is
    // kSelectRow.
    con_.WriteLn();
    for (std::string_view line : {
             " MODE:                                PORT:         ",
             " 1. EPSON PORTRAIT                    1. LPT1       ",
             " 2. EPSON LANDSCAPE                   2. LPT2       ",
             " 3. LASER PORTRAIT                    3. COM1       ",
             " 4. LASER LANDSCAPE                   4. COM2       ",
             " 5. CALCOMP PORTRAIT                  5. FILE       ",
             " 6. CALCOMP LANDSCAPE                               ",
         })
      con_.WriteLn(line);
    con_.WriteLn();
    con_.Write(std::string(" Select Mode => ") + p_.PrintMode + "            Select Port => " +
               p_.PrintPort);
  }

  // A digit up to `last` is taken at once, Enter keeps the value shown, Esc
  // cancels; anything else is refused with the tone.
  bool ChooseDigit(int col, char last, char& value) {
    for (;;) {
      con_.gotoxy(col, kSelectRow);
      uint8_t key = 0;
      if (ReadPlainKey(key)) {
        // For the mode `last` is '6', for the port '5'. Extended keys never get this far and end
        // at the tone.
        if (key >= '1' && key <= static_cast<uint8_t>(last)) {
          value = static_cast<char>(key);
          Echo(key);
          return true;
        }
        if (key == pc::ascii::Enter) return true;
        if (key == pc::ascii::Esc) return false;
      }
      q_.Screen.Beep();
    }
  }

  // A print file that already exists is overwritten only when the user says
  // so. Whether the name can be created is tried without touching a file
  // that is there: it is written only when the chart is printed.
  bool TakeFileName() {
    con_.WriteLn();
    con_.Write("       Enter File Name to Print to => ");
    const std::string typed = q_.machine.ReadLine();
    // An empty answer becomes "..", which names a directory and not a file, so it goes the way of
    // an invalid name.
    p_.PrintFileName = typed.empty() ? std::string("..") : typed;
    const std::string name = p_.PrintFileName.str();
    if (OpenIfExists(q_.ChartFile, name)) {
      q_.Screen.Beep();
      con_.Write(" That file already exists.  Overwrite it? (Y/N) => ");
      uint8_t key = 0;
      const bool plain = ReadYesNoKey(key);
      if (plain) Echo(key);
      // Closed whatever the answer was, because CanBeWritten below uses the same file variable.
      q_.ChartFile.Close();
      if (!plain || (key != 'Y' && key != 'y')) return false;
    }
    // A name with a blank is refused before anything is tried on the disk.
    if (name.find(' ') == std::string::npos && CanBeWritten(q_.ChartFile, name)) return true;
    q_.Screen.Beep();
    // A new line is needed only when the overwrite question has left the cursor in the middle of
    // one.
    if (con_.wherex() > 1) con_.WriteLn();
    con_.Write("   That is an invalid filename!  Press any key...");
    q_.Screen.WaitKey();
    return false;
  }

  void SayNotReady() {
    q_.Windows.PushWindow(10, 7, 45, 13, 0x4F, 0xCF, 2, 1, 1, "YOUR PRINTER IS NOT READY!");
    con_.WriteLn();
    con_.Write(" You need to correct the problem");
    con_.WriteLn();
    con_.Write(" before you can print anything.");
    con_.WriteLn();
    con_.WriteLn();
    con_.Write("                Press any key ...");
    FallingTones(q_.machine);
    q_.Screen.WaitKey();
    // Two windows go: this notice and the print window beneath it, which Run leaves to this path.
    q_.Windows.PopWindow();
    q_.Windows.PopWindow();
  }

  void ShowUsing() { q_.Screen.PutText("using " + p_.PrintDescription.str(), 12, 5, 0x70); }

  // The typed digits of a margin, at most two; Enter stores them when any
  // were typed, Esc aborts. Other keys are ignored.
  bool ReadMargin(int row, int16_t& margin) {
    std::string typed;
    for (;;) {
      con_.gotoxy(kMarginColumn + static_cast<int>(typed.size()), row);
      uint8_t key = 0;
      if (!ReadPlainKey(key)) continue;
      if (key >= '0' && key <= '9') {
        con_.gotoxy(kMarginColumn, row);
        // Blanks out the default or the earlier digits, so that a shorter number leaves nothing of
        // them behind.
        con_.Write(std::string(14, ' '));
        // Digits past the second are dropped: after "12", a 3 leaves "12".
        typed = (typed + static_cast<char>(key)).substr(0, 2);
        con_.gotoxy(kMarginColumn, row);
        con_.Write(typed);
      } else if (key == pc::ascii::Enter) {
        // With one or two digits the value lies between 0 and 99, so the conversion cannot
        // overflow. Enter alone keeps the default shown.
        if (!typed.empty()) margin = static_cast<int16_t>(std::stoi(typed));
        return true;
      } else if (key == pc::ascii::Esc) {
        return false;
      }
    }
  }

  bool SetMargins() {
    ShowUsing();
    q_.Screen.PutText(" Input number then ENTER  or  Esc to Abort ", 6, 17, 0x70);
    con_.clrscr();
    // Nine lines of text put the two margins on rows 10 and 11, where ReadMargin is told to type.
    // Adding or removing a line moves them. The strings joined in the list live until the call
    // ends, which is as long as WriteLines needs its views.
    WriteLines({" Setting the position of the graph on the page is",
                " primarily your responsibility.  BE AWARE!! - You  ",
                " can set margins that will print your graph in ",
                " never-never land!  This allows you the greatest ",
                " flexibility in positioning if you are using paper",
                " larger than 8.5 X 11.  The defaults shown are based",
                " on your printer and mode selection and assume an 8.5",
                " X 11 page (by default PORTRAIT centers at the top of",
                " the page and LANDSCAPE centers on the entire page).",
                "        Left Margin => " + NumberText(p_.LeftMargin),
                "        Top  Margin => " + NumberText(p_.TopMargin)});
    // Esc at the top margin still leaves a left margin that was already entered in the settings.
    return ReadMargin(10, p_.LeftMargin) && ReadMargin(11, p_.TopMargin);
  }

  // True when the user goes on to the graph for printing.
  bool SetUpAndConfirm() {
    // Comes before the question, so that the margins offered are those of the chosen mode and
    // answering no keeps them.
    TakeModeDefaults(p_);
    con_.WriteLn();
    const bool asksMargins = InfoOf(p_.PrintMode).AsksMargins;
    if (asksMargins) {
      con_.Write("Do you want to set graph postion? (Y/N) => ");
      uint8_t key = 0;
      // Any key but Y goes on with the defaults, Esc included; an extended key is not echoed.
      if (ReadYesNoKey(key)) {
        Echo(key);
        // Esc while the margins are typed closes the window: nothing printed.
        if ((key == 'Y' || key == 'y') && !SetMargins()) {
          q_.Windows.PopWindow();
          return false;
        }
      }
    }
    // By now TakeFileName has stored the name, if the port is a file.
    p_.PrintDevice = DeviceOfPort(p_);
    q_.Screen.PutText(" Esc to Return \xCD\xCD\xCD\xCD\xCD\xCD Any other to Display ", 6, 17, 0x70);
    ShowUsing();
    con_.clrscr();
    const std::string summary =
        asksMargins ? " Left Margin set to " + NumberText(p_.LeftMargin) + " and Top Margin to " +
                          NumberText(p_.TopMargin)
                    : std::string(" The CALCOMP will take a long time. You are set to go");
    // The capitals are for display only; PrintDevice keeps the name as it was typed.
    WriteLines({summary, " with output directed to " + UpperCase(p_.PrintDevice) + ".",
                " If that is not correct, press Esc now.  Any other",
                " key will display the graph ready for printing.  Upon",
                " that display -- ENTER will print, Esc will abort.", "",
                " SPECIAL NOTE ABOUT PIES ON LASERJETS and CALCOMP",
                " PORTRAIT: To print round pies, the X aspect has to be",
                " squeezed. The pies look like ovals on the screen and",
                " may put text in a \"wrong\" relative position.  Adjust",
                " if needed before actually executing the print job."});
    uint8_t key = 0;
    const bool plain = ReadPlainKey(key);
    q_.Windows.PopWindow();
    // An extended key can carry any code, so only a plain Esc counts as cancelling.
    return !(plain && key == pc::ascii::Esc);
  }

  PrintContext& q_;
  pc::Console& con_;
  PrintSettings& p_;
};

}  // namespace

bool PrintSetup(PrintContext& q) { return PrintWindow(q).Run(); }

void SelectPrintMode(PrintSettings& p, char mode) {
  // The mode has to be stored first, because TakeModeDefaults reads it from `p`. Mode '4' gives
  // density 0, left margin 5 and top margin 13; port and device stay as they are.
  p.PrintMode = mode;
  p.PrintDensity = DensityOf(mode);
  TakeModeDefaults(p);
}

}  // namespace quorva
