#include "platform/frontends/terminal_input.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/frontends/bios_keys.h"
#include "platform/frontends/cp437.h"

namespace pc {

namespace {

constexpr char kEsc = 0x1B;
constexpr std::string_view kPasteStart = "\x1b[200~";
constexpr std::string_view kPasteEnd = "\x1b[201~";
// The most an xterm-style modifier parameter means: 1 + Shift, Alt, Ctrl
// and Meta.
constexpr int kMostModifierParam = 16;

// Scan codes of the US keyboard's keys for the printable ASCII characters.
struct ScanTable {
  // Characters not entered below keep scan code 0.
  std::array<uint8_t, 128> scan{};
  // Neighbouring keys have consecutive scan codes, so a row needs just its first one: in the row
  // from 16, 'e' is the third key and gets 18. The shifted rows repeat the same numbers, as both
  // characters sit on one key.
  constexpr void Row(const char* keys, int first) {
    for (int i = 0; keys[i] != 0; ++i)
      scan[static_cast<unsigned char>(keys[i])] = static_cast<uint8_t>(first + i);
  }
  constexpr ScanTable() {
    Row("1234567890-=", 2);
    Row("!@#$%^&*()_+", 2);
    Row("qwertyuiop[]", 16);
    Row("QWERTYUIOP{}", 16);
    Row("asdfghjkl;'`", 30);
    Row("ASDFGHJKL:\"~", 30);
    Row("\\zxcvbnm,./", 43);
    Row("|ZXCVBNM<>?", 43);
    scan[' '] = 57;
  }
};
constexpr ScanTable kScans;

constexpr Key kEscKey{27, 1};
constexpr Key kEnterKey{13, 28};
constexpr Key kTabKey{9, 15};
constexpr Key kBackspaceKey{8, 14};

// Character 0 marks a key that types nothing; the scan code alone tells which it is.
Key Extended(uint8_t scanCode) { return Key{0, scanCode}; }

// A byte typed as itself (a code page 437 byte after UTF-8 decoding).
Key TypedKey(uint8_t byte) { return Key{byte, byte < 0x80 ? kScans.scan[byte] : uint8_t{0}}; }

// A control byte as the terminal sends it for a key.
Key ControlKey(uint8_t byte) {
  // Bytes 1 to 26 without a case of their own reach the default, which maps them back to the
  // letter: 1 becomes 'a' with scan code 30. Callers must pass a byte below 0x20 or 0x7F, or the
  // index would leave the letters.
  switch (byte) {
    case 0x08:
    case 0x7F: return kBackspaceKey;
    case 0x09: return kTabKey;
    case 0x0A:
    case 0x0D: return kEnterKey;
    case 0x1B: return kEscKey;
    case 0x00: return Extended(3);  // Ctrl+2
    // The scan codes are those of the keys '\', ']', '6' and '-' in kScans, while the character
    // stays the control byte.
    case 0x1C: return Key{byte, 43};
    case 0x1D: return Key{byte, 27};
    case 0x1E: return Key{byte, 7};
    case 0x1F: return Key{byte, 12};
    default: return Key{byte, kScans.scan['a' + byte - 1]};  // Ctrl+letter
  }
}

// Alt with a letter, digit, '-' or '='; nothing for other characters, which
// the BIOS gives no Alt code.
std::optional<Key> AltKey(uint8_t byte) {
  if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'))
    return Extended(kScans.scan[byte]);
  // The digits count on from 120 in keyboard order, so '9' gives 128 and '0' follows with 129.
  if (byte >= '1' && byte <= '9') return Extended(static_cast<uint8_t>(120 + byte - '1'));
  if (byte == '0') return Extended(129);
  if (byte == '-') return Extended(130);
  if (byte == '=') return Extended(131);
  return std::nullopt;
}

// A cursor or function key with the modifiers of an xterm-style parameter
// (1 + Shift 1, Alt 2, Ctrl 4, Meta 8). The BIOS has codes for Shift, Ctrl
// and Alt with F1-F10, and for Ctrl with the cursor keys below; any other
// combination gives the plain key.
Key WithModifiers(uint8_t scanCode, int modifierParam) {
  // The parameter is one more than the bit mask: 5 gives 4, Ctrl alone. Values of 1 or less mean
  // no modifier, and the Meta bit is ignored.
  const int mods = modifierParam > 1 ? modifierParam - 1 : 0;
  const bool shift = mods & 1, alt = mods & 2, ctrl = mods & 4;
  if (scanCode >= scan::F1 && scanCode <= scan::F10) {
    return BiosFunctionKey(scanCode - scan::F1, shift, ctrl, alt);
  }
  // Shift is not looked at, so Ctrl+Shift+Left gives the same code as Ctrl+Left.
  if (ctrl && !alt) {
    switch (scanCode) {
      case scan::Left: return Extended(scan::CtrlLeft);
      case scan::Right: return Extended(scan::CtrlRight);
      case scan::Home: return Extended(119);
      case scan::End: return Extended(117);
      case scan::PgUp: return Extended(132);
      case scan::PgDn: return Extended(118);
      case scan::Ins: return Extended(146);
      default: break;
    }
  }
  return Extended(scanCode);
}

// A key reported by its character code and modifiers (CSI u, and xterm's
// CSI 27;m;c~).
std::optional<Key> CodeKey(int code, int modifierParam) {
  const int mods = modifierParam > 1 ? modifierParam - 1 : 0;
  const bool shift = mods & 1, alt = mods & 2, ctrl = mods & 4;
  // These codes are settled before the modifiers count; Shift matters for Tab alone.
  switch (code) {
    case 27: return kEscKey;
    case 13: return kEnterKey;
    case 9: return shift ? Extended(15) : kTabKey;
    case 8:
    case 127: return kBackspaceKey;
    default: break;
  }
  if (code >= 0x20 && code < 0x7F) {
    const auto byte = static_cast<uint8_t>(code);
    // Alt wins over Ctrl, and a character without an Alt code then gives no key instead of its
    // plain one.
    if (alt) return AltKey(byte);
    if (ctrl && ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'))) {
      // The low five bits are the same for both cases: 'a' (0x61) and 'A' (0x41) both become 1.
      // Ctrl with other characters falls through to the plain key.
      return ControlKey(static_cast<uint8_t>(byte & 0x1F));
    }
    return TypedKey(byte);
  }
  if (code >= 0x80) {
    if (const auto byte = UnicodeToCp437(static_cast<char32_t>(code))) return TypedKey(*byte);
  }
  // Also reached by the remaining codes below 0x20 and by the -1 that ParseCsi passes for a
  // missing code.
  return std::nullopt;
}

std::optional<TermEvent> KeyEvent(std::optional<Key> key) {
  // Passing the empty value on lets the parsers consume a sequence without an event and no check
  // of their own.
  if (!key) return std::nullopt;
  TermEvent event;
  event.key = *key;
  return event;
}

// The key of a "CSI n ~" code: the VT220 editing keys and function keys.
std::optional<uint8_t> TildeKey(int code) {
  // The numbers have gaps, such as 16, and stop at F10; for the others ParseCsi tries the
  // sequences added from outside.
  switch (code) {
    case 1:
    case 7: return scan::Home;
    case 2: return scan::Ins;
    case 3: return scan::Del;
    case 4:
    case 8: return scan::End;
    case 5: return scan::PgUp;
    case 6: return scan::PgDn;
    case 11: return scan::F1;
    case 12: return scan::F2;
    case 13: return scan::F3;
    case 14: return scan::F4;
    case 15: return scan::F5;
    case 17: return scan::F6;
    case 18: return scan::F7;
    case 19: return scan::F8;
    case 20: return scan::F9;
    case 21: return scan::F10;
    default: return std::nullopt;
  }
}

// The key of a final byte shared by CSI and SS3: cursor keys, Home/End, F1-F4.
std::optional<uint8_t> FinalKey(char final) {
  switch (final) {
    case 'A': return scan::Up;
    case 'B': return scan::Down;
    case 'C': return scan::Right;
    case 'D': return scan::Left;
    case 'H': return scan::Home;
    case 'F': return scan::End;
    case 'P': return scan::F1;
    case 'Q': return scan::F2;
    case 'R': return scan::F3;
    case 'S': return scan::F4;
    default: return std::nullopt;
  }
}

// The numeric key pad in application mode (SS3 j..y, M, X), with the key
// pad's scan codes.
std::optional<Key> KeypadKey(char final) {
  // The two arrays run in parallel from 'j': 'w' is index 13, which is '7' with scan code 71.
  static constexpr char kChars[] = "*+,-./0123456789";
  static constexpr uint8_t kScanCodes[] = {55, 78, 51, 74, 83, 53, 82, 79,
                                           80, 81, 75, 76, 77, 71, 72, 73};
  if (final == 'M') return kEnterKey;
  if (final == 'X') return TypedKey('=');
  if (final >= 'j' && final <= 'y') {
    const int i = final - 'j';
    return Key{static_cast<uint8_t>(kChars[i]), kScanCodes[i]};
  }
  return std::nullopt;
}

}  // namespace

Key CharacterKey(uint8_t byte) { return TypedKey(byte); }

void KeyDecoder::AddKeySequence(std::string sequence, Key key) {
  // Single bytes are keys of their own; only escape sequences are looked up.
  if (sequence.size() < 2 || sequence[0] != kEsc) return;
  // Appended without a check for duplicates; both lookups keep the first of two equal sequences.
  fallback_.emplace_back(std::move(sequence), key);
}

std::optional<Key> KeyDecoder::Fallback(std::string_view sequence) const {
  for (const auto& [seq, key] : fallback_) {
    if (seq == sequence) return key;
  }
  return std::nullopt;
}

bool KeyDecoder::FallbackPrefix(std::string_view bytes) const {
  for (const auto& entry : fallback_) {
    // The entry must be longer than the bytes: a full match is no longer something to wait for.
    if (entry.first.size() > bytes.size() && std::string_view(entry.first).starts_with(bytes))
      return true;
  }
  return false;
}

std::optional<int> KeyDecoder::HoldDelay() const {
  if (inPaste_) return kSequenceDelayMs;
  const std::string_view held = Held();
  if (held.empty()) return std::nullopt;
  return held[0] == kEsc && held.size() > 2 ? kSequenceDelayMs : kEscDelayMs;
}

void KeyDecoder::Take(std::size_t n) {
  start_ += n;
  // The taken bytes go once they are half of what is held: each byte is
  // moved a bounded number of times, however much comes at once.
  if (start_ == held_.size() || start_ * 2 >= held_.size()) {
    held_.erase(0, start_);
    start_ = 0;
  }
}

std::optional<TermEvent> KeyDecoder::NextOfPaste() {
  const std::string_view held = Held();
  const std::size_t end = held.find(kPasteEnd);
  // Without the end marker, bytes that may begin it stay held.
  std::size_t take = end != std::string::npos ? end : held.size();
  if (end == std::string::npos && !expired_) {
    for (std::size_t keep = std::min(held.size(), kPasteEnd.size() - 1); keep > 0; --keep) {
      if (kPasteEnd.starts_with(held.substr(held.size() - keep))) {
        take = held.size() - keep;
        break;
      }
    }
  }
  paste_.append(held.substr(0, std::min(take, kPasteHeld - std::min(kPasteHeld, paste_.size()))));
  Take(end != std::string::npos ? end + kPasteEnd.size() : take);
  if (end == std::string::npos && !expired_) return std::nullopt;
  expired_ = false;
  inPaste_ = false;
  TermEvent event;
  event.kind = TermEvent::Kind::Paste;
  event.text = PastedCp437(paste_);
  paste_.clear();
  return event;
}

std::optional<TermEvent> KeyDecoder::Next() {
  while (!Held().empty() || inPaste_) {
    if (inPaste_) {
      auto event = NextOfPaste();
      if (!event) return std::nullopt;
      if (!event->text.empty()) return event;
      continue;
    }
    const std::string_view held = Held();
    if (held.starts_with(kPasteStart)) {
      inPaste_ = true;
      Take(kPasteStart.size());
      continue;
    }
    const auto byte = static_cast<uint8_t>(held[0]);
    Parse parse;
    if (byte == 0x1B) {
      parse = ParseEscape(held);
    } else if (byte < 0x20 || byte == 0x7F) {
      parse = Parse::Done(1, KeyEvent(ControlKey(byte)));
    } else if (byte < 0x80) {
      parse = Parse::Done(1, KeyEvent(TypedKey(byte)));
    } else {
      parse = ParseUtf8(held);
    }
    if (parse.result == Parse::Result::NeedMore) {
      if (!expired_) return std::nullopt;
      parse = Resolve(held);
      expired_ = false;
    }
    Take(parse.length);
    if (parse.event) return parse.event;
  }
  expired_ = false;
  return std::nullopt;
}

KeyDecoder::Parse KeyDecoder::Resolve(std::string_view bytes) const {
  // Needs at least one byte. Dropping just the lead lets the bytes behind it be looked at again.
  if (bytes[0] != kEsc) return Parse::Done(1, std::nullopt);  // a broken UTF-8 character
  if (bytes.size() == 1) return Parse::Done(1, KeyEvent(kEscKey));
  if (bytes.size() == 2) return ParseAlt(bytes);
  return Parse::Done(bytes.size(), std::nullopt);  // a sequence that never ended
}

KeyDecoder::Parse KeyDecoder::ParseUtf8(std::string_view bytes) const {
  const auto lead = static_cast<uint8_t>(bytes[0]);
  // The lead byte gives the length; 0 stands for bytes that cannot begin a character, such as
  // stray continuation bytes, C0, C1 and F5 upwards.
  const std::size_t need = lead >= 0xC2 && lead <= 0xDF   ? 2
                           : lead >= 0xE0 && lead <= 0xEF ? 3
                           : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                          : 0;
  if (need == 0) return Parse::Done(1, std::nullopt);
  // The continuation bytes that are there get checked before asking for more, so a broken
  // character is not waited for. Just its lead is dropped, and the byte that broke it counts on
  // its own.
  for (std::size_t i = 1; i < need && i < bytes.size(); ++i) {
    if ((static_cast<uint8_t>(bytes[i]) & 0xC0) != 0x80) return Parse::Done(1, std::nullopt);
  }
  if (bytes.size() < need) return Parse::More();
  std::string_view one = bytes.substr(0, need);
  const char32_t c = PopUtf8(one);
  const auto byte = UnicodeToCp437(c);
  return Parse::Done(need, byte ? KeyEvent(TypedKey(*byte)) : std::nullopt);
}

KeyDecoder::Parse KeyDecoder::ParseEscape(std::string_view bytes) const {
  if (bytes.size() == 1) return Parse::More();
  switch (bytes[1]) {
    case '[': return ParseCsi(bytes);
    case 'O': return ParseSs3(bytes);
    case '_': return ParseString(bytes);
    case ']':  // OSC and DCS replies; alone, Esc and "]" or Alt+P
    case 'P':
      if (bytes.size() == 2) return Parse::More();
      if (bytes[2] >= 0x21 && bytes[2] <= 0x3F) return ParseString(bytes);
      break;
    default: break;
  }
  std::size_t longest = 0;
  std::optional<Key> key;
  for (const auto& [seq, k] : fallback_) {
    if (seq.size() > longest && bytes.starts_with(seq)) {
      longest = seq.size();
      key = k;
    }
  }
  if (key) return Parse::Done(longest, KeyEvent(key));
  if (FallbackPrefix(bytes)) return Parse::More();
  return ParseAlt(bytes);
}

KeyDecoder::Parse KeyDecoder::ParseAlt(std::string_view bytes) const {
  if (const auto alt = AltKey(static_cast<uint8_t>(bytes[1]))) return Parse::Done(2, KeyEvent(alt));
  // No Alt code: the Esc key, and the byte after it on its own.
  return Parse::Done(1, KeyEvent(kEscKey));
}

KeyDecoder::Parse KeyDecoder::ParseCsi(std::string_view bytes) const {
  constexpr std::size_t kLongest = 64;
  if (bytes.size() < 3) return Parse::More();

  // The Linux console's F1-F5: ESC [ [ A..E.
  if (bytes[2] == '[') {
    if (bytes.size() < 4) return Parse::More();
    const char final = bytes[3];
    if (final >= 'A' && final <= 'E') {
      return Parse::Done(4, KeyEvent(Extended(static_cast<uint8_t>(scan::F1 + final - 'A'))));
    }
    return Parse::Done(4, std::nullopt);
  }
  // A mouse report of terminals without mode 1006: ESC [ M and three bytes.
  if (bytes[2] == 'M') return bytes.size() < 6 ? Parse::More() : Parse::Done(6, std::nullopt);

  std::size_t i = 2;
  char marker = 0;  // a private parameter marker: < = > ?
  if (bytes[i] >= '<' && bytes[i] <= '?') marker = bytes[i++];
  std::vector<int> params;
  int current = -1;
  bool inSub = false, intermediate = false;
  char final = 0;
  for (;; ++i) {
    if (i >= bytes.size())
      return i > kLongest ? Parse::Done(bytes.size(), std::nullopt) : Parse::More();
    const auto b = static_cast<uint8_t>(bytes[i]);
    if (b >= '0' && b <= '9') {
      if (!inSub) current = (current < 0 ? 0 : current) * 10 + (b - '0');
      if (current > 1'000'000) current = 1'000'000;
    } else if (b == ';') {
      params.push_back(current);
      current = -1;
      inSub = false;
    } else if (b == ':') {
      inSub = true;  // sub-parameters are not needed for keys
    } else if (b == '$' && marker == 0) {
      final = '$';  // rxvt: Shift with an editing key
      break;
    } else if (b >= 0x20 && b <= 0x2F) {
      intermediate = true;
    } else if (b >= 0x40 && b <= 0x7E) {
      final = static_cast<char>(b);
      break;
    } else if (b >= 0x3C && b <= 0x3F) {
      // stray private markers inside the parameters: keep reading
    } else {
      // Not a sequence after all: drop what came so far, keep the byte.
      return Parse::Done(i, std::nullopt);
    }
  }
  params.push_back(current);
  const std::size_t length = i + 1;
  const auto param = [&](std::size_t n, int fallback) {
    return n < params.size() && params[n] >= 0 ? params[n] : fallback;
  };

  if (marker == '?' && final == 'c') {
    TermEvent event;
    event.kind = TermEvent::Kind::DeviceAttributes;
    for (int p : params) {
      if (p >= 0) event.attributes.push_back(p);
    }
    return Parse::Done(length, event);
  }
  if (marker == '<' && (final == 'M' || final == 'm') && !intermediate) {
    // A report without its button and both coordinates is none.
    if (params.size() != 3 || params[0] < 0 || params[1] < 1 || params[2] < 1)
      return Parse::Done(length, std::nullopt);
    TermEvent event;
    event.kind = TermEvent::Kind::Mouse;
    event.mouse = TermMouse{param(0, 0), param(1, 1), param(2, 1), final == 'M'};
    return Parse::Done(length, event);
  }
  if (marker != 0 || intermediate) return Parse::Done(length, std::nullopt);

  const int first = param(0, 1);
  const int modifiers = param(1, 1);
  std::optional<Key> key;
  switch (final) {
    case '~':
      if (first == 27) {
        key = CodeKey(param(2, -1), modifiers);  // xterm's modifyOtherKeys
      } else if (const auto code = TildeKey(first)) {
        key = WithModifiers(*code, modifiers);
      }
      break;
    case '^':  // rxvt: Ctrl with an editing or function key
    case '@':  // rxvt: Ctrl+Shift
    case '$':  // rxvt: Shift
      if (const auto code = TildeKey(first))
        key = WithModifiers(*code, final == '$' ? 2 : final == '^' ? 5 : 6);
      break;
    case 'Z':
      key = Extended(15);  // Shift+Tab
      break;
    case 'u': key = CodeKey(first, modifiers); break;
    default:
      if (const auto code = FinalKey(final); code && first == 1)
        key = WithModifiers(*code, modifiers);
      break;
  }
  if (!key) key = Fallback(bytes.substr(0, length));
  return Parse::Done(length, KeyEvent(key));
}

KeyDecoder::Parse KeyDecoder::ParseSs3(std::string_view bytes) const {
  std::size_t i = 2;
  int modifiers = 1;
  if (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9') {
    modifiers = 0;
    while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9')
      modifiers = std::min(modifiers * 10 + (bytes[i++] - '0'), kMostModifierParam + 1);
  }
  if (i >= bytes.size()) return Parse::More();
  const char final = bytes[i];
  if (final < 0x20 || final > 0x7E) return ParseAlt(bytes);  // Alt+O, then the byte
  const std::size_t length = i + 1;
  if (modifiers < 1 || modifiers > kMostModifierParam) return Parse::Done(length, std::nullopt);
  std::optional<Key> key;
  if (const auto code = FinalKey(final)) {
    key = WithModifiers(*code, modifiers);
  } else if (final == 'c' || final == 'd') {
    key = Extended(final == 'c' ? scan::CtrlRight : scan::CtrlLeft);  // rxvt
  } else if (final == 'a' || final == 'b') {
    key = Extended(final == 'a' ? scan::Up : scan::Down);  // rxvt: Ctrl+Up/Down
  } else if (const auto pad = KeypadKey(final)) {
    key = pad;
  } else {
    key = Fallback(bytes.substr(0, length));
  }
  return Parse::Done(length, KeyEvent(key));
}

KeyDecoder::Parse KeyDecoder::ParseString(std::string_view bytes) const {
  constexpr std::size_t kLongest = 4096;
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    std::size_t end = 0;
    if (bytes[i] == 0x07) {
      end = i + 1;
    } else if (bytes[i] == kEsc && i + 1 < bytes.size() && bytes[i + 1] == '\\') {
      end = i + 2;
    } else if (bytes[i] == kEsc && i + 1 == bytes.size()) {
      return Parse::More();
    } else {
      continue;
    }
    const std::string_view body = bytes.substr(2, i - 2);
    if (bytes[1] != '_' || !body.starts_with('G')) return Parse::Done(end, std::nullopt);
    TermEvent event;
    event.kind = TermEvent::Kind::GraphicsReply;
    event.ok = body.find(";OK") != std::string_view::npos;
    return Parse::Done(end, event);
  }
  if (bytes.size() > kLongest) return Parse::Done(bytes.size(), std::nullopt);
  return Parse::More();
}

}  // namespace pc
