/*
 * Builds the text in two passes over the document: the first finds the sets that hold a value and
 * the last row in use, the second writes the head line and the rows. Both lines and head go
 * through the same set list, which keeps the columns aligned.
 */
#include "quorva/app/data_copy.h"

#include <string_view>
#include <vector>

namespace quorva {

namespace {

// Cell9 holds the values set after set, so value 2 of set 3 is cell 60 * 2 + 2 = 122; names follow
// from 361, labels from 421.
constexpr int kSets = 6, kValues = 60;

std::string_view Trimmed(std::string_view cell) {
  const std::size_t first = cell.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return cell.substr(first, cell.find_last_not_of(' ') - first + 1);
}

std::string_view Value(const ChartDocument& doc, int set, int row) {
  return Trimmed(doc.Cell9[kValues * (set - 1) + row].view());
}
std::string_view Name(const ChartDocument& doc, int row) {
  return Trimmed(doc.Cell9[360 + row].view());
}

}  // namespace

std::string DataSheetText(const ChartDocument& doc) {
  std::vector<int> sets;
  int rows = 0;
  for (int s = 1; s <= kSets; ++s) {
    for (int r = 1; r <= kValues; ++r) {
      if (Value(doc, s, r).empty()) continue;
      if (sets.empty() || sets.back() != s) sets.push_back(s);
      rows = std::max(rows, r);
    }
  }
  for (int r = 1; r <= kValues; ++r)
    if (!Name(doc, r).empty()) rows = std::max(rows, r);
  std::string text;
  for (const int s : sets) text += "\t" + std::string(Trimmed(doc.Cell9[420 + s].view()));
  text += "\n";
  for (int r = 1; r <= rows; ++r) {
    text += Name(doc, r);
    for (const int s : sets) text += "\t" + std::string(Value(doc, s, r));
    text += "\n";
  }
  return text;
}

}  // namespace quorva
