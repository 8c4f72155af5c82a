#include "quorva/app/batch_print.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "quorva/app/batch_load.h"
#include "quorva/app/batch_output.h"
#include "quorva/app/graph_pass.h"
#include "quorva/print/print_setup.h"
#include "quorva/print/printer_output.h"

namespace quorva {

namespace {

int SendToFile(Quorva& q, const std::string& path, bool pdf) {
  pc::TextFile output(q.machine.dos);
  output.Assign(path);
  // The old file stays as it was unless the whole stream is written.
  int rc = output.RewriteReplacing();
  if (rc == pc::io::kOk) {
    rc = pdf ? SendPdfPage(q, output) : SendPrintStream(q, output);
    const int closed = output.Close();
    if (rc == pc::io::kOk) rc = closed;
  }
  return rc;
}

// Standard output is written where it stands, never opened again by name
// (which would empty a file it appends to): the stream is made in a
// temporary file first.
int SendToStandardOutput(Quorva& q, bool pdf) {
  std::string temp = (std::filesystem::temp_directory_path() / "qvprint-XXXXXX").string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return pc::io::kDiskWriteError;
  ::close(fd);
  int rc = SendToFile(q, temp, pdf);
  if (rc == pc::io::kOk) {
    std::string bytes;
    bool read = false;
    if (const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(temp.c_str(), "rb"),
                                                                 &std::fclose);
        in) {
      char buffer[1 << 14];
      for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in.get())) > 0;)
        bytes.append(buffer, got);
      read = std::ferror(in.get()) == 0;
    }
    if (!read || !WriteBatchOutput(q.machine.dos, "-", bytes)) rc = pc::io::kDiskWriteError;
  }
  std::error_code ec;
  std::filesystem::remove(temp, ec);
  return rc;
}

}  // namespace

int PrintChart(pc::Machine& machine, const std::string& name, const std::string& mode,
               const std::string& target, const pc::PaperSize& paper) {
  if (mode.size() != 1 || mode[0] < '1' || mode[0] > '6') {
    BatchMessage("--print takes a mode from 1 to 6");
    return 1;
  }
  const bool pdf = pc::IsPdfTarget(target);
  const std::string file(pc::PdfDestination(target));
  if (pdf && file.empty()) {
    BatchMessage("--to=pdf: needs a file: --to=pdf:FILE");
    return 2;
  }
  const std::string out = BatchOutputPath(file);
  if (!NamesAnOutput(file)) {
    BatchMessage("--print needs --to=FILE");
    return 1;
  }
  const std::unique_ptr<Quorva> q = LoadBatchChart(machine, name, "--print");
  if (!q) return 1;
  SelectPrintMode(q->Print, mode[0]);
  q->Print.PaperWidth = paper.width;
  q->Print.PaperHeight = paper.height;
  machine.graphics.KeepRecord(pdf);
  // The chart's own wait for Enter is answered at once and sends nothing;
  // the screen it leaves is the one sent.
  DrawChart(*q, Medium::Printer);  // graphics that cannot start end the run with their line
  const int rc = IsStandardStream(file) ? SendToStandardOutput(*q, pdf) : SendToFile(*q, out, pdf);
  machine.graphics.closegraph();
  if (rc != pc::io::kOk) {
    BatchMessage("cannot write " + BatchFileName(file, false));
    return 1;
  }
  return 0;
}

}  // namespace quorva
