/*
 * Joins the console, graphics, speaker and keyboard to the frontend, and tells the trace what
 * passes between them. A key comes from the first place that has one: the scan code still owed for
 * an extended key, the key PeekKey held back, then the frontend, which blocks. Time is the sum of
 * the delays asked for, not a measured clock.
 */
#include "platform/machine/machine.h"

namespace pc {

namespace {
// The console's bell: the tone the console platform sounds for a BEL.
constexpr int kBellHz = 800;
constexpr int kBellMs = 100;
constexpr std::size_t kLineInputMax = 127;
// A paste types at most this many characters; the rest is dropped.
constexpr std::size_t kPasteMax = 1024;
}  // namespace

Machine::Machine(Frontend& fe, DeviceTargets devices) : dos(std::move(devices)), frontend(fe) {
  console.SetOverlay(&graphics);
  graphics.KeepTexts(frontend.ShowsDrawnTexts());
  console.Bell = [this] {
    sound(kBellHz);
    delay(kBellMs);
    nosound();
  };
  graphics.OnText = [this](int x, int y, std::string_view text) { trace.TextDrawn(x, y, text); };
  // Console text on the graphics screen is drawn by the video BIOS in its
  // character cells: 8 x 14 on the 350-line screen, 8 x 16 otherwise.
  console.OverlayText = [this](int col, int row, std::string_view text) {
    if (!trace.Enabled()) return;
    const int cellHeight = graphics.Height() == 350 ? 14 : 16;
    // Columns and rows count from 1: column 3 of row 2 on the 350-line screen is drawn at (16,
    // 14).
    trace.TextDrawn((col - 1) * 8, (row - 1) * cellHeight, text);
  };
}

Key Machine::NextKey() {
  if (held_) {
    const Key key = *held_;
    held_.reset();
    return key;
  }
  // Traced as it leaves the frontend, so a key that was peeked at first is noted once.
  const Key key = frontend.WaitKey(*this);
  trace.KeyTaken(KeyScriptName(key));
  return key;
}

char Machine::readkey() {
  if (pendingScan_) {
    pendingScan_ = false;
    return static_cast<char>(scan_);
  }
  const Key key = NextKey();
  if (key.Extended()) {
    pendingScan_ = true;
    scan_ = key.scan;
  }
  return static_cast<char>(key.ch);
}

// Expects no scan code pending, as that would be taken for the character.
Key Machine::ReadKey() {
  const auto ch = static_cast<uint8_t>(readkey());
  if (ch != 0) return {ch, 0};
  return {0, static_cast<uint8_t>(readkey())};
}

bool Machine::keypressed() { return pendingScan_ || held_ || frontend.KeyWaiting(*this); }

char Machine::PeekKey() {
  if (pendingScan_) return static_cast<char>(scan_);
  // Blocks when no key has come. An extended key shows as 0 here and stays whole, so readkey still
  // gives both its halves.
  if (!held_) held_ = NextKey();
  return static_cast<char>(held_->ch);
}

std::optional<uint8_t> Machine::PendingScan() const {
  if (!pendingScan_) return std::nullopt;
  return scan_;
}

std::vector<Key> Machine::PointerKeys(const Pointer& pointer) {
  trace.PointerTaken(PointerScriptName(pointer));
  return OnPointer ? OnPointer(pointer) : std::vector<Key>{};
}

std::vector<Key> Machine::PasteKeys(std::string_view text) {
  trace.Pasted(text.size());
  if (OnPaste) return OnPaste(text);
  std::vector<Key> keys;
  for (const char c : text) {
    const auto byte = static_cast<uint8_t>(c);
    // Skipped before the limit is tested, so control bytes do not count towards it.
    if (byte < 0x20 || byte == 0x7F) continue;
    if (keys.size() == kPasteMax) break;
    keys.push_back(Key{byte, 0});
  }
  return keys;
}

bool Machine::CopyText(std::string_view text) { return frontend.Copy(*this, text); }

uint16_t Machine::BiosWaitKey() {
  if (pendingScan_) {
    pendingScan_ = false;
    // The 0 was already read, so the character byte stays empty: scan code 0x3B gives 0x3B00.
    return static_cast<uint16_t>(scan_ << 8);
  }
  return NextKey().Word();
}

std::string Machine::ReadLine() {
  std::string line;
  for (;;) {
    const auto ch = static_cast<uint8_t>(readkey());
    if (ch == 0) {
      readkey();  // extended keys have no place in a line
    } else if (ch == 13) {
      console.WriteLn();
      return line;
    } else if (ch == 8) {
      if (!line.empty()) {
        line.pop_back();
        EraseBack();
      }
    } else if (ch >= 32 && line.size() < kLineInputMax) {
      // A full line neither keeps nor echoes the character, so the screen and the line stay in
      // step.
      line.push_back(static_cast<char>(ch));
      console.WriteChar(ch);
    }
  }
}

void Machine::EraseBack() {
  if (console.wherex() > 1) {
    console.Write("\b \b");
    return;
  }
  // The echo wrapped: the character erased ends the row above.
  if (console.wherey() == 1) return;
  const TextRect& w = console.ActiveWindow();
  // The window's width is its last column: a window from 11 to 50 gives x = 40. The cursor is set
  // again after the space, since writing moves it on.
  const int x = w.x2 - w.x1 + 1, y = console.wherey() - 1;
  console.gotoxy(x, y);
  console.WriteChar(' ');
  console.gotoxy(x, y);
}

void Machine::sound(int hz) {
  // The tone before is traced first, while its pitch and start are still known. The bell's 800 Hz,
  // followed by its delay, is noted as 100 ms when nosound comes.
  if (toneHz_ > 0) trace.ToneSounded(toneHz_, clockMs_ - toneStart_);
  toneHz_ = hz > 0 ? hz : 0;
  if (toneHz_ > 0) ++tonesSounded_;
  toneStart_ = clockMs_;
  frontend.Tone(*this, toneHz_);
}

void Machine::nosound() { sound(0); }

void Machine::delay(int ms) {
  // A negative wait would become a huge number in the unsigned clock.
  if (ms < 0) ms = 0;
  frontend.Delay(*this, ms);
  trace.DelayPassed(ms);
  clockMs_ += static_cast<uint64_t>(ms);
}

}  // namespace pc
