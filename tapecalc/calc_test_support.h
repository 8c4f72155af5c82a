#pragma once
// A calculator run for the tests: keys from a queue, every text drawn and
// every tone recorded. Running out of keys ends the run as a script would.
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/machine/test_frontend.h"
#include "tapecalc/main_routine.h"
#include "tapecalc/tapecalc.h"

namespace tapecalc::testing {

struct DrawnText {
  int x, y;
  std::string text;
};

struct CalcRun {
  explicit CalcRun(std::vector<std::string> params = {}, pc::DeviceTargets devices = {})
      : machine(frontend, std::move(devices)), calc(machine, params) {
    machine.graphics.OnText = [this](int x, int y, std::string_view text) {
      texts.push_back({x, y, std::string(text)});
    };
  }

  // Types the keys: each character as itself, "\x01" before a byte for an
  // extended key's scan code.
  void Type(std::string_view keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] == '\x01' && i + 1 < keys.size())
        frontend.keys.push_back({0, static_cast<uint8_t>(keys[++i])});
      else
        frontend.keys.push_back({static_cast<uint8_t>(keys[i]), 0});
    }
  }

  // Runs to Q (status 0) or to the end of the keys (status 3).
  int Run(std::string_view keys) {
    Type(keys);
    try {
      return RunTapecalc(calc);
    } catch (const pc::RunEnded& end) {
      return end.status;
    }
  }

  bool Drew(std::string_view text) const {
    for (const DrawnText& t : texts)
      if (t.text == text) return true;
    return false;
  }

  // The texts drawn at a point, in order.
  std::vector<std::string> TextsAt(int x, int y) const {
    std::vector<std::string> found;
    for (const DrawnText& t : texts)
      if (t.x == x && t.y == y) found.push_back(t.text);
    return found;
  }

  // The numbers shown in the display window, in order.
  std::vector<std::string> Display() const {
    const FaceGeometry& f = calc.Face;
    const int y = f.FaceTop + static_cast<int>(29 * f.ScreenMaxY / 479.0 + 0.5);
    std::vector<std::string> found = TextsAt(f.FaceLeft + 169, y);
    for (std::string& s : found) s.erase(0, s.find_first_not_of(' '));
    return found;
  }

  // A row of the text screen.
  std::string ScreenRow(int row) const {
    std::string text;
    for (int col = 1; col <= pc::TextScreen::kColumns; ++col)
      text.push_back(static_cast<char>(machine.Screen.Char(col, row)));
    return text;
  }

  int CountColour(int x1, int y1, int x2, int y2, unsigned colour) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += machine.graphics.getpixel(x, y) == colour ? 1 : 0;
    return n;
  }

  int WarningTones() const {
    int n = 0;
    for (std::size_t i = 0; i + 1 < frontend.tones.size(); ++i)
      if (frontend.tones[i] == 2000 && frontend.tones[i + 1] == 1000) ++n;
    return n;
  }

  // The stored tape, from the first line.
  std::vector<std::string> TapeLines() const {
    std::vector<std::string> lines;
    for (int i = 1; i < calc.Paper.TapeNext; ++i) lines.push_back(calc.Paper.TapeStore[i].str());
    return lines;
  }

  pc::testing::TestFrontend frontend;
  pc::Machine machine;
  Tapecalc calc;
  std::vector<DrawnText> texts;
};

// A tape line: the mark and the number right-aligned in 19 characters.
inline std::string Line(std::string_view mark, std::string_view number) {
  return std::string(mark) + std::string(19 - number.size(), ' ') + std::string(number);
}
inline std::string BlankLine() { return std::string(21, ' '); }

}  // namespace tapecalc::testing
