#include "platform/frontends/terminal_frontend.h"

#include <poll.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/frontends/cp437.h"
#include "platform/frontends/input_queue.h"
#include "platform/frontends/sixel_api.h"
#include "platform/frontends/terminal_caps.h"
#include "platform/frontends/terminal_face.h"
#include "platform/frontends/terminal_frames.h"
#include "platform/frontends/terminal_graphics.h"
#include "platform/frontends/terminal_input.h"
#include "platform/frontends/terminal_picture.h"
#include "platform/frontends/terminal_pointer.h"
#include "platform/frontends/terminal_tty.h"
#include "platform/frontends/terminal_writer.h"
#include "platform/graphics/png_writer.h"
#include "platform/machine/machine.h"

namespace pc {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// While a program polls for keys, a changing picture is sent at most this
// often; a key wait or a delay always sends the latest.
constexpr milliseconds kImageInterval{100};
constexpr int kNeedCols = TextScreen::kColumns;
// The 25-row text screen shows through a view of 24 rows where it must.
constexpr int kNeedRows = TextScreen::kShownRows - 1;
// A second click on the same cell this soon after the first is a double
// click.
constexpr milliseconds kDoubleClick{400};
// Mouse reports (SGR) and bracketed paste, switched on with the screen.
constexpr std::string_view kMouseAndPasteOn = "\x1b[?1000h\x1b[?1006h\x1b[?2004h";
constexpr std::string_view kMouseAndPasteOff = "\x1b[?2004l\x1b[?1006l\x1b[?1000l";

// Whole milliseconds from now to `end`, rounded up; 0 once it has passed.
int MsUntil(Clock::time_point end) {
  const auto left = std::chrono::ceil<milliseconds>(end - Clock::now()).count();
  return static_cast<int>(std::max<decltype(left)>(0, left));
}

// What gives the terminal back on the way out. The cursor's shape is reset
// only once the screen has set it: until then it is still the user's own.
std::string LeaveSequence(bool console, bool kittyImages, bool resetShape) {
  return (kittyImages ? KittyDeleteImages() : std::string()) +
         std::string(console ? "" : kMouseAndPasteOff) + "\x1b[0m" +
         (resetShape ? "\x1b[0 q" : "") + "\x1b[?7h\x1b[?25h" +
         (console ? "\x1b[H\x1b[2J" : "\x1b[?1049l");
}

}  // namespace

struct TerminalFrontend::State {
  State(std::unique_ptr<Tty> t, TermEnvironment e, TermOutputCaps caps)
      : tty(std::move(t)),
        env(std::move(e)),
        writer(caps),
        brightColours(caps.brightColours),
        palette256(caps.palette256) {}

  std::unique_ptr<Tty> tty;
  TermEnvironment env;
  TerminalWriter writer;
  bool brightColours;
  bool palette256;
  KeyDecoder decoder;
  GraphicsMode graphics = GraphicsMode::HalfBlock;
  bool describe = false;                     // pictures in the program's words, where it has them
  std::optional<LoadedApi<SixelApi>> sixel;  // loaded when the terminal shows sixel
  TermGeometry geometry;
  InputQueue input;
  ScreenOnTerminal shownScreen;  // where the screen shown last stands, for clicks
  Clock::time_point lastClick;
  TermMouse lastClickAt;
  bool lastClickSingle = false;  // the last click may begin a double click
  Clock::time_point heldSince;   // when the last bytes the decoder holds came
  bool lost = false;             // the terminal went away
  bool tone = false;
  // The picture of the graphics surface, while it is on the terminal.
  bool showingGraphics = false;
  bool pictureValid = false;
  uint64_t pictureGeneration = 0;
  Clock::time_point pictureSent;
  std::string out;
  bool shapeInLeave = false;  // the way out resets the cursor's shape

  bool TooSmall() const { return geometry.cols < kNeedCols || geometry.rows < kNeedRows; }

  void Send() {
    if (out.empty()) return;
    if (!tty->Write(out)) lost = true;
    out.clear();
  }

