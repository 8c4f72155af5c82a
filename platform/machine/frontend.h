#pragma once
// A frontend shows the machine to someone and feeds it keys. Every blocking
// call of a program ends here: the frontend first presents what the machine
// shows now, then waits.
#include <string>
#include <string_view>
#include <utility>

#include "platform/console/key.h"

namespace pc {

class Machine;

// Thrown to end the run: by a frontend when the keys of a headless script ran
// out (status 3) or the window was closed (status 0); by a program that
// cannot go on, with the line it last showed. The program host catches it
// and, once the screen is given back, writes the line (code page 437) on
// stderr, where it outlives the screen it was shown on.
struct RunEnded {
  explicit RunEnded(int status, std::string message = {})
      : status(status), message(std::move(message)) {}
  int status;
  std::string message;
};

class Frontend {
 public:
  virtual ~Frontend() = default;
  // Presents the machine, then blocks until a key comes.
  virtual Key WaitKey(Machine& machine) = 0;
  // Whether a key is waiting, without blocking.
  virtual bool KeyWaiting(Machine& machine) = 0;
  // The speaker: hz > 0 sounds a tone, 0 silences it.
  virtual void Tone(Machine& machine, int hz) = 0;
  // Presents the machine, then lets ms milliseconds pass.
  virtual void Delay(Machine& machine, int ms) = 0;
  // Presents the machine without waiting (at the end of a run).
  virtual void Present(Machine& machine) = 0;
  // Puts code page 437 text (lines ended by '\n') on the clipboard of the
  // desktop or terminal; false where there is none.
  virtual bool Copy(Machine&, std::string_view) { return false; }
  // Whether it shows the texts drawn on the graphics screen as such
  // (Graphics::TextsShown); the graphics note them only then.
  virtual bool ShowsDrawnTexts() const { return false; }
};

}  // namespace pc
