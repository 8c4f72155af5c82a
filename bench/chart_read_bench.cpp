// Reading a chart file as start-up and Get do, over files of every shape:
// a full chart as the program saves it, 10,000 short lines, one line of
// 50 MB, and a sparse file of 10 GB without a line end. Reports the time and
// the bytes the process read.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "quorva/app/chart_test_support.h"
#include "quorva/files/chart_file.h"

namespace {

using quorva::render_test::Bench;

// What the process has read so far (the rchar of /proc/self/io), 0 if unknown.
double BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  double value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return 0;
}

std::string Dir() {
  static const std::string dir = [] {
    std::string tmpl =
        (std::filesystem::temp_directory_path() / "chart_read_bench-XXXXXX").string();
    return std::string(::mkdtemp(tmpl.data()) ? tmpl.c_str() : "/tmp");
  }();
  return dir;
}

void MakeFile(const std::string& name, const std::string& content, std::uintmax_t sparseSize = 0) {
  const std::string path = Dir() + "/" + name;
  std::ofstream(path, std::ios::binary) << content;
  if (sparseSize > 0) std::filesystem::resize_file(path, sparseSize);
}

void Read(benchmark::State& state, const std::string& name) {
  Bench b;
  b.machine.dos.ChangeDirectory(Dir());
  double read = 0;
  for (auto _ : state) {
    const double before = BytesReadSoFar();
    if (!quorva::OpenIfExists(b.q->ChartFile, name)) {
      state.SkipWithError("the chart file is missing");
      break;
    }
    quorva::ReadChartFile(*b.q);
    read = BytesReadSoFar() - before;
    benchmark::DoNotOptimize(b.doc().Cell1[1]);
  }
  state.counters["bytes_read"] = read;
}

void RegisterAll() {
  {
    Bench b;
    quorva::render_test::FillFullDocument(b.doc());
    b.machine.dos.ChangeDirectory(Dir());
    quorva::SaveChartFile(b.doc(), b.q->ChartFile, "FULL.QVX");
  }
  std::string shortLines;
  for (int i = 0; i < 10000; ++i) shortLines += "12\r\n";
  MakeFile("SHORT.QVX", shortLines);
  MakeFile("LONG.QVX", std::string(50u << 20, 'x'));
  MakeFile("SPARSE.QVX", "", 10ull << 30);
  benchmark::RegisterBenchmark("ReadChart/full_chart", Read, "FULL.QVX")
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("ReadChart/10000_short_lines", Read, "SHORT.QVX")
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("ReadChart/one_50MB_line", Read, "LONG.QVX")
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ReadChart/sparse_10GB_no_line_end", Read, "SPARSE.QVX")
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
}

}  // namespace

int main(int argc, char** argv) {
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(Dir(), ec);
  return 0;
}
