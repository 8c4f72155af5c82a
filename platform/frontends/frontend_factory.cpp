/*
 * Turns option names into enum values, looks for a display and a terminal, and opens the frontend
 * that fits. OpenFrontend has two forms: the web build offers the page or the headless frontend,
 * the other build the window, the terminal or the headless one. Auto may fail at the window and
 * still succeed at the terminal, so it holds the window's message back until nothing is left to
 * try.
 */
#include "platform/frontends/frontend_factory.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/frontends/headless_frontend.h"
#ifdef __EMSCRIPTEN__
#include "platform/frontends/web_frontend.h"
#else
#include "platform/frontends/terminal_frontend.h"
#include "platform/frontends/window_frontend.h"
#endif

namespace pc {
namespace {

// A variable set to nothing counts as not set.
bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

}  // namespace

// Names match exactly, case included; an unknown one gives nullopt for the caller to report.
std::optional<Ui> UiFromName(std::string_view name) {
  if (name == "auto") return Ui::Auto;
  if (name == "window") return Ui::Window;
  if (name == "terminal") return Ui::Terminal;
  if (name == "headless") return Ui::Headless;
  return std::nullopt;
}

std::optional<Pictures> PicturesFromName(std::string_view name) {
  if (name == "picture") return Pictures::Picture;
  if (name == "describe") return Pictures::Describe;
  return std::nullopt;
}

Surroundings CurrentSurroundings() {
  // Both ends must be terminals: a pipe on either input or output makes this false.
  return {Set("DISPLAY") || Set("WAYLAND_DISPLAY"), isatty(0) == 1 && isatty(1) == 1};
}

#ifdef __EMSCRIPTEN__
// In a web page the page is the screen: auto shows it there.
std::unique_ptr<Frontend> OpenFrontend(Ui ui, const Surroundings&, std::string& error,
                                       ScaleMode scale, Pictures,
                                       VectorPictureWriter vectorPictures) {
  switch (ui) {
    case Ui::Headless: return std::make_unique<HeadlessFrontend>();
    case Ui::Auto: return std::make_unique<WebFrontend>(scale, vectorPictures);
    case Ui::Window:
    case Ui::Terminal: break;
  }
  error = "a web page has no window or terminal of its own; it shows the screen itself (--ui=auto)";
  return nullptr;
}
#else
constexpr const char* kNoDisplay =
    "cannot open a window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
// Starts with a semicolon because it is appended to the message of a failed window.
constexpr const char* kOtherFrontends =
    "; use --ui=terminal, or --ui=headless --keys=SCRIPT to run without a screen";
constexpr const char* kNoScreen =
    "there is no display and no terminal to show the screen on; "
    "to run without one, use --ui=headless --keys=SCRIPT";

std::unique_ptr<Frontend> OpenFrontend(Ui ui, const Surroundings& around, std::string& error,
                                       ScaleMode scale, Pictures pictures, VectorPictureWriter) {
  switch (ui) {
    case Ui::Headless: return std::make_unique<HeadlessFrontend>();
    case Ui::Window: {
      std::unique_ptr<Frontend> window;
      if (!around.display)
        error = kNoDisplay;
      else
        window = WindowFrontend::Open(scale, error);
      // Completes either message, the missing display's or the one from Open.
      if (!window) error += kOtherFrontends;
      return window;
    }
    // Asked for by name, the terminal is tried whatever `around.terminal` says.
    case Ui::Terminal: return TerminalFrontend::Open(error, pictures == Pictures::Describe);
    case Ui::Auto: break;
  }
  std::string windowError;
  // A window has no words for pictures; the terminal does.
  if (around.display && !(pictures == Pictures::Describe && around.terminal)) {
    // The failure goes to `windowError`, so `error` isn't touched if the terminal then opens.
    if (auto window = WindowFrontend::Open(scale, windowError)) return window;
  }
  if (around.terminal) return TerminalFrontend::Open(error, pictures == Pictures::Describe);
  error = kNoScreen;
  if (!windowError.empty()) error = windowError + "; " + error;
  return nullptr;
}
#endif

}  // namespace pc
