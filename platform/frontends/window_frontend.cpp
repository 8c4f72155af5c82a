/*
 * Runs the PC's screen, keyboard, pointer and speaker on an SDL window. Open builds a State that
 * owns the library and all that is made with it, and the frontend's methods work on that State.
 * Events feeds input to the key queue and marks the window for redrawing, Show captures the
 * machine's view and draws it when it changed, and WakeMs says how long the next wait may last.
 * The waiting methods repeat these steps, so the picture stays current while a program waits.
 * Closing the window leaves any of them by a RunEnded exception.
 */
#include "platform/frontends/window_frontend.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/frontends/cp437.h"
#include "platform/frontends/input_queue.h"
#include "platform/frontends/screen_scaling.h"
#include "platform/frontends/window_cursor.h"
#include "platform/frontends/window_key_events.h"
#include "platform/frontends/window_screen.h"
#include "platform/frontends/window_sdl_api.h"
#include "platform/frontends/window_speaker.h"
#include "platform/machine/machine.h"

namespace pc {

namespace {

constexpr uint64_t kFrameMs = 16;  // at most 60 presents a second
// Only sizes the hidden window in Open, before the height of a real screen is known.
constexpr int kTextLines = 350;

// The video drivers SDL falls back to when no display answers: they show
// nothing and take no keys.
bool ShowsNothing(const char* driver) {
  // A string_view must not be built from null, so no driver at all counts as an empty name.
  const std::string_view name = driver != nullptr ? driver : "";
  return name.empty() || name == "offscreen" || name == "dummy" || name == "evdev";
}

// Owned SDL objects, destroyed through the loaded library.
template <typename T>
using SdlPtr = std::unique_ptr<T, void (*)(T*)>;

}  // namespace

struct WindowFrontend::State {
  State(std::unique_ptr<SdlLibrary> loaded, ScaleMode mode)
      : library(std::move(loaded)), sdl(library->Api()), scaleMode(mode) {}
  // A texture belongs to its renderer and a renderer to its window, so they go in the reverse
  // order of their making.
  ~State() {
    speaker.reset();
    texture.reset();
    renderer.reset();
    window.reset();
  }

  std::unique_ptr<SdlLibrary> library;  // goes last, after everything made with it
  // Declared after the library it refers into and before the pointers below, which read their
  // destroy functions from it while they are initialised.
  const SdlApi& sdl;
  SdlPtr<SDL_Window> window{nullptr, sdl.DestroyWindow};
  SdlPtr<SDL_Renderer> renderer{nullptr, sdl.DestroyRenderer};
  SdlPtr<SDL_Texture> texture{nullptr, sdl.DestroyTexture};  // the picture scaled to the window
  // The size the texture was made with; Render makes a new one when the scaled picture no longer
  // matches.
  int textureW = 0, textureH = 0;
  ScaleMode scaleMode;
  std::vector<uint32_t> scaled;
  bool sized = false;  // the window has its opening size for the first screen shown
  std::unique_ptr<Speaker> speaker;

  KeyEvents keys;

  // The view last drawn. Show compares each new capture with it to leave out needless drawing.
  ScreenView shown;
  bool anyShown = false;
  bool windowDirty = true;  // resized or uncovered: draw again
  // A changed view is held back by the frame limit; WakeMs shortens the next wait so that it still
  // gets drawn.
  bool presentPending = false;
  uint64_t lastPresentMs = 0;
  Picture picture;

  // What the desktop's clipboard holds, for Ctrl+V.
  std::string ClipboardText() {
    // SDL allocates the text, so it is copied and then given back to SDL's own free.
    char* text = sdl.GetClipboardText();
    std::string utf8 = text != nullptr ? text : "";
    if (text != nullptr) sdl.free(text);
    return utf8;
  }

