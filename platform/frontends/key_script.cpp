/*
 * Parses a key script into steps in a single pass from the front. Read hands a "<" to ReadName and
 * anything else to ReadCharacter, and each cuts what it used off rest_ until nothing is left.
 * Finished steps collect in steps_, where a repeated click and the second half of an extended key
 * look back at the last one. The first fault ends the parse, and the steps read before it are not
 * returned.
 */
#include "platform/frontends/key_script.h"

#include <cctype>
#include <cstdio>

#include "platform/frontends/cp437.h"

namespace pc {
namespace {

// Only name is lowered, so prefix must be given in lower case.
bool StartsWith(std::string_view name, std::string_view prefix) {
  if (name.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(name[i])) != prefix[i]) return false;
  return true;
}

// "X,Y" with X and Y whole numbers of at most five digits.
std::optional<Pointer> ClickAt(std::string_view at) {
  Pointer click;
  // Points at the coordinate being filled, and so also tells whether the comma has been seen.
  int* into = &click.x;
  int digits = 0;
  for (const char c : at) {
    // A comma counts once and only after a digit: ",1" and "1,2,3" both fall through to the
    // refusal.
    if (c == ',' && into == &click.x && digits > 0) {
      into = &click.y;
      digits = 0;
    } else if (c >= '0' && c <= '9' && digits < 5) {
      *into = *into * 10 + (c - '0');
      ++digits;
    } else {
      return std::nullopt;
    }
  }
  // Refuses "1", which never reached y, and "1,", which left y without digits.
  if (into != &click.y || digits == 0) return std::nullopt;
  return click;
}

std::optional<Pointer> Wheel(std::string_view way) {
  std::string lower;
  for (const char c : way)
    lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (lower == "up") return Pointer{Pointer::Kind::WheelUp};
  if (lower == "down") return Pointer{Pointer::Kind::WheelDown};
  return std::nullopt;
}

std::string CodePoint(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

class ScriptReader {
 public:
  explicit ScriptReader(std::string_view text) : whole_(text), rest_(text) {}

  std::optional<std::vector<ScriptStep>> Read(std::string& error) {
    while (!rest_.empty()) {
      const bool ok = rest_[0] == '<' ? ReadName(error) : ReadCharacter(error);
      if (!ok) return std::nullopt;
    }
    error.clear();
    return std::move(steps_);
  }

 private:
  // 1-based byte position of `from` in the script, for messages.
  std::string Position(std::string_view from) const {
    // Works because from is always a tail of whole_: with 10 bytes in all and 8 left, the position
    // is 3.
    return std::to_string(whole_.size() - from.size() + 1);
  }

  bool ReadName(std::string& error) {
    const std::size_t close = rest_.find('>');
    if (close == std::string_view::npos) {
      error = "key script: \"<\" at position " + Position(rest_) +
              " has no closing \">\" (write <lt> to type \"<\")";
      return false;
    }
    // The text between the brackets; it is empty for "<>", which then fails as an unknown name.
    const std::string_view name = rest_.substr(1, close - 1);
    const std::string where = " at position " + Position(rest_);
    if (StartsWith(name, "click:") || StartsWith(name, "wheel:")) {
      const bool click = StartsWith(name, "click:");
      std::optional<Pointer> pointer = click ? ClickAt(name.substr(6)) : Wheel(name.substr(6));
      if (!pointer) {
        error = "key script: <" + std::string(name) + ">" + where +
                (click ? " needs a pixel as <click:X,Y>" : " needs <wheel:up> or <wheel:down>");
        return false;
      }
      const ScriptStep* last = steps_.empty() ? nullptr : &steps_.back();
      // Compares with the step directly before, so a key between two equal clicks keeps them
      // single. Clicks alternate 1, 2, 1, so a third equal click starts a new pair.
      if (click && last && last->pointer && last->pointer->kind == Pointer::Kind::Click &&
          last->pointer->x == pointer->x && last->pointer->y == pointer->y) {
        pointer->clicks = last->pointer->clicks == 1 ? 2 : 1;
      }
      steps_.push_back({Key{}, {}, pointer});
      // Any step in between breaks an extended pair, so a later <#N> is typed as a byte of its
      // own.
      zeroPending_ = false;
    } else if (StartsWith(name, "shot:")) {
      if (name.size() == 5) {
        error = "key script: <" + std::string(name) + ">" + where + " needs a snapshot name";
        return false;
      }
      // Cut from the original name, so the snapshot's name keeps its upper and lower case.
      steps_.push_back({Key{}, std::string(name.substr(5)), std::nullopt});
      zeroPending_ = false;
    } else if (const std::optional<Key> key = KeyFromScriptName(name)) {
      // Only the <#N> form can make a pair; <F1> after <#0> stays a separate key.
      const bool byte = name[0] == '#';
      if (byte && zeroPending_) {
        // <#0><#N>: the two bytes of an extended key.
        steps_.back().key.scan = key->ch;
        zeroPending_ = false;
      } else {
        steps_.push_back({*key, {}, std::nullopt});
        // Set only for a zero that opened a new step. In <#0><#0><#0> the second zero completes
        // the first, and the third stands alone.
        zeroPending_ = byte && key->ch == 0;
      }
    } else {
      error = "key script: unknown key name <" + std::string(name) + ">" + where;
      return false;
    }
    rest_.remove_prefix(close + 1);
    return true;
  }

  bool ReadCharacter(std::string& error) {
    // Cleared before the line-end check, so even a line end splits <#0> from a following <#N>.
    zeroPending_ = false;
    if (rest_[0] == '\r' || rest_[0] == '\n') {  // line ends only separate
      rest_.remove_prefix(1);
      return true;
    }
    const std::string_view before = rest_;
    const char32_t c = PopUtf8(rest_);
    // PopUtf8 returns U+FFFD for malformed bytes too, so the bytes EF BF BD tell a character
    // really written in the script from a decoding failure.
    if (c == 0xFFFD && !before.starts_with("\xEF\xBF\xBD")) {
      error = "key script: the bytes at position " + Position(before) + " are not UTF-8";
      return false;
    }
    const std::optional<std::uint8_t> byte = UnicodeToCp437(c);
    if (!byte) {
      // Control characters get their own hint, since they can still be typed by number: U+0001 is
      // written <#1>.
      const bool control = c < 0x20 || c == 0x7F;
      error = "key script: the " + std::string(control ? "control " : "") + "character " +
              CodePoint(c) + " at position " + Position(before) +
              (control ? " is not typed as itself (write <#" + std::to_string(c) + ">)"
                       : " has no code page 437 byte");
      return false;
    }
    steps_.push_back({Key{*byte, 0}, {}, std::nullopt});
    return true;
  }

  std::string_view whole_;
  std::string_view rest_;
  std::vector<ScriptStep> steps_;
  bool zeroPending_ = false;  // the last step is a lone <#0>
};

}  // namespace

std::optional<std::vector<ScriptStep>> ParseKeyScript(std::string_view text, std::string& error) {
  return ScriptReader(text).Read(error);
}

}  // namespace pc
