// The printer stream of a drawn chart per print mode 1..6: the time to send
// it to a file and its size; then the same stream to a file that replaces
// the old one only when complete (as printing to a file does), and through
// a "|command" printer target.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "platform/dos/dos.h"
#include "quorva/app/chart_test_support.h"
#include "quorva/app/graph_pass.h"
#include "quorva/print/print_setup.h"
#include "quorva/print/printer_output.h"

namespace {

using quorva::render_test::Bench;

enum class Target { File, ReplacedFile, Pipe };

void SendStream(benchmark::State& state, char mode, Target target) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("print_bench_" + std::string(1, mode) + ".prn");
  Bench b;
  pc::Machine piped(b.keys, pc::DeviceTargets{"|cat >/dev/null", "", "", ""});
  pc::Dos& dos = target == Target::Pipe ? piped.dos : b.machine.dos;
  quorva::render_test::FillFullDocument(b.doc());
  b.doc().Cell1[170] = "A";
  b.machine.graphics.OnText = nullptr;
  quorva::SelectPrintMode(b.q->Print, mode);
  quorva::DrawChart(
      *b.q, quorva::Medium::Printer);  // the chart's own wait for Enter is answered with Esc
  for (auto _ : state) {
    pc::TextFile out(dos);
    out.Assign(target == Target::Pipe ? "LPT1" : file.string());
    int rc = target == Target::ReplacedFile ? out.RewriteReplacing() : out.Rewrite();
    if (rc == pc::io::kOk) rc = quorva::SendPrintStream(*b.q, out);
    const int closed = out.Close();
    if (rc != pc::io::kOk || closed != pc::io::kOk) {
      state.SkipWithError("the stream cannot be written");
      break;
    }
  }
  b.machine.graphics.closegraph();
  std::error_code ec;
  if (target != Target::Pipe)
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file, ec));
  std::filesystem::remove(file, ec);
}

void RegisterAll() {
  for (const auto& [target, what] : {std::pair{Target::File, ""},
                                     {Target::ReplacedFile, "/replaced"},
                                     {Target::Pipe, "/pipe_to_cat"}}) {
    for (char mode : std::string("123456")) {
      const std::string name = std::string("PrintStream/mode_") + mode + "/A_full_6x60" + what;
      benchmark::RegisterBenchmark(name.c_str(), SendStream, mode, target)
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
