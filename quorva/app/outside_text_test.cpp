/*
 * Checks that Utf8Check gives the same answer however the text is cut, and spot-checks the
 * conversion and the removal of the mark.
 */
#include "quorva/app/outside_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace quorva {
namespace {

TEST(OutsideText, Utf8CheckedPieceByPieceAsWhole) {
  const std::pair<std::string, bool> texts[] = {
      {"plain", true},
      {"\xC3\xA4pfel \xE2\x82\xAC \xF0\x9F\x98\x80 end", true},  // two, three and four bytes
      {"\x84pfel", false},                                       // code page 437
      {"ends in the middle \xE2\x82", false},
      {"a lone continuation \x80 byte", false},
  };
  for (const auto& [text, utf8] : texts) {
    // Sizes 1 to 4 cut inside the longer characters; size 1 makes carry_ grow byte by byte.
    for (std::size_t size = 1; size <= 4; ++size) {
      Utf8Check check;
      for (std::size_t at = 0; at < text.size(); at += size) check.Add(text.substr(at, size));
      EXPECT_EQ(check.Valid(), utf8) << text << " by " << size;
    }
  }
  // The three bytes of the euro sign become a single "?".
  EXPECT_EQ(Utf8AsCp437("\xC3\xA4\xE2\x82\xAC"), "\x84?");
  EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBFx"), "x");
}

}  // namespace
}  // namespace quorva
