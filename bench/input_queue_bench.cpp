// The way of a key from the terminal to the program, per key: N unbracketed
// bytes (as a terminal gives a paste without bracketing) pushed into the
// input queue and taken, and the same bytes read at once by the terminal's
// decoder first, for N from 10k to 320k. The time per key stays the same as N
// grows when each step is of constant cost.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "platform/frontends/headless_frontend.h"
#include "platform/frontends/input_queue.h"
#include "platform/frontends/terminal_input.h"
#include "platform/machine/machine.h"

namespace {

void PushAndTake(benchmark::State& state) {
  pc::HeadlessFrontend headless;
  pc::Machine machine(headless);
  const auto n = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    pc::InputQueue queue;
    for (std::size_t i = 0; i < n; ++i) queue.Push(pc::Key{static_cast<uint8_t>('0' + i % 10), 0});
    std::size_t taken = 0;
    while (queue.Next(machine)) ++taken;
    benchmark::DoNotOptimize(taken);
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PushAndTake)->RangeMultiplier(2)->Range(10'000, 320'000)->Complexity();

void DecodePushAndTake(benchmark::State& state) {
  pc::HeadlessFrontend headless;
  pc::Machine machine(headless);
  const std::string bytes(static_cast<std::size_t>(state.range(0)), '7');
  for (auto _ : state) {
    pc::KeyDecoder decoder;
    pc::InputQueue queue;
    decoder.Feed(bytes);
    while (const auto event = decoder.Next()) queue.Push(event->key);
    std::size_t taken = 0;
    while (queue.Next(machine)) ++taken;
    benchmark::DoNotOptimize(taken);
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DecodePushAndTake)->RangeMultiplier(2)->Range(10'000, 320'000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