  // Takes what signals left; true when the screen must be painted again.
  bool TakeEvents() {
    const TtyEvents events = tty->TakeEvents();
    if (events.resumed) showingGraphics = false;  // the screen came back empty
    if (events.resized || events.resumed) {
      geometry = tty->Geometry();  // a stopped run may come back to another size
      writer.Invalidate();
      pictureValid = false;
      return true;
    }
    return false;
  }

  void ReadInput() {
    char buffer[4096];
    for (;;) {
      const long n = tty->Read(buffer, sizeof buffer);
      if (n < 0) lost = true;
      if (n <= 0) break;
      decoder.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
      heldSince = Clock::now();
    }
  }

  void Click(const TermMouse& mouse) {
    std::optional<Pointer> pointer =
        TooSmall() ? std::nullopt : PointerOfReport(shownScreen, mouse);
    if (!pointer) return;
    if (pointer->kind == Pointer::Kind::Click) {
      const Clock::time_point now = Clock::now();
      const bool second = lastClickSingle && now - lastClick < kDoubleClick &&
                          mouse.col == lastClickAt.col && mouse.row == lastClickAt.row;
      pointer->clicks = second ? 2 : 1;
      lastClickSingle = !second;
      lastClick = now;
      lastClickAt = mouse;
    }
    input.Push(*pointer);
  }

  // A key typed: the terminal's signal keys raise their signal here, as the
  // terminal would have (they come in-band so that no paste can signal).
  void Typed(const Key& key) {
    if (const int sig = key.Extended() ? 0 : tty->SignalOfByte(key.ch)) {
      std::raise(sig);
      return;
    }
    input.Push(key);
  }

  // Decoded keys, mouse reports and pastes join the queue; replies to our
  // queries are dropped here (the probe reads them itself).
  void TakeKeys(ProbeResult* probe = nullptr) {
    if (const auto hold = decoder.HoldDelay();
        hold && Clock::now() - heldSince >= milliseconds(*hold)) {
      decoder.Expire();
    }
    while (const auto event = decoder.Next()) {
      switch (event->kind) {
        case TermEvent::Kind::Key: Typed(event->key); break;
        case TermEvent::Kind::Mouse: Click(event->mouse); break;
        case TermEvent::Kind::Paste: input.Paste(event->text); break;
        case TermEvent::Kind::DeviceAttributes:
          if (probe != nullptr) {
            // The first parameter is the terminal's class; sixel is attribute 4.
            probe->answered = true;
            for (std::size_t i = 1; i < event->attributes.size(); ++i) {
              probe->sixel = probe->sixel || event->attributes[i] == 4;
            }
          }
          break;
        case TermEvent::Kind::GraphicsReply:
          if (probe != nullptr) probe->graphicsOk = event->ok;
          break;
      }
    }
  }

  // Waits up to timeoutMs (-1: until something comes) for input or a
  // signal's event, then decodes. True when the screen must be painted again.
  bool Pump(int timeoutMs, ProbeResult* probe = nullptr) {
    int wait = timeoutMs;
    if (const auto hold = decoder.HoldDelay()) {
      const int leftMs = MsUntil(heldSince + milliseconds(*hold));
      wait = wait < 0 ? leftMs : std::min(wait, leftMs);
    }
    pollfd fds[2] = {{tty->Fd(), POLLIN, 0}, {tty->EventFd(), POLLIN, 0}};
    const int ready = ::poll(fds, 2, wait);
    bool repaint = false;
    if (ready > 0 && fds[1].revents != 0) repaint = TakeEvents();
    if (ready > 0 && fds[0].revents != 0) ReadInput();
    TakeKeys(probe);
    return repaint;
  }

  void Probe() {
    ProbeResult probe;
    const int waitMs = ProbeWaitMs(env);
    if (waitMs > 0) {
      out = ProbeQuery(env);
      Send();
    }
    const Clock::time_point end = Clock::now() + milliseconds(waitMs);
    while (!probe.answered && !lost) {
      const int left = MsUntil(end);
      if (left == 0) break;
      Pump(left, &probe);
    }
    graphics = ChooseGraphics(env, probe);
    if (graphics == GraphicsMode::Sixel) {
      std::string error;  // without libsixel the picture is shown as text
      sixel = LoadSixel(error);
      if (!sixel) graphics = GraphicsMode::HalfBlock;
    }
  }

