#pragma once
// The clipboard: Ctrl+Ins (and Ctrl+C where it is no signal) copies the
// tape; a pasted number becomes the keys that type it.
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

// The digit, point and minus keys that type the number in `text`, other
// characters dropped: a minus only in front of the number on an empty
// entry, the first point only, and no more digits than the entry takes. In
// dollar mode the number is typed as its cents.
std::vector<pc::Key> PastedNumberKeys(const CalcState& c, std::string_view text);

}  // namespace tapecalc
