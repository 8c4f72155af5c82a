/*
 * Keeps the nine registers and runs their dialogs. MemoryDialog first calls ShowMemories, which
 * takes the calculator's total into MemoryTotal and DisplayText, the values the dialogs then show
 * and use. It goes on to Recall, which just picks a register, or to Storage, which picks one and
 * lets StorageOptions apply an option through MemoryResult. A register's value and its text are
 * stored side by side and have to be changed together, since the list is drawn from the text.
 */
#include "tapecalc/memory_registers.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "tapecalc/calc_engine.h"
#include "tapecalc/face.h"
#include "tapecalc/face_boxes.h"
#include "tapecalc/memory_pointer.h"

namespace tapecalc {

namespace {

namespace g = pc::gfx;
// A register holds a finite number: a result beyond the largest one (or no
// number at all) leaves the register as it was, with this message.
constexpr Real kMemoryLimit = std::numeric_limits<Real>::max();
constexpr std::string_view kMemoryOverflow = "  MEMORY OVERFLOW  ";
constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kRed = 4, kGrey = 7, kDarkGrey = 8, kWhite = 15;

struct MemoryOptionRow {
  char key;
  std::string_view line;
};
// The rows stand in the order of kMemoryOptionLetters, because the caps and the clickable lines
// are built from that string. The blank between the brackets is filled later with the option's
// letter.
constexpr std::array<MemoryOptionRow, 8> kOptions{{
    {'R', "( )eplacing memory with the total.          "},
    {'A', "( )dding this total to memory.              "},
    {'S', "( )ubtracting this total from memory.       "},
    {'M', "( )ultipling this total by memory.          "},
    {'D', "( )ividing this total by memory.            "},
    {'Z', "( )subtracting memory from this total.      "},
    {'X', "( )dividing memory by this total.           "},
    {'L', "( )eaving memory intact.                    "},
}};

// Text in black, or red when it holds a minus.
void ValueAt(Tapecalc& t, int x, int y, std::string_view text) {
  pc::Graphics& gr = t.machine.graphics;
  if (HasMinus(text)) gr.setcolor(kRed);
  WriteInBox(t, x, y, text);
  // The colour always ends up black, so a negative value does not turn the texts after it red.
  gr.setcolor(kBlack);
}

// Height for BevelBox that comes out `pixels` high on every screen.
int Unscaled(const Tapecalc& t, int pixels) {
  // Undoes the scaling that the box drawing applies: for 120 pixels on EGA this gives 120 * 479 /
  // 349, rounded to 165, which scales back to 120. On VGA the number stays as it is.
  return static_cast<int>(std::lround(pixels * 479.0L / t.Face.ScreenMaxYReal));
}

void DigitCaps(Tapecalc& t) { DrawBoxCaps(t, DialogCaps("0123456789", 36)); }

int ReadDigit(Tapecalc& t, bool toneOnOthers) {
  // The click map holds until the function returns, so a click on a digit cap or a list line is
  // read below as a typed digit.
  const pc::ScopedMap<pc::PointerMap> clicks(
      t.machine.OnPointer, [&t](const pc::Pointer& p) { return RegisterClickKeys(t, p); });
  for (;;) {
    const char key = t.machine.readkey();
    if (key >= '0' && key <= '9') return key - '0';
    if (toneOnOthers) WarningTone(t);
  }
}

void Recall(Tapecalc& t) {
  const char op = t.Calc.PendingOp;
  // The operator only chooses the wording; one that is not +, - or * reads as a division.
  const std::string_view word = op == '+'   ? "PLUS"
                                : op == '-' ? "MINUS"
                                : op == '*' ? "MULTIPLIED BY"
                                            : "DIVIDED BY";
  WriteInBox(t, 16, 20, "Which memory value to recall for transfer?");
  WriteInBox(t, 16, 35, "Select 1-9 to transfer that value as input");
  WriteInBox(t, 16, 55, std::string("[Based on the current hilited operator(") + op + "),");
  WriteInBox(t, 16, 65, " the inherent total (                    )");
  ValueAt(t, 193, 65, t.Calc.DisplayText);
  WriteInBox(t, 16, 75, " will be " + std::string(word) + " the selected value.]");
  WriteInBox(t, 16, 95, "If the selected memory = 0.00 or you chose");
  WriteInBox(t, 16, 105, "selection 0, no value will be transferred.");
  DigitCaps(t);
  // No register and no total changes here: the choice is left in SelectedMemory, where 0 means
  // that nothing is to be transferred.
  t.Mem.SelectedMemory = ReadDigit(t, false);
}

// Whether the option divides by zero.
bool DivisionRefused(const MemoryRegisters& m, char option) {
  // The divisor differs: D divides the total by the register, X divides the register by the total.
  return (option == 'D' && m.Memory[m.SelectedMemory] == 0) ||
         (option == 'X' && m.MemoryTotal == 0);
}

std::string Report(char option, const std::string& n) {
  switch (option) {
    case 'R': return "Memory " + n + " has been REPLACED by Total:";
    case 'A': return "Memory " + n + " has been ADDED TO Total:";
    case 'S': return "Total has been SUBTRACTED FROM Memory " + n + ":";
    case 'M': return "Memory " + n + " has been MULTPLIED by Total:";
    case 'D': return "Total has been DIVIDED BY Memory " + n + ":";
    case 'Z': return "Memory " + n + " has been SUBTRACTED FROM Total:";
    case 'X': return "Memory " + n + " has been DIVIDED BY Total:";
    default: return "Memory has been LEFT Intact:";
  }
}

char ReadOption(Tapecalc& t) {
  const pc::ScopedMap<pc::PointerMap> clicks(
      t.machine.OnPointer, [&t](const pc::Pointer& p) { return OptionClickKeys(t, p); });
  for (;;) {
    char key = t.machine.readkey();
    // Small letters are raised first, as the table holds capitals.
    if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
    for (const MemoryOptionRow& o : kOptions)
      if (o.key == key) return key;
    WarningTone(t);
  }
}

// The register stays as it was: why, in red, the 400 Hz tone and a key.
void Refused(Tapecalc& t, std::string_view why, const std::string& n) {
  pc::Graphics& gr = t.machine.graphics;
  ShowMemories(t);
  ClearBoxArea(t, 15, 10, 355, 130);
  // Set again because ShowMemories leaves the text right-justified, and these lines are placed by
  // their left end.
  gr.settextjustify(g::LeftText, g::BottomText);
  gr.setcolor(kRed);
  WriteInBox(t, 20, 60, why);
  gr.setcolor(kBlack);
  WriteInBox(t, 20, 90, " MEMORY " + n + " HAS NOT BEEN CHANGED");
  t.machine.sound(400);
  t.machine.delay(150);
  t.machine.nosound();
  WriteInBox(t, 20, 120, "Press any key to return to calculator...");
  WaitKey(t);
}

// Shows the total, the register and the options, reads one option and applies it to
// SelectedMemory, which must be 1 to 9 here. The register is written only after both checks have
// passed; the result or the refusal stays up until a key.
void StorageOptions(Tapecalc& t) {
  pc::Graphics& gr = t.machine.graphics;
  MemoryRegisters& m = t.Mem;
  const std::string n = IntToText(m.SelectedMemory);
  DrawBox(t, 15, 10, 340, Unscaled(t, 120), kWhite, kWhite, kWhite);
  WriteInBox(t, 20, 20, "TOTAL FROM CALCULATOR :");
  ValueAt(t, 203, 20, t.Calc.DisplayText);
  WriteInBox(t, 20, 30, "CURRENT VALUE MEMORY " + n + ":");
  ValueAt(t, 203, 30, m.MemoryText[m.SelectedMemory]);
  WriteInBox(t, 20, 43, "Do you want to process memory " + n + " by:");
  for (int k = 0; k < 8; ++k) WriteInBox(t, 20, 55 + 10 * k, kOptions[k].line);
  gr.setcolor(kGreen);
  // Writes the green letter into the blank of "( )": the line starts at 20 and a character is 8
  // wide, so its second one stands at 28.
  for (int k = 0; k < 8; ++k) WriteInBox(t, 28, 55 + 10 * k, std::string(1, kOptions[k].key));
  gr.setcolor(kBlack);

  DrawBox(t, 5, 135, 370, 37, kBlue, kBlue, kBlue);
  DrawBoxCaps(t, DialogCaps(kMemoryOptionLetters, 46));
  m.MemoryOption = ReadOption(t);
  LightBoxCap(t, m.MemoryOption);

  // Has to come before MemoryResult, which divides without looking at the divisor.
  if (DivisionRefused(m, m.MemoryOption)) {
    Refused(t, " NO DIVISION BY 0!!", n);
    return;
  }
  const std::optional<Real> result =
      MemoryResult(m.Memory[m.SelectedMemory], m.MemoryTotal, m.MemoryOption);
  if (!result) {
    Refused(t, kMemoryOverflow, n);
    return;
  }
  m.Memory[m.SelectedMemory] = *result;
  const std::string text = FormatValue(t, m.Memory[m.SelectedMemory], 20);
  // The old text is kept before the next line replaces it, since the result page shows both.
  m.OldMemoryText = m.MemoryText[m.SelectedMemory].view();
  m.MemoryText[m.SelectedMemory] = text;
  m.MemoryMessage = Report(m.MemoryOption, n);
  // Redraws the list with the new text. It also changes the justification, which is why that is
  // set again below.
  ShowMemories(t);

  ClearBoxArea(t, 15, 10, 355, 130);
  gr.settextjustify(g::LeftText, g::BottomText);
  WriteInBox(t, 20, 45, m.MemoryMessage);
  WriteInBox(t, 20, 60, "TOTAL FROM CALCULATOR :");
  ValueAt(t, 203, 60, t.Calc.DisplayText);
  WriteInBox(t, 20, 70, "OLD VALUE OF MEMORY " + n + " :");
  ValueAt(t, 203, 70, m.OldMemoryText);
  WriteInBox(t, 20, 80, "NEW VALUE OF MEMORY " + n + " :");
  ValueAt(t, 203, 80, m.MemoryText[m.SelectedMemory]);
  WriteInBox(t, 20, 100, "Press any key to return to calculator...");
  WaitKey(t);
}

void Storage(Tapecalc& t) {
  WriteInBox(t, 20, 20, "TOTAL FROM CALCULATOR :");
  ValueAt(t, 203, 20, t.Calc.DisplayText);
  WriteInBox(t, 20, 45, "Which memory do you want to work with?");
  WriteInBox(t, 20, 70, "Select 1 - 9  to select Memory Registar ");
  WriteInBox(t, 20, 90, "               OR");
  WriteInBox(t, 20, 110, "Select 0 to return directly to Calculator");
  DigitCaps(t);
  // Other keys sound the tone here, while Recall ignores them silently.
  t.Mem.SelectedMemory = ReadDigit(t, true);
  LightBoxCap(t, static_cast<char>('0' + t.Mem.SelectedMemory));
  if (t.Mem.SelectedMemory != 0) StorageOptions(t);
}

}  // namespace

// With 10 in the register and a total of 4, A gives 14, S 6, M 40, D 0.4, Z -6 and X 2.5. R gives
// 4, and L, like an unknown letter, gives the 10 back.
std::optional<Real> MemoryResult(Real memory, Real total, char option) {
  Real r = memory;
  switch (option) {
    case 'R': r = total; break;
    case 'A': r = total + r; break;
    case 'S': r = r - total; break;
    case 'M': r = total * r; break;
    case 'D': r = total / r; break;
    case 'Z': r = total - r; break;
    case 'X': r = r / total; break;
    default: break;
  }
  // Checked after the calculation, so a sum or product too large for Real is caught here and the
  // caller keeps the old value.
  if (Beyond(r, kMemoryLimit)) return std::nullopt;
  return r;
}

void ClearMemories(Tapecalc& t) {
  t.Mem.Memory.fill(0);
  // The text is set with the value because ShowMemories prints it without formatting the number
  // again.
  for (auto& text : t.Mem.MemoryText) text = "               0.00";
}

void ShowMemories(Tapecalc& t) {
  pc::Graphics& gr = t.machine.graphics;
  MemoryRegisters& m = t.Mem;
  const int T = t.Face.FaceTop;
  // The dialogs work with this copy of the total, so it has to be taken before they open.
  m.MemoryTotal = t.Calc.Total;
  t.Calc.DisplayText = FormatValue(t, m.MemoryTotal, 20);
  gr.settextjustify(g::LeftText, g::TopText);
  gr.setfillstyle(g::SolidFill, kWhite);
  // Clears the rows of the nine registers. The first stands at 31 + 11 = 42 design units below
  // FaceTop and the ninth at 31 + 99 = 130, so the bar runs to 140.
  gr.bar(22, T + ScaleY(t, 42), 188, T + ScaleY(t, 140));
  gr.setcolor(kBlack);
  gr.outtextxy(22, T + ScaleY(t, 11), "Current Value of   ");
  gr.outtextxy(22, T + ScaleY(t, 20), "Memory registers:  ");
  for (int i = 1; i <= 9; ++i) {
    // Register i stands i line heights below the 31 mark; RegisterClickKeys uses the same sum to
    // find the line under a click.
    gr.moveto(22, T + ScaleY(t, 31) + i * ScaleY(t, 11));
    if (HasMinus(m.MemoryText[i])) gr.setcolor(kRed);
    gr.outtext(IntToText(i) + "." + m.MemoryText[i].str());
    gr.setcolor(kBlack);
  }
  gr.settextjustify(g::RightText, g::BottomText);
}

void MemoryDialog(Tapecalc& t) {
  pc::Graphics& gr = t.machine.graphics;
  ShowMemories(t);
  DrawBox(t, 10, 5, 350, Unscaled(t, 130), kDarkGrey, kGrey, kWhite);
  gr.settextjustify(g::LeftText, g::BottomText);
  // Any last key other than R opens the storage dialog.
  if (t.Calc.LastKey == 'R')
    Recall(t);
  else
    Storage(t);
  // Painted wholly in the background blue, this box wipes out the dialog.
  DrawBox(t, 0, 0, 370, 222, kBlue, kBlue, kBlue);
  gr.settextjustify(g::RightText, g::BottomText);
}

}  // namespace tapecalc
