/*
 * Converts between code page 437 bytes and Unicode, and between Unicode and UTF-8. One table gives
 * the glyph of each byte; a copy sorted by glyph serves the way back by binary search. Outgoing
 * text goes byte by byte through the table and then the UTF-8 encoder; pasted text goes through
 * the decoder, a filter for control characters and the reverse search. Both tables are constants,
 * so the functions share no changing state and can be called in any order.
 */
#include "platform/frontends/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pc {
namespace {

// The position in the list is the byte, so a dropped entry would shift all that follow, and
// std::array would fill the end with zeros without an error.
constexpr std::array<char16_t, 256> kGlyphs = {
    // 0x00
    u' ',
    u'\u263A',
    u'\u263B',
    u'\u2665',
    u'\u2666',
    u'\u2663',
    u'\u2660',
    u'\u2022',
    u'\u25D8',
    u'\u25CB',
    u'\u25D9',
    u'\u2642',
    u'\u2640',
    u'\u266A',
    u'\u266B',
    u'\u263C',
    // 0x10
    u'\u25BA',
    u'\u25C4',
    u'\u2195',
    u'\u203C',
    u'\u00B6',
    u'\u00A7',
    u'\u25AC',
    u'\u21A8',
    u'\u2191',
    u'\u2193',
    u'\u2192',
    u'\u2190',
    u'\u221F',
    u'\u2194',
    u'\u25B2',
    u'\u25BC',
    // 0x20 - 0x7E are ASCII, filled below; 0x7F is the house
    u' ',
    u'!',
    u'"',
    u'#',
    u'$',
    u'%',
    u'&',
    u'\'',
    u'(',
    u')',
    u'*',
    u'+',
    u',',
    u'-',
    u'.',
    u'/',
    u'0',
    u'1',
    u'2',
    u'3',
    u'4',
    u'5',
    u'6',
    u'7',
    u'8',
    u'9',
    u':',
    u';',
    u'<',
    u'=',
    u'>',
    u'?',
    u'@',
    u'A',
    u'B',
    u'C',
    u'D',
    u'E',
    u'F',
    u'G',
    u'H',
    u'I',
    u'J',
    u'K',
    u'L',
    u'M',
    u'N',
    u'O',
    u'P',
    u'Q',
    u'R',
    u'S',
    u'T',
    u'U',
    u'V',
    u'W',
    u'X',
    u'Y',
    u'Z',
    u'[',
    u'\\',
    u']',
    u'^',
    u'_',
    u'`',
    u'a',
    u'b',
    u'c',
    u'd',
    u'e',
    u'f',
    u'g',
    u'h',
    u'i',
    u'j',
    u'k',
    u'l',
    u'm',
    u'n',
    u'o',
    u'p',
    u'q',
    u'r',
    u's',
    u't',
    u'u',
    u'v',
    u'w',
    u'x',
    u'y',
    u'z',
    u'{',
    u'|',
    u'}',
    u'~',
    u'\u2302',
    // 0x80
    u'\u00C7',
    u'\u00FC',
    u'\u00E9',
    u'\u00E2',
    u'\u00E4',
    u'\u00E0',
    u'\u00E5',
    u'\u00E7',
    u'\u00EA',
    u'\u00EB',
    u'\u00E8',
    u'\u00EF',
    u'\u00EE',
    u'\u00EC',
    u'\u00C4',
    u'\u00C5',
    // 0x90
    u'\u00C9',
    u'\u00E6',
    u'\u00C6',
    u'\u00F4',
    u'\u00F6',
    u'\u00F2',
    u'\u00FB',
    u'\u00F9',
    u'\u00FF',
    u'\u00D6',
    u'\u00DC',
    u'\u00A2',
    u'\u00A3',
    u'\u00A5',
    u'\u20A7',
    u'\u0192',
    // 0xA0
    u'\u00E1',
    u'\u00ED',
    u'\u00F3',
    u'\u00FA',
    u'\u00F1',
    u'\u00D1',
    u'\u00AA',
    u'\u00BA',
    u'\u00BF',
    u'\u2310',
    u'\u00AC',
    u'\u00BD',
    u'\u00BC',
    u'\u00A1',
    u'\u00AB',
    u'\u00BB',
    // 0xB0
    u'\u2591',
    u'\u2592',
    u'\u2593',
    u'\u2502',
    u'\u2524',
    u'\u2561',
    u'\u2562',
    u'\u2556',
    u'\u2555',
    u'\u2563',
    u'\u2551',
    u'\u2557',
    u'\u255D',
    u'\u255C',
    u'\u255B',
    u'\u2510',
    // 0xC0
    u'\u2514',
    u'\u2534',
    u'\u252C',
    u'\u251C',
    u'\u2500',
    u'\u253C',
    u'\u255E',
    u'\u255F',
    u'\u255A',
    u'\u2554',
    u'\u2569',
    u'\u2566',
    u'\u2560',
    u'\u2550',
    u'\u256C',
    u'\u2567',
    // 0xD0
    u'\u2568',
    u'\u2564',
    u'\u2565',
    u'\u2559',
    u'\u2558',
    u'\u2552',
    u'\u2553',
    u'\u256B',
    u'\u256A',
    u'\u2518',
    u'\u250C',
    u'\u2588',
    u'\u2584',
    u'\u258C',
    u'\u2590',
    u'\u2580',
    // 0xE0
    u'\u03B1',
    u'\u00DF',
    u'\u0393',
    u'\u03C0',
    u'\u03A3',
    u'\u03C3',
    u'\u00B5',
    u'\u03C4',
    u'\u03A6',
    u'\u0398',
    u'\u03A9',
    u'\u03B4',
    u'\u221E',
    u'\u03C6',
    u'\u03B5',
    u'\u2229',
    // 0xF0
    u'\u2261',
    u'\u00B1',
    u'\u2265',
    u'\u2264',
    u'\u2320',
    u'\u2321',
    u'\u00F7',
    u'\u2248',
    u'\u00B0',
    u'\u2219',
    u'\u00B7',
    u'\u221A',
    u'\u207F',
    u'\u00B2',
    u'\u25A0',
    u'\u00A0',
};

// (glyph, byte) sorted by glyph, for the way back.
struct ReverseTable {
  std::array<std::pair<char16_t, std::uint8_t>, 256> entries{};
  constexpr ReverseTable() {
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int b = 0; b < 256; ++b) entries[b] = {kGlyphs[b], static_cast<std::uint8_t>(b)};
    // Pairs compare by glyph, then by byte, so of the two spaces 0x00 comes before 0x20 and a
    // search would find 0x00 first.
    std::sort(entries.begin(), entries.end());
  }
};
constexpr ReverseTable kReverse;

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t byte) { return kGlyphs[byte]; }

