#include "platform/frontends/window_frontend.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/frontends/cp437.h"
#include "platform/frontends/input_queue.h"
#include "platform/frontends/window_keys.h"
#include "platform/frontends/window_layout.h"
#include "platform/frontends/window_screen.h"
#include "platform/frontends/window_sdl_api.h"
#include "platform/frontends/window_speaker.h"
#include "platform/machine/machine.h"

namespace pc {

namespace {

constexpr uint64_t kFrameMs = 16;      // at most 60 presents a second
constexpr std::size_t kKeyBuffer = 15;  // what the BIOS keyboard buffer holds
constexpr int kTextLines = 350;

// Owned SDL objects, destroyed through the loaded library.
template <typename T>
using SdlPtr = std::unique_ptr<T, void (*)(T*)>;

}  // namespace

struct WindowFrontend::State {
  explicit State(std::unique_ptr<SdlLibrary> loaded)
      : library(std::move(loaded)), sdl(library->Api()) {}
  ~State() {
    speaker.reset();
    scaled.reset();
    source.reset();
    renderer.reset();
    window.reset();
  }

  std::unique_ptr<SdlLibrary> library;  // goes last, after everything made with it
  const SdlApi& sdl;
  SdlPtr<SDL_Window> window{nullptr, sdl.DestroyWindow};
  SdlPtr<SDL_Renderer> renderer{nullptr, sdl.DestroyRenderer};
  SdlPtr<SDL_Texture> source{nullptr, sdl.DestroyTexture};  // the picture at its own size
  SdlPtr<SDL_Texture> scaled{nullptr, sdl.DestroyTexture};  // blown up by whole numbers
  int sourceW = 0, sourceH = 0, scaledW = 0, scaledH = 0;
  std::unique_ptr<Speaker> speaker;

  InputQueue input{kKeyBuffer};
  bool textFollows = false;  // the last key down types the next text event
  uint8_t textScan = 0;
  uint16_t textMod = 0;
  int altCode = -1;          // Alt + key pad digits typed so far

  ScreenView shown;
  bool anyShown = false;
  bool windowDirty = true;   // resized or uncovered: draw again
  bool presentPending = false;
  uint64_t lastPresentMs = 0;
  Picture picture;

  void Push(const Key& key) { input.Push(key); }

  // Ctrl+V pastes what the desktop's clipboard holds; with nothing there it
  // is the key it was.
  bool PasteClipboard() {
    char* text = sdl.GetClipboardText();
    const std::string pasted = text != nullptr ? PastedCp437(text) : std::string();
    if (text != nullptr) sdl.free(text);
    if (pasted.empty()) return false;
    input.Paste(pasted);
    return true;
  }

  // A point of the window in pixels of the drawable (they differ on a
  // high-density display).
  std::optional<Pointer> ClickAtWindow(int x, int y) {
    int windowW = 0, windowH = 0, outW = 0, outH = 0;
    sdl.GetWindowSize(window.get(), &windowW, &windowH);
    sdl.GetRendererOutputSize(renderer.get(), &outW, &outH);
    if (windowW <= 0 || windowH <= 0 || !anyShown) return std::nullopt;
    const int lines = picture.height;
    return ClickAt(FitScreen(outW, outH, lines), lines, static_cast<int>(int64_t{x} * outW / windowW),
                   static_cast<int>(int64_t{y} * outH / windowH));
  }

  void MouseDown(const SDL_MouseButtonEvent& e) {
    if (e.button != SDL_BUTTON_LEFT) return;
    if (std::optional<Pointer> click = ClickAtWindow(e.x, e.y)) {
      click->clicks = e.clicks == 2 ? 2 : 1;
      input.Push(*click);
    }
  }

  void Wheel(const SDL_MouseWheelEvent& e) {
    const int steps = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.y : e.y;
    const Pointer turn{steps > 0 ? Pointer::Kind::WheelUp : Pointer::Kind::WheelDown};
    for (int i = 0; i < std::min(std::abs(steps), static_cast<int>(InputQueue::kPointersHeld)); ++i) input.Push(turn);
  }

