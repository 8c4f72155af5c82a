/*
 * Runs the two CSV commands. RunCsvCommand checks that the options fit together and hands over to
 * ImportChart or ExportChart. An import reads and judges the table first, then finds or makes the
 * chart, and saves only after the data has been filled in, so a refusal at an earlier step leaves
 * the old chart alone. An export goes the other way, from a loaded chart through a table of fields
 * to the output. Between the two ends text is handled as code page 437, and it becomes UTF-8 again
 * in messages and in the exported file.
 */
#include "quorva/app/batch_csv.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/frontends/cp437.h"
#include "quorva/app/batch_load.h"
#include "quorva/app/batch_output.h"
#include "quorva/app/outside_text.h"
#include "quorva/app/startup_file.h"
#include "quorva/csv/csv_writer.h"
#include "quorva/document/chart_cells.h"
#include "quorva/files/chart_file.h"

namespace quorva {

namespace {

// A file name of the chart program: 8 characters and ".QVX".
constexpr std::size_t kMostChartFileName = 12;

std::string Quoted(std::string_view cp437) { return "\"" + pc::Cp437ToUtf8(cp437) + "\""; }

// A field as a message shows it: a long one by its first 40 characters.
std::string QuotedField(std::string_view cp437) {
  // The cut is made on code page 437, where a byte is a character, and so before the conversion:
  // cutting UTF-8 could split a character. A field of 41 characters shows 40 and the dots.
  constexpr std::size_t kShown = 40;
  return cp437.size() <= kShown ? Quoted(cp437) : Quoted(cp437.substr(0, kShown)) + "...";
}

// The table in the file, or standard input for "-", read piece by piece:
// only the part a chart holds is kept, whatever the size of the file. Its
// fields as code page 437. Nothing after the message when it cannot be read.
std::optional<CsvRead> ReadTable(const std::string& file, const std::string& shown,
                                 CsvLayout layout) {
  // Owns only a file opened here. For standard input it stays null, so fclose is not called on
  // stdin.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> opened(nullptr, &std::fclose);
  std::FILE* in = stdin;
  if (!IsStandardStream(file)) {
    std::error_code ec;
    // Opening a directory for reading can succeed on POSIX systems and fail only at the first
    // read, so it is asked about beforehand. A missing file answers false here and gets its reason
    // from fopen.
    if (std::filesystem::is_directory(file, ec)) {
      BatchMessage("cannot read " + shown + ": it is a directory");
      return std::nullopt;
    }
    opened.reset(std::fopen(file.c_str(), "rb"));
    if (!opened) {
      BatchMessage("cannot read " + shown + ": " + std::strerror(errno));
      return std::nullopt;
    }
    in = opened.get();
  }
  CsvReader reader(CsvRowsOf(layout), CsvColumnsOf(layout));
  Utf8Check utf8;
  std::vector<char> buffer(std::size_t{1} << 16);
  bool first = true;
  std::size_t got;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) {
    std::string_view piece(buffer.data(), got);
    // Only the start of the input can carry the mark. It cannot be split between two pieces,
    // because fread returns less than the buffer holds only at the end or on an error.
    if (std::exchange(first, false)) piece = WithoutByteOrderMark(piece);
    // Checked before the reader sees it, so the piece at which Feed stops still counts. What
    // follows that piece is neither read nor checked.
    utf8.Add(piece);
    if (!reader.Feed(piece)) break;
  }
  // fread returns 0 at the end and on an error alike. Without this test a table broken off by a
  // read error would be imported as if it were whole.
  if (std::ferror(in) != 0) {
    BatchMessage("cannot read " + shown + ": " + std::strerror(errno));
    return std::nullopt;
  }
  CsvRead csv = reader.Finish();
  // Decided once for all that was read, not field by field: a single malformed sequence leaves
  // every field with its bytes as they came, and these then count as code page 437.
  if (utf8.Valid()) {
    for (auto& row : csv.rows)
      for (auto& field : row) field = Utf8AsCp437(field);
    // These names end up in the warnings, where Quoted converts from code page 437, so they need
    // the same treatment as the fields.
    for (CsvLeftOut* left : {&csv.columnsLeftOut, &csv.rowsLeftOut})
      left->name = Utf8AsCp437(left->name);
  }
  return csv;
}

// An empty file has no position worth naming, so that message goes without row and column.
// CsvFault::None gives an empty text; ImportChart asks only when there is a fault.
std::string FaultMessage(const std::string& shown, const CsvRead& csv) {
  const std::string at =
      shown + ": row " + std::to_string(csv.row) + ", column " + std::to_string(csv.column) + ": ";
  switch (csv.fault) {
    case CsvFault::Empty: return shown + ": the file holds no data";
    case CsvFault::NotText: {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", csv.byte);
      return at + "the byte " + hex + " is not text; this is not a CSV file";
    }
    case CsvFault::OpenQuote: return at + "the quote that opens this field is never closed";
    case CsvFault::Ragged:
      return at + "this row of a blank-separated table has not as many fields as the first rows";
    case CsvFault::TooLarge:
      // The shift by 20 turns bytes into whole megabytes of 1,048,576 bytes, dropping any
      // remainder.
      return at + "larger than " + std::to_string(kMostCsvFieldBytes >> 20) +
             " MB, far beyond the 6 sets of 60 values a chart holds";
    case CsvFault::None: break;
  }
  return {};
}

// "5 columns, 8 ("gear") to 12"
std::string LeftOutText(const CsvLeftOut& left, const char* what) {
  const int count = left.Count();
  std::string text = std::to_string(count) + " " + what + (count == 1 ? ", " : "s, ");
  text += std::to_string(left.first);
  // A blank name is left out, and a count of 1 has no "to" part: a single unnamed row 61 reads "1
  // row, 61".
  if (!IsBlankField(left.name)) text += " (" + QuotedField(left.name) + ")";
  if (count > 1) text += " to " + std::to_string(left.last);
  return text;
}

// One warning for the columns and rows that hold more than the chart takes.
void WarnOfWhatWasLeftOut(const std::string& shown, const CsvRead& csv) {
  std::vector<std::string> parts;
  if (csv.columnsLeftOut.Count() > 0) parts.push_back(LeftOutText(csv.columnsLeftOut, "column"));
  if (csv.rowsLeftOut.Count() > 0) parts.push_back(LeftOutText(csv.rowsLeftOut, "row"));
  // Must come before parts[0] is used below. Columns are added first, so with both kinds left out
  // they lead the sentence.
  if (parts.empty()) return;
  std::string line = shown + ": warning: a chart holds " + std::to_string(kDataSets) + " sets of " +
                     std::to_string(kDataValues) + " values; left out " + parts[0];
  if (parts.size() > 1) line += ", and " + parts[1];
  BatchMessage(line);
}

// "Sales 2024" (row 1, column 3)
std::string FieldAt(const CsvField& field) {
  return QuotedField(field.text) + " (row " + std::to_string(field.row) + ", column " +
         std::to_string(field.column) + ")";
}

void Warn(const std::string& shown, const CsvNote& note) {
  // The note's own field is the first label and note.alike holds the others. With one other the
  // line reads A and B both; with two it reads A, B and C all.
  if (note.kind == CsvNote::Kind::SameLabels) {
    std::string line =
        shown + ": warning: the set labels " + FieldAt({note.row, note.column, note.field});
    for (std::size_t k = 0; k < note.alike.size(); ++k)
      line += (k + 1 < note.alike.size() ? ", " : " and ") + FieldAt(note.alike[k]);
    line += (note.alike.size() > 1 ? " all" : " both") + std::string(" read ") +
            Quoted(note.stored) + " in the chart";
    BatchMessage(line);
    return;
  }
  std::string line = shown + ": row " + std::to_string(note.row) + ", column " +
                     std::to_string(note.column) + ": warning: " + QuotedField(note.field);
  // Every kind other than SameLabels and Cut ends in the "not a number" text, so a new kind needs
  // a branch of its own.
  if (note.kind == CsvNote::Kind::Cut)
    line += " is longer than its cell of " + std::to_string(kDataCellWidth) + " characters; kept " +
            Quoted(note.stored);
  else
    line += " is not a number; stored as text";
  BatchMessage(line);
}

// The chart the import goes into: read when it exists, else the reset
// document with the type and title asked for. Null after the message.
std::unique_ptr<Quorva> ChartToImportInto(pc::Machine& machine, const CsvImport& import) {
  const ChartName name = SplitChartName(import.chart);
  if (name.file.empty()) {
    BatchMessage("--import needs the name of a chart");
    return nullptr;
  }
  const std::string shown = (std::filesystem::path(name.directory) / name.file).string();
  // The limit counts the extension: SALES2024.QVX has 13 characters and is refused, SALES.QVX has
  // 9 and passes.
  if (name.file.size() > kMostChartFileName) {
    BatchMessage(shown + ": a chart's file name has at most 8 characters before .QVX");
    return nullptr;
  }
  std::error_code ec;
  // An empty directory part means the current directory. It skips the test, since is_directory is
  // false for an empty path.
  if (!name.directory.empty() && !std::filesystem::is_directory(name.directory, ec)) {
    BatchMessage("cannot write the chart " + shown + ": no directory " + name.directory);
    return nullptr;
  }
  // A name the Save dialog would refuse is refused here too, and is not
  // shown: its control bytes would reach the terminal.
  if (std::any_of(import.chart.begin(), import.chart.end(),
                  [](unsigned char c) { return c < 0x20 || c == 0x7F; })) {
    BatchMessage("the chart's name holds a control character; nothing was written");
    return nullptr;
  }
  auto q = std::make_unique<Quorva>(machine);
  // The checks below and the save in ImportChart go by Shared.StartupFileName, not by the name as
  // it was typed.
  if (LoadStartupFile(*q, import.chart)) {
    // A link is followed: the file it points to is read, and replaced only
    // when it is a chart (the link stays).
    if (HoldsAChart(q->ChartFile, q->Shared.StartupFileName.view())) return q;
    BatchMessage(shown +
                 " is not a chart file (885 lines): it is not replaced; nothing was written");
    return nullptr;
  }
  // Has to be asked before exists(), which follows links: a link to nothing would count as absent
  // there, and the import would go on as for a new chart.
  if (std::filesystem::is_symlink(machine.dos.ExistingPath(q->Shared.StartupFileName), ec)) {
    BatchMessage(shown +
                 " is a link to a file that is not there: it is not replaced; nothing was written");
    return nullptr;
  }
  if (std::filesystem::exists(machine.dos.ExistingPath(q->Shared.StartupFileName), ec)) {
    // There, but it cannot be read: it is not ours to replace.
    BatchMessage("cannot read the chart " + shown);
    return nullptr;
  }
  // Reached only for a chart that does not exist yet. An existing one was returned above, so its
  // type and title stay as they are whatever the options say.
  if (import.type) ChartType(q->Document) = std::string(1, *import.type);
  if (import.title) {
    const std::string title = TextAsCp437(*import.title);
    auto& cell = Title(q->Document, 1);
    cell = title;
    // The cell keeps no more than it has room for, so a title longer than what the cell now holds
    // has been cut.
    if (title.size() > cell.size())
      BatchMessage("warning: the title " + QuotedField(title) + " is longer than " +
                   std::to_string(cell.size()) + " characters; kept " + Quoted(cell));
  }
  return q;
}

}  // namespace