  // A point of the window in pixels of the drawable (they differ on a
  // high-density display).
  std::optional<Pointer> ClickAtWindow(int x, int y) {
    int windowW = 0, windowH = 0, outW = 0, outH = 0;
    sdl.GetWindowSize(window.get(), &windowW, &windowH);
    sdl.GetRendererOutputSize(renderer.get(), &outW, &outH);
    // Guards the divisions below, and a click before the first picture has no screen pixel to land
    // on.
    if (windowW <= 0 || windowH <= 0 || !anyShown) return std::nullopt;
    const int lines = picture.height;
    // The same scaling as in Render, so that a click hits the pixel drawn under it.
    const ScreenScaling scaling = ScaleScreen(outW, outH, picture.width, lines, scaleMode);
    // In a 640-point window with a 1280-pixel drawable, x = 100 becomes 100 * 1280 / 640 = 200.
    // The product is taken in 64 bits so it cannot overflow.
    return ClickAt(scaling.dest, picture.width, lines,
                   static_cast<int>(int64_t{x} * outW / windowW),
                   static_cast<int>(int64_t{y} * outH / windowH));
  }

  void MouseDown(const SDL_MouseButtonEvent& e) {
    if (e.button != SDL_BUTTON_LEFT) return;
    if (std::optional<Pointer> click = ClickAtWindow(e.x, e.y)) {
      // SDL goes on counting quick presses; a third one is passed on as a single click.
      click->clicks = e.clicks == 2 ? 2 : 1;
      keys.Push(*click);
    }
  }

  void Wheel(const SDL_MouseWheelEvent& e) {
    // A flipped wheel reports the opposite sign, so it is turned back before the direction is
    // read.
    const int steps = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.y : e.y;
    const Pointer turn{steps > 0 ? Pointer::Kind::WheelUp : Pointer::Kind::WheelDown};
    // One event adds no more turns than the queue's pointer limit, however large its step count. A
    // purely sideways turn has 0 steps and adds nothing.
    for (int i = 0; i < std::min(std::abs(steps), static_cast<int>(InputQueue::kPointersHeld)); ++i)
      keys.Push(turn);
  }

