#include "platform/frontends/terminal_face.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/frontends/cp437.h"

namespace pc {

namespace {

// The right column holds four caps of five cells and a cell between them,
// with a cell of margin on each side.
constexpr int kRightWidth = 26;
constexpr int kCapCols = 6;
// A key pad row is two text rows (label, legend), three on tall terminals.
constexpr int kTallRows = 34;
// Starts of caps closer than this (pixels) are one row or column of a pad.
constexpr int kSameLine = 4;
constexpr uint8_t kBlack = 0, kBlue = 1, kGrey = 7, kDarkGrey = 8, kWhite = 15;

struct Rect {
  int col = 1, row = 1, cols = 0, rows = 0;
  int Right() const { return col + cols - 1; }
  int Bottom() const { return row + rows - 1; }
};

class Painter {
 public:
  Painter(const std::array<uint8_t, 16>& colour, int cols, int rows, bool brightBackgrounds)
      : colour_(colour), out_{TermFrame(cols, rows), {}}, brightBackgrounds_(brightBackgrounds) {}

  uint8_t Colour(uint8_t entry) const { return colour_[entry & 0x0F]; }

  // Without bright backgrounds a paper takes its dark colour.
  void Fill(const Rect& r, uint8_t paper) {
    uint8_t bg = Colour(paper);
    if (!brightBackgrounds_) bg &= 7;
    for (int row = r.row; row <= r.Bottom(); ++row)
      for (int col = r.col; col <= r.Right(); ++col)
        if (Cell* c = At(col, row)) *c = {U' ', Colour(kBlack), bg, false};
  }

  // Text from (col, row), cut at `right`; blanks keep what is under them
  // only where `blanksShow` is false.
  void Put(int col, int row, std::string_view text, uint8_t ink, int right,
           bool blanksShow = true) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int at = col + static_cast<int>(i);
      if (at > right) break;
      Cell* c = At(at, row);
      if (c == nullptr || (!blanksShow && text[i] == ' ')) continue;
      c->glyph = Cp437ToUnicode(static_cast<uint8_t>(text[i]));
      c->fg = Colour(ink);
      // Ink that a dark paper would hide (black on dark grey made black).
      if (!brightBackgrounds_ && (c->fg & 7) == c->bg)
        c->fg = c->bg == 0 ? Colour(kGrey) : Colour(kBlack);
    }
  }

  void Target(const Rect& r, const FaceBox& box) {
    if (box.Empty() || r.cols <= 0 || r.rows <= 0) return;
    out_.targets.push_back(
        {r.col, r.row, r.Right(), r.Bottom(), box.x + box.w / 2, box.y + box.h / 2});
  }

  int Cols() const { return out_.frame.cols; }
  int Rows() const { return out_.frame.rows; }
  FaceOnTerminal Take() { return std::move(out_); }

 private:
  using Cell = TermCell;
  Cell* At(int col, int row) {
    if (col < 1 || row < 1 || col > out_.frame.cols || row > out_.frame.rows) return nullptr;
    return &out_.frame.At(col, row);
  }
  const std::array<uint8_t, 16>& colour_;
  FaceOnTerminal out_;
  bool brightBackgrounds_;
};

int Width(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? 0 : static_cast<int>(last) + 1;
}

// The words of `text` in lines of at most `width`.
std::vector<std::string> Wrapped(std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += line.empty() ? std::string(word) : " " + std::string(word);
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

// The size an element's texts need: columns and rows.
Rect Extent(const FaceElement& e) {
  Rect r{1, 1, 0, 0};
  for (const FaceText& t : e.texts) {
    r.cols = std::max(r.cols, t.col + Width(t.text));
    r.rows = std::max(r.rows, t.row + 1);
  }
  return r;
}

void PutTexts(Painter& p, const FaceElement& e, int col, int row, int right) {
  for (const FaceText& t : e.texts) {
    p.Put(col + t.col, row + t.row, t.text, t.colour, right, t.col == 0);
    p.Target({col + t.col, row + t.row, std::min(Width(t.text), right - col - t.col + 1), 1},
             t.target);
  }
}

// Sorted starts of the caps along one axis, those within kSameLine as one.
std::vector<int> Lines(const std::vector<FaceCap>& caps, bool vertical) {
  std::vector<int> starts;
  for (const FaceCap& c : caps) starts.push_back(vertical ? c.box.y : c.box.x);
  std::sort(starts.begin(), starts.end());
  std::vector<int> lines;
  for (const int s : starts)
    if (lines.empty() || s - lines.back() > kSameLine) lines.push_back(s);
  return lines;
}

// The first and last line a cap covers.
std::pair<int, int> Span(const std::vector<int>& lines, int start, int length) {
  int first = 0, last = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] <= start + kSameLine) first = static_cast<int>(i);
    if (lines[i] < start + length - kSameLine) last = static_cast<int>(i);
  }
  return {first, std::max(first, last)};
}

