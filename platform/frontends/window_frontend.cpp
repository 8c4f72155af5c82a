#include "platform/frontends/window_frontend.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <optional>

#include "platform/frontends/window_key_events.h"
#include "platform/frontends/window_layout.h"
#include "platform/frontends/window_screen.h"
#include "platform/frontends/window_sdl_api.h"
#include "platform/frontends/window_speaker.h"
#include "platform/machine/machine.h"

namespace pc {

namespace {

constexpr uint64_t kFrameMs = 16;      // at most 60 presents a second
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

  KeyEvents keys;

  ScreenView shown;
  bool anyShown = false;
  bool windowDirty = true;   // resized or uncovered: draw again
  bool presentPending = false;
  uint64_t lastPresentMs = 0;
  Picture picture;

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
        keys.KeyDown(e.key.keysym.scancode, e.key.keysym.sym, e.key.keysym.mod, e.key.repeat != 0,
                     machine.Bios.KeyboardFlags);
        break;
      case SDL_KEYUP:
        keys.KeyUp(e.key.keysym.scancode);
        break;
      case SDL_TEXTINPUT:
        keys.Text(e.text.text, machine.Bios.KeyboardFlags);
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
  // Only the keyboard and the window matter: the mouse must not wake us.
  for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL}) {
    sdl.EventState(type, SDL_IGNORE);
  }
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
    if (const std::optional<Key> key = s.keys.Take()) return *key;
    s.Events(machine, s.WakeMs(s.sdl.GetTicks64()));
  }
}

bool WindowFrontend::KeyWaiting(Machine& machine) {
  State& s = *state_;
  s.Events(machine, 0);
  s.Show(machine, false);
  return !s.keys.Empty();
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

}  // namespace pc
