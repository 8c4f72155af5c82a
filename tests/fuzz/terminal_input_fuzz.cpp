// Random byte streams into the terminal's key decoder, as a terminal (or
// anything typed or pasted into it) may send them.
//
// Whatever comes, decoding ends: every event takes at least one byte, and
// once the Esc delay has passed with nothing more, nothing is held.
//
// And the bytes decode the same whether they come at once or in pieces of
// any size: a key is never decoded from the start of a sequence whose rest
// is still on its way. (Checked on the first kSplitChecked bytes: a sequence
// longer than the decoder's limits is given up on when its limit is reached,
// which depends on how much has come.)
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frontends/terminal_input.h"

namespace {

constexpr std::size_t kSplitChecked = 64;

// Sequences a terminal's description may name for keys the table lacks;
// none is the start of another.
pc::KeyDecoder MakeDecoder() {
  pc::KeyDecoder decoder;
  decoder.AddKeySequence("\x1b[E", pc::Key{0, 76});
  decoder.AddKeySequence("\x1bOE", pc::Key{0, 76});
  decoder.AddKeySequence("\x1b\x7f", pc::Key{0, 14});
  return decoder;
}

bool Same(const pc::TermEvent& a, const pc::TermEvent& b) {
  return a.kind == b.kind && a.key.ch == b.key.ch && a.key.scan == b.key.scan &&
         a.attributes == b.attributes && a.ok == b.ok;
}

// Takes every event there is, checking that each one took a byte.
void Drain(pc::KeyDecoder& decoder, std::size_t fed, std::vector<pc::TermEvent>& events) {
  while (auto event = decoder.Next()) {
    events.push_back(std::move(*event));
    if (events.size() > fed) std::abort();
  }
}

// The delay passes, again and again, until nothing is held; each time at
// least one held byte goes.
void ExpireAll(pc::KeyDecoder& decoder, std::size_t fed, std::vector<pc::TermEvent>& events) {
  for (std::size_t round = 0; decoder.HoldDelay(); ++round) {
    if (round > fed) std::abort();
    decoder.Expire();
    Drain(decoder, fed, events);
  }
}

// Feeds `bytes` in pieces whose lengths come from `pieces`, 1 to 8 bytes
// each (the last length repeating; all at once when there are none). With
// `expire`, the delay passes after a piece whose length byte has its top
// bit set.
std::vector<pc::TermEvent> Decode(std::string_view bytes, std::string_view pieces, bool expire) {
  pc::KeyDecoder decoder = MakeDecoder();
  std::vector<pc::TermEvent> events;
  std::size_t fed = 0, piece = 0;
  while (fed < bytes.size()) {
    std::size_t length = bytes.size() - fed;
    uint8_t control = 0;
    if (!pieces.empty()) {
      control = static_cast<uint8_t>(pieces[std::min(piece++, pieces.size() - 1)]);
      length = std::min<std::size_t>(control % 8 + 1, length);
    }
    decoder.Feed(bytes.substr(fed, length));
    fed += length;
    Drain(decoder, fed, events);
    if (expire && (control & 0x80) != 0) ExpireAll(decoder, fed, events);
  }
  ExpireAll(decoder, fed, events);
  return events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // The first half is the stream, the second how it is cut up.
  const std::string_view bytes = input.substr(0, (size + 1) / 2);
  const std::string_view pieces = input.substr(bytes.size());

  Decode(bytes, pieces, true);

  const std::string_view checked = bytes.substr(0, std::min(bytes.size(), kSplitChecked));
  const std::vector<pc::TermEvent> whole = Decode(checked, {}, false);
  const std::vector<pc::TermEvent> split = Decode(checked, pieces, false);
  if (whole.size() != split.size()) std::abort();
  for (std::size_t i = 0; i < whole.size(); ++i)
    if (!Same(whole[i], split[i])) std::abort();
  return 0;
}
