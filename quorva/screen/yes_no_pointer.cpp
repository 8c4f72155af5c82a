/*
 * Turns a click into the key that answers a yes/no question. The clicked row is copied into a
 * string, and the letter counts only inside one of three question wordings.
 */
#include "quorva/screen/yes_no_pointer.h"

#include <string>
#include <string_view>

namespace quorva {

std::vector<pc::Key> YesNoClickKeys(const pc::TextScreen& screen, const pc::Pointer& p) {
  if (p.kind != pc::Pointer::Kind::Click || p.Row() > pc::TextScreen::kShownRows) return {};
  std::string row;
  for (int col = 1; col <= pc::TextScreen::kColumns; ++col)
    row.push_back(static_cast<char>(screen.Char(col, p.Row())));
  // A column below 1 wraps to a huge index, which the size check then rejects.
  const auto at = static_cast<std::size_t>(p.Column() - 1);
  if (at >= row.size() || (row[at] != 'Y' && row[at] != 'N')) return {};
  for (const std::string_view question : {"(Y/N)", "Y or N", "Y/N:"}) {
    // Searching on from the next character finds a second copy of the same wording in the row.
    for (std::size_t from = row.find(question); from != std::string::npos;
         from = row.find(question, from + 1)) {
      if (at >= from && at < from + question.size())
        return {pc::Key{static_cast<uint8_t>(row[at]), 0}};
    }
  }
  return {};
}

}  // namespace quorva
