#pragma once
// What a terminal sends, decoded: keys as the DOS key pairs the BIOS gives,
// mouse reports (SGR, mode 1006), pasted text (bracketed paste, mode 2004),
// and the replies to our own queries, which never become keys.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console/key.h"

namespace pc {

// A mouse report: the button code of the SGR report (0 left, 1 middle, 2
// right, +4 Shift, +8 Alt, +16 Ctrl, +32 motion, 64 and 65 the wheel up and
// down), the cell (1-based), pressed or let go.
struct TermMouse {
  int button = 0;
  int col = 1, row = 1;
  bool press = true;
  friend bool operator==(const TermMouse&, const TermMouse&) = default;

  bool LeftPress() const { return press && (button & ~(4 | 8 | 16)) == 0; }
  bool WheelUp() const { return press && (button & ~(4 | 8 | 16)) == 64; }
  bool WheelDown() const { return press && (button & ~(4 | 8 | 16)) == 65; }
};

struct TermEvent {
  enum class Kind { Key, Mouse, Paste, DeviceAttributes, GraphicsReply };
  Kind kind = Kind::Key;
  Key key;
  TermMouse mouse;
  std::string text;             // Paste: code page 437, control bytes dropped
  std::vector<int> attributes;  // DeviceAttributes: the parameters of the reply
  bool ok = false;              // GraphicsReply: the terminal took the query
};

// A byte typed as itself, with the scan code of its key on the US keyboard.
Key CharacterKey(uint8_t byte);

class KeyDecoder {
 public:
  // How long held bytes wait for the rest of their sequence: a lone Esc (or
  // Esc and one byte) shortly, a sequence under way longer.
  static constexpr int kEscDelayMs = 20;
  static constexpr int kSequenceDelayMs = 500;
  // A paste keeps at most this many bytes; the rest of it is dropped.
  static constexpr std::size_t kPasteHeld = 64 * 1024;

  // A sequence the terminal's description names for a key, for keys the
  // built-in table does not know.
  void AddKeySequence(std::string sequence, Key key);

  void Feed(std::string_view bytes) { held_.append(bytes); }

  // The next complete event, or nothing while the bytes so far do not make
  // one.
  std::optional<TermEvent> Next();

  // Milliseconds the held bytes may wait for more; nothing when none are held.
  std::optional<int> HoldDelay() const;
  // The delay passed with nothing more: a held Esc is the Esc key (and a byte
  // after it that key with Alt), an unfinished sequence is dropped, a paste
  // whose end never came ends with what came.
  void Expire() { expired_ = true; }

 private:
  struct Parse {
    enum class Result { NeedMore, Done } result = Result::Done;
    std::size_t length = 0;          // bytes consumed
    std::optional<TermEvent> event;  // nothing: consumed without an event

    static Parse More() { return Parse{Result::NeedMore, 0, std::nullopt}; }
    static Parse Done(std::size_t n, std::optional<TermEvent> e = std::nullopt) {
      return Parse{Result::Done, n, std::move(e)};
    }
  };
  Parse ParseEscape(std::string_view bytes) const;
  Parse ParseCsi(std::string_view bytes) const;
  Parse ParseSs3(std::string_view bytes) const;
  Parse ParseString(std::string_view bytes) const;
  Parse ParseAlt(std::string_view bytes) const;
  Parse ParseUtf8(std::string_view bytes) const;
  Parse Resolve(std::string_view bytes) const;
  std::optional<TermEvent> NextOfPaste();
  // The bytes not decoded yet, and n of them taken.
  std::string_view Held() const { return std::string_view(held_).substr(start_); }
  void Take(std::size_t n);
  std::optional<Key> Fallback(std::string_view sequence) const;
  bool FallbackPrefix(std::string_view bytes) const;

  std::string held_;
  std::size_t start_ = 0;  // of held_, the bytes decoded already
  bool expired_ = false;
  bool inPaste_ = false;
  std::string paste_;  // the pasted bytes so far, UTF-8
  std::vector<std::pair<std::string, Key>> fallback_;
};

}  // namespace pc