std::optional<std::uint8_t> UnicodeToCp437(char32_t c) {
  switch (c) {
    // These five must be answered before the search, as the table holds their screen glyphs and
    // not the controls: U+0008 and U+25D8 both give 8. Other controls, such as U+0001, find no
    // entry.
    case U'\b':
    case U'\t':
    case U'\n':
    case U'\r':
    case 0x1B: return static_cast<std::uint8_t>(c);
    default: break;
  }
  // The cast below keeps 16 bits only; without this test U+10041 would pass for 'A' (0x41).
  if (c > 0xFFFF) return std::nullopt;
  // Space shows as both 0x00 and 0x20: typed, it is 0x20.
  if (c == U' ') return 0x20;
  const auto key = static_cast<char16_t>(c);
  const auto* it = std::lower_bound(
      kReverse.entries.begin(), kReverse.entries.end(), key,
      [](const std::pair<char16_t, std::uint8_t>& e, char16_t k) { return e.first < k; });
  // The search stops at the first glyph not less than the key, which may be a greater one or the
  // end. U+00E9 is found and gives 0x82.
  if (it == kReverse.entries.end() || it->first != key) return std::nullopt;
  return it->second;
}

// The range of `c` sets the length, and each byte after the first carries six bits under the mark
// 10xxxxxx. `c` is taken as given, so the caller must pass a valid code point.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+263A becomes E2 98 BA: 2, 0x18 and 0x3A are its top four, middle six and low six bits.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Cp437ToUtf8(std::string_view text) {
  std::string out;
  // Two bytes per character is only an estimate: box drawing glyphs take three, and the string
  // then grows.
  out.reserve(text.size() * 2);
  for (char ch : text) AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(ch)));
  return out;
}

std::string ClipboardUtf8(std::string_view cp437Lines) {
  std::string out;
  out.reserve(cp437Lines.size() * 2);
  for (const char ch : cp437Lines) {
    // Through the table a line end would turn into its glyph, U+25D9.
    if (ch == '\n')
      out.push_back('\n');
    else
      AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(ch)));
  }
  return out;
}

std::string PastedCp437(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) {
    // At least one byte goes from a text that isn't empty, so the loop ends on malformed input
    // too.
    const char32_t c = PopUtf8(utf8);
    // This must come before the lookup, which would let tab, line ends and Esc through as
    // themselves. Glyphs of control bytes still pass: U+2665 gives byte 3.
    if (c < 0x20 || c == 0x7F) continue;
    // U+FFFD, the mark of malformed input, has no byte in the table and so is dropped here.
    if (const auto byte = UnicodeToCp437(c)) text.push_back(static_cast<char>(*byte));
  }
  return text;
}

// Every failure past the empty check removes the lead byte alone, so decoding resumes at the very
// next byte: E2 41 gives U+FFFD, then 'A'. An empty text also gives U+FFFD, so callers must test
// for the end themselves.
char32_t PopUtf8(std::string_view& text) {
  constexpr char32_t kBad = 0xFFFD;
  if (text.empty()) return kBad;
  const auto lead = static_cast<std::uint8_t>(text[0]);
  int extra = 0;
  char32_t c = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    text.remove_prefix(1);
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    c = lead & 0x1F;
    // The least value that needs this length; C0 80 decodes to 0 and is refused below as overlong.
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    c = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    c = lead & 0x07;
    minimum = 0x10000;
  } else {
    // A continuation byte without a lead (0x80 to 0xBF) or a byte from 0xF8 up.
    text.remove_prefix(1);
    return kBad;
  }
  // Checked before the loop so that it can't read past the end; a character cut off there counts
  // as malformed.
  if (text.size() < static_cast<std::size_t>(extra) + 1) {
    text.remove_prefix(1);
    return kBad;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<std::uint8_t>(text[i]);
    if ((b & 0xC0) != 0x80) {
      text.remove_prefix(1);
      return kBad;
    }
    c = (c << 6) | (b & 0x3F);
  }
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    text.remove_prefix(1);
    return kBad;
  }
  text.remove_prefix(extra + 1);
  return c;
}

}  // namespace pc
