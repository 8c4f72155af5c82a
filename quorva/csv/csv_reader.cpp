#include "quorva/csv/csv_reader.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quorva {

namespace {

constexpr char kQuote = '"';
constexpr char kEndOfFile = 26;
constexpr std::size_t kMostNameBytes = 64;
// The text held back to learn the dialect from, when its first two records
// are longer still.
constexpr std::size_t kMostHeadBytes = std::size_t{4} << 20;
// More columns than any record of the head can hold.
constexpr int kAnyColumns = 1 << 30;

bool IsText(uint8_t byte) { return byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\r'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The separator of the first record: the most frequent of comma, semicolon
// and tab outside quotes, the earlier of them on a tie; 0 when it has none.
char FindSeparator(std::string_view text) {
  constexpr std::array<char, 3> kCandidates = {',', ';', '\t'};
  std::array<int, 3> counts{};
  bool quoted = false;
  for (const char c : text) {
    if (c == kQuote) quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') break;
    for (std::size_t k = 0; k < kCandidates.size(); ++k) counts[k] += c == kCandidates[k];
  }
  std::size_t best = 0;
  for (std::size_t k = 1; k < kCandidates.size(); ++k)
    if (counts[k] > counts[best]) best = k;
  return counts[best] > 0 ? kCandidates[best] : '\0';
}

// Where the text's first `records` records end, line ends outside quotes
// counted; npos when it holds fewer.
std::size_t EndOfRecords(std::string_view text, int records) {
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == kQuote) quoted = !quoted;
    if (quoted || (c != '\n' && c != '\r')) continue;
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (--records == 0) return i + 1;
  }
  return std::string_view::npos;
}

}  // namespace

// How the records split: on the separator, or, for ' ', on runs of blanks,
// each record into `fields` fields (any number when 0), the first record's
// from column `firstColumn` on (2 when it lacks the corner field).
struct CsvReader::Dialect {
  char separator = ',';
  int fields = 0, firstColumn = 1;
};

// The reader's place in the text and what it keeps.
class CsvReader::Parser {
 public:
  Parser(CsvRead& out, int mostRows, int mostColumns, Dialect dialect)
      : out_(out), mostRows_(mostRows), mostColumns_(mostColumns), dialect_(dialect) {
    out_.separator = dialect.separator;
    for (column_ = 1; column_ < dialect.firstColumn; ++column_) record_.emplace_back();
  }

  // False once a fault is found.
  bool Feed(std::string_view text) {
    const bool blankSeparated = dialect_.separator == ' ';
    for (const char c : text) {
      if (std::exchange(afterCr_, false) && c == '\n') continue;
      if (!IsText(static_cast<uint8_t>(c))) {
        out_.byte = static_cast<uint8_t>(c);
        return Fail(CsvFault::NotText);
      }
      if (state_ == State::Quoted) {
        if (c == kQuote)
          state_ = State::QuoteInQuoted;
        else if (!Append(c))
          return false;
        continue;
      }
      if (state_ == State::QuoteInQuoted) {
        state_ = State::Plain;
        if (c == kQuote) {  // a doubled quote is one quote
          state_ = State::Quoted;
          if (!Append(c)) return false;
          continue;
        }
      }
      if (c == '\n' || c == '\r') {
        afterCr_ = c == '\r';
        if (!EndRecord()) return false;
      } else if (blankSeparated ? IsBlank(c) : c == dialect_.separator) {
        // Between the fields of a blank-separated record, blanks only part.
        if (blankSeparated && state_ == State::FieldStart) continue;
        if (!EndField()) return false;
        state_ = State::FieldStart;
      } else if (state_ == State::FieldStart && c == kQuote) {
        state_ = State::Quoted;
        quoteRow_ = row_;
        quoteColumn_ = column_;
      } else {
        // Text after a closing quote, or a quote inside a plain field, is
        // kept as it stands.
        if (!Append(c)) return false;
        state_ = State::Plain;
      }
    }
    return true;
  }

  bool Finish() {
    if (state_ == State::Quoted) {
      out_.fault = CsvFault::OpenQuote;
      out_.row = quoteRow_;
      out_.column = quoteColumn_;
      return false;
    }
    // A last record without its line end.
    if ((state_ != State::FieldStart || column_ > 1) && !EndRecord()) return false;
    auto blankRow = [](const std::vector<std::string>& row) {
      return std::all_of(row.begin(), row.end(), IsBlankField);
    };
    while (!out_.rows.empty() && blankRow(out_.rows.back())) out_.rows.pop_back();
    if (out_.rows.empty()) {
      out_.fault = CsvFault::Empty;
      out_.row = out_.column = 0;
      return false;
    }
    if (out_.columnsLeftOut.Count() > 0) out_.columnsLeftOut.name = std::move(columnName_);
    if (out_.rowsLeftOut.Count() > 0) out_.rowsLeftOut.name = std::move(rowName_);
    return true;
  }