  void KeyDown(Machine& machine, const SDL_KeyboardEvent& e) {
    const SDL_Scancode code = e.keysym.scancode;
    const uint16_t mod = e.keysym.mod;
    // The lock keys toggle the BIOS's bits, which the programs may also set;
    // the desktop's own lock state does not count.
    if (code == SDL_SCANCODE_NUMLOCKCLEAR || code == SDL_SCANCODE_CAPSLOCK) {
      textFollows = false;
      if (e.repeat) return;
      machine.Bios.KeyboardFlags ^= code == SDL_SCANCODE_CAPSLOCK ? BiosData::kCapsLock
                                                                   : BiosData::kNumLock;
      return;
    }
    const int digit = KeypadDigit(code);
    if ((mod & KMOD_ALT) != 0 && digit >= 0) {
      altCode = (std::max(altCode, 0) * 10 + digit) % 1000;
    } else if (code != SDL_SCANCODE_LALT && code != SDL_SCANCODE_RALT) {
      altCode = -1;
    }
    const bool ctrlOnly = (mod & KMOD_CTRL) != 0 && (mod & (KMOD_ALT | KMOD_SHIFT)) == 0;
    if (ctrlOnly && code == SDL_SCANCODE_V && PasteClipboard()) {
      textFollows = false;
      return;
    }
    const KeyDownMapping m = MapKeyDown(code, e.keysym.sym, mod, machine.Bios.KeyboardFlags);
    textFollows = m.textFollows;
    textScan = m.scan;
    textMod = mod;
    if (m.key) Push(*m.key);
  }

  void KeyUp(const SDL_KeyboardEvent& e) {
    if (e.keysym.scancode != SDL_SCANCODE_LALT && e.keysym.scancode != SDL_SCANCODE_RALT) return;
    // Alt let go after key pad digits types the character of that code;
    // code 0 types nothing, as on the PC.
    if (altCode % 256 > 0) Push(Key{static_cast<uint8_t>(altCode % 256), 0});
    altCode = -1;
  }

  void Text(Machine& machine, std::string_view text) {
    if (!textFollows) return;  // the key down typed its own key already
    textFollows = false;
    uint8_t scan = textScan;
    while (!text.empty()) {
      if (auto key = MapTextInput(PopUtf8(text), scan, textMod, machine.Bios.KeyboardFlags)) {
        Push(*key);
      }
      scan = 0;  // a composed run of characters has one key down at most
    }
  }

  void Handle(Machine& machine, const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        if (speaker) speaker->SetTone(0);
        throw RunEnded{0};
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            if (speaker) speaker->SetTone(0);
            throw RunEnded{0};
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESTORED:
            windowDirty = true;
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN:
        KeyDown(machine, e.key);
        break;
      case SDL_KEYUP:
        KeyUp(e.key);
        break;
      case SDL_TEXTINPUT:
        Text(machine, e.text.text);
        break;
      case SDL_MOUSEBUTTONDOWN:
        MouseDown(e.button);
        break;
      case SDL_MOUSEWHEEL:
        Wheel(e.wheel);
        break;
      default:
        break;
    }
  }

  // Waits up to `timeoutMs` (negative: for ever) for an event, then takes
  // every event there is.
  void Events(Machine& machine, int timeoutMs) {
    SDL_Event e;
    const int got = timeoutMs < 0 ? sdl.WaitEvent(&e) : sdl.WaitEventTimeout(&e, timeoutMs);
    if (got) Handle(machine, e);
    if (!got && timeoutMs < 0) sdl.Delay(10);  // the wait itself failed: do not spin
    while (sdl.PollEvent(&e)) Handle(machine, e);
  }

  // When the next thing to show is due: a held-back present or a blink.
  int WakeMs(uint64_t now) const {
    int64_t wake = -1;
    if (presentPending) wake = std::max<int64_t>(1, static_cast<int64_t>(lastPresentMs + kFrameMs) - static_cast<int64_t>(now));
    if (anyShown && shown.timed) {
      const auto blink = static_cast<int64_t>(MsToNextBlink(now));
      wake = wake < 0 ? blink : std::min(wake, blink);
    }
    return static_cast<int>(wake);
  }

  void Show(Machine& machine, bool now) {
    const uint64_t ms = sdl.GetTicks64();
    const ScreenView view = CaptureView(machine, ms);
    if (anyShown && !windowDirty && view == shown) {
      presentPending = false;
      return;
    }
    if (!now && anyShown && ms - lastPresentMs < kFrameMs) {
      presentPending = true;
      return;
    }
    DrawView(machine, view, picture);
    Render();
    shown = view;
    anyShown = true;
    windowDirty = false;
    presentPending = false;
    lastPresentMs = ms;
  }

  void Render() {
    SDL_Renderer* r = renderer.get();
    if (!source || sourceW != picture.width || sourceH != picture.height) {
      source.reset(sdl.CreateTexture(r, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     picture.width, picture.height));
      sourceW = picture.width;
      sourceH = picture.height;
      if (source) sdl.SetTextureScaleMode(source.get(), SDL_ScaleModeNearest);
    }
    sdl.SetRenderTarget(r, nullptr);
    sdl.SetRenderDrawColor(r, 0, 0, 0, 255);
    sdl.RenderClear(r);
    if (source) {
      sdl.UpdateTexture(source.get(), nullptr, picture.pixels.data(), picture.width * 4);
      int outW = 0, outH = 0;
      sdl.GetRendererOutputSize(r, &outW, &outH);
      const ScreenRect fit = FitScreen(outW, outH, picture.height);
      const SDL_Rect dest{fit.x, fit.y, fit.w, fit.h};
      SDL_Texture* shownTexture = Scaled(fit);
      sdl.RenderCopy(r, shownTexture ? shownTexture : source.get(), nullptr, &dest);
    }
    sdl.RenderPresent(r);
  }

