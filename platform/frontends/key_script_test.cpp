/*
 * Compares parsed scripts with expected lists of steps, and checks the error text for scripts that
 * must fail. Good scripts go through Parse, which also requires an empty error; the expected steps
 * are built by small helpers for keys, snapshots and pointer actions. Two tests close the loop
 * with the trace: the names it writes for keys and pointer actions must parse back to the same
 * steps.
 */
#include "platform/frontends/key_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pc {
namespace {

std::vector<ScriptStep> Parse(std::string_view text) {
  std::string error;
  auto steps = ParseKeyScript(text, error);
  EXPECT_TRUE(steps.has_value()) << text << ": " << error;
  EXPECT_EQ(error, "");
  // A failed parse is reported above and goes on with an empty list, so the comparison fails too
  // instead of reading a missing value.
  return steps.value_or(std::vector<ScriptStep>{});
}

// An extended key has ch 0 and its code in scan, so K(0, 59) is F1.
ScriptStep K(uint8_t ch, uint8_t scan = 0) { return {Key{ch, scan}, {}, std::nullopt}; }
ScriptStep Shot(const char* name) { return {Key{}, name, std::nullopt}; }

TEST(KeyScript, CharactersAndNamedKeys) {
  EXPECT_EQ(Parse("aB 1"), (std::vector{K('a'), K('B'), K(' '), K('1')}));
  // The final ">" has no "<" before it and is typed as itself.
  EXPECT_EQ(Parse("<Esc><enter><TAB><Bksp><lt>>"),
            (std::vector{K(27), K(13), K(9), K(8), K('<'), K('>')}));
  EXPECT_EQ(Parse("<F1><f10><Up><Down><Left><Right><PgUp><PgDn><Home><End><Ins><Del>"
                  "<C-Left><c-right>"),
            (std::vector{K(0, 59), K(0, 68), K(0, 72), K(0, 80), K(0, 75), K(0, 77), K(0, 73),
                         K(0, 81), K(0, 71), K(0, 79), K(0, 82), K(0, 83), K(0, 115), K(0, 116)}));
  EXPECT_EQ(Parse(""), std::vector<ScriptStep>{});
}

TEST(KeyScript, BytesAndExtendedPairs) {
  // The x between <#0> and <#255> keeps them from pairing, so the zero remains a key of its own.
  EXPECT_EQ(Parse("<#65><#0>x<#255>"), (std::vector{K('A'), K(0), K('x'), K(255)}));
  EXPECT_EQ(Parse("<#0><#45>"), (std::vector{K(0, 45)}));
  // Pairs are taken from the left: the first two zeros make one key with scan 0, and the third is
  // left alone.
  EXPECT_EQ(Parse("<#0><#0><#0>"), (std::vector{K(0, 0), K(0)}));
  // Neither a named key nor a line end may stand inside a pair, so both zeros here stay single.
  EXPECT_EQ(Parse("<#0><F1><#0>\n<#5>"), (std::vector{K(0), K(0, 59), K(0), K(5)}));
}

TEST(KeyScript, Utf8BecomesCodePage437) {
  // Each character takes two or three bytes in UTF-8 but gives one key; the tab passes as byte 9.
  EXPECT_EQ(Parse("é│■☺\t"), (std::vector{K(0x82), K(0xB3), K(0xFE), K(0x01), K(9)}));
}

TEST(KeyScript, LineEndsAreNotTyped) {
  EXPECT_EQ(Parse("a\nb\r\nc\n"), (std::vector{K('a'), K('b'), K('c')}));
}

TEST(KeyScript, Snapshots) {
  // The word "shot" is matched in any case, and the name after it may hold a slash.
  EXPECT_EQ(Parse("a<shot:one><SHOT:dir/two>b<shot:3>"),
            (std::vector{K('a'), Shot("one"), Shot("dir/two"), K('b'), Shot("3")}));
}

ScriptStep Click(int x, int y, int clicks = 1) {
  return {Key{}, {}, Pointer{Pointer::Kind::Click, x, y, clicks}};
}
ScriptStep Wheel(Pointer::Kind kind) { return {Key{}, {}, Pointer{kind}}; }

TEST(KeyScript, PointerActions) {
  EXPECT_EQ(Parse("<click:0,0><CLICK:639,349>a<wheel:up><Wheel:DOWN>"),
            (std::vector{Click(0, 0), Click(639, 349), K('a'), Wheel(Pointer::Kind::WheelUp),
                         Wheel(Pointer::Kind::WheelDown)}));
  // The same click twice in a row is a double click; a third starts again.
  EXPECT_EQ(Parse("<click:5,7><click:5,7><click:5,7><click:5,8>"),
            (std::vector{Click(5, 7), Click(5, 7, 2), Click(5, 7), Click(5, 8)}));
  // A key in between makes the second click a new single one.
  EXPECT_EQ(Parse("<click:5,7>x<click:5,7>"), (std::vector{Click(5, 7), K('x'), Click(5, 7)}));
  // The trace names them as the script does.
  EXPECT_EQ(PointerScriptName(Pointer{Pointer::Kind::Click, 12, 34}), "<click:12,34>");
  EXPECT_EQ(Parse(PointerScriptName(Pointer{Pointer::Kind::WheelDown})),
            std::vector{Wheel(Pointer::Kind::WheelDown)});
}

TEST(KeyScript, FaultsAreNamed) {
  struct Case {
    const char* script;
    const char* message;
  };
  // The messages are matched as substrings, so an entry can leave out the position where it does
  // not matter. The click entries cover a missing or empty coordinate, a sign, a third number and
  // a sixth digit.
  for (const Case& c : std::initializer_list<Case>{
           {"ab<Escape>", "unknown key name <Escape> at position 3"},
           {"<F11>", "unknown key name <F11>"},
           {"<#256>", "unknown key name <#256>"},
           {"<>", "unknown key name <>"},
           {"x<Esc", "\"<\" at position 2 has no closing \">\""},
           {"<shot:>", "<shot:> at position 1 needs a snapshot name"},
           {"<click:1>", "<click:1> at position 1 needs a pixel as <click:X,Y>"},
           {"<click:1,>", "needs a pixel"},
           {"<click:,1>", "needs a pixel"},
           {"<click:-1,2>", "needs a pixel"},
           {"<click:1,2,3>", "needs a pixel"},
           {"<click:123456,2>", "needs a pixel"},
           {"<wheel:left>", "<wheel:left> at position 1 needs <wheel:up> or <wheel:down>"},
           {"€", "the character U+20AC at position 1 has no code page 437 byte"},
           {"a\x01", "control character U+0001 at position 2 is not typed as itself (write <#1>)"},
           {"a\xC3", "the bytes at position 2 are not UTF-8"},
           {"\xFF", "the bytes at position 1 are not UTF-8"},
       }) {
    std::string error;
    EXPECT_FALSE(ParseKeyScript(c.script, error).has_value()) << c.script;
    EXPECT_THAT(error, ::testing::HasSubstr(c.message)) << c.script;
  }
}

TEST(KeyScript, TraceNamesReadBackToTheSameKeys) {
  // What the trace writes for a key is a script that types that key.
  for (int ch = 0; ch < 256; ++ch) {
    // A zero byte needs a scan code to be an extended key; 45 belongs to none of the named keys
    // tested above, so the name must carry the number.
    const Key key{static_cast<uint8_t>(ch), static_cast<uint8_t>(ch == 0 ? 45 : 0)};
    // Comparing with a list of one step also proves that the two-part name of an extended key does
    // not come back as two keys.
    EXPECT_EQ(Parse(KeyScriptName(key)), (std::vector{ScriptStep{key, {}, std::nullopt}})) << ch;
  }
}

}  // namespace
}  // namespace pc
