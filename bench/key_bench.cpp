// Key handling of the chart program: a fixed walk through the menus (moves,
// openings and closings of menus, an input area, help) typed into the
// program started on an example chart, reported per key.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/console/key.h"
#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"
#include "quorva/app/main_loop.h"
#include "quorva/app/quorva.h"

namespace {

constexpr int kKeysPerRun = 2000;

// One round of the walk; it ends where it began, on the View menu.
std::vector<pc::Key> WalkRound() {
  using namespace pc::scan;
  const auto ext = [](uint8_t s) { return pc::Key{0, s}; };
  const auto ch = [](char c) { return pc::Key{static_cast<uint8_t>(c), 0}; };
  return {ext(Right), ext(Down), ext(Down),  ext(Up),    ext(Left),  ext(Left), ext(Down),
          ch('\r'),   ext(Down), ext(Up),    ch('\x1B'), ch('\x1B'), ext(F1),   ch('\x1B'),
          ch('/'),    ch('e'),   ch('\x1B'), ch('\x1B'), ext(Right), ext(Left), ch('v')};
}

class WalkKeys : public pc::Frontend {
 public:
  pc::Key WaitKey(pc::Machine&) override {
    if (taken_ == kKeysPerRun) throw pc::RunEnded{3};
    return round_[taken_++ % round_.size()];
  }
  bool KeyWaiting(pc::Machine&) override { return taken_ < kKeysPerRun; }
  void Tone(pc::Machine&, int) override {}
  void Delay(pc::Machine&, int) override {}
  void Present(pc::Machine&) override {}

 private:
  std::vector<pc::Key> round_ = WalkRound();
  int taken_ = 0;
};

void KeyHandling(benchmark::State& state) {
  const std::string chart = std::string(QV_SOURCE_DIR) + "/examples/SALES";
  for (auto _ : state) {
    WalkKeys keys;
    pc::Machine machine(keys);
    quorva::Quorva q(machine);
    try {
      quorva::RunMainLoop(q, chart);
    } catch (const pc::RunEnded&) {
    }
  }
  state.SetItemsProcessed(state.iterations() * kKeysPerRun);
  state.counters["us_per_key"] = benchmark::Counter(
      static_cast<double>(state.iterations() * kKeysPerRun),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(KeyHandling)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