 private:
  enum class State { FieldStart, Plain, Quoted, QuoteInQuoted };

  bool Append(char c) {
    field_ += c;
    return field_.size() <= kMostCsvFieldBytes || Fail(CsvFault::TooLarge);
  }

  bool EndField() {
    if (dialect_.fields > 0 && column_ > dialect_.fields) return Fail(CsvFault::Ragged);
    if (row_ <= mostRows_ && column_ <= mostColumns_) {
      kept_ += field_.size();
      if (kept_ > kMostCsvFieldBytes) return Fail(CsvFault::TooLarge);
      record_.push_back(std::move(field_));
    } else {
      if (row_ == 1 && column_ == mostColumns_ + 1) columnName_ = field_.substr(0, kMostNameBytes);
      if (column_ == 1 && row_ == mostRows_ + 1) rowName_ = field_.substr(0, kMostNameBytes);
      if (!IsBlankField(field_)) {
        if (column_ > mostColumns_) Beyond(out_.columnsLeftOut, mostColumns_, column_);
        if (row_ > mostRows_) Beyond(out_.rowsLeftOut, mostRows_, row_);
      }
    }
    field_.clear();
    ++column_;
    return true;
  }

  bool EndRecord() {
    // A blank-separated record ends its last field at a blank, or here.
    if ((dialect_.separator != ' ' || state_ != State::FieldStart) && !EndField()) return false;
    // A record of no fields is a blank line.
    if (dialect_.fields > 0 && column_ > 1 && column_ <= dialect_.fields)
      return Fail(CsvFault::Ragged);
    if (row_ <= mostRows_) out_.rows.push_back(std::move(record_));
    record_.clear();
    ++row_;
    column_ = 1;
    state_ = State::FieldStart;
    return true;
  }

  static void Beyond(CsvLeftOut& left, int most, int at) {
    left.first = most + 1;
    left.last = std::max(left.last, at);
  }

  bool Fail(CsvFault fault) {
    out_.fault = fault;
    out_.row = row_;
    out_.column = column_;
    return false;
  }

  CsvRead& out_;
  const int mostRows_, mostColumns_;
  const Dialect dialect_;
  State state_ = State::FieldStart;
  bool afterCr_ = false;
  int row_ = 1, column_ = 1;
  int quoteRow_ = 0, quoteColumn_ = 0;
  std::string field_;
  std::vector<std::string> record_;
  std::size_t kept_ = 0;
  std::string columnName_, rowName_;
};

CsvReader::CsvReader(int mostRows, int mostColumns)
    : mostRows_(mostRows), mostColumns_(mostColumns) {}

CsvReader::~CsvReader() = default;

bool CsvReader::Feed(std::string_view text) {
  if (out_.fault != CsvFault::None) return false;
  if (text.empty()) return true;
  // An end-of-file mark is held back until the text goes on after it.
  if (std::exchange(endOfFileMark_, false) && !Take(std::string_view(&kEndOfFile, 1))) return false;
  if (text.back() == kEndOfFile) {
    endOfFileMark_ = true;
    text.remove_suffix(1);
  }
  return Take(text);
}

bool CsvReader::Take(std::string_view text) {
  if (parser_) return parser_->Feed(text);
  head_ += text;
  if (EndOfRecords(head_, 2) == std::string_view::npos && head_.size() <= kMostHeadBytes)
    return true;
  Decide(false);
  return parser_->Feed(std::exchange(head_, std::string()));
}

void CsvReader::Decide(bool atEnd) {
  Dialect dialect{FindSeparator(head_)};
  if (dialect.separator == '\0') {
    dialect.separator = ',';
    const std::size_t end = EndOfRecords(head_, 2);
    if (end != std::string_view::npos || atEnd) {
      CsvRead probe;
      Parser two(probe, 2, kAnyColumns, Dialect{' '});
      if (two.Feed(std::string_view(head_).substr(0, end)) && two.Finish() &&
          probe.rows.size() == 2) {
        const int first = static_cast<int>(probe.rows[0].size());
        const int fields = static_cast<int>(probe.rows[1].size());
        if (fields >= 2 && (first == fields || first + 1 == fields))
          dialect = Dialect{' ', fields, fields - first + 1};
      }
    }
  }
  parser_ = std::make_unique<Parser>(out_, mostRows_, mostColumns_, dialect);
}

CsvRead CsvReader::Finish() {
  if (out_.fault == CsvFault::None) {
    if (!parser_) {
      Decide(true);
      parser_->Feed(std::exchange(head_, std::string()));
    }
    if (out_.fault == CsvFault::None) parser_->Finish();
  }
  return std::move(out_);
}

bool IsBlankField(std::string_view field) {
  return field.find_first_not_of(' ') == std::string_view::npos;
}

CsvRead ReadCsv(std::string_view text, int mostRows, int mostColumns) {
  CsvReader reader(mostRows, mostColumns);
  reader.Feed(text);
  return reader.Finish();
}

}  // namespace quorva
