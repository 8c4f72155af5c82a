/*
 * Checks ShortString at its edges: texts below, at and above the limit, zero bytes inside a text,
 * a shorter text after a longer one, character positions outside the text, and a text assigned
 * from its own view. Each test builds its own strings, so they can run in any order.
 */
#include "platform/rtl/short_string.h"

#include <gtest/gtest.h>

#include <string>

namespace rtl {
namespace {

TEST(ShortStringTest, KeepsTheFirstCharactersOfALongerText) {
  struct Case {
    std::string text, kept;
  };
  const Case cases[] = {
      {"", ""}, {"ab", "ab"}, {"abc", "abc"}, {"abcd", "abc"}, {"abcdefgh", "abc"},
  };
  for (const auto& c : cases) {
    ShortString<3> fromCtor(c.text);
    ShortString<3> fromAssign;
    fromAssign = c.text;
    EXPECT_EQ(fromCtor, c.kept) << c.text;
    EXPECT_EQ(fromAssign.str(), c.kept) << c.text;
    EXPECT_EQ(fromAssign.size(), c.kept.size()) << c.text;
  }
}

TEST(ShortStringTest, HoldsCodePage437BytesAndEmbeddedZeros) {
  // The length is given because a literal read as a C string would end at the zero byte.
  const std::string bytes("\xDB\x00\xB0", 3);
  ShortString<9> s(bytes);
  EXPECT_EQ(s.size(), 3u);
  EXPECT_EQ(s.view(), bytes);
}

TEST(ShortStringTest, ReassigningAShorterTextForgetsTheLongerOne) {
  ShortString<9> s("123456789");
  s = "12";
  EXPECT_EQ(s, "12");
  EXPECT_EQ(s.length(), 2u);
  s = "";
  EXPECT_TRUE(s.empty());
}

TEST(ShortStringTest, OneBasedAccessReadsABlankOutsideTheText) {
  ShortString<9> s("AB");
  EXPECT_EQ(s.at1(1), 'A');
  EXPECT_EQ(s.at1(2), 'B');
  EXPECT_EQ(s.at1(0), ' ');
  EXPECT_EQ(s.at1(3), ' ');
  EXPECT_EQ(s.at1(100), ' ');
}

TEST(ShortStringTest, ComparesByText) {
  ShortString<9> a("x"), b("x"), c("y");
  EXPECT_EQ(a, b);
  EXPECT_FALSE(a == c);
  ShortString<1> cut("xyz");
  EXPECT_EQ(cut, "x");
}

}  // namespace
}  // namespace rtl

TEST(ShortStringTest, TakesAPartOfItsOwnText) {
  rtl::ShortString<9> s = "  12.5000";
  // The source lies two bytes into the destination, so the 7 bytes moved overlap themselves.
  s = s.view().substr(2);
  EXPECT_EQ(s.view(), "12.5000");
  s = s.view().substr(0, 4);
  EXPECT_EQ(s.view(), "12.5");
}
