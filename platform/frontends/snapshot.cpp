/*
 * Renders the PC's screen as plain text, JSON and PNG and writes the three as files. TakeSnapshot
 * notes the shot in the trace, then writes the files in that order and stops at the first failure,
 * so files already written stay. The text and JSON forms share RowText, which keeps their rows
 * alike, and both show the text screen even in graphics mode; the PNG shows the graphics surface
 * then.
 */
#include "platform/frontends/snapshot.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/file_replacement.h"
#include "platform/frontends/cp437.h"
#include "platform/graphics/png_writer.h"
#include "platform/machine/machine.h"

namespace pc {
namespace {

// Columns count from 1. The row has a fixed number of characters but not of bytes, as one outside
// ASCII takes several in UTF-8.
std::string RowText(const TextScreen& screen, int row) {
  std::string text;
  for (int col = 1; col <= TextScreen::kColumns; ++col)
    AppendUtf8(text, Cp437ToUnicode(screen.Char(col, row)));
  return text;
}

std::string RowAttrs(const TextScreen& screen, int row) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (int col = 1; col <= TextScreen::kColumns; ++col) {
    const uint8_t attr = screen.Attr(col, row);
    // High half first, so attribute 0x1f is written "1f".
    hex += kHex[attr >> 4];
    hex += kHex[attr & 15];
  }
  return hex;
}

// `row` chooses what is written for a row, RowText or RowAttrs. The last row gets no comma, which
// JSON does not allow before the closing bracket.
std::string JsonRows(const TextScreen& screen, std::string (*row)(const TextScreen&, int)) {
  std::string out = "[\n";
  for (int r = 1; r <= TextScreen::kShownRows; ++r) {
    out += "    " + JsonString(row(screen, r));
    out += r < TextScreen::kShownRows ? ",\n" : "\n";
  }
  return out + "  ]";
}

// In place of the file of an earlier shot only once it is complete. A shot
// can be taken again: it does not wait for the disk.
bool WriteFile(const std::string& path, std::string_view content, std::string& error) {
  const bool ok = posix::WriteReplacing(path, content, false) == io::kOk;
  if (!ok) error = "cannot write snapshot file " + path + ": " + std::strerror(errno);
  return ok;
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // Compared as unsigned: where char is signed, the bytes of a UTF-8 sequence would be negative
    // and pass for control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", byte);
      out += esc;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string SnapshotText(const Machine& machine) {
  std::string text;
  for (int row = 1; row <= TextScreen::kShownRows; ++row)
    text += RowText(machine.Screen, row) + "\n";
  return text;
}

std::string SnapshotJson(const Machine& machine) {
  const bool graphics = machine.graphics.Shown();
  const bool cursorShown = !graphics && machine.Bios.CursorVisible();
  std::string json = "{\n";
  json += "  \"mode\": \"" + std::string(graphics ? "graphics" : "text") + "\",\n";
  if (graphics) {
    json += "  \"width\": " + std::to_string(machine.graphics.Width()) + ",\n";
    json += "  \"height\": " + std::to_string(machine.graphics.Height()) + ",\n";
  }
  json += "  \"cursor\": {\"col\": " + std::to_string(machine.console.CursorColumn()) +
          ", \"row\": " + std::to_string(machine.console.CursorRow()) +
          ", \"visible\": " + (cursorShown ? "true" : "false") + "},\n";
  json += "  \"rows\": " + JsonRows(machine.Screen, RowText) + ",\n";
  json += "  \"attrs\": " + JsonRows(machine.Screen, RowAttrs) + "\n";
  return json + "}\n";
}

bool TakeSnapshot(Machine& machine, const std::string& name, std::string& error) {
  // Noted before anything is written, so the trace also has a shot whose files then fail.
  machine.trace.ShotTaken(name);
  if (!WriteFile(name + ".txt", SnapshotText(machine), error)) return false;
  if (!WriteFile(name + ".json", SnapshotJson(machine), error)) return false;
  const std::vector<uint8_t> png = machine.graphics.Shown() ? EncodeGraphicsPng(machine.graphics)
                                                            : EncodeTextScreenPng(machine.Screen);
  // An empty result is taken as a failed encoding, and no PNG file is written for it.
  if (png.empty()) {
    error = "cannot write snapshot file " + name + ".png";
    return false;
  }
  // The length is passed along because PNG data contains zero bytes, at which a plain C string
  // would end.
  return WriteFile(name + ".png", {reinterpret_cast<const char*>(png.data()), png.size()}, error);
}

}  // namespace pc
