/*
 * Turns the stored tape into clipboard text, and clipboard text into the keys that would enter it.
 * ReadPastedNumber splits a text into sign, whole digits and fraction digits, or rejects it;
 * PastedNumberKeys then fits that result to the mode, point and digit count of the entry, which it
 * reads but does not change. CopyTapeKey needs the key just read in Calc.LastKey and takes a
 * second key from the machine just for Ctrl+Ins, after the copy has worked.
 */
#include "tapecalc/tape_clipboard.h"

#include <cstdint>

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
    // For a line of blanks find_last_not_of gives npos, npos + 1 wraps to 0, and an empty line is
    // written.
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
  // The scan code is taken after the copy, so a failed copy leaves it waiting for the caller.
  if (ctrlIns) t.machine.readkey();
  return true;
}

std::optional<PastedNumber> ReadPastedNumber(std::string_view text) {
  std::string body;
  for (const char ch : text)
    if (static_cast<uint8_t>(ch) >= 0x20 && ch != 0x7F) body.push_back(ch);
  const auto first = body.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  body = body.substr(first, body.find_last_not_of(' ') + 1 - first);
  PastedNumber n;
  if (body.size() >= 2 && body.front() == '(' && body.back() == ')') {
    n.negative = true;  // accounting brackets
    body = body.substr(1, body.size() - 2);
  } else if (body.front() == '-' || body.front() == '+') {
    n.negative = body.front() == '-';
    body.erase(0, 1);
  }
  if (body.empty() || body.find_first_not_of("0123456789.,") != std::string::npos) return {};
  // The decimal mark: the later of a point and a comma when both are there;
  // a point alone; a comma alone unless it separates a group of thousands.
  const auto lastPoint = body.rfind('.'), lastComma = body.rfind(',');
  const bool points = lastPoint != std::string::npos, commas = lastComma != std::string::npos;
  char mark = 0;
  if (points && commas) {
    mark = lastPoint > lastComma ? '.' : ',';
  } else if (points || commas) {
    const char only = points ? '.' : ',';
    const auto at = body.find(only);
    const bool once = body.rfind(only) == at;
    // In "1,234" the comma is at 1 and 5 - 1 - 1 = 3 digits follow, so it groups; "0,234" starts
    // with 0, so its comma is the decimal mark.
    const bool thousands = body.size() - at - 1 == 3 && at >= 1 && at <= 3 && body.front() != '0';
    if (once && (only == '.' || !thousands)) mark = only;
  }
  const auto markAt = mark ? body.rfind(mark) : std::string::npos;
  // The mark may occur once: "1.234,5.6" takes the later point as mark and fails on the earlier
  // one.
  if (mark && body.find(mark) != markAt) return {};
  std::string whole = body.substr(0, markAt);
  n.fraction = mark ? body.substr(markAt + 1) : std::string();
  if (n.fraction.find_first_not_of("0123456789") != std::string::npos) return {};
  // Groups of thousands: one to three digits, then threes.
  const char group = mark == '.' ? ',' : mark == ',' ? '.' : points ? '.' : ',';
  if (whole.find(group) != std::string::npos) {
    std::size_t from = 0;
    for (std::size_t at; (at = whole.find(group, from)) != std::string::npos; from = at + 1) {
      const std::size_t digits = at - from;
      // In "12,34,567" the second group has 5 - 3 = 2 digits and is refused.
      if (from == 0 ? digits < 1 || digits > 3 || whole[0] == '0' : digits != 3) return {};
    }
    if (whole.size() - from != 3) return {};
    std::erase(whole, group);
  }
  if (whole.find_first_not_of("0123456789") != std::string::npos) return {};
  if (whole.empty() && n.fraction.empty()) return {};
  n.whole = whole;
  return n;
}

std::optional<std::vector<pc::Key>> PastedNumberKeys(const CalcState& c, std::string_view text) {
  const std::optional<PastedNumber> n = ReadPastedNumber(text);
  if (!n) return std::nullopt;
  std::string fraction = n->fraction;
  std::vector<pc::Key> keys;
  int counted = c.DigitCount;
  const auto type = [&](char ch) {
    // The minus counts as well, the point does not: with 12 counted, "99" types one 9.
    if (ch != '.' && counted == kEntryLimit) return;
    keys.push_back(Char(ch));
    if (ch != '.') ++counted;
  };
  if (n->negative && c.EntryKeys == 0) type('-');
  for (const char ch : n->whole) type(ch);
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