void PutCap(Painter& p, const FaceCap& cap, const Rect& r) {
  const uint8_t face = cap.dark ? kDarkGrey : kGrey;
  p.Fill(r, face);
  std::vector<std::string> lines;
  if (!cap.label.empty()) lines.push_back(cap.label);
  for (const std::string& l : cap.legend)
    for (std::string& piece : Wrapped(l, r.cols)) lines.push_back(std::move(piece));
  for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < r.rows; ++i) {
    const std::string_view text = lines[i];
    const int width = std::min(Width(text), r.cols);
    const uint8_t ink = cap.lit && i == 0 ? kWhite : kBlack;
    p.Put(r.col + (r.cols - width) / 2, r.row + static_cast<int>(i), text.substr(0, width), ink,
          r.Right());
  }
  p.Target(r, cap.box);
}

// The key pad at the bottom of the right column; its height.
int PutPad(Painter& p, const FaceElement& pad, int col) {
  if (pad.caps.empty()) return 0;
  const int capRows = p.Rows() >= kTallRows ? 3 : 2;
  const std::vector<int> xs = Lines(pad.caps, false), ys = Lines(pad.caps, true);
  const int height = static_cast<int>(ys.size()) * capRows - (capRows == 3 ? 1 : 0);
  const int top = p.Rows() - height + 1;
  for (const FaceCap& cap : pad.caps) {
    const auto [c1, c2] = Span(xs, cap.box.x, cap.box.w);
    const auto [r1, r2] = Span(ys, cap.box.y, cap.box.h);
    const Rect r{col + c1 * kCapCols, top + r1 * capRows, (c2 - c1 + 1) * kCapCols - 1,
                 (r2 - r1 + 1) * capRows - (capRows == 3 ? 1 : 0)};
    PutCap(p, cap, r);
  }
  return height;
}

// The command keys, each a cap with its legend beside it, wrapped to
// `width`; the rows they take, or only counted when `paint` is false.
int PutKeys(Painter& p, const FaceElement& keys, int col, int row, int width, bool paint) {
  int at = row;
  for (const FaceCap& cap : keys.caps) {
    const int first = at;
    for (const std::string& line : cap.legend) {
      for (const std::string& piece : Wrapped(line, width - 4)) {
        if (paint) p.Put(col + 4, at, piece, kWhite, col + width - 1);
        ++at;
      }
    }
    at = std::max(at, first + 1);
    if (!paint) continue;
    FaceCap shown = cap;
    shown.legend.clear();
    PutCap(p, shown, {col, first, 3, 1});
    p.Target({col, first, width, at - first}, cap.box);
  }
  return at - row;
}

Rect DialogSize(const FaceElement& d) {
  const Rect texts = Extent(d);
  const int capsWidth = static_cast<int>(d.caps.size()) * 4 - 1;
  return {1, 1, std::max(texts.cols, capsWidth) + 4,
          texts.rows + (d.caps.empty() ? 0 : (texts.rows > 0 ? 2 : 1)) + 2};
}

void PutDialog(Painter& p, const FaceElement& d, const Rect& r) {
  p.Fill(r, d.paper);
  const uint8_t ink = d.paper == kWhite ? kBlack : kWhite;
  for (int col = r.col; col <= r.Right(); ++col) {
    const bool left = col == r.col, right = col == r.Right();
    p.Put(col, r.row, left ? "\xda" : right ? "\xbf" : "\xc4", ink, r.Right());
    p.Put(col, r.Bottom(), left ? "\xc0" : right ? "\xd9" : "\xc4", ink, r.Right());
  }
  for (int row = r.row + 1; row < r.Bottom(); ++row) {
    p.Put(r.col, row, "\xb3", ink, r.Right());
    p.Put(r.Right(), row, "\xb3", ink, r.Right());
  }
  PutTexts(p, d, r.col + 2, r.row + 1, r.Right() - 1);
  const int capsRow = r.Bottom() - 1;
  for (std::size_t i = 0; i < d.caps.size(); ++i)
    PutCap(p, d.caps[i], {r.col + 2 + 4 * static_cast<int>(i), capsRow, 3, 1});
}

