/*
 * Feeds byte strings to KeyDecoder and compares what comes out with the expected keys, mouse
 * reports, pastes and replies. The tests share one order of calls: Feed, Next until it gives
 * nothing, then, where the delay matters, Expire and Next until it gives nothing again. Decode
 * flattens the events into keys, a paste included, and suits the key tests. Events keeps whole
 * events and can cut the input into pieces, and Describe turns them to text for the mouse and
 * paste tests. Many cases run both whole and cut up, since a terminal's bytes may arrive split at
 * any point.
 */
#include "platform/frontends/terminal_input.h"

#include <gtest/gtest.h>

#include <cctype>
#include <vector>

namespace pc {
namespace {

// Every key decoded from `bytes` as they stand, and after the Esc delay; a
// paste as the characters it types.
std::vector<Key> Decode(KeyDecoder& decoder, std::string_view bytes, bool expire = false) {
  // The bytes go behind whatever the decoder still holds, so a caller that passes the same decoder
  // again can split a sequence over several calls.
  decoder.Feed(bytes);
  std::vector<Key> keys;
  // An event that is neither a key nor carries text adds nothing to the result, so a test about
  // replies or the mouse has to look at the events themselves.
  const auto drain = [&] {
    while (const auto event = decoder.Next()) {
      if (event->kind == TermEvent::Kind::Key) keys.push_back(event->key);
      for (const char c : event->text) keys.push_back(CharacterKey(static_cast<uint8_t>(c)));
    }
  };
  // Drained once before the delay passes, so that Expire meets only the bytes that do not yet make
  // an event.
  drain();
  if (expire) {
    decoder.Expire();
    drain();
  }
  return keys;
}

// A fresh decoder for each call: nothing held, and no added sequence, carries over from one case
// to the next.
std::vector<Key> Decode(std::string_view bytes, bool expire = false) {
  KeyDecoder decoder;
  return Decode(decoder, bytes, expire);
}

// A key without a character: the character half is 0 and the scan code alone tells which key it
// is.
constexpr Key X(uint8_t scanCode) { return Key{0, scanCode}; }

// The label serves twice, in failure messages and, through SequenceName, as the name of the test.
// It must stay unique after that conversion, because gtest refuses two parameters of one name.
struct SequenceCase {
  const char* terminal;
  std::string bytes;
  Key key;
};

// gtest finds this by argument lookup when it prints a parameter; without it the struct would be
// shown as a dump of its bytes.
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.terminal; }

// "xterm Ctrl+Left" -> "xterm_CtrlLeft"
std::string SequenceName(const ::testing::TestParamInfo<SequenceCase>& info) {
  // gtest takes only letters, digits and underscores in a name. Other punctuation vanishes, so
  // labels that differ in nothing but a plus sign would collide.
  std::string name;
  for (const char* c = info.param.terminal; *c != 0; ++c) {
    // The cast matters because isalnum is undefined for a negative char.
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    if (*c == ' ') name += '_';
  }
  return name;
}

class TerminalSequences : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(TerminalSequences, DecodeToTheDosPair) {
  const SequenceCase& c = GetParam();
  // No expiry here: each sequence must be known as complete from its own bytes. One still waiting
  // for more would give an empty list, and one split into several keys a longer list.
  EXPECT_EQ(Decode(c.bytes), std::vector<Key>{c.key}) << c.terminal;
}

// xterm, VTE (GNOME Terminal), Konsole, kitty and tmux share the xterm keys;
// the Linux console and rxvt differ where noted.
INSTANTIATE_TEST_SUITE_P(
    Keys, TerminalSequences,
    ::testing::Values(
        SequenceCase{"xterm F1", "\x1bOP", X(scan::F1)},
        SequenceCase{"xterm F2", "\x1bOQ", X(scan::F2)},
        SequenceCase{"xterm F3", "\x1bOR", X(scan::F3)},
        SequenceCase{"xterm F4", "\x1bOS", X(scan::F4)},
        SequenceCase{"xterm F5", "\x1b[15~", X(scan::F5)},
        SequenceCase{"xterm F6", "\x1b[17~", X(scan::F6)},
        SequenceCase{"xterm F7", "\x1b[18~", X(scan::F7)},
        SequenceCase{"xterm F8", "\x1b[19~", X(scan::F8)},
        SequenceCase{"xterm F9", "\x1b[20~", X(scan::F9)},
        SequenceCase{"xterm F10", "\x1b[21~", X(scan::F10)},
        SequenceCase{"xterm Up", "\x1b[A", X(scan::Up)},
        SequenceCase{"xterm Down", "\x1b[B", X(scan::Down)},
        SequenceCase{"xterm Right", "\x1b[C", X(scan::Right)},
        SequenceCase{"xterm Left", "\x1b[D", X(scan::Left)},
        SequenceCase{"application Up", "\x1bOA", X(scan::Up)},
        SequenceCase{"application Left", "\x1bOD", X(scan::Left)},
        SequenceCase{"xterm Home", "\x1b[H", X(scan::Home)},
        SequenceCase{"xterm End", "\x1b[F", X(scan::End)},
        SequenceCase{"application Home", "\x1bOH", X(scan::Home)},
        SequenceCase{"application End", "\x1bOF", X(scan::End)},
        SequenceCase{"PgUp", "\x1b[5~", X(scan::PgUp)},
        SequenceCase{"PgDn", "\x1b[6~", X(scan::PgDn)},
        SequenceCase{"Ins", "\x1b[2~", X(scan::Ins)}, SequenceCase{"Del", "\x1b[3~", X(scan::Del)},
        SequenceCase{"xterm Ctrl+Ins", "\x1b[2;5~", X(146)},
        SequenceCase{"xterm Ctrl+Left", "\x1b[1;5D", X(scan::CtrlLeft)},
        SequenceCase{"xterm Ctrl+Right", "\x1b[1;5C", X(scan::CtrlRight)},
        SequenceCase{"linux F1", "\x1b[[A", X(scan::F1)},
        SequenceCase{"linux F3", "\x1b[[C", X(scan::F3)},
        SequenceCase{"linux F5", "\x1b[[E", X(scan::F5)},
        SequenceCase{"linux Home", "\x1b[1~", X(scan::Home)},
        SequenceCase{"linux End", "\x1b[4~", X(scan::End)},
        SequenceCase{"rxvt F1", "\x1b[11~", X(scan::F1)},
        SequenceCase{"rxvt Home", "\x1b[7~", X(scan::Home)},
        SequenceCase{"rxvt End", "\x1b[8~", X(scan::End)},
        SequenceCase{"rxvt Ctrl+Left", "\x1bOd", X(scan::CtrlLeft)},
        SequenceCase{"rxvt Ctrl+Right", "\x1bOc", X(scan::CtrlRight)},
        SequenceCase{"rxvt Ctrl+Del", "\x1b[3^", X(scan::Del)},
        // The BIOS codes of modified keys.
        SequenceCase{"Shift+F1", "\x1b[1;2P", X(84)}, SequenceCase{"Ctrl+F5", "\x1b[15;5~", X(98)},
        SequenceCase{"Alt+F10", "\x1b[21;3~", X(113)},
        SequenceCase{"Ctrl+Home", "\x1b[1;5H", X(119)},
        SequenceCase{"Ctrl+End", "\x1b[1;5F", X(117)},
        SequenceCase{"Ctrl+PgUp", "\x1b[5;5~", X(132)},
        SequenceCase{"Ctrl+PgDn", "\x1b[6;5~", X(118)},
        SequenceCase{"Shift+Up", "\x1b[1;2A", X(scan::Up)},
        SequenceCase{"Shift+Tab", "\x1b[Z", X(15)},
        // Single bytes.
        SequenceCase{"DEL is Backspace", "\x7f", Key{8, 14}},
        SequenceCase{"BS is Backspace", "\x08", Key{8, 14}},
        SequenceCase{"CR is Enter", "\r", Key{13, 28}},
        SequenceCase{"LF is Enter", "\n", Key{13, 28}}, SequenceCase{"Tab", "\t", Key{9, 15}},
        SequenceCase{"letter", "a", Key{'a', 30}}, SequenceCase{"capital", "A", Key{'A', 30}},
        SequenceCase{"slash", "/", Key{'/', 53}}, SequenceCase{"Ctrl+A", "\x01", Key{1, 30}},
        SequenceCase{"key pad 7", "\x1bOw", Key{'7', 71}},
        SequenceCase{"key pad Enter", "\x1bOM", Key{13, 28}},
        // UTF-8 of characters code page 437 has.
        SequenceCase{"e acute", "\xc3\xa9", Key{0x82, 0}},
        SequenceCase{"pound", "\xc2\xa3", Key{0x9C, 0}},
        SequenceCase{"box corner", "\xe2\x94\x8c", Key{0xDA, 0}},
        // Alt with letters and digits.
        SequenceCase{"Alt+X", "\x1bx", X(45)},
        SequenceCase{"Alt+1",
                     "\x1b"
                     "1",
                     X(120)},
        // kitty's own key reports.
        SequenceCase{"kitty Esc", "\x1b[27u", Key{27, 1}},
        SequenceCase{"kitty Ctrl+A", "\x1b[97;5u", Key{1, 30}}),
    SequenceName);

TEST(KeyDecoder, RepliesAreEventsNeverKeys) {
  KeyDecoder decoder;
  // Two typed letters stand between and before the replies, so a reply that took a byte too many
  // or too few would lose a letter or type one. The two graphics replies differ in the text after
  // the semicolon, and only OK sets the flag.
  decoder.Feed("a\x1b[?62;4;22c\x1b_Gi=31;OK\x1b\\b\x1b_Gi=31;ENOTSUPPORTED:no\x1b\\");
  std::vector<TermEvent> events;
  while (const auto event = decoder.Next()) events.push_back(*event);
  // Stops the test on a wrong count, as the lines below index up to events[4].
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].key, (Key{'a', 30}));
  EXPECT_EQ(events[1].kind, TermEvent::Kind::DeviceAttributes);
  EXPECT_EQ(events[1].attributes, (std::vector<int>{62, 4, 22}));
  EXPECT_EQ(events[2].kind, TermEvent::Kind::GraphicsReply);
  EXPECT_TRUE(events[2].ok);
  EXPECT_EQ(events[3].key, (Key{'b', 48}));
  EXPECT_EQ(events[4].kind, TermEvent::Kind::GraphicsReply);
  EXPECT_FALSE(events[4].ok);
}

