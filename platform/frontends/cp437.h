#pragma once
// Code page 437 <-> Unicode, for frontends (what a cell shows) and the key
// script reader (what a typed character is). Inside the programs text stays
// code page 437 bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// The character a byte shows on the PC screen. Control bytes map to their
// screen glyphs (1 -> U+263A, 13 -> U+266A ...), 0 and 255 to a space-like
// glyph (0 -> U+0020, 255 -> U+00A0), so a frontend never sends a raw control.
char32_t Cp437ToUnicode(std::uint8_t byte);

// The byte whose glyph is `c`, if code page 437 has one. Printable ASCII maps
// to itself; the C0 controls that name keys (8, 9, 10, 13, 27) map to
// themselves as well, so a script's line ends and tabs stay keys.
std::optional<std::uint8_t> UnicodeToCp437(char32_t c);

// Appends `c` as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

// A code page 437 text as UTF-8, one Unicode character per byte.
std::string Cp437ToUtf8(std::string_view text);

// Clipboard text: code page 437 lines (ended by '\n') as UTF-8 lines, and
// pasted UTF-8 as the code page 437 characters it types, with what code page
// 437 lacks and every control character (line ends and tabs too) dropped.
std::string ClipboardUtf8(std::string_view cp437Lines);
std::string PastedCp437(std::string_view utf8);

// Decodes one UTF-8 character from the front of `text` and removes it.
// Malformed input yields U+FFFD for the offending byte (consumed alone).
char32_t PopUtf8(std::string_view& text);

}  // namespace pc
