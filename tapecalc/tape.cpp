/*
 * Keeps the paper tape: its panel above the face, its store for scrolling and its printer. A new
 * line enters in PanelLines[1]; AddTapeLine stores it, moves the panel lines up by one, prints it
 * if the printer is on and redraws. The scroller draws the same panel from TapeStore and
 * afterwards has AddTapeLine bring back the newest lines. NoStore set to 1 turns the next
 * AddTapeLine into a mere redraw. Printing starts with a probe, and a failed one shows the printer
 * error box.
 */
#include "tapecalc/tape.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/console/key.h"
#include "tapecalc/calc_engine.h"
#include "tapecalc/face.h"
#include "tapecalc/face_boxes.h"
#include "tapecalc/face_pointer.h"

namespace tapecalc {

namespace {

namespace g = pc::gfx;
constexpr int kBlack = 0, kBlue = 1, kRed = 4, kGrey = 7, kDarkGrey = 8, kWhite = 15;
// The box ends at 200 + 250 = 450, and its texts are right-justified to end 10 pixels before that.
constexpr int kBoxX = 200, kBoxW = 250, kTextX = 440;
constexpr char kUp = '8', kDown = '2', kPgUp = '9', kPgDn = '3', kHome = '7', kEnd = '1';

// A key of the scroller: the key-pad digit that a cursor key with Num Lock
// off stands for (read with its scan code), 0 for any other extended key.
char ScrollerKey(pc::Machine& machine) {
  const pc::Key key = machine.ReadKey();
  // A digit typed as such passes unchanged, so it works like the cursor key on the same key.
  if (!key.Extended()) return static_cast<char>(key.ch);
  switch (key.scan) {
    case pc::scan::Up: return kUp;
    case pc::scan::Down: return kDown;
    case pc::scan::PgUp: return kPgUp;
    case pc::scan::PgDn: return kPgDn;
    case pc::scan::Home: return kHome;
    case pc::scan::End: return kEnd;
    default: return 0;
  }
}

// Readiness of the printer: a backspace sent at once. A printer that could
// not be opened, or failed, is opened afresh by the next probe.
int ProbePrinter(Tapecalc& t) {
  pc::TextFile& file = t.PrinterFile;
  if (!file.IsOpen())
    if (const int code = file.Rewrite(); code != pc::io::kOk) return code;
  const int code = file.Write("\b");
  if (code != pc::io::kOk) file.Discard();
  return code;
}

void MessageBox(Tapecalc& t, int y, int h, int face) {
  DrawBox(t, kBoxX, y, kBoxW, h, kDarkGrey, kGrey, face);
}

void RemoveBox(Tapecalc& t, int y, int h) { DrawBox(t, kBoxX, y, kBoxW, h, kBlue, kBlue, kBlue); }

void BoxText(Tapecalc& t, int y, std::string_view text) { WriteInBox(t, kTextX, y, text); }

// The panel's paper with the lines given for its rows, the newest at the bottom.
template <typename LineAt>
void DrawPanel(Tapecalc& t, const LineAt& lineAt) {
  pc::Graphics& gr = t.machine.graphics;
  const FaceGeometry& f = t.Face;
  // The paper grows by 10 pixels for each line counted, so PanelCount has to be up to date before
  // the panel is drawn.
  gr.bar(f.FaceLeft + 1, f.FaceTop - 1, f.FaceLeft + 174, f.FaceTop - 10 * t.Paper.PanelCount);
  // Row 2 is the newest and stands at FaceTop, each further row 10 pixels higher. That makes
  // ScrollPage + 1 rows, 22 on VGA and 16 on EGA.
  for (int i = 2; i <= f.ScrollPage + 2; ++i) {
    const TapeLine& line = lineAt(i);
    gr.moveto(f.FaceLeft + 169, f.FaceTop - 10 * (i - 2));
    if (HasMinus(line)) gr.setcolor(kRed);
    gr.outtext(line);
    gr.setcolor(kBlack);
  }
}

void PrintTapeLine(Tapecalc& t) {
  Tape& p = t.Paper;
  const TapeLine& line = p.PanelLines[1];
  // A line that starts with M is printed as it is; the others are moved right by one column.
  p.PrintLine = line.view().starts_with('M') ? line.str() : " " + line.str();
  // Probed for each line, as the printer may fail between two. PrinterOn is not changed by a
  // failure, so the next line tries again.
  p.PrinterErrorCode = ProbePrinter(t);
  if (p.PrinterErrorCode != pc::io::kOk) {
    PrinterErrorBox(t);
    return;
  }
  if (const int code = t.PrinterFile.WriteLine(p.PrintLine); code != pc::io::kOk)
    IoFailure(t, code);
}

void ScrollStatus(Tapecalc& t, std::string_view text) {
  MessageBox(t, 140, 25, kRed);
  t.machine.graphics.setcolor(kWhite);
  BoxText(t, 155, text);
  t.machine.graphics.setcolor(kBlack);
}

void Scroller(Tapecalc& t) {
  pc::Graphics& gr = t.machine.graphics;
  Tape& p = t.Paper;
  const int page = t.Face.ScrollPage;
  // Box heights are scaled with the screen while the text rows are not: on EGA 180 comes out at
  // about 180 * 349 / 479 = 131 pixels, close to the 130 of VGA.
  const int helpHeight = page == 15 ? 180 : 130;
  MessageBox(t, 5, helpHeight, kWhite);
  static constexpr std::array<std::pair<int, std::string_view>, 9> kHelp{{
      {20, "  TAPE SCROLLING ACTIVTED!   "},
      {35, " Up to 500 previous entries  "},
      {45, " since start or last \"OVER\"  "},
      {55, " can be scrolled. Tape will  "},
      {65, " not scroll past either end. "},
      {80, " Use KeyPad to scroll entries:"},
      {95, " Up/Down Arrows - one line   "},
      {105, " PgUp/PgDn      - 21VGA;15EGA"},
      {115, " Home/End       - Top/Bottom "},
  }};
  for (const auto& [y, text] : kHelp) BoxText(t, y, text);
  gr.setcolor(kRed);
  BoxText(t, 130, " ESC to Return to Calculator.");
  ScrollStatus(t, "Bottom Displayed (Go up only)");

  const pc::ScopedMap<pc::PointerMap> clicks(t.machine.OnPointer, [&t](const pc::Pointer& pointer) {
    return ScrollerClickKeys(t, pointer);
  });
  // Both are positions of the panel's lowest row in TapeStore. At top = page + 1 the highest row
  // shows entry 1. With 40 lines on VGA, bottom is 40 and top 22, and PgUp from 40 would reach 19
  // but is held at 22.
  const int bottom = p.TapeNext - 1, top = page + 1;
  int pos = bottom, drawn = bottom;
  bool bottomReached = true, topReached = false;
  for (;;) {
    gr.setcolor(kBlack);
    const char key = ScrollerKey(t.machine);
    if (key == pc::ascii::Esc) break;
    switch (key) {
      case kUp: pos = std::max(top, pos - 1); break;
      case kDown: pos = std::min(bottom, pos + 1); break;
      case kPgUp: pos = std::max(top, pos - page); break;
      case kPgDn: pos = std::min(bottom, pos + page); break;
      case kHome: pos = top; break;
      case kEnd: pos = bottom; break;
      default: WarningTone(t); continue;
    }
    const bool atBottom = pos == bottom, atTop = pos == top;
    if (atBottom || atTop) {
      ScrollStatus(t, atBottom ? "Bottom Displayed (Go up only)" : "Top Displayed (Go down only)");
      // The tone sounds only if the tape was already at this end before the key; arriving there is
      // silent. The scroller opens at the bottom, so Down as the first key sounds it.
      if (atBottom ? bottomReached : topReached) WarningTone(t);
    } else {
      RemoveBox(t, 140, 25);
    }
    bottomReached = atBottom;
    topReached = atTop;
    if (pos != drawn) {
      // Row 2 shows entry pos, and row page + 2 shows entry pos - page, which is 1 or more because
      // pos never goes below top.
      DrawPanel(t, [&](int i) -> const TapeLine& { return p.TapeStore[pos - i + 2]; });
      drawn = pos;
      t.Shown.ScrollBottom = pos;
    }
  }
  RemoveBox(t, 5, helpHeight);
  RemoveBox(t, 140, 25);
  t.Shown.ScrollBottom = 0;
  // Redraws the newest lines without storing, moving or printing anything. The count goes down by
  // one because AddTapeLine adds it back: 23, 22, 23 on VGA.
  p.NoStore = 1;
  --p.PanelCount;
  AddTapeLine(t);
}

}  // namespace

void OpenPrinter(Tapecalc& t) {
  // The tape never waits on its printer: a command that takes no data fails
  // the probe, and quitting leaves it.
  t.PrinterFile.WhileStalled([] { return false; });
  t.PrinterFile.Assign("lpt1");
  t.PrinterFile.SetJobName("tapecalc-tape");
  // The result is not looked at here, because ProbePrinter opens the file again if it is not open.
  t.PrinterFile.Rewrite();
}

void ClosePrinter(Tapecalc& t) {
  if (!t.PrinterFile.IsOpen()) return;
  if (const int code = t.PrinterFile.Close(); code != pc::io::kOk) IoFailure(t, code);
}

void RestartTape(Tapecalc& t) {
  Tape& p = t.Paper;
  p.PanelLines.fill({});
  p.TapeStore.fill({});
  p.PrintLine = "";
  // Entries count from 1; TapeNext is the next free one, so TapeNext - 1 is the last one stored.
  p.TapeNext = 1;
  p.PanelCount = 0;
  p.NoStore = 0;
  p.PrinterOn = 0;
}

void AddTapeLine(Tapecalc& t, std::string_view line) {
  t.Paper.PanelLines[1] = line;
  AddTapeLine(t);
}

void AddTapeLine(Tapecalc& t) {
  Tape& p = t.Paper;
  const int page = t.Face.ScrollPage;
  if (p.NoStore != 1) {
    // Once kTapeSize entries are stored, later lines still reach the panel and the printer but not
    // the store.
    if (p.TapeNext <= kTapeSize) p.TapeStore[p.TapeNext++] = p.PanelLines[1];
    // Runs from the oldest row down to the newest; the other way round, the new line would be
    // copied into every row.
    for (int i = page + 2; i >= 2; --i) p.PanelLines[i] = p.PanelLines[i - 1];
    if (p.PrinterOn == 1) PrintTapeLine(t);
  }
  // The flag holds for one call, so a caller that wants just a redraw sets it each time.
  p.NoStore = 0;
  if (p.PanelCount < page + 2) ++p.PanelCount;
  DrawPanel(t, [&](int i) -> const TapeLine& { return p.PanelLines[i]; });
}

void ShowPrinterStatus(Tapecalc& t, std::string_view state) {
  pc::Graphics& gr = t.machine.graphics;
  const int T = t.Face.FaceTop;
  gr.setfillstyle(g::SolidFill, kWhite);
  // Wipes the old word first, as text drawn over it would leave its pixels standing.
  gr.bar(330, T + ScaleY(t, 55), 360, T + ScaleY(t, 66));
  gr.setcolor(kBlue);
  gr.outtextxy(360, T + ScaleY(t, 67), state);
  gr.setcolor(kBlack);
}

void TogglePrinter(Tapecalc& t) {
  Tape& p = t.Paper;
  if (p.PrinterOn == 1) {
    ShowPrinterStatus(t, "Off");
    p.PrinterOn = 0;
    return;
  }
  // The printer counts as on only after a good probe; otherwise the box explains the failure and
  // the status stays Off.
  p.PrinterErrorCode = ProbePrinter(t);
  if (p.PrinterErrorCode != pc::io::kOk) {
    PrinterErrorBox(t);
    return;
  }
  ShowPrinterStatus(t, "On ");
  p.PrinterOn = 1;
}

namespace {

// A red box of lines at their heights, the warning tone, a key, then the
// box gone.
void WarningBox(Tapecalc& t, std::initializer_list<std::pair<int, std::string_view>> lines) {
  pc::Graphics& gr = t.machine.graphics;
  MessageBox(t, 70, 110, kRed);
  gr.setcolor(kWhite);
  for (const auto& [y, text] : lines) BoxText(t, y, text);
  gr.setcolor(kBlack);
  WarningTone(t);
  WaitKey(t);
  RemoveBox(t, 70, 110);
}

}  // namespace

void PrinterErrorBox(Tapecalc& t) {
  // The error code shares this height and, ending at the same right edge, falls into the six
  // blanks that close the title.
  WarningBox(t, {{90, "  *** Printer Error ***      "},
                 {90, IntToText(t.Paper.PrinterErrorCode)},
                 {110, "YOUR PRINTER IS NOT READY!   "},
                 {120, "You will need to correct the "},
                 {130, "problem before you can print."},
                 {140, "Press any key ...            "}});
}

void ShowTapeScroller(Tapecalc& t) {
  // The panel shows ScrollPage + 1 lines and the count stops one above that, so a count beyond it
  // means that lines have left the panel.
  if (t.Paper.PanelCount > t.Face.ScrollPage + 1) {
    Scroller(t);
    return;
  }
  WarningBox(t, {{90, "    NO SCROLLING NEEDED!!    "},
                 {115, " The entire tape used during "},
                 {125, " this session is displayed.  "},
                 {140, " Press any key ...           "}});
}

}  // namespace tapecalc