// The x survives because Decode turns the text of a paste into keys; the marks around it and the
// other sequences leave nothing behind.
TEST(KeyDecoder, SequencesOfNoKeyAreDropped) {
  // Bracketed paste marks, focus reports, a mouse report, F11, a device
  // attributes reply of the second kind.
  EXPECT_EQ(Decode("\x1b[200~x\x1b[201~\x1b[I\x1b[O\x1b[<0;3;4M\x1b[23~\x1b[>1;2c"),
            (std::vector<Key>{{'x', 45}}));
}

TEST(KeyDecoder, InputThatIsNoKeyTypesNothing) {
  // What follows each must come through as typed: an Esc left over would
  // close a form, a stray character would type.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"SS3 modifier digits beyond any int", "\x1bO6666666666666A"},
      {"SS3 modifier out of range", "\x1bO17A"},
      {"SS3 modifier 0", "\x1bO0A"},
      {"OSC reply ended by BEL", "\x1b]52;c;QUJD\x07"},
      {"OSC reply ended by ST", "\x1b]11;rgb:0000/0000/0000\x1b\\"},
      {"DCS reply", "\x1bP1$r0m\x1b\\"},
      {"DCS reply of XTVERSION", "\x1bP>|xterm(388)\x1b\\"},
  };
  for (const auto& c : cases) {
    // The z exposes leftovers. An Esc still held would join it as Alt+Z, character 0 with scan
    // code 44, instead of the plain z, and any other leftover would be a key of its own.
    EXPECT_EQ(Decode(c.bytes + "z", true), (std::vector<Key>{{'z', 44}})) << c.what;
    // The same bytes again, one per call into a single decoder, so the input is cut at every
    // point. There is no expiry in this pass: the z has to come out as soon as it is fed.
    KeyDecoder decoder;
    std::vector<Key> keys;
    for (const char b : c.bytes + "z") {
      const auto got = Decode(decoder, std::string(1, b));
      keys.insert(keys.end(), got.begin(), got.end());
    }
    EXPECT_EQ(keys, (std::vector<Key>{{'z', 44}})) << c.what << ", a byte at a time";
  }
  // The modifiers that mean something still do, and Esc P alone is Alt+P.
  EXPECT_EQ(Decode("\x1bO5A"), std::vector<Key>{X(scan::Up)});
  // The modifier stands directly before the final letter in this form, and gives the same scan
  // code 84 as the longer form with 1;2P.
  EXPECT_EQ(Decode("\x1bO2P"), std::vector<Key>{X(84)});  // Shift+F1
  // Esc P also opens a DCS reply, so only the passing of the delay can settle that it was a key.
  EXPECT_EQ(Decode("\x1bP", true), std::vector<Key>{X(25)});
  // Esc ] opens an OSC reply in the same way, but resolves to two keys. The first 27 is the
  // character of Esc, the second the scan code of the bracket key.
  EXPECT_EQ(Decode("\x1b]", true), (std::vector<Key>{{27, 1}, {']', 27}}));
}

