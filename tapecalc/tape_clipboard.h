#pragma once
// The clipboard: Ctrl+Ins (and Ctrl+C where it is no signal) copies the
// tape; a pasted number becomes the keys that type it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tapecalc/tapecalc.h"

namespace tapecalc {

// The stored tape as text: every line as the panel shows it, without the
// blanks it ends in, one a line.
std::string TapeText(const Tape& paper);

// With the key just read in Calc.LastKey: when it is Ctrl+Ins (0 and then
// its scan code 146) or Ctrl+C (3) and the tape could be copied, the rest
// of the key is taken and true returned. Where there is no clipboard the
// key goes on as before.
bool CopyTapeKey(Tapecalc& t);

// A pasted number: blanks around it, an optional sign or accounting
// brackets, thousands separators and a decimal point or comma. Where both a
// point and a comma are there, the later one is the decimal mark. A point
// alone is the decimal point ("1.234" is 1.234); a comma alone separates
// thousands when three digits follow it and one to three, not starting
// with 0, come before ("1,234" is 1234), else it is the decimal comma
// ("1,5" is 1.5). Nothing for any other text.
struct PastedNumber {
  bool negative = false;
  std::string whole, fraction;  // digits, thousands separators taken out
};
std::optional<PastedNumber> ReadPastedNumber(std::string_view text);

// The digit, point and minus keys that type the pasted number: a minus only
// in front of the number on an empty entry, a point only where the entry
// has none yet, and no more digits than the entry takes. In dollar mode the
// number is typed as its cents. Nothing when the text holds no number as
// ReadPastedNumber reads it.
std::optional<std::vector<pc::Key>> PastedNumberKeys(const CalcState& c, std::string_view text);

}  // namespace tapecalc
