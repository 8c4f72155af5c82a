#pragma once
// Text that comes from outside the program (a CSV file, the command line)
// turned into the code page 437 bytes its cells hold.
#include <string>
#include <string_view>

namespace quorva {

// UTF-8 text, without a leading byte-order mark, as code page 437: each
// character as its byte, "?" for one the code page lacks or shows only as
// a control picture, so that no line end or separator appears that was not
// there. Text that is not UTF-8 is taken as code page 437 already.
std::string TextAsCp437(std::string_view bytes);

}  // namespace quorva