TEST(KeyDecoder, EscWaitsForWhatFollows) {
  KeyDecoder decoder;
  EXPECT_TRUE(Decode(decoder, "\x1b").empty());
  // With only the Esc held the short delay applies; a caller waits this long for more input before
  // it calls Expire.
  EXPECT_EQ(decoder.HoldDelay(), KeyDecoder::kEscDelayMs);
  // The rest of a sequence may come in a later read.
  EXPECT_EQ(Decode(decoder, "[A"), std::vector<Key>{X(scan::Up)});
  // Nothing is held after a complete key, so there is no delay to wait for.
  EXPECT_FALSE(decoder.HoldDelay().has_value());

  EXPECT_TRUE(Decode(decoder, "\x1b").empty());
  // The empty string adds no bytes; the call only lets the delay pass, which turns the held Esc
  // into the Esc key.
  EXPECT_EQ(Decode(decoder, "", true), (std::vector<Key>{{27, 1}}));
}

TEST(KeyDecoder, WhatTheDelayResolves) {
  struct Case {
    const char* bytes;
    std::vector<Key> keys;
  };
  // Esc and one byte become one Alt key where that byte has one, as with O, and otherwise two
  // keys, as with [ and !. Anything further along, such as the five bytes of Esc [ 1 ; 5, is
  // dropped whole, so its digits are not typed.
  const Case cases[] = {
      {"\x1b", {{27, 1}}},
      {"\x1b\x1b", {{27, 1}, {27, 1}}},
      {"\x1b[", {{27, 1}, {'[', 26}}},
      {"\x1bO", {X(24)}},  // Alt+O
      {"\x1b[1;5", {}},    // a sequence cut short is no key
      {"\x1b_Gi=31", {}},  // nor a reply cut short
      {"\xc3", {}},        // nor half a character
      {"\x1b!", {{27, 1}, {'!', 2}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(c.bytes, true), c.keys) << testing::PrintToString(std::string(c.bytes));
  }
  KeyDecoder decoder;
  // Called for what it leaves held. These bytes are past Esc and one more, so the longer delay
  // applies.
  Decode(decoder, "\x1b[1;5");
  EXPECT_EQ(decoder.HoldDelay(), KeyDecoder::kSequenceDelayMs);
}

TEST(KeyDecoder, TerminfoSequencesForKeysTheTableLacks) {
  KeyDecoder decoder;
  // F11's 23~ shows what happens to a sequence of this shape that no table names: it is dropped.
  // Adding it makes it a key.
  decoder.AddKeySequence("\x1b[25~", X(scan::F3));
  decoder.AddKeySequence("\x1bXY", X(scan::F7));
  decoder.AddKeySequence("\x7f", X(scan::Del));  // a single byte keeps its own meaning
  EXPECT_EQ(Decode(decoder, "\x1b[25~\x1bXY\x7f"),
            (std::vector<Key>{X(scan::F3), X(scan::F7), Key{8, 14}}));
  // A prefix of a known sequence waits for the rest.
  EXPECT_TRUE(Decode(decoder, "\x1bX").empty());
  // On its own a Y would be the letter. It completes the sequence here because Esc X stayed held,
  // and because added sequences last as long as the decoder.
  EXPECT_EQ(Decode(decoder, "Y"), std::vector<Key>{X(scan::F7)});
}

TEST(KeyDecoder, CharactersOutsideCodePage437AreDropped) {
  // The first three bytes are a whole UTF-8 character, the euro sign; 0xff cannot occur in UTF-8
  // at all. Both go without harming the letters after them. The literal is split because a hex
  // escape takes in every hex digit that follows, and a and b are hex digits.
  EXPECT_EQ(Decode("\xe2\x82\xac"
                   "a\xff"
                   "b"),
            (std::vector<Key>{{'a', 30}, {'b', 48}}));
}

}  // namespace
}  // namespace pc

