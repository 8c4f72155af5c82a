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

// The text without a leading byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view bytes);
// UTF-8 text as code page 437, as TextAsCp437 turns it.
std::string Utf8AsCp437(std::string_view utf8);

// Whether text read piece by piece is UTF-8, a character that two pieces
// share included.
class Utf8Check {
 public:
  void Add(std::string_view bytes);
  bool Valid() const { return valid_ && carry_.empty(); }

 private:
  std::string carry_;  // the start of a character the next piece ends
  bool valid_ = true;
};

}  // namespace quorva
