/*
 * Turns the text of a glyph file into HersheyGlyph records in one forward pass. ReadJhf takes the
 * fixed-width id and count from a Cursor, then that many character pairs, and moves on with
 * EndRecord. The Cursor keeps the position between calls, so they must follow the order of the
 * fields. The first broken record ends the read, and the glyphs before it are dropped too.
 */
#include "tools/jhf_reader.h"

#include <cctype>

namespace tools {

namespace {

// Walks the file's characters; records may be wrapped over several lines,
// so pair characters skip line ends.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool AtEnd() {
    while (pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r')) ++pos_;
    return pos_ >= text_.size();
  }
  int Line() const { return line_; }

  // A fixed-width decimal field with leading blanks.
  std::optional<int> Number(int width) {
    // Blanks count towards the width but may only lead: "  699" gives 699, while a blank after a
    // digit or a field of blanks gives nothing.
    int value = 0;
    bool any = false;
    for (int i = 0; i < width; ++i) {
      if (pos_ >= text_.size()) return std::nullopt;
      const char c = text_[pos_++];
      if (c == ' ' && !any) continue;
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
      value = value * 10 + (c - '0');
      any = true;
    }
    if (!any) return std::nullopt;
    return value;
  }

  std::optional<char> PairChar() {
    while (pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r')) Advance();
    if (pos_ >= text_.size()) return std::nullopt;
    return text_[pos_++];
  }

  // Skips the rest of the record's last line.
  void EndRecord() {
    while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
    if (pos_ < text_.size()) Advance();
  }

 private:
  void Advance() {
    if (text_[pos_] == '\n') ++line_;
    ++pos_;
  }
  // Only a view, so the caller's text must outlive the cursor.
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

std::optional<std::vector<HersheyGlyph>> ReadJhf(std::string_view text, std::string& error) {
  std::vector<HersheyGlyph> glyphs;
  Cursor cursor(text);
  while (!cursor.AtEnd()) {
    // Taken before the record is read, so an error names the line where the record starts, even if
    // it wraps.
    const int line = cursor.Line();
    const auto fail = [&](const char* what) {
      error = "line " + std::to_string(line) + ": " + what;
      return std::nullopt;
    };
    // Some files number every glyph 12345; the id is not used.
    if (!cursor.Number(5)) return fail("bad glyph id");
    const auto count = cursor.Number(3);
    if (!count || *count < 1) return fail("bad coordinate count");
    HersheyGlyph glyph;
    bool penUp = true;
    // The count covers the extent pair and the pen lifts as well, so `points` may end up shorter
    // than it.
    for (int i = 0; i < *count; ++i) {
      const auto a = cursor.PairChar();
      const auto b = cursor.PairChar();
      if (!a || !b) return fail("record ends early");
      if (i == 0) {
        glyph.left = *a - 'R';
        glyph.right = *b - 'R';
      } else if (*a == ' ' && *b == 'R') {
        penUp = true;
      } else {
        // The first point after the extent or a pen lift is a move; those that follow draw. "RF"
        // becomes (0, -12).
        glyph.points.push_back({*a - 'R', *b - 'R', !penUp});
        penUp = false;
      }
    }
    cursor.EndRecord();
    glyphs.push_back(std::move(glyph));
  }
  return glyphs;
}

}  // namespace tools