  void Handle(Machine& machine, const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        // Silences a tone that may be sounding before the exception unwinds the run.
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
          case SDL_WINDOWEVENT_RESTORED: windowDirty = true; break;
          default: break;
        }
        break;
      case SDL_KEYDOWN:
        // The BIOS flag byte is handed over itself, not a copy: Num Lock and Caps Lock toggle
        // their bits in it.
        keys.KeyDown(e.key.keysym.scancode, e.key.keysym.sym, e.key.keysym.mod, e.key.repeat != 0,
                     machine.Bios.KeyboardFlags);
        break;
      case SDL_KEYUP: keys.KeyUp(e.key.keysym.scancode); break;
      case SDL_TEXTINPUT: keys.Text(e.text.text, machine.Bios.KeyboardFlags); break;
      case SDL_MOUSEBUTTONDOWN: MouseDown(e.button); break;
      case SDL_MOUSEWHEEL: Wheel(e.wheel); break;
      default: break;
    }
  }

  // Waits up to `timeoutMs` (negative: for ever) for an event, then takes
  // every event there is.
  void Events(Machine& machine, int timeoutMs) {
    SDL_Event e;
    // A timeout of 0 only looks for an event and returns at once.
    const int got = timeoutMs < 0 ? sdl.WaitEvent(&e) : sdl.WaitEventTimeout(&e, timeoutMs);
    if (got) Handle(machine, e);
    if (!got && timeoutMs < 0) sdl.Delay(10);  // the wait itself failed: do not spin
    while (sdl.PollEvent(&e)) Handle(machine, e);
  }

  // When the next thing to show is due: a held-back present or a blink.
  int WakeMs(uint64_t now) const {
    // -1 means nothing is due, which Events takes as a wait without end. A held-back present is
    // therefore raised to at least 1 ms even when overdue. With the last present at 1000 and now
    // at 1010, the wait is 1000 + 16 - 1010 = 6 ms.
    int64_t wake = -1;
    if (presentPending)
      wake = std::max<int64_t>(
          1, static_cast<int64_t>(lastPresentMs + kFrameMs) - static_cast<int64_t>(now));
    if (anyShown && shown.timed) {
      const auto blink = static_cast<int64_t>(MsToNextBlink(now));
      wake = wake < 0 ? blink : std::min(wake, blink);
    }
    return static_cast<int>(wake);
  }

  // Captures the view and either skips it, holds it back or draws it. `now` lifts the frame limit
  // but not the check for an unchanged view.
  void Show(Machine& machine, bool now) {
    const uint64_t ms = sdl.GetTicks64();
    const ScreenView view = CaptureView(machine, ms);
    if (anyShown && !windowDirty && view == shown) {
      // The screen may have changed back while a present was held, so nothing is left to draw.
      presentPending = false;
      return;
    }
    if (!now && anyShown && ms - lastPresentMs < kFrameMs) {
      presentPending = true;
      return;
    }
    // Render reads `picture`, for its size as well as its pixels, so the view is drawn into it
    // first.
    DrawView(machine, view, picture);
    Render();
    shown = view;
    anyShown = true;
    windowDirty = false;
    presentPending = false;
    lastPresentMs = ms;
  }

  // The window opens hidden: it is shown at the size of the first screen it
  // shows (a 480-line screen fills it as well as a 350-line one).
  void SizeForFirstScreen() {
    if (sized) return;
    sized = true;
    SDL_Window* w = window.get();
    SDL_Rect desk{0, 0, 0, 0};
    const int display = sdl.GetWindowDisplayIndex(w);
    // When the desktop's size cannot be had, zeros are passed on, as Open does for its first size.
    if (display < 0 || sdl.GetDisplayUsableBounds(display, &desk) != 0) desk = {0, 0, 0, 0};
    const ScreenRect size = OpeningWindow(picture.height, desk.w, desk.h);
    sdl.SetWindowSize(w, size.w, size.h);
    sdl.SetWindowPosition(w, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    // Shown last, so that the window does not appear at its old size and then jump.
    sdl.ShowWindow(w);
  }

  void Render() {
    // Comes before the output size is asked for, since it may change the window's size.
    SizeForFirstScreen();
    SDL_Renderer* r = renderer.get();
    sdl.SetRenderDrawColor(r, 0, 0, 0, 255);
    // Clears the whole output to black, which is what remains around a picture that does not fill
    // the window.
    sdl.RenderClear(r);
    int outW = 0, outH = 0;
    sdl.GetRendererOutputSize(r, &outW, &outH);
    const ScreenScaling scaling = ScaleScreen(outW, outH, picture.width, picture.height, scaleMode);
    ScalePicture(picture.pixels, picture.width, picture.height, scaling, scaled);
    const ScreenRect& dest = scaling.dest;
    // A new texture is made only when the size changes. With nothing scaled, or no texture to be
    // had, the black frame is still presented.
    if (!scaled.empty() && (!texture || textureW != dest.w || textureH != dest.h)) {
      texture.reset(sdl.CreateTexture(r, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                      dest.w, dest.h));
      textureW = dest.w;
      textureH = dest.h;
      if (texture) sdl.SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    }
    if (!scaled.empty() && texture) {
      // The row length is in bytes, four to a pixel: a picture 700 pixels wide has rows of 2800.
      sdl.UpdateTexture(texture.get(), nullptr, scaled.data(), dest.w * 4);
      const SDL_Rect to{dest.x, dest.y, dest.w, dest.h};
      sdl.RenderCopy(r, texture.get(), nullptr, &to);
    }
    sdl.RenderPresent(r);
  }
};