  // The 4:3 stretch is not a whole number across: the picture is first
  // blown up by whole numbers (sharp), then smoothed down to the window, so
  // that columns of pixels keep even widths. Null when the renderer cannot.
  SDL_Texture* Scaled(const ScreenRect& fit) {
    SDL_Renderer* r = renderer.get();
    if (!sdl.RenderTargetSupported(r)) return nullptr;
    const int kx = std::max(1, (fit.w + sourceW - 1) / sourceW);
    const int ky = std::max(1, (fit.h + sourceH - 1) / sourceH);
    const int w = kx * sourceW, h = ky * sourceH;
    if (!scaled || scaledW != w || scaledH != h) {
      scaled.reset(sdl.CreateTexture(r, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, w, h));
      scaledW = w;
      scaledH = h;
      if (!scaled) return nullptr;
      sdl.SetTextureScaleMode(scaled.get(), SDL_ScaleModeLinear);
    }
    if (sdl.SetRenderTarget(r, scaled.get()) != 0) return nullptr;
    sdl.RenderCopy(r, source.get(), nullptr, nullptr);
    sdl.SetRenderTarget(r, nullptr);
    return scaled.get();
  }
};

std::unique_ptr<WindowFrontend> WindowFrontend::Open(std::string& error) {
  std::unique_ptr<SdlLibrary> library = SdlLibrary::Load(kSdlLibrary, error);
  if (!library) return nullptr;
  auto state = std::make_unique<State>(std::move(library));
  const SdlApi& sdl = state->sdl;
  sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdl.SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (sdl.InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open a window: ") + sdl.GetError();
    return nullptr;
  }
  const ScreenRect size = InitialWindow(kTextLines);
  state->window.reset(sdl.CreateWindow(program_invocation_short_name, SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!state->window) {
    error = std::string("cannot open a window: ") + sdl.GetError();
    return nullptr;
  }
  state->renderer.reset(sdl.CreateRenderer(state->window.get(), -1, 0));
  if (!state->renderer) {
    state->renderer.reset(sdl.CreateRenderer(state->window.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!state->renderer) {
    error = std::string("cannot draw in the window: ") + sdl.GetError();
    return nullptr;
  }
  sdl.SetWindowMinimumSize(state->window.get(), 160, 120);
  // Presses and the wheel are clicks and turns; moving the mouse and letting
  // go of a button mean nothing and must not wake us.
  for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP, SDL_FINGERMOTION}) sdl.EventState(type, SDL_IGNORE);
  sdl.StartTextInput();
  state->speaker = Speaker::Open(sdl);
  return std::unique_ptr<WindowFrontend>(new WindowFrontend(std::move(state)));
}

WindowFrontend::WindowFrontend(std::unique_ptr<State> state) : state_(std::move(state)) {}

WindowFrontend::~WindowFrontend() = default;

Key WindowFrontend::WaitKey(Machine& machine) {
  State& s = *state_;
  for (;;) {
    s.Events(machine, 0);
    s.Show(machine, false);
    if (const std::optional<Key> key = s.input.Next(machine)) return *key;
    s.Events(machine, s.WakeMs(s.sdl.GetTicks64()));
  }
}

bool WindowFrontend::KeyWaiting(Machine& machine) {
  State& s = *state_;
  s.Events(machine, 0);
  s.Show(machine, false);
  return s.input.Ready(machine);
}

void WindowFrontend::Tone(Machine&, int hz) {
  if (state_->speaker) state_->speaker->SetTone(hz);
}

void WindowFrontend::Delay(Machine& machine, int ms) {
  State& s = *state_;
  const uint64_t end = s.sdl.GetTicks64() + static_cast<uint64_t>(std::max(ms, 0));
  s.Show(machine, false);
  for (;;) {
    const uint64_t now = s.sdl.GetTicks64();
    if (now >= end) return;
    const int left = static_cast<int>(end - now);
    const int wake = s.WakeMs(now);
    s.Events(machine, wake < 0 ? left : std::min(left, wake));
    s.Show(machine, false);
  }
}

void WindowFrontend::Present(Machine& machine) { state_->Show(machine, true); }

bool WindowFrontend::Copy(Machine&, std::string_view text) {
  return state_->sdl.SetClipboardText(ClipboardUtf8(text).c_str()) == 0;
}

}  // namespace pc
