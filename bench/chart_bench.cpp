// Drawing a chart and encoding it as PNG, per chart type: a full document
// (six sets of sixty values, every title and note) beside an empty one.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/graphics/png_writer.h"
#include "quorva/app/graph_pass.h"
#include "quorva/render/render_test_support.h"

namespace {

using quorva::render_test::Bench;

void DrawAndEncode(benchmark::State& state, char type, bool full) {
  Bench b;
  if (full) quorva::render_test::FillFullDocument(b.doc());
  b.doc().Cell1[170] = std::string(1, type);
  b.machine.graphics.OnText = nullptr;
  std::size_t bytes = 0;
  for (auto _ : state) {
    quorva::DrawChart(*b.q);
    bytes = pc::EncodeGraphicsPng(b.machine.graphics).size();
    b.machine.graphics.closegraph();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["png_bytes"] = static_cast<double>(bytes);
}

void RegisterAll() {
  for (char type : std::string("ABCDEFGHIJKLM")) {
    for (bool full : {true, false}) {
      const std::string name = std::string("Chart/") + type + (full ? "/full_6x60" : "/empty");
      benchmark::RegisterBenchmark(name.c_str(), DrawAndEncode, type, full)
          ->Unit(benchmark::kMicrosecond);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