namespace pc {
namespace {

TEST(KeyDecoder, AnyByteStreamIsTakenWhole) {
  // Random bytes, rich in escapes and sequence bytes, in random pieces: the
  // decoder always comes to an end and holds nothing once the delay passed.
  unsigned seed = 7;
  // A fixed seed and a plain congruential step give the same stream on each run, so a failure can
  // be repeated. Unsigned arithmetic wraps by definition, and the shift passes over the low bits,
  // which repeat soonest. The result lies in 0 to n - 1.
  const auto random = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  // Esc and [ are repeated to make them likelier than the other bytes.
  static constexpr char kBytes[] =
      "\x1b\x1b\x1b[[O_;;:?~^$u12345ABCDPQRSZcGM\x07\\\x7f\x80\xc3\xe2\xa9\r\n";
  KeyDecoder decoder;
  for (int piece = 0; piece < 2000; ++piece) {
    std::string bytes;
    // A piece has 0 to 11 bytes. The 1 taken off the size leaves out the terminating zero of the
    // literal.
    for (unsigned n = random(12); n > 0; --n) bytes += kBytes[random(sizeof kBytes - 1)];
    decoder.Feed(bytes);
    // Ends only when Next gives nothing, so a decoder that returned events without consuming bytes
    // would hang here.
    while (decoder.Next()) {
    }
    // The delay passes after about one piece in four; otherwise unfinished bytes stay held and the
    // next piece is added to them.
    if (random(4) == 0) {
      decoder.Expire();
      while (decoder.Next()) {
      }
    }
  }
  // A lone Esc, expired, ends it all as the Esc key.
  decoder.Feed("\x1b");
  // The random stream may have left bytes in front of this Esc, so one expiry need not be enough.
  // The limit of three keeps the test from looping if something stays held.
  for (int i = 0; i < 3 && decoder.HoldDelay(); ++i) {
    decoder.Expire();
    while (decoder.Next()) {
    }
  }
  EXPECT_FALSE(decoder.HoldDelay().has_value());
}

// Every event of `bytes`, fed in pieces of `piece` bytes, then after the
// delay.
std::vector<TermEvent> Events(std::string_view bytes, std::size_t piece = SIZE_MAX) {
  KeyDecoder decoder;
  std::vector<TermEvent> events;
  // With the default piece, substr clips to the whole input and at becomes SIZE_MAX, which ends
  // the loop after one turn. A piece must be above 0, or at would not advance.
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    decoder.Feed(bytes.substr(at, piece));
    while (auto event = decoder.Next()) events.push_back(std::move(*event));
  }
  // The delay passes once, after the last piece, so cutting the input must not change the events
  // by itself.
  decoder.Expire();
  while (auto event = decoder.Next()) events.push_back(std::move(*event));
  return events;
}

// The kind is left alone, as a new TermEvent is a key.
TermEvent KeyOf(Key key) {
  TermEvent e;
  e.key = key;
  return e;
}
TermEvent MouseOf(int button, int col, int row, bool press) {
  TermEvent e;
  e.kind = TermEvent::Kind::Mouse;
  e.mouse = TermMouse{button, col, row, press};
  return e;
}
// The text is given as the decoder delivers it, in code page 437 and not UTF-8.
TermEvent PasteOf(std::string text) {
  TermEvent e;
  e.kind = TermEvent::Kind::Paste;
  e.text = std::move(text);
  return e;
}

// The fields that tell events apart here.
std::string Describe(const std::vector<TermEvent>& events) {
  // Comparing text makes a failure readable: the key a gives "key 97/30; " and a left press at
  // column 12, row 5 "mouse 0 12,5 down; ". Replies all read alike, so their parameters are not
  // compared.
  std::string out;
  for (const TermEvent& e : events) {
    switch (e.kind) {
      case TermEvent::Kind::Key:
        out += "key " + std::to_string(e.key.ch) + "/" + std::to_string(e.key.scan);
        break;
      case TermEvent::Kind::Mouse:
        out += "mouse " + std::to_string(e.mouse.button) + " " + std::to_string(e.mouse.col) + "," +
               std::to_string(e.mouse.row) + (e.mouse.press ? " down" : " up");
        break;
      case TermEvent::Kind::Paste: out += "paste \"" + e.text + "\""; break;
      default: out += "reply"; break;
    }
    out += "; ";
  }
  return out;
}

TEST(TerminalMouse, SgrReportsDecodeToTheirButtonCellAndState) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<TermEvent> events;
  };
  // A final M is a press and a final m a release. A report needs exactly three parameters and
  // cells count from 1, so row 0 gives no event, while 99999999 is cut to 1000000. The X10 form
  // has no parameters but three raw bytes after the M: in the case with a space and two
  // exclamation marks those are taken, and only the x is typed.
  const Case cases[] = {
      {"left press and release",
       "\x1b[<0;12;5M\x1b[<0;12;5m",
       {MouseOf(0, 12, 5, true), MouseOf(0, 12, 5, false)}},
      {"right button", "\x1b[<2;1;1M", {MouseOf(2, 1, 1, true)}},
      {"wheel up and down",
       "\x1b[<64;40;10M\x1b[<65;40;10M",
       {MouseOf(64, 40, 10, true), MouseOf(65, 40, 10, true)}},
      {"ctrl with left", "\x1b[<16;3;4M", {MouseOf(16, 3, 4, true)}},
      {"a drag reports motion", "\x1b[<32;200;300M", {MouseOf(32, 200, 300, true)}},
      {"a key around it",
       "a\x1b[<0;9;9Mb",
       {KeyOf({'a', 30}), MouseOf(0, 9, 9, true), KeyOf({'b', 48})}},
      {"no parameters", "\x1b[<M", {}},
      {"a coordinate missing", "\x1b[<0;10M", {}},
      {"empty parameters", "\x1b[<;;M", {}},
      {"row 0", "\x1b[<0;5;0M", {}},
      {"a fourth parameter", "\x1b[<0;5;6;7M", {}},
      {"huge numbers are held", "\x1b[<0;99999999;7M", {MouseOf(0, 1'000'000, 7, true)}},
      {"the legacy X10 report is no key", "\x1b[M", {}},
      {"an X10 report with its three bytes", "\x1b[M !!x", {KeyOf({'x', 45})}},
      {"an X10 report with 8-bit bytes", "\x1b[M\xe0\xff\x80x", {KeyOf({'x', 45})}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(Events(c.bytes)), Describe(c.events)) << c.what;
    // Cuts inside numbers, and between the M of an X10 report and its three bytes.
    EXPECT_EQ(Describe(Events(c.bytes, 1)), Describe(c.events)) << c.what << ", a byte at a time";
  }
  // The masks drop 4, 8 and 16, so Ctrl with left, 16, counts as button 0, while 32, 64 and 65
  // pass through unchanged. A release fails whatever the button.
  EXPECT_TRUE(TermMouse({0, 1, 1, true}).LeftPress());
  EXPECT_TRUE(TermMouse({16, 1, 1, true}).LeftPress());
  EXPECT_FALSE(TermMouse({0, 1, 1, false}).LeftPress());
  EXPECT_FALSE(TermMouse({32, 1, 1, true}).LeftPress());  // motion with the button held
  EXPECT_TRUE(TermMouse({64, 1, 1, true}).WheelUp());
  EXPECT_TRUE(TermMouse({65, 1, 1, true}).WheelDown());
}