  void LeaveGraphics() {
    if (!showingGraphics) return;
    if (graphics == GraphicsMode::Kitty) out += KittyDeleteImages();
    showingGraphics = false;
    writer.Invalidate();
  }

  void PresentText(const Machine& machine) {
    LeaveGraphics();
    TermCursor cursor = TextCursor(machine.console, machine.Bios);
    const int top = TextViewTop(machine.Screen, cursor, geometry.rows);
    const int shown = std::min(geometry.rows, TextScreen::kShownRows);
    shownScreen = TextOnTerminal(top);
    cursor.row -= top - 1;
    cursor.visible = cursor.visible && cursor.row >= 1 && cursor.row <= shown;
    writer.Render(TextScreenFrame(machine.Screen, top, shown), cursor, out);
    if (writer.ShapeSent() && !shapeInLeave) {
      shapeInLeave = true;
      tty->SetLeave(Leave());
    }
    Send();
  }

  std::string Leave() const {
    return LeaveSequence(IsLinuxConsole(env), graphics == GraphicsMode::Kitty, shapeInLeave);
  }

  void PresentGraphics(const Machine& machine, bool mayDefer) {
    const Graphics& surface = machine.graphics;
    if (showingGraphics && pictureValid && surface.Generation() == pictureGeneration) return;
    if (mayDefer && showingGraphics && Clock::now() - pictureSent < kImageInterval) return;
    if (describe && machine.OnDescription) {
      const std::vector<std::string> words = machine.OnDescription();
      if (!words.empty()) {
        LeaveGraphics();
        writer.Render(DescriptionFrame(words, geometry.cols, geometry.rows), TermCursor{}, out);
        // Clicks land as on the picture in half blocks.
        shownScreen =
            PictureOnTerminal(GraphicsMode::HalfBlock, geometry, surface.Width(), surface.Height());
        showingGraphics = true;
        pictureValid = true;
        pictureGeneration = surface.Generation();
        pictureSent = Clock::now();
        Send();
        return;
      }
    }
    std::string image;
    if (graphics == GraphicsMode::Kitty) {
      image = KittyImage(EncodeGraphicsPng(surface), KittyPlacement(geometry));
    } else if (graphics == GraphicsMode::Sixel) {
      image = SixelImage(sixel->api, surface, SixelPlacement(geometry));
      if (image.empty())
        graphics = GraphicsMode::HalfBlock;  // the encoder failed: show what we can
    }
    TextFace face;
    if (graphics == GraphicsMode::HalfBlock && machine.OnFace) face = machine.OnFace();
    if (!face.Empty()) {
      FaceOnTerminal shown = TextFaceFrame(face, NearestTextColours(surface.Palette()),
                                           geometry.cols, geometry.rows, brightColours);
      writer.Render(shown.frame, TermCursor{}, out);
      shownScreen = PictureOnTerminal(graphics, geometry, surface.Width(), surface.Height());
      shownScreen.byTargets = true;
      shownScreen.targets = std::move(shown.targets);
    } else if (graphics == GraphicsMode::HalfBlock) {
      writer.Render(GraphicsPictureFrame(surface, geometry.cols, geometry.rows, palette256),
                    TermCursor{}, out);
    } else {
      if (!showingGraphics || !pictureValid) out += "\x1b[0m\x1b[?25l\x1b[H\x1b[2J";
      out += image;
      // Text sent after this starts from a cleared screen.
      writer.Invalidate();
    }
    if (face.Empty())
      shownScreen = PictureOnTerminal(graphics, geometry, surface.Width(), surface.Height());
    showingGraphics = true;
    pictureValid = true;
    pictureGeneration = surface.Generation();
    pictureSent = Clock::now();
    Send();
  }

  void Present(const Machine& machine, bool mayDefer) {
    TakeEvents();
    if (lost) return;
    if (TooSmall()) {
      LeaveGraphics();
      writer.Render(TooSmallFrame(geometry.cols, geometry.rows, kNeedCols, kNeedRows), TermCursor{},
                    out);
      Send();
    } else if (machine.graphics.Shown()) {
      PresentGraphics(machine, mayDefer);
    } else {
      PresentText(machine);
    }
  }

