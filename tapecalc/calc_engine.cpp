/*
 * Runs the calculator key by key, applying each operator to a running total as soon as the next
 * one arrives. RunCalculator loops over Restart; within it, each pass shows a pending error,
 * redraws the operator labels and hands one key to ProcessKey, which passes numbers to EntryKey
 * and operators to OperatorKey. They share the CalcState in t.Calc, where an error is only
 * recorded and waits for the next pass. FormatNumber prepares numbers for both display and tape in
 * the single Calc.FormatBuffer, so each result lasts until the next number is formatted.
 */
#include "tapecalc/calc_engine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/console/key.h"
#include "tapecalc/face.h"
#include "tapecalc/face_caps.h"
#include "tapecalc/face_elements.h"
#include "tapecalc/face_pointer.h"
#include "tapecalc/memory_registers.h"
#include "tapecalc/tape.h"
#include "tapecalc/tape_clipboard.h"

namespace tapecalc {

namespace {

namespace g = pc::gfx;
constexpr int kBlack = 0, kBlue = 1, kRed = 4, kWhite = 15;
// A total of exactly 1e12 still passes: 999999999999+1 is accepted, 999999999999+2 overflows.
constexpr Real kTotalLimit = 1e12L;
// 1e14 with its commas, 100,000,000,000,000, fills the 19 places of the display form exactly.
constexpr Real kShowLimit = 1e14L;

// What the processing of one key leads to.
enum class Next { Key, Over, Quit };

// Paints with the current fill style, so white must be set beforehand; Restart leaves it so. The
// record in t.Shown is emptied together with the pixels to keep the two in agreement.
void ClearDisplay(Tapecalc& t) {
  const FaceGeometry& f = t.Face;
  t.Shown.DisplayValue.clear();
  t.Shown.DisplayOp = 0;
  t.machine.graphics.bar(f.FaceLeft + 8, f.FaceTop + ScaleY(t, 17), f.FaceLeft + 169,
                         f.FaceTop + ScaleY(t, 28));
}

void MoveToDisplayRight(Tapecalc& t) {
  t.machine.graphics.moveto(t.Face.FaceLeft + 169, t.Face.FaceTop + ScaleY(t, 29));
}

void MoveToDisplayLeft(Tapecalc& t) {
  t.machine.graphics.moveto(t.Face.FaceLeft + 17, t.Face.FaceTop + ScaleY(t, 29));
}

// A value at the right end of the display window in the current colour,
// and the operator symbol at its left end unless `op` is 0.
void ShowInDisplay(Tapecalc& t, std::string_view value, char op) {
  pc::Graphics& gr = t.machine.graphics;
  MoveToDisplayRight(t);
  gr.outtext(value);
  if (op != 0) {
    MoveToDisplayLeft(t);
    gr.outtext(std::string(1, op));
  }
  t.Shown.DisplayValue = value;
  t.Shown.DisplayOp = op;
  t.Shown.DisplayColour = gr.getcolor();
}

void ShowMode(Tapecalc& t, std::string_view text) {
  pc::Graphics& gr = t.machine.graphics;
  gr.bar(330, t.Face.FaceTop + ScaleY(t, 15), 434, t.Face.FaceTop + ScaleY(t, 26));
  gr.setcolor(kBlue);
  gr.outtextxy(425, t.Face.FaceTop + ScaleY(t, 27), text);
  gr.setcolor(kBlack);
}

// Leaves Total, PendingOp and RecallMark alone, so a chain can go on after its entry is dropped.
void ClearEntry(CalcState& c) {
  c.EntryKeys = 0;
  c.DigitCount = 0;
  c.Error = NoError;
  c.EntryValue = 0;
  c.EntryText = "";
  c.PointState = PointAllowed;
  c.SignState = SignPlain;
  c.EntryEcho = EchoStripped;
}

// The total in the display window, with "=" at its left end.
void ShowTotal(Tapecalc& t) {
  CalcState& c = t.Calc;
  pc::Graphics& gr = t.machine.graphics;
  // Must come before FormatValue, or a float total of 8 would show as 8.0000000000.
  c.EntryEcho = EchoStripped;
  ClearDisplay(t);
  c.DisplayText = FormatValue(t, c.Total, 17);
  if (HasMinus(c.DisplayText)) gr.setcolor(kRed);
  ShowInDisplay(t, c.DisplayText, '=');
  gr.setcolor(kBlack);
}

// Runs at the start and again after O. The mode goes back to the one the D parameter selects,
// whatever was toggled since.
void Restart(Tapecalc& t) {
  CalcState& c = t.Calc;
  pc::Graphics& gr = t.machine.graphics;
  const bool dollar = t.ParamIs('D');
  t.Shown = FaceShown{};
  c.Mode = dollar ? Dollar : Float;
  c.Decimals = dollar ? 2 : 10;
  c.ModeShown = dollar ? 1 : 0;
  RestartTape(t);
  DrawFace(t);
  ShowMemories(t);
  ShowPrinterStatus(t, "Off");
  ShowMode(t, c.ModeShown == 0 ? " Float Mode" : "Dollar Mode");
  gr.setfillstyle(g::SolidFill, kBlue);
  gr.bar(t.Face.FaceLeft, 0, t.Face.ScreenMaxX, t.Face.FaceTop - 1);
  // ClearDisplay and ShowMode paint with whatever fill is current, so the blue must not stay.
  gr.setfillstyle(g::SolidFill, kWhite);
  c.Total = 0;
  c.PendingOp = '+';
  ClearEntry(c);
}

// A pending error is shown, sounded and cleared.
void ShowPendingError(Tapecalc& t) {
  CalcState& c = t.Calc;
  // Thirteen counted keys are the most an entry may have. The fourteenth is still echoed by
  // EntryKey and is rejected here on the next pass. A leading minus counts, a decimal point does
  // not.
  if (c.Error == NoError && c.DigitCount <= 13) return;
  ClearDisplay(t);
  std::string message = " OOPS!   OVERFLOW ";
  if (c.Error == DivideByZeroError)
    message = "OOPS!DIVISION BY 0";
  else if (c.Error == MemoryZeroError)
    message = "MEMORY " + IntToText(t.Mem.SelectedMemory) + " VALUE=0";
  ShowInDisplay(t, message, 0);
  WarningTone(t);
  t.machine.delay(300);
  // The total replaces the message after the delay. Neither Total nor PendingOp was changed by the
  // error, so after 7/0= another divisor can be keyed.
  ShowTotal(t);
  c.EntryKeys = 0;
  c.DigitCount = 0;
  c.Error = NoError;
  c.EntryText = "";
  c.PointState = PointAllowed;
  c.SignState = SignPlain;
}

// Draws in two passes: all engine labels in black, which darkens the one lit before, then the
// label of PendingOp in white over it.
void DrawOperatorLabels(Tapecalc& t) {
  pc::Graphics& gr = t.machine.graphics;
  const auto draw = [&](bool pendingOnly) {
    for (const Cap& cap : FaceCapTable()) {
      if (cap.labelBy != LabelBy::Engine || (pendingOnly && cap.key != t.Calc.PendingOp)) continue;
      gr.outtextxy(CapTextX(t, cap.group, cap.label), CapTextY(t, cap.group, cap.label),
                   cap.label.text);
    }
  };
  gr.setcolor(kBlack);
  draw(false);
  gr.setcolor(kWhite);
  draw(true);
  gr.setcolor(kBlack);
}

// The entry text is kept across the switch: 12 keyed in float, then D and 3, becomes 1.23.
void ToggleMode(Tapecalc& t) {
  CalcState& c = t.Calc;
  if (c.ModeShown == 1) {
    // ProcessKey marks the point as taken on dollar-mode keys, so the return to float has to
    // release it, unless the entry already contains one.
    if (c.EntryText.view().find('.') == std::string_view::npos) c.PointState = PointAllowed;
    ShowMode(t, " Float Mode");
  } else {
    ShowMode(t, "Dollar Mode");
  }
  c.Mode = c.Mode == Float ? Dollar : Float;
  c.Decimals = c.Mode == Dollar ? 2 : 10;
  c.ModeShown = 1 - c.ModeShown;
}

// Digits of a dollar entry with the point put before the last two.
std::string WithCents(std::string digits) {
  // The sign is not a digit: 123 becomes 1.23 and -12 becomes -.12. With fewer than two digits the
  // point goes right behind the sign, which avoids counting back past the start.
  const std::size_t sign = !digits.empty() && digits[0] == '-' ? 1 : 0;
  const std::size_t at = digits.size() >= sign + 2 ? digits.size() - 2 : sign;
  digits.insert(at, ".");
  return digits;
}

std::string WithoutPoint(std::string text) {
  if (const auto p = text.find('.'); p != std::string::npos) text.erase(p, 1);
  return text;
}

// A character of the entry as the cash-register rules read it.
char EntryChar(const CalcState& c, std::size_t i) {
  const char ch = c.EntryText.at1(i);
  return ch == ' ' ? '0' : ch;
}

// Digits enter from the right: 1, 2, 3 give .01, .12, 1.23. EntryKey has already counted k, so n
// is 1 for the first key. The early keys have their own cases because filler zeros must drop out;
// later the point is removed, k appended and the point put back.
void DollarEntryKey(CalcState& c, char k) {
  const int n = c.EntryKeys;
  const bool negative = c.SignState == SignKeyedMinus;
  std::string text = c.EntryText.str();
  if (n == 1) {
    text = k == '-' ? std::string("-.00") : std::string(".0") + k;
  } else if (n == 2 && negative) {
    // After a minus the text is -.00 and place 3 is a filler zero, so 1 gives -.01. The next key
    // finds that 1 at place 4, and 2 gives -.12.
    text = std::string("-.") + EntryChar(c, 3) + k;
  } else if (n == 2) {
    text = std::string(".") + EntryChar(c, 3) + k;
  } else if (n == 3 && negative) {
    text = std::string("-.") + EntryChar(c, 4) + k;
  } else {
    text = WithCents(WithoutPoint(text) + k);
  }
  c.EntryText = text;
}

void DollarBackspace(CalcState& c) {
  std::string text = c.EntryText.str();
  const bool negative = !text.empty() && text[0] == '-';
  // The extra zero keeps two digits behind the point: .12 is widened to 0.12, shortened to 01 and
  // comes out as .01. Without it the result would be .1.
  if (text.size() == 3 && !negative) text.insert(0, "0");
  if (text.size() == 4 && negative) text.insert(1, "0");
  text = WithoutPoint(text);
  if (!text.empty()) text.pop_back();
  c.EntryText = WithCents(text);
  // EntryKey has already counted the backspace itself, so taking off two makes a net loss of one.
  c.EntryKeys -= 2;
  c.DigitCount -= 2;
}

// Adds LastKey to the entry text, or takes one key back, and echoes the result. The text is read
// as the entry's number only when OperatorKey runs.
void EntryKey(Tapecalc& t) {
  CalcState& c = t.Calc;
  pc::Graphics& gr = t.machine.graphics;
  ClearDisplay(t);
  ++c.EntryKeys;
  ++c.DigitCount;
  const bool backspace = c.LastKey == pc::ascii::Backspace;
  if (c.Mode == Float && !backspace) {
    c.EntryText = c.EntryText.str() + c.LastKey;
  } else if (c.Mode == Float) {
    std::string text = c.EntryText.str();
    const char removed = text.empty() ? 0 : text.back();
    if (!text.empty()) text.pop_back();
    c.EntryText = text;
    c.EntryKeys -= 2;
    // A point was not counted as a digit, so removing it only cancels the increment above; for
    // another character one more comes off.
    c.DigitCount -= removed == '.' ? 1 : 2;
    c.PointState = text.find('.') == std::string::npos ? PointAllowed : PointTaken;
  } else if (!backspace) {
    DollarEntryKey(c, c.LastKey);
  } else {
    DollarBackspace(c);
  }
  c.FormatBuffer = c.EntryText;
  // Keeps the trailing zeros while typing, so 1.50 is not shortened to 1.5 under the user's hands.
  c.EntryEcho = EchoAsKeyed;
  FormatNumber(t);
  ClearDisplay(t);
  if (HasMinus(c.FormatBuffer) || c.PendingOp == '-') gr.setcolor(kRed);
  ShowInDisplay(t, c.FormatBuffer, c.PendingOp);
  gr.setcolor(kBlack);
}

// The entry text as a number: ".5" and "-.5" read with their zero, "5." without its point.
Real EntryNumber(CalcState& c) {
  std::string text = c.EntryText.str();
  if (text.starts_with('.'))
    text.insert(0, "0");
  else if (text.starts_with("-."))
    text.insert(1, "0");
  if (text.ends_with('.')) text.pop_back();
  c.EntryText = text;
  return rtl::ValReal(text);
}

// The tape gets the message and a zero total but not the entry that caused them, because
// OperatorKey returns before printing that line. The next chain starts from 0 with a pending plus.
void TotalOverflow(Tapecalc& t) {
  CalcState& c = t.Calc;
  c.Total = 0;
  c.PendingOp = '=';
  c.LastKey = '=';
  // OperatorKey resets this mark only when it prints the entry, which is skipped here. A mark left
  // at R would put an M before the next entry on the tape.
  c.RecallMark = 'A';
  ClearDisplay(t);
  ShowInDisplay(t, "  TOTAL OVERFLOW  ", 0);
  t.machine.delay(1000);
  ClearDisplay(t);
  AddTapeLine(t, "   TOTAL OVERFLOW  ");
  AddTapeLine(t, "=                  0");
  WarningTone(t);
  AddTapeLine(t, std::string(19, ' '));
  c.Total = 0;
  c.PendingOp = '+';
  ClearEntry(c);
}

// Applies PendingOp, the operator keyed before the number, and then makes the present key pending.
// In 2+3*4= the star adds 3 to make 5, and the equals sign multiplies by 4 to make 20.
void OperatorKey(Tapecalc& t) {
  CalcState& c = t.Calc;
  c.EntryEcho = EchoStripped;
  c.EntryValue = EntryNumber(c);
  const char key = c.LastKey;
  // Without a number these keys only replace the pending operator. A minus on an empty entry is
  // taken by ProcessKey as a sign instead.
  if ((key == '*' || key == '+' || key == '/') && c.EntryKeys == 0) {
    c.PendingOp = key;
    return;
  }
  // A second minus turns the first from a sign into the operator: --7 subtracts 7. The entry is
  // emptied so that the 7 starts a new one.
  if (key == '-' && c.EntryKeys == 1 && c.SignState == SignKeyedMinus) {
    c.PendingOp = '-';
    c.SignState = SignPlain;
    c.EntryKeys = 0;
    c.DigitCount = 0;
    c.EntryText = "";
    ClearDisplay(t);
    return;
  }
  c.SignState = SignPlain;
  if (key == 'R') {
    c.EntryValue = t.Mem.Memory[t.Mem.SelectedMemory];
    // Putting the pending operator into LastKey keeps it in force after the recall, because
    // LastKey becomes PendingOp below.
    c.LastKey = c.PendingOp;
    c.RecallMark = 'R';
  }
  // EntryKeys is tested too, so that 7/= is not an error: no divisor was keyed.
  if (c.PendingOp == '/' && c.EntryValue == 0 && c.EntryKeys != 0) {
    c.Error = DivideByZeroError;
    return;
  }
  // With no number, = or S takes the operator's place, the switch finds no case for it and Total
  // stays: 7/= gives 7.
  if ((c.LastKey == '=' || c.LastKey == 'S') && c.EntryKeys == 0) c.PendingOp = c.LastKey;
  switch (c.PendingOp) {
    case '+': c.Total += c.EntryValue; break;
    case '-': c.Total -= c.EntryValue; break;
    case '*': c.Total *= c.EntryValue; break;
    case '/': c.Total /= c.EntryValue; break;
    default: break;
  }
  // Saved for the tape line, since PendingOp is about to be overwritten.
  c.AppliedOp = c.PendingOp;
  c.PendingOp = c.LastKey;
  if (Beyond(c.Total, kTotalLimit)) {
    TotalOverflow(t);
    return;
  }
  ShowTotal(t);
  c.EntryText = FormatValue(t, c.EntryValue, 17);
  std::string line = std::string(1, c.AppliedOp) + c.EntryText.str();
  if (c.RecallMark == 'R') {
    line = "M" + line;
    c.RecallMark = 'A';
    // A recall has no keys of its own; one is set so that the next test prints its line.
    c.EntryKeys = 1;
  }
  if (c.EntryKeys != 0) AddTapeLine(t, line);
  if (c.LastKey == '=' || c.LastKey == 'S') {
    c.TotalText = FormatValue(t, c.Total, 17);
    AddTapeLine(t, std::string(1, c.LastKey) + c.TotalText.str());
    AddTapeLine(t, std::string(21, ' '));
    c.LastKey = '+';
  }
  // The equals sign ends the chain and the next starts from 0, while S keeps Total: 5S3= gives 8.
  // Neither may stay pending, or the switch above would ignore the next number.
  if (c.PendingOp == '=') {
    ClearDisplay(t);
    c.Total = 0;
    c.PendingOp = '+';
  } else if (c.PendingOp == 'S') {
    c.PendingOp = '+';
  }
  ClearEntry(c);
}

bool IsEntryOrOperatorKey(char k) {
  return k == pc::ascii::Backspace || k == '*' || k == '+' || k == '-' || k == '.' || k == '/' ||
         (k >= '0' && k <= '9') || k == '=' || k == 'S';
}

// One key, by the rules in their order.
Next ProcessKey(Tapecalc& t) {
  CalcState& c = t.Calc;
  pc::Graphics& gr = t.machine.graphics;
  c.LastKey = t.machine.readkey();
  if (CopyTapeKey(t)) return Next::Key;
  // Handling short entries here lets EntryKey and DollarBackspace rely on at least two keys when
  // they take one back.
  if (c.LastKey == pc::ascii::Backspace && c.EntryKeys < 2) {
    WarningTone(t);
    c.EntryEcho = EchoStripped;
    ShowTotal(t);
    ClearEntry(c);
    return Next::Key;
  }
  if (c.LastKey == 'D') c.LastKey = '$';
  // In the middle of an entry M does nothing and is swallowed by the switch below, whereas R there
  // ends in the warning tone.
  if (c.LastKey == 'M' && c.EntryKeys == 0) MemoryDialog(t);
  if (c.LastKey == 'R' && c.EntryKeys == 0) {
    MemoryDialog(t);
    if (t.Mem.Memory[t.Mem.SelectedMemory] == 0)
      c.Error = MemoryZeroError;
    else
      OperatorKey(t);
    return Next::Key;
  }
  if (c.LastKey == 'O') {
    gr.setfillstyle(g::SolidFill, kBlue);
    gr.bar(0, 0, t.Face.ScreenMaxX, t.Face.ScreenMaxY);
    gr.setcolor(kBlack);
    return Next::Over;
  }
  if (c.LastKey == 'Q') return Next::Quit;
  if (c.LastKey == 'C') {
    c.EntryEcho = EchoStripped;
    ShowTotal(t);
    ClearEntry(c);
    return Next::Key;
  }
  if (c.LastKey == pc::ascii::Enter) c.LastKey = '=';
  // The place of the point is fixed in dollar mode, so this must precede the next test, which then
  // refuses a keyed point.
  if (c.Mode == Dollar) c.PointState = PointTaken;
  if (c.LastKey == '.' && c.PointState == PointTaken) {
    WarningTone(t);
    return Next::Key;
  }
  if (c.LastKey == '.') {
    c.PointState = PointTaken;
    // EntryKey will count this key; taking one off first keeps the point out of the digit limit.
    --c.DigitCount;
  }
  if (c.LastKey == 'P') TogglePrinter(t);
  if (c.LastKey == '$') ToggleMode(t);
  if (c.LastKey == 'T') ShowTapeScroller(t);
  // These keys have done their work above or have none. They must leave before the test for
  // unknown keys, which would sound the tone.
  switch (c.LastKey) {
    case '$':
    case 'H':
    case 'M':
    case 'P':
    case 'T': return Next::Key;
    default: break;
  }
  if (!IsEntryOrOperatorKey(c.LastKey)) {
    WarningTone(t);
    return Next::Key;
  }
  // A minus before any other key is the sign of the entry; later it is an operator.
  const bool leadingMinus = c.LastKey == '-' && c.EntryKeys == 0;
  if (leadingMinus) c.SignState = SignKeyedMinus;
  const bool entry = leadingMinus || c.LastKey == pc::ascii::Backspace || c.LastKey == '.' ||
                     (c.LastKey >= '0' && c.LastKey <= '9');
  if (entry)
    EntryKey(t);
  else
    OperatorKey(t);
  return Next::Key;
}

}  // namespace

bool HasMinus(std::string_view text) { return text.find('-') != std::string_view::npos; }

std::string IntToText(long n) { return std::to_string(n); }

void WarningTone(Tapecalc& t) {
  t.machine.sound(2000);
  t.machine.delay(25);
  t.machine.sound(1000);
  t.machine.delay(25);
  t.machine.nosound();
}

void WaitKey(Tapecalc& t) { t.machine.BiosWaitKey(); }

// The comparison has to stay negated: comparisons with a NaN are false, so x > limit would let it
// pass.
bool Beyond(Real x, Real limit) { return !(std::fabs(x) <= limit); }

void IoFailure(Tapecalc& t, int code) {
  t.machine.EndRun(
      pc::RunEnded(1, "Runtime error " + IntToText(code) + ": the printer lpt1 failed"));
}

void FormatNumber(Tapecalc& t) {
  CalcState& c = t.Calc;
  std::string text = c.FormatBuffer.str();
  const Real x = rtl::ValReal(text);
  if (Beyond(x, kShowLimit)) {
    c.FormatBuffer = "***,***,***,***.****";
    return;
  }
  // The text must have a decimal part here, as ten fixed decimals give it, because zeros are
  // removed without looking for a point: 100 would become 1.
  if (c.EntryEcho != EchoAsKeyed && c.Mode == Float) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  // For a text of blanks only, find_first_not_of gives npos, which min reduces to the whole
  // length.
  text.erase(0, std::min(text.size(), text.find_first_not_of(' ')));
  const auto point = text.find('.');
  // Places count from 1, with p on the point or just past the end. For 1234567.5 p starts at 8 and
  // commas go in before places 5 and 2, giving 1,234,567.5. The stop conditions prevent a comma
  // before the first digit, also behind a minus as in -,123.
  int p =
      point == std::string::npos ? static_cast<int>(text.size()) + 1 : static_cast<int>(point) + 1;
  for (;;) {
    p -= 3;
    if (p < 2 || (text.starts_with('-') && p < 3)) break;
    text.insert(static_cast<std::size_t>(p - 1), ",");
  }
  // The right end is cut, so decimals go first: -99,999,999,999,999.99 loses its .99 and keeps the
  // whole part.
  if (text.size() > 19) text.resize(19);
  c.FormatBuffer = std::string(19 - text.size(), ' ') + text;
}

std::string FormatValue(Tapecalc& t, Real x, int width) {
  t.Calc.FormatBuffer = rtl::StrFixed(x, width, t.Calc.Decimals);
  FormatNumber(t);
  return t.Calc.FormatBuffer.str();
}

void RunCalculator(Tapecalc& t) {
  CalcState& c = t.Calc;
  pc::BiosData& bios = t.machine.Bios;
  OpenPrinter(t);
  // Saved once before the loop, so a restart after O cannot save the forced flags in place of the
  // user's.
  c.SavedKeyboardFlags = bios.KeyboardFlags;
  // Num Lock and Caps Lock on, Scroll Lock and Insert off: the key pad gives
  // digits and the letters come as the capitals the commands are.
  bios.KeyboardFlags = static_cast<uint8_t>((bios.KeyboardFlags & 0x0F) | 0x60);
  bios.KeyboardFlags2 = 0;
  // Clicks on the face and pasted numbers come as the keys they stand for.
  const pc::ScopedMap<pc::PointerMap> clicks(
      t.machine.OnPointer, [&t](const pc::Pointer& p) { return FaceClickKeys(t, p); });
  // Text that holds no number types nothing: it sounds the tone once.
  const pc::ScopedMap<pc::PasteMap> pastes(t.machine.OnPaste, [&t](std::string_view text) {
    auto keys = PastedNumberKeys(t.Calc, text);
    if (!keys) WarningTone(t);
    return keys.value_or(std::vector<pc::Key>{});
  });
  // The face as elements, for a frontend that shows it as text.
  const pc::ScopedMap<pc::FaceMap> face(t.machine.OnFace, [&t] { return FaceElements(t); });
  for (;;) {
    Restart(t);
    Next next = Next::Key;
    while (next == Next::Key) {
      ShowPendingError(t);
      DrawOperatorLabels(t);
      next = ProcessKey(t);
    }
    if (next == Next::Quit) break;
  }
  ClosePrinter(t);
  bios.KeyboardFlags = c.SavedKeyboardFlags;
  bios.KeyboardFlags2 = 0;
}

}  // namespace tapecalc