TEST(TerminalPaste, ABracketedPasteIsTextWithoutControlBytes) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<TermEvent> events;
  };
  // Inside a paste only the end mark counts as a sequence: the Esc of an arrow key is dropped as a
  // control byte and its [A stays as text. An end mark cut short is treated likewise, so 12, Esc,
  // [20 ends as 12[20. The euro sign has no place in code page 437 and disappears, and a paste
  // left without text gives no event.
  const Case cases[] = {
      {"a number", "\x1b[200~12.50\x1b[201~", {PasteOf("12.50")}},
      {"keys around it",
       "a\x1b[200~x\x1b[201~b",
       {KeyOf({'a', 30}), PasteOf("x"), KeyOf({'b', 48})}},
      {"control bytes are dropped, Ctrl+C too",
       "\x1b[200~1\x03"
       "2\x1a"
       "3\r\n4\t5\x1b[A6\x7f\x1b[201~",
       {PasteOf("12345[A6")}},
      {"UTF-8 becomes code page 437",
       "\x1b[200~é│€\x1b[201~",
       {PasteOf("\x82"
                "\xB3")}},
      {"an empty paste is nothing", "\x1b[200~\x1b[201~q", {KeyOf({'q', 16})}},
      {"a paste that never ends ends with what came", "\x1b[200~12\x1b[20", {PasteOf("12[20")}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(Events(c.bytes)), Describe(c.events)) << c.what;
    EXPECT_EQ(Describe(Events(c.bytes, 1)), Describe(c.events)) << c.what << ", a byte at a time";
    // The marks are six bytes long, so pieces of five cut the opening one before it is complete.
    EXPECT_EQ(Describe(Events(c.bytes, 5)), Describe(c.events))
        << c.what << ", five bytes at a time";
  }
}

TEST(TerminalPaste, AHugePasteKeepsItsFirstBytes) {
  // 1 << 20 is 1048576 bytes, sixteen times what a paste keeps.
  const std::string bytes = "\x1b[200~" + std::string(1 << 20, '7') + "\x1b[201~z";
  const std::vector<TermEvent> events = Events(bytes, 4096);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].text, std::string(KeyDecoder::kPasteHeld, '7'));
  // The end mark is still found although the bytes before it were dropped; otherwise the z would
  // have gone into the paste.
  EXPECT_EQ(events[1].key.ch, 'z');
}

}  // namespace
}  // namespace pc
