// Random chart files: reading never fails or overruns a cell, and a document
// read from any file is written and read back cell for cell.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/frontends/headless_frontend.h"
#include "quorva/files/chart_file.h"
#include "quorva/app/quorva.h"

namespace {

struct World {
  World() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qvfuzz-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    dir = tmpl;
    machine.dos.ChangeDirectory(dir);
  }
  ~World() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string dir;
  pc::HeadlessFrontend frontend{pc::HeadlessFrontend::KeyWaits::AnswerEsc};
  pc::Machine machine{frontend};
  quorva::Quorva q{machine};
};

void ReadInto(quorva::Quorva& q, const char* name) {
  if (!quorva::OpenIfExists(q, name)) std::abort();
  quorva::ReadChartFile(q);
  if (q.ChartFile.IsOpen()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  quorva::Quorva& q = world.q;
  std::ofstream(world.dir + "/IN.QVX", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  quorva::ResetDocument(q);
  ReadInto(q, "in.qvx");
  for (int line = 1; line <= quorva::kChartLines; ++line) {
    const std::string_view cell = quorva::CellOfLine(q.Document, line);
    if (cell.size() > quorva::CellWidthOfLine(line)) std::abort();
    if (cell.find('\n') != std::string_view::npos || cell.find('\x1a') != std::string_view::npos) std::abort();
  }
  const quorva::ChartDocument read = q.Document;
  q.Shared.FileNameEntry = "OUT.QVX";
  quorva::WriteChartFile(q);
  if (q.Shared.LastKey != 'Y') std::abort();
  quorva::ResetDocument(q);
  ReadInto(q, "OUT.QVX");
  if (!(q.Document == read)) std::abort();
  return 0;
}
