/*
 * Pins down the code page 437 conversions in both directions: single bytes to glyphs and back,
 * whole strings through UTF-8, and the filtered paths for clipboard and pasted text. The byte
 * tests sweep the table in loops, so a changed glyph that breaks uniqueness or the way back shows
 * up there. The UTF-8 tests rely on PopUtf8 shortening the view it is given, which is what moves
 * their loops on.
 */
#include "platform/frontends/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace pc {
namespace {

TEST(Cp437, KnownGlyphs) {
  struct Case {
    std::uint8_t byte;
    char32_t glyph;
  };
  for (const Case& c : std::initializer_list<Case>{{0x00, U' '},
                                                   {0x01, U'\u263A'},
                                                   {0x0D, U'\u266A'},
                                                   {0x1B, U'\u2190'},
                                                   {'A', U'A'},
                                                   {0x7F, U'\u2302'},
                                                   {0x80, U'\u00C7'},
                                                   {0xB3, U'\u2502'},
                                                   {0xC4, U'\u2500'},
                                                   {0xDB, U'\u2588'},
                                                   {0xE1, U'\u00DF'},
                                                   {0xFE, U'\u25A0'},
                                                   {0xFF, U'\u00A0'}}) {
    EXPECT_EQ(Cp437ToUnicode(c.byte), c.glyph) << int(c.byte);
  }
}

TEST(Cp437, NoRawControlIsShown) {
  std::set<char32_t> seen;
  for (int b = 0; b < 256; ++b) {
    const char32_t g = Cp437ToUnicode(static_cast<std::uint8_t>(b));
    // Refuses the control ranges 0x00-0x1F and 0x7F-0x9F; byte 0xFF just passes, as its glyph is
    // U+00A0.
    EXPECT_TRUE(g >= 0x20 && !(g >= 0x7F && g < 0xA0)) << b;
    seen.insert(g);
  }
  // Only 0x00 and 0x20 share a glyph.
  EXPECT_EQ(seen.size(), 255u);
}

// Byte 0 is left out because it shows as a space, and a space converts back to 0x20, not to 0.
TEST(Cp437, RoundTripsEveryByteButNul) {
  for (int b = 1; b < 256; ++b) {
    const char32_t g = Cp437ToUnicode(static_cast<std::uint8_t>(b));
    const auto back = UnicodeToCp437(g);
    ASSERT_TRUE(back.has_value()) << b;
    EXPECT_EQ(*back, b);
  }
}

TEST(Cp437, KeyControlsMapToThemselvesAndOthersAreRefused) {
  // Byte 13 is reached from two code points: the control U+000D here, and its glyph U+266A in the
  // round trip above.
  EXPECT_EQ(UnicodeToCp437(U'\r'), 13);
  EXPECT_EQ(UnicodeToCp437(U'\n'), 10);
  EXPECT_EQ(UnicodeToCp437(U'\t'), 9);
  EXPECT_EQ(UnicodeToCp437(U'\b'), 8);
  EXPECT_EQ(UnicodeToCp437(0x1B), 27);
  EXPECT_EQ(UnicodeToCp437(U' '), 0x20);
  EXPECT_FALSE(UnicodeToCp437(U'\u20AC').has_value());
  EXPECT_FALSE(UnicodeToCp437(U'\U0001F600').has_value());
}

TEST(Cp437, Utf8RoundTrip) {
  const std::string text = "A\xB3\xFE\x01";
  const std::string utf8 = Cp437ToUtf8(text);
  EXPECT_EQ(utf8, "A\u2502\u25A0\u263A");
  std::string_view rest = utf8;
  std::string back;
  while (!rest.empty()) back += static_cast<char>(*UnicodeToCp437(PopUtf8(rest)));
  EXPECT_EQ(back, text);
}

TEST(Cp437, MalformedUtf8ConsumesOneByte) {
  // One byte goes even when more belong to the bad sequence: after 0xC3 the "(" must still be
  // there to be read.
  for (std::string bad :
       {std::string("\xC3"), std::string("\xE2\x82"), std::string("\xFF"), std::string("\xC0\xAF"),
        std::string("\xED\xA0\x80"), std::string("\xC3(")}) {
    std::string_view v = bad;
    EXPECT_EQ(PopUtf8(v), 0xFFFDu);
    EXPECT_EQ(v.size(), bad.size() - 1);
  }
}

TEST(Cp437, ClipboardTextBothWays) {
  EXPECT_EQ(ClipboardUtf8("a\xB3\x01\n=  12\n"), "a│☺\n=  12\n");
  // The tab, the euro sign, the line end, ESC and 0x7F are dropped, so "[A" stays behind as plain
  // text, while é becomes 0x82.
  EXPECT_EQ(PastedCp437("1,5\t€é\r\n\x1b[A\x7f│"), "1,5\x82[A\xB3");
  EXPECT_EQ(PastedCp437("\xff\xfe"), "");  // not UTF-8 at all
}

}  // namespace
}  // namespace pc
