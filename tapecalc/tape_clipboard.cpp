#include "tapecalc/tape_clipboard.h"

namespace tapecalc {

namespace {

constexpr uint8_t kCtrlIns = 146;
constexpr char kCtrlC = 3;
// Digits and sign an entry counts before it overflows.
constexpr int kEntryLimit = 13;

pc::Key Char(char c) { return pc::Key{static_cast<uint8_t>(c), 0}; }

}  // namespace

std::string TapeText(const Tape& paper) {
  std::string text;
  for (int i = 1; i < paper.TapeNext; ++i) {
    std::string_view line = paper.TapeStore[i].view();
    line = line.substr(0, line.find_last_not_of(' ') + 1);
    text.append(line);
    text.push_back('\n');
  }
  return text;
}

bool CopyTapeKey(Tapecalc& t) {
  const char key = t.Calc.LastKey;
  const bool ctrlIns = key == 0 && t.machine.PendingScan() == kCtrlIns;
  if (key != kCtrlC && !ctrlIns) return false;
  if (!t.machine.CopyText(TapeText(t.Paper))) return false;
  if (ctrlIns) t.machine.readkey();
  return true;
}

std::vector<pc::Key> PastedNumberKeys(const CalcState& c, std::string_view text) {
  std::string whole, fraction;
  bool negative = false, point = false;
  for (const char ch : text) {
    if (ch == '-' && whole.empty() && !point)
      negative = true;
    else if (ch == '.')
      point = true;
    else if (ch >= '0' && ch <= '9')
      (point ? fraction : whole).push_back(ch);
  }
  if (whole.empty() && fraction.empty()) return {};
  std::vector<pc::Key> keys;
  int counted = c.DigitCount;
  const auto type = [&](char ch) {
    if (ch != '.' && counted == kEntryLimit) return;
    keys.push_back(Char(ch));
    if (ch != '.') ++counted;
  };
  if (negative && c.EntryKeys == 0) type('-');
  for (const char ch : whole) type(ch);
  if (c.Mode == Dollar) {
    // Cents come in from the right: two places, cut or filled with zeros.
    fraction.resize(2, '0');
  } else if (!fraction.empty() && c.PointState != PointTaken) {
    type('.');
  } else {
    fraction.clear();
  }
  for (const char ch : fraction) type(ch);
  return keys;
}

}  // namespace tapecalc
