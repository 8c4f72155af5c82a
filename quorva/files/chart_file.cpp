#include "quorva/files/chart_file.h"

#include <strings.h>

#include "platform/dos/dos.h"
#include "quorva/document/chart_format.h"

namespace quorva {

namespace {

bool EndsWithExtension(std::string_view name) {
  return name.size() >= kChartExtension.size() &&
         ::strncasecmp(name.data() + name.size() - kChartExtension.size(), kChartExtension.data(),
                       kChartExtension.size()) == 0;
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

bool OpenIfExists(pc::TextFile& file, std::string_view name) {
  file.Assign(name);
  return file.Reset() == pc::io::kOk && !name.empty();
}

void ReadChartFile(FileContext& q) {
  // Piece by piece, so that a file of any size takes no more memory than a
  // piece and the cells.
  constexpr std::size_t kPiece = 4096;
  // A chart file of the longest cells is under 7 KB. Reading stops after
  // 16 MiB, room enough for what other programs write (885 lines of over
  // 18,000 characters each), so that any file reads in bounded time.
  constexpr std::uint64_t kChartReadLimit = 16 << 20;
  q.ChartFile.LimitReading(kChartReadLimit);
  ChartReader reader;
  std::string piece;
  while (!reader.Done() && q.ChartFile.Read(piece, kPiece) == pc::io::kOk && !piece.empty())
    reader.Feed(piece);
  q.Document = reader.Finish();
  q.ChartFile.Close();
}

bool SaveNameAccepted(pc::TextFile& file, std::string_view name) {
  return !name.empty() && name.find(' ') == std::string_view::npos && CanBeWritten(file, name);
}

int SaveChartFile(const ChartDocument& doc, pc::TextFile& file, std::string_view name) {
  file.Assign(name);
  int rc = file.RewriteReplacing();
  if (rc == pc::io::kOk) {
    rc = file.Write(FormatChart(doc));
    const int closed = rc == pc::io::kOk ? file.Close() : rc;
    if (rc != pc::io::kOk) file.Discard();
    rc = closed;
  }
  return rc;
}

}  // namespace quorva
