#pragma once
// The PC the programs run on: text screen, console, keyboard, speaker and
// clock, BIOS data, DOS services, graphics, and the frontend that shows them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console/bios_data.h"
#include "platform/console/console.h"
#include "platform/console/key.h"
#include "platform/console/pointer.h"
#include "platform/console/text_screen.h"
#include "platform/dos/dos.h"
#include "platform/graphics/graphics.h"
#include "platform/machine/frontend.h"
#include "platform/machine/picture_words.h"
#include "platform/machine/text_face.h"
#include "platform/machine/trace.h"

namespace pc {

class Machine;

// What a pointer action or a pasted text (code page 437) means on the screen
// that reads keys now: the keys it stands for.
using PointerMap = std::function<std::vector<Key>(const Pointer&)>;
using PasteMap = std::function<std::vector<Key>(std::string_view)>;
// What the graphics screen shows, as elements of a face (text_face.h).
using FaceMap = std::function<TextFace()>;
// What the graphics screen shows, in words: lines of code page 437 text.
using DescriptionMap = std::function<std::vector<std::string>()>;
// The same words in their parts (picture_words.h).
using WordsMap = std::function<PictureWords()>;
// What opening the chart `name` (of the current directory, without its
// extension) means on the screen that reads keys now: the keys that open it.
using OpenMap = std::function<std::vector<Key>(std::string_view name)>;
// A file given to the program whole (the web page's dropped or opened
// files) at `path`, to be kept as `name` in the current directory: true
// with the name of the chart it becomes there in `chart` (a chart file is
// kept by the giver, once taken), or false after the program's message.
// It waits (for the page to keep an imported chart), and the web build's
// analysis takes every indirect call of its type for one that can wait: a
// type few others have (one returning the name was the graphics' text
// hook's, and every painting function was taken for one that waits).
using FileTaker = bool (*)(Machine& machine, const std::string& path, const std::string& name,
                           std::string& chart);

class Machine {
 public:
  explicit Machine(Frontend& frontend, DeviceTargets devices = {});
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  TextScreen Screen;
  Console console{Screen};
  BiosData Bios;
  Graphics graphics;
  Dos dos;
  Trace trace;
  Frontend& frontend;

  // Keyboard. readkey returns one character; an extended key comes as 0
  // followed by its scan code.
  char readkey();
  bool keypressed();
  // One whole key: readkey, and for an extended key its scan code too.
  Key ReadKey();
  // The character readkey gives next, left for it; only while keypressed().
  char PeekKey();
  // BIOS int 16h fn 00h: waits for a keystroke; scan code high, character low.
  uint16_t BiosWaitKey();
  // Line input at the cursor with echo; Enter ends it, Backspace takes back.
  std::string ReadLine();
  // The scan code readkey gives next, after the 0 of an extended key.
  std::optional<uint8_t> PendingScan() const;

  // Mouse, touch and paste become keys. A frontend asks when such an input's
  // turn comes, so that it means what the screen shows by then. With no map
  // a pointer action types nothing, and a paste types its characters with
  // the control bytes dropped.
  PointerMap OnPointer;
  PasteMap OnPaste;
  std::vector<Key> PointerKeys(const Pointer& pointer);
  std::vector<Key> PasteKeys(std::string_view text);
  // The clipboard: text (code page 437, lines ended by '\n') copied where
  // the frontend has a clipboard; false where it has none.
  bool CopyText(std::string_view text);
  // The program's face as elements, for a frontend that shows no pictures;
  // without one (or with an empty face) such a frontend shows the picture.
  FaceMap OnFace;
  // The picture in words, for a frontend asked to show pictures so (a
  // screen reader's or a braille line's user); none where the program has
  // no words for what it shows.
  DescriptionMap OnDescription;
  // The same in its parts (summary, description, data table), for a
  // frontend that lays them out itself (the web page's mirror, with the
  // table as a table); without it the frontend says what it can.
  WordsMap OnWords;
  // A file given whole opens only on a screen with an open map (none: it
  // is left as it was), once the program's taker has made it a chart.
  OpenMap OnOpen;
  FileTaker OnTakeFile = nullptr;

  // Speaker and clock.
  void sound(int hz);
  void nosound();
  void delay(int ms);
  // Milliseconds passed in delays since the run began.
  uint64_t ClockMs() const { return clockMs_; }
  // The tone sounding now, 0 for none.
  int SoundingHz() const { return toneHz_; }
  // How many tones have started since the run began.
  uint64_t TonesSounded() const { return tonesSounded_; }

  // Ends the run with `end` (a RunEnded), thrown to the program host. Where
  // the end cannot be thrown past the waits of the run (a web page, built
  // without exceptions), the host sets OnEnd, which ends the run there and
  // never returns.
  template <typename End>
  [[noreturn]] void EndRun(End end) {
    if (OnEnd) OnEnd(end);
    throw end;
  }
  std::function<void(const RunEnded&)> OnEnd;

 private:
  Key NextKey();
  void EraseBack();
  std::optional<Key> held_;  // taken from the frontend by PeekKey
  bool pendingScan_ = false;
  uint8_t scan_ = 0;
  int toneHz_ = 0;
  uint64_t tonesSounded_ = 0;
  uint64_t toneStart_ = 0;
  uint64_t clockMs_ = 0;
};

// A screen's map for the lifetime of the screen; the map of the screen
// beneath it comes back after.
template <typename Map>
class ScopedMap {
 public:
  ScopedMap(Map& slot, Map map) : slot_(slot), saved_(std::exchange(slot, std::move(map))) {}
  ~ScopedMap() { slot_ = std::move(saved_); }
  ScopedMap(const ScopedMap&) = delete;
  ScopedMap& operator=(const ScopedMap&) = delete;

 private:
  Map& slot_;
  Map saved_;
};

}  // namespace pc
