/*
 * Turns bytes from outside into code page 437 and judges whether they are UTF-8. Whole text goes
 * through TextAsCp437, which drops the mark, tests the rest and converts or copies it. Text read
 * in pieces goes to Utf8Check, which holds back a character cut at the end and joins it to the
 * next piece.
 */
#include "quorva/app/outside_text.h"

#include "platform/frontends/cp437.h"

namespace quorva {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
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
  bytes = WithoutByteOrderMark(bytes);
  return IsUtf8(bytes) ? Utf8AsCp437(bytes) : std::string(bytes);
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return bytes;
}

void Utf8Check::Add(std::string_view bytes) {
  // One bad piece settles the answer; later pieces are not looked at.
  if (!valid_) return;
  const std::string piece = carry_ + std::string(bytes);
  // The last character may go on in the next piece: from its lead byte, at
  // most three bytes back.
  std::size_t whole = piece.size();
  for (std::size_t back = 1; back <= 3 && back <= piece.size(); ++back) {
    const auto byte = static_cast<unsigned char>(piece[piece.size() - back]);
    if (byte < 0x80) break;
    if (byte < 0xC0) continue;
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
    // A piece ending in E2 82 has back 2 and length 3, so both bytes wait in carry_. With E2 82 AC
    // back is 3, the character is complete and nothing is held.
    if (length > back) whole = piece.size() - back;
    break;
  }
  valid_ = IsUtf8(std::string_view(piece).substr(0, whole));
  carry_ = piece.substr(whole);
}

std::string Utf8AsCp437(std::string_view bytes) {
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
