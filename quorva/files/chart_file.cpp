#include "quorva/files/chart_file.h"

#include <strings.h>

#include "platform/console/key.h"
#include "platform/dos/dos.h"
#include "quorva/document/chart_format.h"

namespace quorva {

namespace {


bool EndsWithExtension(std::string_view name) {
  return name.size() >= kChartExtension.size() &&
         ::strncasecmp(name.data() + name.size() - kChartExtension.size(), kChartExtension.data(),
                       kChartExtension.size()) == 0;
}

void ShowRefusal(FileContext& q) {
  auto& con = q.machine.console;
  con.gotoxy(4, 3);
  q.Screen.Beep();
  con.Write("          That is an invalid filename!");
  con.WriteLn();
  con.WriteLn();
  con.Write("                    Press any key....");
  q.Screen.WaitKey();
}

void ShowSaveFailure(FileContext& q) {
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

bool CanBeWritten(pc::TextFile& file, std::string_view name) {
  file.Assign(name);
  const bool ok = file.RewriteReplacing() == pc::io::kOk;
  file.Discard();
  return ok;
}

ChartName SplitChartName(std::string_view argument) {
  ChartName name;
  const auto slash = argument.find_last_of('/');
  if (slash != std::string_view::npos) {
    name.directory = std::string(argument.substr(0, slash == 0 ? 1 : slash));
    argument.remove_prefix(slash + 1);
  }
  name.file = std::string(argument);
  if (!name.file.empty() && !EndsWithExtension(name.file)) name.file += kChartExtension;
  return name;
}

bool OpenIfExists(FileContext& q, std::string_view name) {
  q.ChartFile.Assign(name);
  return q.ChartFile.Reset() == pc::io::kOk && !name.empty();
}

void ReadChartFile(FileContext& q) {
  // Piece by piece, so that a file of any size takes no more memory than a
  // piece and the cells.
  constexpr std::size_t kPiece = 4096;
  ChartReader reader;
  std::string piece;
  while (!reader.Done() && q.ChartFile.Read(piece, kPiece) == pc::io::kOk && !piece.empty())
    reader.Feed(piece);
  q.Document = reader.Finish();
  q.ChartFile.Close();
}

void WriteChartFile(FileContext& q) {
  auto& s = q.Shared;
  const std::string name = s.FileNameEntry.str();
  if (name.empty() || name.find(' ') != std::string::npos || !CanBeWritten(q.ChartFile, name)) {
    ShowRefusal(q);
    s.LastKey = pc::ascii::Esc;
    return;
  }
  s.LastKey = 'Y';
  q.machine.console.gotoxy(6, 6);
  q.machine.console.Write("            Save in progress.");
  q.ChartFile.Assign(name);
  int rc = q.ChartFile.RewriteReplacing();
  if (rc == pc::io::kOk) {
    rc = q.ChartFile.Write(FormatChart(q.Document));
    const int closed = rc == pc::io::kOk ? q.ChartFile.Close() : rc;
    if (rc != pc::io::kOk) q.ChartFile.Discard();
    rc = closed;
  }
  if (rc != pc::io::kOk) {
    ShowSaveFailure(q);
    s.LastKey = pc::ascii::Esc;
    return;
  }
  s.CurrentFileName = s.FileNameEntry;
}

}  // namespace quorva
