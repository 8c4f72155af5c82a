// Random key streams into the chart program, started on an example chart.
// Whatever is typed, the program never crashes, never opens more windows
// than the stack holds, and whenever the data screen waits for a key no
// menu, input area or help panel is left open over it.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"
#include "quorva/app/main_loop.h"
#include "quorva/app/quorva.h"

namespace {

constexpr std::size_t kMaxKeys = 400;
constexpr int kBellHz = 800;  // the console bell: a window opened or closed amiss

// Keys that mean something somewhere, and a few that mean nothing.
constexpr std::string_view kPlainKeys =
    "abcdefghijklmnopqrstuvwxyz0123456789-+.E/ \x1B\x1B\x1B\r\r\r\b\x01\x09\x80\xFE\xFF";
constexpr uint8_t kExtendedKeys[] = {59, 60, 61, 64, 72,  80,  75, 77, 73,
                                     81, 71, 79, 83, 115, 116, 68, 82};

struct Example {
  Example() {
    // From the source tree wherever the test runs (__FILE__ may be relative
    // to the build directory).
    const std::filesystem::path source =
        std::filesystem::path(QV_SOURCE_DIR) / "examples" / "SALES.QVX";
    std::ifstream in(source, std::ios::binary);
    chart.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (chart.empty()) std::abort();
    std::string tmpl = (std::filesystem::temp_directory_path() / "qvkeys-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    dir = tmpl;
  }
  ~Example() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // A fresh copy for every run: a run may change or remove its chart.
  void Place() const {
    std::ofstream out(dir + "/SALES.QVX", std::ios::binary | std::ios::trunc);
    out << chart;
  }
  std::string chart;
  std::string dir;
};

class FuzzKeys : public pc::Frontend {
 public:
  FuzzKeys(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  const quorva::Quorva* program = nullptr;

  // Bytes from 0xF8 are pointer actions: a click at the pixel of the next
  // two bytes (beyond the screen too), or the wheel; they type the keys the
  // screen says they stand for.
  pc::Key WaitKey(pc::Machine& m) override {
    Check(m);
    for (;;) {
      if (!pointed_.empty()) {
        const pc::Key key = pointed_.front();
        pointed_.pop_front();
        return key;
      }
      if (at_ >= size_ || taken_ >= kMaxKeys) throw pc::RunEnded{3};
      ++taken_;
      const uint8_t b = data_[at_++];
      if (b < 0xC0) return pc::Key{static_cast<uint8_t>(kPlainKeys[b % kPlainKeys.size()]), 0};
      if (b < 0xF8) return pc::Key{0, kExtendedKeys[(b - 0xC0) % std::size(kExtendedKeys)]};
      pc::Pointer p{b == 0xFE   ? pc::Pointer::Kind::WheelUp
                    : b == 0xFF ? pc::Pointer::Kind::WheelDown
                                : pc::Pointer::Kind::Click};
      if (p.kind == pc::Pointer::Kind::Click) {
        p.clicks = b == 0xFD ? 2 : 1;
        p.x = at_ < size_ ? data_[at_++] * 3 : 0;
        p.y = at_ < size_ ? data_[at_++] * 2 : 0;
      }
      const std::vector<pc::Key> keys = m.PointerKeys(p);
      pointed_.insert(pointed_.end(), keys.begin(), keys.end());
    }
  }
  bool KeyWaiting(pc::Machine&) override {
    return !pointed_.empty() || (at_ < size_ && taken_ < kMaxKeys);
  }
  void Tone(pc::Machine&, int hz) override {
    if (hz == kBellHz) std::abort();
  }
  void Delay(pc::Machine&, int) override {}
  void Present(pc::Machine&) override {}

 private:
  // The data screen is recognised by its own status line on the text screen.
  void Check(pc::Machine& m) const {
    if (!program) return;
    const auto& w = program->Windows;
    if (w.OpenCount() > 6 || w.Depth() > 7) std::abort();
    if (m.graphics.Shown()) return;
    const std::string_view status = program->Engine.StatusLines[1].view();
    if (status.empty()) return;
    for (std::size_t i = 0; i < status.size(); ++i)
      if (m.Screen.Char(static_cast<int>(i) + 2, 24) != static_cast<uint8_t>(status[i])) return;
    if (w.OpenCount() != 1) std::abort();
  }

  const uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
  std::size_t taken_ = 0;
  std::deque<pc::Key> pointed_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Example example;
  example.Place();
  FuzzKeys keys(data, size);
  auto machine = std::make_unique<pc::Machine>(keys);
  auto q = std::make_unique<quorva::Quorva>(*machine);
  keys.program = q.get();
  try {
    quorva::RunMainLoop(*q, example.dir + "/SALES");
    if (q->Windows.OpenCount() != 0) std::abort();
  } catch (const pc::RunEnded&) {
  }
  return 0;
}