  void CheckLost() const {
    if (lost) throw RunEnded{1};
  }

  // Keys typed while the notice of a small terminal shows would act unseen.
  void DropKeysWhileTooSmall() {
    if (TooSmall()) input.Clear();
  }
};

std::unique_ptr<TerminalFrontend> TerminalFrontend::Open(std::string& error, bool describe) {
  std::unique_ptr<Tty> tty = Tty::Open(error);
  if (!tty) return nullptr;
  TermEnvironment env = TermEnvironment::FromProcess();
  const TermDescription description = ReadTermDescription(tty->Fd());
  const int colours = TerminalColours(env, description);
  if (colours < 8) {
    error = env.term.empty() ? "the terminal's type is not known (TERM is not set)"
                             : "the terminal \"" + env.term + "\" shows no colours";
    return nullptr;
  }
  const TermOutputCaps caps = OutputCaps(env, colours, description.backColourErase);
  auto state = std::make_unique<State>(std::move(tty), env, caps);
  state->describe = describe;
  for (const auto& [sequence, key] : description.keys) state->decoder.AddKeySequence(sequence, key);

  const bool console = IsLinuxConsole(env);
  // Our own screen, the cursor hidden until the first paint, no wrapping at
  // the right margin.
  // The Linux console reports the mouse only in the old encoding, which
  // would type its bytes: it gets neither mouse nor paste modes.
  const std::string enter = std::string(console ? "" : "\x1b[?1049h") + "\x1b[?25l\x1b[?7l" +
                            std::string(console ? "" : kMouseAndPasteOn);
  state->tty->Take(enter, state->Leave());
  state->geometry = state->tty->Geometry();
  state->Probe();
  if (state->graphics == GraphicsMode::Kitty) state->tty->SetLeave(state->Leave());
  return std::unique_ptr<TerminalFrontend>(new TerminalFrontend(std::move(state)));
}

TerminalFrontend::TerminalFrontend(std::unique_ptr<State> state) : state_(std::move(state)) {}

TerminalFrontend::~TerminalFrontend() = default;

Key TerminalFrontend::WaitKey(Machine& machine) {
  State& s = *state_;
  s.Present(machine, false);
  for (;;) {
    s.CheckLost();
    s.DropKeysWhileTooSmall();
    if (auto next = s.input.Next(machine)) {
      Key key = *next;
      // The emulated Caps Lock decides: the terminal cannot tell its own.
      if ((machine.Bios.KeyboardFlags & BiosData::kCapsLock) != 0 && key.ch >= 'a' &&
          key.ch <= 'z') {
        key.ch = static_cast<uint8_t>(key.ch - 'a' + 'A');
      }
      return key;
    }
    if (s.Pump(-1)) s.Present(machine, false);
  }
}

bool TerminalFrontend::KeyWaiting(Machine& machine) {
  State& s = *state_;
  s.Present(machine, true);
  s.Pump(0);
  s.CheckLost();
  s.DropKeysWhileTooSmall();
  return s.input.Ready(machine);
}

void TerminalFrontend::Tone(Machine&, int hz) {
  State& s = *state_;
  // One bell for each sound after silence: a two-tone beep rings once.
  if (hz > 0 && !s.tone) {
    s.out += '\a';
    s.Send();
  }
  s.tone = hz > 0;
}

void TerminalFrontend::Delay(Machine& machine, int ms) {
  State& s = *state_;
  s.Present(machine, false);
  const Clock::time_point end = Clock::now() + milliseconds(std::max(0, ms));
  for (;;) {
    s.CheckLost();
    const int left = MsUntil(end);
    if (left == 0) break;
    if (s.Pump(left)) s.Present(machine, false);
  }
}

void TerminalFrontend::Present(Machine& machine) { state_->Present(machine, false); }

bool TerminalFrontend::Copy(Machine&, std::string_view text) {
  State& s = *state_;
  if (!CopiesThroughOsc52(s.env)) return false;
  const std::string utf8 = ClipboardUtf8(text);
  s.out += "\x1b]52;c;" + Base64(std::vector<uint8_t>(utf8.begin(), utf8.end())) + "\x07";
  s.Send();
  return true;
}

}  // namespace pc
