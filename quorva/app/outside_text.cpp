/*
 * Decides once for the whole text whether it is UTF-8, then converts it character by character or
 * returns the bytes unchanged; a single malformed byte is enough for the latter.
 */
#include "quorva/app/outside_text.h"

#include "platform/frontends/cp437.h"

namespace quorva {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    // PopUtf8 shortens text by what it takes: a lone 0xE9 moves it by 1 and fails, 0xC3 0xA9 moves
    // it by 2.
    const std::size_t before = text.size();
    const bool high = static_cast<unsigned char>(text[0]) >= 0x80;
    pc::PopUtf8(text);
    // A malformed byte is taken alone; a good high character never is.
    if (high && before - text.size() == 1) return false;
  }
  return true;
}

}  // namespace

std::string TextAsCp437(std::string_view bytes) {
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    bytes.remove_prefix(kByteOrderMark.size());
  if (!IsUtf8(bytes)) return std::string(bytes);
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    if (static_cast<unsigned char>(bytes[0]) < 0x80) {
      text += bytes[0];
      bytes.remove_prefix(1);
      continue;
    }
    const auto byte = pc::UnicodeToCp437(pc::PopUtf8(bytes));
    text += byte && *byte >= 0x20 ? static_cast<char>(*byte) : '?';
  }
  return text;
}

}  // namespace quorva