// Each early return drops the State, which takes down whatever had been made by then.
std::unique_ptr<WindowFrontend> WindowFrontend::Open(ScaleMode scale, std::string& error) {
  std::unique_ptr<SdlLibrary> library = SdlLibrary::Load(kSdlLibrary, error);
  if (!library) return nullptr;
  auto state = std::make_unique<State>(std::move(library), scale);
  const SdlApi& sdl = state->sdl;
  // Set before the video starts: SDL then installs no handlers of its own for SIGINT and SIGTERM.
  sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdl.SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Only the display the environment names: without one SDL would try the
  // others and settle on a driver that shows nothing. SDL_VIDEODRIVER, when
  // set, still decides.
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const bool onWayland = wayland != nullptr && *wayland != '\0';
  const char* x11 = std::getenv("DISPLAY");
  const std::string display = onWayland ? wayland : x11 != nullptr ? x11 : "";
  sdl.SetHint(SDL_HINT_VIDEODRIVER, onWayland ? "wayland,x11" : "x11");
  if (sdl.InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = "cannot open a window: the display " + display + " does not answer (" + sdl.GetError() +
            ")";
    return nullptr;
  }
  // Starting the video can succeed with a driver that has no screen, so success alone does not
  // prove that a display answered.
  if (ShowsNothing(sdl.GetCurrentVideoDriver())) {
    error = "cannot open a window: the display " + display + " does not answer";
    return nullptr;
  }
  const ScreenRect size = OpeningWindow(kTextLines, 0, 0);
  state->window.reset(sdl.CreateWindow(
      program_invocation_short_name, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!state->window) {
    error = std::string("cannot open a window: ") + sdl.GetError();
    return nullptr;
  }
  state->renderer.reset(sdl.CreateRenderer(state->window.get(), -1, 0));
  if (!state->renderer) {
    // The first try leaves the choice of driver to SDL; the software renderer is the fallback when
    // that fails.
    state->renderer.reset(sdl.CreateRenderer(state->window.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!state->renderer) {
    error = std::string("cannot draw in the window: ") + sdl.GetError();
    return nullptr;
  }
  sdl.SetWindowMinimumSize(state->window.get(), 160, 120);
  // Presses and the wheel are clicks and turns; moving the mouse and letting
  // go of a button mean nothing and must not wake us.
  for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP, SDL_FINGERMOTION})
    sdl.EventState(type, SDL_IGNORE);
  // Character keys are typed by the text events that follow their key downs, so text input has to
  // be on.
  sdl.StartTextInput();
  // The plain pointer holds because the queue is part of the State, which stays at its place on
  // the heap when its owner is moved.
  state->keys.Clipboard = [s = state.get()] { return s->ClipboardText(); };
  state->speaker = Speaker::Open(sdl);
  // The constructor is private, which keeps make_unique from calling it.
  return std::unique_ptr<WindowFrontend>(new WindowFrontend(std::move(state)));
}

WindowFrontend::WindowFrontend(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Defined here, where State is a complete type, as its unique_ptr needs.
WindowFrontend::~WindowFrontend() = default;

// Takes the events at hand and looks for a key before sleeping, so a key already queued is
// returned without a wait. The sleep ends with an event or when a present or blink is due.
Key WindowFrontend::WaitKey(Machine& machine) {
  State& s = *state_;
  for (;;) {
    s.Events(machine, 0);
    s.Show(machine, false);
    if (const std::optional<Key> key = s.keys.Next(machine)) return *key;
    s.Events(machine, s.WakeMs(s.sdl.GetTicks64()));
  }
}

bool WindowFrontend::KeyWaiting(Machine& machine) {
  State& s = *state_;
  s.Events(machine, 0);
  s.Show(machine, false);
  return s.keys.Ready(machine);
}

void WindowFrontend::Tone(Machine&, int hz) {
  if (state_->speaker) state_->speaker->SetTone(hz);
}

// Input is still handled during the delay, so keys typed meanwhile are queued and the window can
// be closed. A negative time counts as 0.
void WindowFrontend::Delay(Machine& machine, int ms) {
  State& s = *state_;
  const uint64_t end = s.sdl.GetTicks64() + static_cast<uint64_t>(std::max(ms, 0));
  s.Show(machine, false);
  for (;;) {
    const uint64_t now = s.sdl.GetTicks64();
    if (now >= end) return;
    const int left = static_cast<int>(end - now);
    const int wake = s.WakeMs(now);
    // Sleeps to the end of the delay or to the next drawing, whichever is sooner.
    s.Events(machine, wake < 0 ? left : std::min(left, wake));
    s.Show(machine, false);
  }
}

void WindowFrontend::Present(Machine& machine) { state_->Show(machine, true); }

bool WindowFrontend::Copy(Machine&, std::string_view text) {
  return state_->sdl.SetClipboardText(ClipboardUtf8(text).c_str()) == 0;
}

}  // namespace pc
