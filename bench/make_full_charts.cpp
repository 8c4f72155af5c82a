// Writes the full chart of every type (six sets of sixty values, every
// title, note and legend) with the program's own chart-file writer, for the
// whole-process benchmarks:
//   make_full_charts DIR      writes FULLA.QVX .. FULLM.QVX into DIR
#include <cstdio>
#include <string>

#include "platform/frontends/headless_frontend.h"
#include "quorva/app/chart_test_support.h"
#include "quorva/app/quorva.h"
#include "quorva/document/chart_cells.h"
#include "quorva/files/chart_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_full_charts DIR\n");
    return 2;
  }
  pc::HeadlessFrontend frontend(pc::HeadlessFrontend::KeyWaits::AnswerEsc);
  pc::Machine machine(frontend);
  if (machine.dos.ChangeDirectory(argv[1]) != pc::io::kOk) {
    std::fprintf(stderr, "make_full_charts: no directory %s\n", argv[1]);
    return 1;
  }
  quorva::Quorva q(machine);
  for (char type = 'A'; type <= 'M'; ++type) {
    quorva::ResetDocument(q);
    quorva::render_test::FillFullDocument(q.Document);
    quorva::ChartType(q.Document) = std::string(1, type);
    const std::string name = std::string("FULL") + type + ".QVX";
    if (quorva::SaveChartFile(q.Document, q.ChartFile, name) != pc::io::kOk) {
      std::fprintf(stderr, "make_full_charts: cannot write FULL%c.QVX\n", type);
      return 1;
    }
  }
  return 0;
}