int ImportChart(pc::Machine& machine, const CsvImport& import) {
  const std::string shown = import.shown.empty() ? BatchFileName(import.file, true) : import.shown;
  const std::optional<CsvRead> csv = ReadTable(import.file, shown, import.layout);
  if (!csv) return 1;
  // A fault anywhere refuses the whole table, and does so before a chart is loaded or made.
  if (csv->fault != CsvFault::None) {
    BatchMessage(FaultMessage(shown, *csv) + "; nothing was written");
    return 1;
  }
  const std::unique_ptr<Quorva> q = ChartToImportInto(machine, import);
  if (!q) return 1;
  // Warnings wait until the chart is settled, so a refused import does not also report on fields
  // it never stored.
  WarnOfWhatWasLeftOut(shown, *csv);
  for (const CsvNote& note : ImportChartData(q->Document, *csv, import.layout)) Warn(shown, note);
  const std::string chartFile = q->Shared.StartupFileName.str();
  if (SaveChartFile(q->Document, q->ChartFile, chartFile) != pc::io::kOk) {
    // Loading may have moved the machine to the chart's directory, so the machine itself is asked
    // for the full path.
    BatchMessage("cannot write the chart " + machine.dos.FullPath(chartFile));
    return 1;
  }
  return 0;
}

int ExportChart(pc::Machine& machine, const std::string& chart, const std::string& file,
                CsvLayout layout) {
  const std::string shown = BatchFileName(file, false);
  // Tested before the load, so an output that cannot be named is refused without reading the
  // chart.
  if (!NamesAnOutput(file)) {
    BatchMessage("cannot write " + shown);
    return 1;
  }
  const std::unique_ptr<Quorva> q = LoadBatchChart(machine, chart, "--export");
  if (!q) return 1;
  CsvTable table = ExportChartData(q->Document, layout);
  // The conversion comes before WriteCsv, which therefore writes UTF-8. The output is not touched
  // until the whole text is ready.
  for (auto& row : table)
    for (auto& field : row) field = pc::Cp437ToUtf8(field);
  if (!WriteBatchOutput(machine.dos, file, WriteCsv(table))) {
    BatchMessage("cannot write " + shown);
    return 1;
  }
  return 0;
}

