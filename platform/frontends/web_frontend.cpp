#include "platform/frontends/web_frontend.h"

#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/frontends/cp437.h"
#include "platform/frontends/screen_scaling.h"
#include "platform/frontends/screen_words.h"
#include "platform/frontends/web_keys.h"
#include "platform/frontends/window_key_events.h"
#include "platform/frontends/window_screen.h"
#include "platform/machine/machine.h"

namespace pc {

namespace {

// The page's side (web/page/machine.js).
// Waits until an event is queued or `timeoutMs` pass (negative: for ever);
// `forKey` when the program waits for a key.
// The page's JavaScript, which clang-format would take for C++. Closure
// renames what it sees written as a.b: the page's names are quoted.
// clang-format off
EM_ASYNC_JS(void, qv_wait_event, (int timeoutMs, int forKey), {
  await Module['qvPage']['waitEvent'](timeoutMs, forKey !== 0);
});
// Takes the oldest queued event: 0 for none, 1 a key down, 2 a repeated key
// down, 3 a key up (with its KeyboardEvent.code and .key, and
// the modifiers), 4 a change of the space the screen is shown in, 5 a click at
// the screen's pixel (x, y) (mods: 1, or 2 for a double click), 6 a turn of
// the wheel (mods: 1 up, -1 down), 7 a paste (its text by qv_paste_text),
// 8 "Save picture" (the format as the key), 9 a file to open (the name to
// keep it under as the code, its path by qv_paste_text).
EM_JS(int, qv_next_event, (char* code, int codeSize, char* key, int keySize, int* mods, int* x, int* y), {
  const e = Module['qvPage']['nextEvent']();
  if (!e) return 0;
  stringToUTF8(e['code'], code, codeSize);
  stringToUTF8(e['key'], key, keySize);
  HEAP32[mods >> 2] = e['mods'];
  HEAP32[x >> 2] = e['x'] || 0;
  HEAP32[y >> 2] = e['y'] || 0;
  return e['type'];
});
// The text of the paste or the path of the file to open taken last, as
// UTF-8 in `text` of `size` bytes.
EM_JS(void, qv_paste_text, (char* text, int size), {
  stringToUTF8(Module['qvPage']['pasteText'](), text, size);
});
// Puts the text (UTF-8) on the browser's clipboard; false where it has none.
EM_JS(int, qv_copy, (const char* text), { return Module['qvPage']['copy'](UTF8ToString(text)) ? 1 : 0; });
EM_JS(void, qv_present, (const uint8_t* rgba, int width, int height), {
  Module['qvPage']['present'](HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
EM_JS(void, qv_tone, (int hz), { Module['qvPage']['tone'](hz); });
// The screen in words for the page's mirror (screen_words.h), as JSON.
EM_JS(void, qv_words, (const char* json), { Module['qvPage']['words'](JSON.parse(UTF8ToString(json))); });
// The screen's chart as a picture file of the format ("svg", "pdf"); no
// bytes when the screen shows no graphics.
EM_JS(void, qv_save_picture, (const char* bytes, int size, const char* format), {
  Module['qvPage']['savePicture'](HEAPU8.slice(bytes, bytes + size), UTF8ToString(format));
});
// What became of the file to open: 0 opened, 1 refused (the program said
// why), 2 not opened here (the screen reading keys opens no file).
EM_JS(void, qv_opened, (int outcome), { Module['qvPage']['opened'](outcome); });
// The space the page gives the screen, in device pixels.
EM_JS(void, qv_space, (int* width, int* height), {
  const space = Module['qvPage']['space']();
  HEAP32[width >> 2] = space['width'];
  HEAP32[height >> 2] = space['height'];
});
// Where the screen goes in that space, in device pixels, and whether the
// browser smooths it there (else it keeps each screen pixel a solid block).
EM_JS(void, qv_place, (int x, int y, int width, int height, int smooth), {
  Module['qvPage']['place'](x, y, width, height, smooth !== 0);
});
// clang-format on
// Milliseconds between yields while a program polls the keyboard, so that
// the page takes its events and draws.
constexpr double kPollYieldMs = 16;

constexpr int kKeyRepeat = 2, kKeyUp = 3, kResized = 4, kClick = 5, kWheel = 6, kPaste = 7,
              kSavePicture = 8, kOpenFile = 9;
constexpr int kOpened = 0, kRefused = 1, kNotHere = 2;
// A paste keeps at most this many bytes of its text.
constexpr int kPasteHeld = 64 * 1024;

}  // namespace

struct WebFrontend::State {
  State(ScaleMode mode, VectorPictureWriter writer) : scaleMode(mode), pictures(writer) {}

  ScaleMode scaleMode;
  VectorPictureWriter pictures;
  KeyEvents keys;
  ScreenView shown;
  bool anyShown = false;
  Picture picture;
  std::vector<uint32_t> rgba;  // the page's pixels: the bytes R, G, B, A of each
  double lastYieldMs = 0;
  ScreenRect placed;
  int placedLines = 0;
  ScreenWords words;      // as the page's mirror has them
  std::string wordsJson;  // the same, with nothing said
  // A file to open waits for its turn: until every key before it is read,
  // the events after it stay in the page.
  struct GivenFile {
    std::string path, name;
  };
  std::optional<GivenFile> given;
  std::vector<Key> openKeys;  // the keys that open it, the last first

  static uint64_t NowMs() { return static_cast<uint64_t>(emscripten_get_now()); }

  // Takes the queued page events into the keyboard, up to a file to open.
  void TakeEvents(Machine& machine) {
    char code[32], key[32];
    int mods = 0, x = 0, y = 0;
    for (int type; !given && (type = qv_next_event(code, sizeof code, key, sizeof key, &mods, &x,
                                                   &y)) != 0;) {
      if (type == kResized) {
        Place();
        continue;
      }
      if (type == kClick) {
        // Only on the screen shown: the page gives its pixels.
        if (anyShown && x >= 0 && y >= 0 && x < picture.width && y < picture.height)
          keys.Push(Pointer{Pointer::Kind::Click, x, y, mods == 2 ? 2 : 1});
        continue;
      }
      if (type == kWheel) {
        keys.Push(Pointer{mods > 0 ? Pointer::Kind::WheelUp : Pointer::Kind::WheelDown});
        continue;
      }
      if (type == kSavePicture) {
        const Graphics& g = machine.graphics;
        const std::string bytes = g.Shown() && pictures ? pictures(g, key) : std::string();
        qv_save_picture(bytes.data(), static_cast<int>(bytes.size()), key);
        continue;
      }
      if (type == kPaste || type == kOpenFile) {
        std::string text(kPasteHeld, '\0');
        qv_paste_text(text.data(), kPasteHeld);
        text.resize(std::strlen(text.c_str()));
        if (type == kPaste)
          keys.Paste(text);
        else
          given = GivenFile{text, code};
        continue;
      }
      const PageKey k = FromPageKey(code, key, mods);
      if (type == kKeyUp) {
        keys.KeyUp(k.code);
        continue;
      }
      keys.KeyDown(k.code, k.sym, k.mod, type == kKeyRepeat, machine.Bios.KeyboardFlags);
      keys.Text(PageKeyText(key), machine.Bios.KeyboardFlags);
    }
  }

  // The file given, at its turn: the program makes it a chart and the
  // screen gives the keys that open it, where the screen opens files.
  void Open(Machine& machine) {
    const GivenFile file = *std::exchange(given, std::nullopt);
    int outcome = kNotHere;
    if (machine.OnOpen && machine.OnTakeFile) {
      std::string chart;
      const bool taken = machine.OnTakeFile(machine, file.path, file.name, chart);
      outcome = taken ? kOpened : kRefused;
      if (taken) {
        const std::vector<Key> keys = machine.OnOpen(chart);
        openKeys.assign(keys.rbegin(), keys.rend());
      }
    }
    qv_opened(outcome);
  }

  // The next key: the keys that open a file first, then those typed.
  std::optional<Key> NextKey(Machine& machine) {
    if (openKeys.empty()) return keys.Next(machine);
    const Key key = openKeys.back();
    openKeys.pop_back();
    return key;
  }

  bool KeyReady(Machine& machine) { return !openKeys.empty() || keys.Ready(machine); }

  // Gives the browser its turn for up to `timeoutMs` (negative: until an
  // event comes), then takes the events.
  void Events(Machine& machine, int timeoutMs, bool forKey = false) {
    qv_wait_event(timeoutMs, forKey ? 1 : 0);
    lastYieldMs = emscripten_get_now();
    TakeEvents(machine);
  }

  // Shows the screen at 4:3 in the page's space, as the window does; the
  // browser does the stretch, the canvas keeping the screen's own pixels.
  void Place() {
    if (picture.height == 0) return;
    int width = 0, height = 0;
    qv_space(&width, &height);
    const ScreenRect fit =
        ScaleScreen(width, height, picture.width, picture.height, scaleMode).dest;
    if (fit == placed && placedLines == picture.height) return;
    placedLines = picture.height;
    qv_place(fit.x, fit.y, fit.w, fit.h, scaleMode == ScaleMode::Smooth ? 1 : 0);
    placed = fit;
  }

  int WakeMs(uint64_t now) const {
    return anyShown && shown.timed ? static_cast<int>(MsToNextBlink(now)) : -1;
  }

  // Shows the screen; false when it shows what it showed.
  bool Show(Machine& machine) {
    const ScreenView view = CaptureView(machine, NowMs());
    if (anyShown && view == shown) return false;
    DrawView(machine, view, picture);
    // A word a pixel, not a byte: the first picture's buffer is made in a
    // quarter of the steps, and each picture written so too.
    rgba.resize(picture.pixels.size());
    std::transform(picture.pixels.begin(), picture.pixels.end(), rgba.begin(), [](uint32_t p) {
      return 0xFF000000u | (p & 0xFFu) << 16 | (p & 0xFF00u) | (p >> 16 & 0xFFu);
    });
    qv_present(reinterpret_cast<const uint8_t*>(rgba.data()), picture.width, picture.height);
    if (picture.height != placedLines) Place();
    shown = view;
    anyShown = true;
    return true;
  }

  // Shows the screen and, when it changed, says it. The words ask the
  // program, which the analysis of the waits cannot tell from a wait:
  // Show stays out of its list.
  void ShowAndSay(Machine& machine) {
    if (Show(machine)) Speak(machine);
  }

  // Gives the page the screen in words when they changed, with what is
  // new in them to announce.
  void Speak(Machine& machine) {
    ScreenWords now;
    if (!machine.graphics.Shown()) {
      const CursorSpot cursor{machine.Bios.CursorVisible(), machine.console.CursorColumn(),
                              machine.console.CursorRow()};
      now = TextScreenWords(machine.Screen, cursor);
    } else if (const TextFace face = machine.OnFace ? machine.OnFace() : TextFace{};
               !face.Empty()) {
      now = FaceWords(face);
    } else if (const PictureWords picture = machine.OnWords ? machine.OnWords() : PictureWords{};
               !picture.Empty()) {
      now.chart = PictureChartWords(picture);
      now.label = now.chart.summary;
    }
    std::string json = WordsJson(now, {});
    if (json == wordsJson) return;
    qv_words(WordsJson(now, Announcements(words, now)).c_str());
    words = std::move(now);
    wordsJson = std::move(json);
  }
};

WebFrontend::WebFrontend(ScaleMode scale, VectorPictureWriter pictures)
    : state_(std::make_unique<State>(scale, pictures)) {}

WebFrontend::~WebFrontend() = default;

Key WebFrontend::WaitKey(Machine& machine) {
  State& s = *state_;
  for (;;) {
    s.TakeEvents(machine);
    s.ShowAndSay(machine);
    if (const std::optional<Key> key = s.NextKey(machine)) return *key;
    if (s.given) {
      s.Open(machine);
      continue;
    }
    s.Events(machine, s.WakeMs(State::NowMs()), true);
  }
}

bool WebFrontend::KeyWaiting(Machine& machine) {
  State& s = *state_;
  s.TakeEvents(machine);
  s.ShowAndSay(machine);
  if (!s.KeyReady(machine) && emscripten_get_now() - s.lastYieldMs >= kPollYieldMs)
    s.Events(machine, 0);
  return s.KeyReady(machine);
}

void WebFrontend::Tone(Machine&, int hz) { qv_tone(hz); }

void WebFrontend::Delay(Machine& machine, int ms) {
  State& s = *state_;
  const uint64_t end = State::NowMs() + static_cast<uint64_t>(std::max(ms, 0));
  s.ShowAndSay(machine);
  for (;;) {
    const uint64_t now = State::NowMs();
    if (now >= end) return;
    const int left = static_cast<int>(end - now);
    const int wake = s.WakeMs(now);
    s.Events(machine, wake < 0 ? left : std::min(left, wake));
    s.ShowAndSay(machine);
  }
}

void WebFrontend::Present(Machine& machine) { state_->ShowAndSay(machine); }

bool WebFrontend::Copy(Machine&, std::string_view text) {
  return qv_copy(ClipboardUtf8(text).c_str()) != 0;
}

}  // namespace pc
