#pragma once
// For tests, benchmarks and fuzzing of the drawing: a machine whose every
// key wait is answered at once, a program object on it with the default
// document, and the texts and console characters drawn on the graphics
// screen.
#include <memory>
#include <string>
#include <vector>

#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"
#include "quorva/app/quorva.h"
#include "quorva/document/chart_document.h"

namespace quorva::render_test {

// Answers every key wait with Esc and counts them.
class InstantKeys : public pc::Frontend {
 public:
  pc::Key WaitKey(pc::Machine&) override {
    ++waits;
    return pc::Key{27, 1};
  }
  bool KeyWaiting(pc::Machine&) override { return false; }
  void Tone(pc::Machine&, int hz) override {
    if (hz > 0) tones.push_back(hz);
  }
  void Delay(pc::Machine&, int) override {}
  void Present(pc::Machine&) override {}

  int waits = 0;
  std::vector<int> tones;
};

struct DrawnText {
  int x, y;
  std::string text;
};

// Console characters the video BIOS writes on the graphics screen, kept as
// 25 rows of text, then drawn as the BIOS would.
class ConsoleRecorder : public pc::ConsoleOverlay {
 public:
  explicit ConsoleRecorder(pc::Graphics& graphics)
      : rows(25, std::string(80, ' ')), graphics_(graphics) {}
  bool OverlayActive() const override { return graphics_.OverlayActive(); }
  void OverlayPutChar(int col, int row, uint8_t ch, uint8_t attr) override {
    if (row >= 1 && row <= 25 && col >= 1 && col <= 80)
      rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)] =
          static_cast<char>(ch);
    graphics_.OverlayPutChar(col, row, ch, attr);
  }
  // The rows that hold anything, without their trailing blanks.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (std::string row : rows) {
      row.erase(row.find_last_not_of(' ') + 1);
      if (!row.empty()) lines.push_back(row);
    }
    return lines;
  }

  std::vector<std::string> rows;

 private:
  pc::Graphics& graphics_;
};

// Six sets of sixty values with their names, every title and note, every
// note line, values and labels shown inside and outside, every line group.
inline void FillFullDocument(ChartDocument& doc) {
  for (int s = 1; s <= 6; ++s)
    for (int i = 1; i <= 60; ++i)
      doc.Cell9[60 * (s - 1) + i] = std::to_string((s * 37 + i * 11) % 97);
  for (int i = 1; i <= 60; ++i) doc.Cell9[360 + i] = "Name" + std::to_string(i);
  for (int t = 1; t <= 14; ++t) doc.Cell40[t] = "Title or note " + std::to_string(t);
  for (int n = 1; n <= 9; ++n) {
    doc.Cell3[2 * n - 1] = std::to_string(60 * n);
    doc.Cell3[2 * n] = std::to_string(30 * n);
    doc.Cell3[4 * n + 33] = std::to_string(10 * n);
    doc.Cell3[4 * n + 34] = "300";
    doc.Cell3[4 * n + 35] = "630";
    doc.Cell3[4 * n + 36] = std::to_string(20 * n);
  }
  for (int k = 135; k <= 136; ++k) doc.Cell1[k] = "4";
  for (int g : {155, 158, 161, 164, 167}) doc.Cell1[g] = "Y";
}

// One machine and program object, the document at its defaults.
struct Bench {
  Bench() : q(std::make_unique<Quorva>(machine)), console(machine.graphics) {
    machine.console.SetOverlay(&console);
    machine.graphics.OnText = [this](int x, int y, std::string_view text) {
      texts.push_back({x, y, std::string(text)});
    };
    ResetDocument(*q);
  }
  ChartDocument& doc() { return q->Document; }
  // Fills set s (1..6) from its first value on.
  void SetValues(int s, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
      doc().Cell9[60 * (s - 1) + static_cast<int>(i) + 1] = values[i];
  }
  int Pixel(int x, int y) const { return static_cast<int>(machine.graphics.getpixel(x, y)); }

  InstantKeys keys;
  pc::Machine machine{keys};
  std::unique_ptr<Quorva> q;
  ConsoleRecorder console;
  std::vector<DrawnText> texts;
};

}  // namespace quorva::render_test