int RunCsvCommand(pc::Machine& machine, const pc::ProgramArgs& args) {
  constexpr int kBadCommandLine = 2;
  const auto given = [&](const char* name) { return args.own.count(name) > 0; };
  // at() throws for an option that is not there, so value() belongs behind given(). The function
  // counts on its caller for at least one of the five CSV options.
  const auto value = [&](const char* name) { return args.own.at(name); };
  // Only the first name is used. Without one the text is empty, and the import or the loading of
  // the chart refuses it with a message.
  const std::string chart = args.positional.empty() ? std::string() : args.positional.front();
  auto refuse = [](const std::string& message) {
    BatchMessage(message);
    return kBadCommandLine;
  };
  if (given("import") && given("export"))
    return refuse("--import and --export cannot both be given");
  if (!given("import") && !given("export"))
    for (const char* option : {"by", "type", "title"})
      if (given(option))
        return refuse(std::string("--") + option + " goes with --import or --export");
  if (given("render") || given("print") || given("to"))
    return refuse(std::string(given("import") ? "--import" : "--export") +
                  " cannot be given with --render or --print");
  CsvLayout layout = CsvLayout::SetsInColumns;
  if (given("by")) {
    if (value("by") == "rows")
      layout = CsvLayout::SetsInRows;
    else if (value("by") != "columns")
      return refuse("--by=" + value("by") + ": the choices are columns and rows");
  }
  if (given("export")) {
    if (given("type") || given("title")) return refuse("--type and --title go with --import");
    return ExportChart(machine, chart, value("export"), layout);
  }
  // Filled by position, in the order the struct declares its members. The last one, shown, stays
  // empty, so messages name the file as given.
  CsvImport import{value("import"), chart, layout, std::nullopt, std::nullopt};
  if (given("type")) {
    const std::string& type = value("type");
    // Anything but a single character becomes '\0', which lies below 'A' and so is refused with
    // the letters out of range: "c" gives C, while "N" and "AB" are refused.
    const char letter = type.size() == 1 ? static_cast<char>(std::toupper(type[0])) : '\0';
    if (letter < 'A' || letter > 'M')
      return refuse("--type=" + type + ": a chart type from A to M");
    import.type = letter;
  }
  if (given("title")) import.title = value("title");
  return ImportChart(machine, import);
}

}  // namespace quorva
