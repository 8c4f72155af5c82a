#pragma once
// What a terminal sends, decoded: keys as the DOS key pairs the BIOS gives,
// and the replies to our own queries, which never become keys.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console/key.h"

namespace pc {

struct TermEvent {
  enum class Kind { Key, DeviceAttributes, GraphicsReply };
  Kind kind = Kind::Key;
  Key key;
  std::vector<int> attributes;  // DeviceAttributes: the parameters of the reply
  bool ok = false;              // GraphicsReply: the terminal took the query
};

class KeyDecoder {
 public:
  // How long held bytes wait for the rest of their sequence: a lone Esc (or
  // Esc and one byte) shortly, a sequence under way longer.
  static constexpr int kEscDelayMs = 20;
  static constexpr int kSequenceDelayMs = 500;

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
  // after it that key with Alt), an unfinished sequence is dropped.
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
  std::optional<Key> Fallback(std::string_view sequence) const;
  bool FallbackPrefix(std::string_view bytes) const;

  std::string held_;
  bool expired_ = false;
  std::vector<std::pair<std::string, Key>> fallback_;
};

}  // namespace pc
