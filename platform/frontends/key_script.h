#pragma once
// Key scripts (--keys=SCRIPT, --keys-file=FILE): text typed into the program
// before the frontend's own keyboard.
//
// Each character is typed as itself; a UTF-8 character that code page 437
// has becomes that byte. Line ends (CR, LF) only separate and are not typed:
// Enter is <Enter>. `<...>` names a key, case-insensitive: <Esc> <Enter>
// <Tab> <Bksp> <F1>..<F10> <Up> <Down> <Left> <Right> <PgUp> <PgDn> <Home>
// <End> <Ins> <Del> <C-Left> <C-Right>, <lt> for "<", <#N> for the byte N
// (0..255). <#0> directly followed by <#N> is the extended key of scan code
// N, as readkey delivers it (the trace names unnamed extended keys so).
// <shot:NAME> takes a snapshot when the program next asks for a key.
// <click:X,Y> clicks the left button at pixel (X, Y) of the screen shown
// then (a text cell is 8 x 14 pixels); a click right after the same click is
// its double click. <wheel:up> and <wheel:down> turn the mouse wheel.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/key.h"
#include "platform/console/pointer.h"

namespace pc {

// One step of a script: a key to type, a snapshot to take, or a pointer
// action.
struct ScriptStep {
  Key key;
  std::string shot;  // the snapshot's name; empty for a key
  std::optional<Pointer> pointer;
  bool IsShot() const { return !shot.empty(); }
  bool IsKey() const { return shot.empty() && !pointer; }
  friend bool operator==(const ScriptStep&, const ScriptStep&) = default;
};

// The steps of `text`, or nothing with a message in `error` that names what
// could not be read.
std::optional<std::vector<ScriptStep>> ParseKeyScript(std::string_view text, std::string& error);

}  // namespace pc
