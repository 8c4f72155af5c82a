#include "quorva/app/startup_file.h"

#include "quorva/files/chart_file.h"

namespace quorva {

bool LoadStartupFile(Quorva& q, std::string_view argument) {
  const ChartName name = SplitChartName(argument);
  auto& s = q.Shared;
  s.StartupFileName = name.file.empty() ? std::string(kChartExtension) : name.file;
  ResetDocument(q);
  const bool inPlace =
      name.directory.empty() || q.machine.dos.ChangeDirectory(name.directory) == pc::io::kOk;
  // The name opened is the one kept: a longer one is cut to 12 characters,
  // so that the chart read is the chart a later save writes.
  if (!inPlace || name.file.empty() || !OpenIfExists(q.ChartFile, s.StartupFileName)) {
    q.Engine.MenuPath = "f";
    return false;
  }
  ReadChartFile(q);
  s.FileNameEntry = s.StartupFileName;
  s.CurrentFileName = s.FileNameEntry;
  q.Engine.MenuPath = "v";
  return true;
}

}  // namespace quorva
