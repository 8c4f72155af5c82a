#include "quorva/app/batch_print.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "quorva/app/batch_load.h"
#include "quorva/app/graph_pass.h"
#include "quorva/print/print_setup.h"
#include "quorva/print/printer_output.h"

namespace quorva {

int PrintChart(pc::Machine& machine, const std::string& name, const std::string& mode,
               const std::string& file) {
  if (mode.size() != 1 || mode[0] < '1' || mode[0] > '6') {
    std::cerr << "quorva: --print takes a mode from 1 to 6\n";
    return 1;
  }
  // Loading a name with a directory part makes that directory current; the
  // output is named from where the command was given.
  std::error_code ec;
  const std::filesystem::path out = std::filesystem::absolute(file, ec);
  if (ec || file.empty()) {
    std::cerr << "quorva: --print needs --to=FILE\n";
    return 1;
  }
  const std::unique_ptr<Quorva> q = LoadBatchChart(machine, name, "--print");
  if (!q) return 1;
  SelectPrintMode(q->Print, mode[0]);
  q->Shared.PrintRequested = true;
  // The chart's own wait for Enter is answered at once and sends nothing;
  // the screen it leaves is the one sent.
  DrawChart(*q);  // graphics that cannot start end the run with their line
  pc::TextFile output(machine.dos);
  output.Assign(out.string());
  int rc = output.Rewrite();
  if (rc == pc::io::kOk) {
    rc = SendPrintStream(*q, output);
    const int closed = output.Close();
    if (rc == pc::io::kOk) rc = closed;
  }
  machine.graphics.closegraph();
  if (rc != pc::io::kOk) {
    std::cerr << "quorva: cannot write " << file << "\n";
    return 1;
  }
  return 0;
}

}  // namespace quorva