const FaceElement* Find(const TextFace& face, FaceRole role) {
  for (const FaceElement& e : face.elements)
    if (e.role == role) return &e;
  return nullptr;
}

}  // namespace

FaceOnTerminal TextFaceFrame(const TextFace& face, const std::array<uint8_t, 16>& colour, int cols,
                             int rows, bool brightBackgrounds) {
  Painter p(colour, std::max(cols, 0), std::max(rows, 0), brightBackgrounds);
  if (cols <= 0 || rows <= 0) return p.Take();
  const FaceElement* keys = Find(face, FaceRole::Keys);
  p.Fill({1, 1, cols, rows}, keys != nullptr ? keys->paper : kBlue);

  // Right: the key pad at the bottom, the display above it, the tape above.
  const int right = std::max(1, cols - kRightWidth + 1);
  const int inner = right + 1, innerWidth = kRightWidth - 2;
  int bottom = rows;
  if (const FaceElement* pad = Find(face, FaceRole::Pad)) bottom -= PutPad(p, *pad, inner);
  if (const FaceElement* display = Find(face, FaceRole::Display)) {
    p.Fill({inner, bottom, innerWidth, 1}, display->paper);
    PutTexts(p, *display, inner + 1, bottom, inner + innerWidth - 1);
    bottom -= 2;
  }
  if (const FaceElement* tape = Find(face, FaceRole::Tape); tape != nullptr && bottom >= 1) {
    const int shown = std::min(static_cast<int>(tape->texts.size()), bottom);
    const int first = static_cast<int>(tape->texts.size()) - shown;
    p.Fill({inner, bottom - shown + 1, innerWidth, shown}, tape->paper);
    for (int i = 0; i < shown; ++i) {
      const FaceText& t = tape->texts[static_cast<std::size_t>(first + i)];
      const int width = static_cast<int>(t.text.size());
      p.Put(inner + innerWidth - 1 - width, bottom - shown + 1 + i, t.text, t.colour,
            inner + innerWidth - 1);
    }
  }

  // Left: the register list and the command keys at the bottom.
  const int leftWidth = right - 2;
  const FaceElement* list = Find(face, FaceRole::List);
  const Rect listSize = list != nullptr ? Extent(*list) : Rect{};
  const int listWidth = list != nullptr ? listSize.cols + 2 : 0;
  const int keysCol = 2 + listWidth + (list != nullptr ? 1 : 0);
  const int keysWidth = std::max(0, leftWidth - keysCol + 1);
  const int keysRows = keys != nullptr ? PutKeys(p, *keys, keysCol, 1, keysWidth, false) : 0;
  const int blockRows = std::max(keysRows, listSize.rows + 2);
  const int blockTop = std::max(1, rows - blockRows + 1);
  if (list != nullptr) {
    p.Fill({2, blockTop, listWidth, listSize.rows + 2}, list->paper);
    PutTexts(p, *list, 3, blockTop + 1, 2 + listWidth - 2);
  }
  if (keys != nullptr) PutKeys(p, *keys, keysCol, blockTop, keysWidth, true);

  // The boxes over the face, one below the other: above the block where
  // they fit, else from the top over it.
  int dialogRows = 0;
  for (const FaceElement& e : face.elements)
    if (e.role == FaceRole::Dialog) dialogRows += DialogSize(e).rows;
  int row = dialogRows < blockTop ? std::max(1, (blockTop - dialogRows) / 2) : 1;
  for (const FaceElement& e : face.elements) {
    if (e.role != FaceRole::Dialog) continue;
    Rect r = DialogSize(e);
    r.cols = std::min(r.cols, leftWidth);
    r.col = 1 + std::max(0, (leftWidth - r.cols) / 2);
    r.row = row;
    PutDialog(p, e, r);
    row += r.rows;
  }
  return p.Take();
}

}  // namespace pc
