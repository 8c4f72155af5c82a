// The printer stream of a drawn chart per print mode 1..6: the time to send
// it to a file and its size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/dos/dos.h"
#include "quorva/app/graph_pass.h"
#include "quorva/print/print_setup.h"
#include "quorva/print/printer_output.h"
#include "quorva/render/render_test_support.h"

namespace {

using quorva::render_test::Bench;

void SendStream(benchmark::State& state, char mode) {
  Bench b;
  quorva::render_test::FillFullDocument(b.doc());
  b.doc().Cell1[170] = "A";
  b.machine.graphics.OnText = nullptr;
  quorva::SelectPrintMode(b.q->Print, mode);
  b.q->Shared.PrintRequested = true;
  quorva::DrawChart(*b.q);  // the chart's own wait for Enter is answered with Esc
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("print_bench_" + std::string(1, mode) + ".prn");
  for (auto _ : state) {
    pc::TextFile out(b.machine.dos);
    out.Assign(file.string());
    int rc = out.Rewrite();
    if (rc == pc::io::kOk) rc = quorva::SendPrintStream(*b.q, out);
    out.Close();
    if (rc != pc::io::kOk) {
      state.SkipWithError("the stream cannot be written");
      break;
    }
  }
  b.machine.graphics.closegraph();
  std::error_code ec;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file, ec));
  std::filesystem::remove(file, ec);
}

void RegisterAll() {
  for (char mode : std::string("123456")) {
    const std::string name = std::string("PrintStream/mode_") + mode + "/A_full_6x60";
    benchmark::RegisterBenchmark(name.c_str(), SendStream, mode)->Unit(benchmark::kMicrosecond);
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
