#pragma once
// The --trace log: one line per key taken, tone, delay, snapshot and text
// drawn in graphics mode. Does nothing unless a file was opened.
#include <cstdio>
#include <string>
#include <string_view>

namespace pc {

class Trace {
 public:
  Trace() = default;
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;
  ~Trace();

  bool Open(const std::string& path);  // false when the file cannot be created
  bool Enabled() const { return file_ != nullptr; }
  // Why a line could not be written (the first failure), empty while every
  // line was written.
  const std::string& Error() const { return error_; }

  void KeyTaken(std::string_view scriptName);      // key NAME
  void ToneSounded(int hz, long ms);               // tone HZ MS
  void DelayPassed(int ms);                        // delay MS
  void ShotTaken(std::string_view name);           // shot NAME
  void TextDrawn(int x, int y, std::string_view);  // text X Y "STRING"

 private:
  void Line(const std::string& line);
  std::FILE* file_ = nullptr;
  std::string path_;
  std::string error_;
};

}  // namespace pc
