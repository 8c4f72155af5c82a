// Random key streams into the calculator. Whatever is typed, it never
// crashes, the tape never holds more than its 500 lines, the panel never
// more than it shows, and a wait for a key never finds an error pending.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"
#include "tapecalc/main_routine.h"
#include "tapecalc/tapecalc.h"

namespace {

constexpr std::size_t kMaxKeys = 600;

// Keys with a meaning, with the common ones more often.
constexpr std::string_view kKeys =
    "0123456789012345678901234567890123456789..--++**//==SSSCDDMMRRPTTOHQ\b\b\r\x1B"
    "amrsdzxl!";

class FuzzKeys : public pc::Frontend {
 public:
  FuzzKeys(const uint8_t* data, std::size_t size)
      : data_(data), size_(size > kMaxKeys ? kMaxKeys : size) {}
  const tapecalc::Tapecalc* calc = nullptr;

  pc::Key WaitKey(pc::Machine&) override {
    if (calc != nullptr) Check(*calc);
    if (pos_ >= size_) throw pc::RunEnded{3};
    const uint8_t b = data_[pos_++];
    if (b >= 0xF8) return {0, static_cast<uint8_t>(71 + (b & 7) * 2)};  // a few key-pad keys
    return {static_cast<uint8_t>(kKeys[b % kKeys.size()]), 0};
  }
  bool KeyWaiting(pc::Machine&) override { return pos_ < size_; }
  void Tone(pc::Machine&, int) override {}
  void Delay(pc::Machine&, int) override {}
  void Present(pc::Machine&) override {}

 private:
  static void Check(const tapecalc::Tapecalc& t) {
    if (t.Paper.TapeNext < 1 || t.Paper.TapeNext > tapecalc::kTapeSize + 1) std::abort();
    if (t.Paper.PanelCount < 0 || t.Paper.PanelCount > t.Face.ScrollPage + 2) std::abort();
    if (t.Calc.EntryKeys < 0 || t.Calc.DigitCount > 13) std::abort();
    if (t.Mem.SelectedMemory < 0 || t.Mem.SelectedMemory > 9) std::abort();
  }
  const uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // The first byte picks the screen and the mode.
  std::vector<std::string> params;
  if (size > 0) {
    if (data[0] & 1) params.push_back("D");
    if (data[0] & 2) params.push_back("E");
    ++data;
    --size;
  }
  FuzzKeys keys(data, size);
  pc::DeviceTargets devices;
  devices.lpt1 = "/dev/null";
  pc::Machine machine(keys, devices);
  tapecalc::Tapecalc calc(machine, params);
  keys.calc = &calc;
  try {
    tapecalc::RunTapecalc(calc);
  } catch (const pc::RunEnded&) {
  }
  return 0;
}
