/*
 * Writes machine events as text lines to a file opened on request. The event methods build a line
 * and pass it to Line, which flushes it at once and remembers the first failure. A failed write
 * does not close the file, so later lines are still tried.
 */
#include "platform/machine/trace.h"

#include <cerrno>
#include <cstring>

namespace pc {

Trace::~Trace() {
  if (file_ != nullptr) std::fclose(file_);
}

bool Trace::Open(const std::string& path) {
  if (file_ != nullptr) std::fclose(file_);
  // Mode "w" empties an existing file; on failure file_ is null, which turns tracing off.
  file_ = std::fopen(path.c_str(), "w");
  path_ = path;
  error_.clear();
  return file_ != nullptr;
}

void Trace::Line(const std::string& line) {
  if (file_ == nullptr) return;
  const bool written = std::fputs(line.c_str(), file_) >= 0 && std::fputc('\n', file_) != EOF &&
                       std::fflush(file_) == 0;
  if (!written && error_.empty())
    error_ = "cannot write the trace file " + path_ + ": " + std::strerror(errno);
}

void Trace::KeyTaken(std::string_view name) {
  if (Enabled()) Line("key " + std::string(name));
}

void Trace::ToneSounded(int hz, long ms) {
  if (Enabled()) Line("tone " + std::to_string(hz) + " " + std::to_string(ms));
}

void Trace::DelayPassed(int ms) {
  if (Enabled()) Line("delay " + std::to_string(ms));
}

void Trace::ShotTaken(std::string_view name) {
  if (Enabled()) Line("shot " + std::string(name));
}

void Trace::TextDrawn(int x, int y, std::string_view text) {
  if (!Enabled()) return;
  // Text is code page 437 bytes: printable ASCII as itself, quotes and
  // backslashes escaped, every other byte as \xHH, so a line stays one line
  // of ASCII and always parses back.
  std::string quoted;
  for (char c : text) {
    // A plain char may be signed: 0x82 would then be negative and print as more than two hex
    // digits.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted.push_back('\\');
      quoted.push_back(c);
    } else if (byte >= 0x20 && byte < 0x7F) {
      quoted.push_back(c);
    } else {
      // Backslash, x, two digits and the closing null.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      quoted += hex;
    }
  }
  Line("text " + std::to_string(x) + " " + std::to_string(y) + " \"" + quoted + "\"");
}

}  // namespace pc
