/*
 * Turns CSV text into rows of fields in one pass, one byte at a time. ReadCsv first drops a
 * closing end-of-file byte, then lets FindSeparator settle the separator from the first record,
 * and then runs a small state machine that tracks quoting. Reader gathers bytes into a field,
 * fields into a record and records into the result, and applies the row and column limits as each
 * field ends. The first fault ends the reading; rows finished before it stay in the result.
 */
#include "quorva/csv/csv_reader.h"

#include <array>

namespace quorva {

namespace {

constexpr char kQuote = '"';
constexpr char kEndOfFile = 26;

// The unsigned parameter matters: bytes from 0x80 up count as text, whereas a signed char would
// make them negative and fail the first test.
bool IsText(uint8_t byte) { return byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\r'; }

// The separator of the first record: the most frequent of comma, semicolon
// and tab outside quotes, the earlier of them on a tie.
char FindSeparator(std::string_view text) {
  constexpr std::array<char, 3> kCandidates = {',', ';', '\t'};
  std::array<int, 3> counts{};
  bool quoted = false;
  for (const char c : text) {
    // A doubled quote flips the flag twice and so changes nothing. Because quoted bytes are
    // skipped before the line end test, a line end inside quotes does not end the first record.
    if (c == kQuote) quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') break;
    for (std::size_t k = 0; k < kCandidates.size(); ++k) counts[k] += c == kCandidates[k];
  }
  std::size_t best = 0;
  // Only a strictly higher count replaces the best, so ties go to the earlier candidate and a
  // record with no separator gets the comma.
  for (std::size_t k = 1; k < kCandidates.size(); ++k)
    if (counts[k] > counts[best]) best = k;
  return kCandidates[best];
}

// The reader's place in the text and what it keeps.
class Reader {
 public:
  Reader(CsvRead& out, int mostRows, int mostColumns)
      : out_(out), mostRows_(mostRows), mostColumns_(mostColumns) {}

  // False once a fault is found.
  bool EndField() {
    // A field past the limits is dropped if blank and a fault otherwise. When it is past both
    // limits, the row is the one reported.
    if (row_ <= mostRows_ && column_ <= mostColumns_) {
      record_.push_back(std::move(field_));
    } else if (!IsBlankField(field_)) {
      return Fail(row_ > mostRows_ ? CsvFault::TooManyRows : CsvFault::TooManyColumns);
    }
    // The field may just have been moved from, and clear gives it a known empty state again.
    field_.clear();
    ++column_;
    return true;
  }
  bool EndRecord() {
    if (!EndField()) return false;
    if (row_ <= mostRows_) out_.rows.push_back(std::move(record_));
    record_.clear();
    ++row_;
    column_ = 1;
    return true;
  }
  // Returns false every time so that EndField can pass the result straight on to its caller.
  bool Fail(CsvFault fault) {
    out_.fault = fault;
    out_.row = row_;
    out_.column = column_;
    return false;
  }

  std::string field_;
  // The row counts records, not lines of text: a line end inside quotes does not advance it.
  int row_ = 1, column_ = 1;

 private:
  CsvRead& out_;
  const int mostRows_, mostColumns_;
  std::vector<std::string> record_;
};

}  // namespace

bool IsBlankField(std::string_view field) {
  return field.find_first_not_of(' ') == std::string_view::npos;
}

CsvRead ReadCsv(std::string_view text, int mostRows, int mostColumns) {
  CsvRead out;
  if (!text.empty() && text.back() == kEndOfFile) text.remove_suffix(1);
  out.separator = FindSeparator(text);
  Reader r(out, mostRows, mostColumns);
  enum class State { FieldStart, Plain, Quoted, QuoteInQuoted } state = State::FieldStart;
  int quoteRow = 0, quoteColumn = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Tested before the quoting state, so a control byte is a fault inside quotes too. That
    // includes byte 26 anywhere but at the very end.
    if (!IsText(static_cast<uint8_t>(c))) {
      out.byte = static_cast<uint8_t>(c);
      r.Fail(CsvFault::NotText);
      return out;
    }
    if (state == State::Quoted) {
      if (c == kQuote)
        state = State::QuoteInQuoted;
      else
        r.field_ += c;
      continue;
    }
    if (state == State::QuoteInQuoted) {
      // A quote inside quotes either closes the field or is the first of a doubled pair, and only
      // the next byte tells. Any byte but a quote falls through to the code below, so a separator
      // ends the field and "c"d reads as cd.
      state = State::Plain;
      if (c == kQuote) {  // a doubled quote is one quote
        r.field_ += c;
        state = State::Quoted;
        continue;
      }
    }
    if (state == State::FieldStart && c == kQuote) {
      state = State::Quoted;
      quoteRow = r.row_;
      quoteColumn = r.column_;
      continue;
    }
    if (c == out.separator) {
      if (!r.EndField()) return out;
      state = State::FieldStart;
    } else if (c == '\n' || c == '\r') {
      // Stepping over the LF keeps CR LF from ending a second, empty record.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      if (!r.EndRecord()) return out;
      state = State::FieldStart;
    } else {
      // Text after a closing quote, or a quote inside a plain field, is
      // kept as it stands.
      r.field_ += c;
      state = State::Plain;
    }
  }
  // Tested before the last record is stored, so the unfinished field does not reach the rows.
  if (state == State::Quoted) {
    out.fault = CsvFault::OpenQuote;
    out.row = quoteRow;
    out.column = quoteColumn;
    return out;
  }
  // A last record without its line end.
  if ((state != State::FieldStart || r.column_ > 1) && !r.EndRecord()) return out;
  auto blankRow = [](const std::vector<std::string>& row) {
    for (const std::string& field : row)
      if (!IsBlankField(field)) return false;
    return true;
  };
  while (!out.rows.empty() && blankRow(out.rows.back())) out.rows.pop_back();
  // The loop above removes blank rows from the end only, so nothing is left just when every row
  // kept was blank.
  if (out.rows.empty()) {
    out.fault = CsvFault::Empty;
    out.row = out.column = 0;
  }
  return out;
}

}  // namespace quorva
