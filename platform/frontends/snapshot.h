#pragma once
// Snapshots of the PC's screen for tests and users: NAME.txt, NAME.json and
// NAME.png.
//
// NAME.txt: the 25 rows of the text screen, 80 characters each as UTF-8,
// every row ended by "\n".
// NAME.json: {"mode": "text" | "graphics", "cursor": {"col", "row",
// "visible"} (1-based screen position; visible when the cursor shape shows
// and the text screen is shown), in graphics mode "width" and "height" of
// the surface, "rows": the 25 rows as in NAME.txt, "attrs": 25 strings of
// 160 lower-case hex digits, two per cell}.
// NAME.png: the graphics surface, or in text mode the text screen drawn with
// the 8x14 font.
#include <string>
#include <string_view>

namespace pc {

class Machine;

// UTF-8 text as a JSON string: quotes, backslashes and control
// characters escaped.
std::string JsonString(std::string_view text);

std::string SnapshotText(const Machine& machine);
std::string SnapshotJson(const Machine& machine);

// Writes the three files and notes the snapshot in the trace; false with a
// message in `error` when a file cannot be written.
bool TakeSnapshot(Machine& machine, const std::string& name, std::string& error);

}  // namespace pc
