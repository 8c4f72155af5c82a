#include "quorva/core/chart_file.h"

#include <strings.h>

#include "platform/dos/dos.h"

namespace quorva {

namespace {

constexpr std::string_view kExtension = ".QVX";
constexpr uint8_t kEsc = 27;
// A chart file of the longest cells is under 7 KB. Reading stops after
// 16 MiB, room enough for what other programs write (885 lines of over
// 18,000 characters each), so that any file reads in bounded time.
constexpr std::uint64_t kChartReadLimit = 16 << 20;

bool EndsWithExtension(std::string_view name) {
  return name.size() >= kExtension.size() &&
         ::strncasecmp(name.data() + name.size() - kExtension.size(), kExtension.data(),
                       kExtension.size()) == 0;
}

// Creating the replacement and dropping it again tells whether the name can
// be written, without touching a file that is there.
bool CanBeWritten(pc::TextFile& file, std::string_view name) {
  file.Assign(name);
  const bool ok = file.RewriteReplacing() == pc::io::kOk;
  file.Discard();
  return ok;
}

int WriteCells(const ChartDocument& doc, pc::TextFile& file) {
  for (int line = 1; line <= kChartLines; ++line)
    if (const int rc = file.WriteLine(CellOfLine(doc, line)); rc != pc::io::kOk) return rc;
  return pc::io::kOk;
}

void ShowSaveFailure(Quorva& q) {
  auto& con = q.machine.console;
  // Rows 3..6 may still hold the overwrite question and "Save in progress.".
  for (int row = 3; row <= 6; ++row) {
    con.gotoxy(1, row);
    con.clreol();
  }
  con.gotoxy(4, 3);
  q.Screen.Beep();
  con.Write("          The save has failed!");
  con.WriteLn();
  con.Write("   The disk is full or the file cannot be written;");
  con.WriteLn();
  con.Write("   the file on disk has been left as it was.");
  con.WriteLn();
  con.Write("                    Press any key....");
  q.Screen.WaitKey();
}

}  // namespace

void RefuseInDialog(Quorva& q, std::string_view message, std::string_view prompt) {
  auto& con = q.machine.console;
  con.gotoxy(4, 3);
  q.Screen.Beep();
  con.Write(message);
  con.WriteLn();
  con.WriteLn();
  con.Write(prompt);
  q.Screen.WaitKey();
  q.Shared.LastKey = kEsc;
}

void RefuseFileName(Quorva& q) {
  RefuseInDialog(q, "          That is an invalid filename!", "                    Press any key....");
}

ChartName SplitChartName(std::string_view argument) {
  ChartName name;
  const auto slash = argument.find_last_of('/');
  if (slash != std::string_view::npos) {
    name.directory = std::string(argument.substr(0, slash == 0 ? 1 : slash));
    argument.remove_prefix(slash + 1);
  }
  name.file = std::string(argument);
  if (!name.file.empty() && !EndsWithExtension(name.file)) name.file += kExtension;
  return name;
}

bool OpenIfExists(Quorva& q, std::string_view name) {
  q.ChartFile.Assign(name);
  return q.ChartFile.Reset() == pc::io::kOk && !name.empty();
}

void ReadChartFile(Quorva& q) {
  std::string line;
  q.ChartFile.LimitReading(kChartReadLimit);
  for (int n = 1; n <= kChartLines; ++n) {
    q.ChartFile.ReadLine(line, CellWidthOfLine(n));
    SetCellOfLine(q.Document, n, line);
  }
  q.ChartFile.Close();
}

void WriteChartFile(Quorva& q) {
  auto& s = q.Shared;
  const std::string name = s.FileNameEntry.str();
  if (name.empty() || name.find(' ') != std::string::npos || !CanBeWritten(q.ChartFile, name)) {
    RefuseFileName(q);
    return;
  }
  s.LastKey = 'Y';
  q.machine.console.gotoxy(6, 6);
  q.machine.console.Write("            Save in progress.");
  if (SaveChartFile(q.Document, q.ChartFile, name) != pc::io::kOk) {
    ShowSaveFailure(q);
    s.LastKey = kEsc;
    return;
  }
  s.CurrentFileName = s.FileNameEntry;
}

int SaveChartFile(const ChartDocument& doc, pc::TextFile& file, std::string_view name) {
  file.Assign(name);
  if (const int rc = file.RewriteReplacing(); rc != pc::io::kOk) return rc;
  const int rc = WriteCells(doc, file);
  if (rc != pc::io::kOk) {
    file.Discard();
    return rc;
  }
  return file.Close();
}

bool LoadStartupFile(Quorva& q, std::string_view argument) {
  const ChartName name = SplitChartName(argument);
  auto& s = q.Shared;
  s.StartupFileName = name.file.empty() ? std::string(kExtension) : name.file;
  ResetDocument(q);
  const bool inPlace = name.directory.empty() || q.machine.dos.ChangeDirectory(name.directory) == pc::io::kOk;
  // The name opened is the one kept: a longer one is cut to 12 characters,
  // so that the chart read is the chart a later save writes.
  if (!inPlace || name.file.empty() || !OpenIfExists(q, s.StartupFileName)) {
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
