#include "quorva/files/chart_file.h"

#include <strings.h>

#include <filesystem>
#include <system_error>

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

int ReplacementResult(pc::TextFile& file, std::string_view name) {
  file.Assign(name);
  const int rc = file.RewriteReplacing();
  file.Discard();
  return rc;
}

bool CanBeWritten(pc::TextFile& file, std::string_view name) {
  return ReplacementResult(file, name) == pc::io::kOk;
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

namespace {

// The open file through the reader, piece by piece, so that a file of any
// size takes no more memory than a piece and the cells; closed after.
ChartReader ReadOpenFile(pc::TextFile& file) {
  constexpr std::size_t kPiece = 4096;
  // A chart file of the longest cells is under 7 KB. Reading stops after
  // 16 MiB, room enough for what other programs write (885 lines of over
  // 18,000 characters each), so that any file reads in bounded time.
  constexpr std::uint64_t kChartReadLimit = 16 << 20;
  file.LimitReading(kChartReadLimit);
  ChartReader reader;
  std::string piece;
  while (!reader.Done() && file.Read(piece, kPiece) == pc::io::kOk && !piece.empty())
    reader.Feed(piece);
  file.Close();
  return reader;
}

}  // namespace

void ReadChartFile(FileContext& q) { q.Document = ReadOpenFile(q.ChartFile).Finish(); }

bool HoldsAChart(pc::TextFile& file, std::string_view name) {
  if (!OpenIfExists(file, name)) return false;
  ChartReader reader = ReadOpenFile(file);
  reader.Finish();
  return reader.Whole();
}

SaveName CheckSaveName(pc::TextFile& file, const pc::Dos& dos, std::string_view name) {
  if (name.empty() || name.find(' ') != std::string_view::npos) return SaveName::Invalid;
  const int rc = ReplacementResult(file, name);
  if (rc == pc::io::kOk) return SaveName::Accepted;
  std::error_code ec;
  // A directory, or a directory part that is not there, is no file's name;
  // any other refusal is the place's (read-only, full).
  if (rc == pc::io::kPathNotFound || rc == pc::io::kFileNotFound ||
      std::filesystem::is_directory(dos.ExistingPath(std::string(name)), ec))
    return SaveName::Invalid;
  return SaveName::Unwritable;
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
