/*
 * Turns a text screen, a program's face or a chart into plain UTF-8 words, works out what is new
 * since the last words, and writes both as JSON. TextScreenWords, FaceWords and PictureChartWords
 * each build their result by passing code page 437 text through Words. Announcements then compares
 * two ScreenWords, and WordsJson takes its result along with the newer words. No state is kept
 * here, so the caller must hold on to the earlier ScreenWords to compare with.
 */
#include "platform/frontends/screen_words.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/frontends/cp437.h"

namespace pc {

namespace {

// Columns and rows count from 1 throughout, and both ends of a run of cells are included.
constexpr int kCols = TextScreen::kColumns, kRows = TextScreen::kShownRows;
// A bar is an item, never a line of the screen (a status line).
constexpr int kMaxBar = kCols / 2;
// Dark grey on black: the shadow a window casts.
constexpr uint8_t kShadow = 0x08;
// « and »: the marks of an item whose sub-menu or input area is open.
constexpr uint8_t kOpenLeft = 0xAE, kOpenRight = 0xAF;

// Shades, frames and blocks: lines to the eye, noise to the ear.
bool Drawing(uint8_t c) { return c >= 0xB0 && c <= 0xDF; }

// The background is bits 4 to 6 of the attribute. The top bit is masked off, so 0x74 and 0xF4 both
// give 7.
int Back(const TextScreen& s, int col, int row) { return (s.Attr(col, row) >> 4) & 7; }

// The raw code page 437 bytes, frames and marks included. The range is not checked, so callers
// keep it on the screen.
std::string CellsText(const TextScreen& s, int row, int first, int last) {
  std::string text;
  for (int c = first; c <= last; ++c) text += static_cast<char>(s.Char(c, row));
  return text;
}

// Whether every cell of the row from `first` to `last` has background
// `back`; a row off the screen has the background of any window.
bool RowInBack(const TextScreen& s, int row, int first, int last, int back) {
  if (row < 1 || row > kRows) return true;
  for (int c = first; c <= last; ++c)
    if (Back(s, c, row) != back) return false;
  return true;
}

// A candidate for the hilite. The weights in Rank keep its three tests apart: a bar spans at most
// 40 cells, so its length adds at most 39, less than the 100 a side is worth, and two sides are
// less than the 1000 for open. Ten cells with the window above and below rank 9 - 200 = -191; six
// cells with one side rank 5 - 100 = -95 and lose.
struct Bar {
  int row = 0, first = 0, last = 0;
  bool open = false;  // marked as open
  int sides = 0;      // of above and below, how many lie in its window
  std::string words;
  // The better bar ranks lower: not open, then in its window on more
  // sides, then shorter.
  int Rank() const { return (open ? 1000 : 0) - sides * 100 + last - first; }
};

// A run that holds the visible cursor is the field being edited, not the hilite.
bool Holds(const Bar& bar, const CursorSpot& cursor) {
  return cursor.visible && cursor.row == bar.row && cursor.col >= bar.first &&
         cursor.col <= bar.last;
}

// Cuts each row into the longest runs of one background, drops those that cannot be a bar, and
// keeps the best by Rank.
std::optional<Bar> HiliteBar(const TextScreen& s, const CursorSpot& cursor) {
  std::optional<Bar> best;
  for (int row = 1; row <= kRows; ++row) {
    // The loop header does not advance, so every way through the body must set first to next, or
    // the scan would never end.
    for (int first = 1; first <= kCols;) {
      const int back = Back(s, first, row);
      int last = first;
      // Stays true only if each cell is exactly the shadow's attribute, so a bar on black with
      // other letters, such as 0x02, is still considered.
      bool shadow = s.Attr(first, row) == kShadow;
      while (last < kCols && Back(s, last + 1, row) == back) {
        ++last;
        shadow = shadow && s.Attr(last, row) == kShadow;
      }
      const int next = last + 1;
      // A run that touches column 1 or the last column has no neighbour on that side. Dropping it
      // here also keeps the reads at first - 1 and last + 1 on the screen.
      if (first == 1 || last == kCols || last == first || last - first >= kMaxBar || shadow) {
        first = next;
        continue;
      }
      // The same window on either side: a bar half hidden by a window
      // over it is no bar.
      const int window = Back(s, first - 1, row);
      // Whole attributes are compared, not just backgrounds: 0x70 on the left and 0x74 on the
      // right share background 7 but belong to two windows.
      if (window == back || s.Attr(last + 1, row) != s.Attr(first - 1, row)) {
        first = next;
        continue;
      }
      Bar bar;
      bar.row = row;
      bar.first = first;
      bar.last = last;
      bar.sides = (RowInBack(s, row - 1, first, last, window) ? 1 : 0) +
                  (RowInBack(s, row + 1, first, last, window) ? 1 : 0);
      const std::string text = CellsText(s, row, first, last);
      // The marks must be looked for in the raw text, since Words turns them into blanks.
      bar.open = text.find(static_cast<char>(kOpenLeft)) != std::string::npos ||
                 text.find(static_cast<char>(kOpenRight)) != std::string::npos;
      bar.words = Words(text);
      // With <=, the bar found later wins a tie: the lower one, or the one further right on the
      // same row.
      if (bar.sides > 0 && !bar.words.empty() && !Holds(bar, cursor) &&
          (!best || bar.Rank() <= best->Rank()))
        best = bar;
      first = next;
    }
  }
  return best;
}

// The cells of the cursor's attribute about it, up to a frame.
std::string FieldAt(const TextScreen& s, const CursorSpot& cursor) {
  // A hidden cursor or one off the screen has no field, and no cell is read for it.
  if (!cursor.visible || cursor.row < 1 || cursor.row > kRows || cursor.col < 1 ||
      cursor.col > kCols)
    return {};
  const uint8_t attr = s.Attr(cursor.col, cursor.row);
  // The column is tested before the cell is read, so the search stops at the screen's edges.
  const auto inField = [&](int c) {
    return c >= 1 && c <= kCols && s.Attr(c, cursor.row) == attr && !Drawing(s.Char(c, cursor.row));
  };
  // The cursor's own cell is taken without a test. If it is a frame, Words makes a blank of it.
  int first = cursor.col, last = cursor.col;
  while (inField(first - 1)) --first;
  while (inField(last + 1)) ++last;
  return Words(CellsText(s, cursor.row, first, last));
}

void AppendJson(std::string& out, std::string_view utf8) {
  out += '"';
  for (const char ch : utf8) {
    // Without the cast, bytes of UTF-8 above 0x7F could be negative where char is signed and would
    // be escaped as control characters.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += ch;
    }
  }
  out += '"';
}

void AppendJsonList(std::string& out, const std::vector<std::string>& items) {
  out += '[';
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    AppendJson(out, items[i]);
  }
  out += ']';
}

// Finds the tape by the title FaceWords gives it, so the two must agree. The pointer leads into w
// and lasts only as long as w.lists is unchanged; it is null when there is no tape.
const WordsList* Tape(const ScreenWords& w) {
  for (const WordsList& l : w.lists)
    if (l.title == "Tape") return &l;
  return nullptr;
}

// The lines at the end of `now` that `before` did not have: `now` after
// the longest run that ends `before`. None when they share no line, as
// when the tape is scrolled or shown anew.
std::vector<std::string> NewAtEnd(const std::vector<std::string>& before,
                                  const std::vector<std::string>& now) {
  if (before.empty()) return now;
  // The longest run is tried first so that repeated lines are not told twice: from {a, a} to {a,
  // a, b} two lines are shared and only b is new, where a run of one would give a and b.
  for (std::size_t shared = std::min(before.size(), now.size()); shared > 0; --shared)
    if (std::equal(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(shared),
                   before.end() - static_cast<std::ptrdiff_t>(shared)))
      return {now.begin() + static_cast<std::ptrdiff_t>(shared), now.end()};
  return {};
}

// Empty parts are skipped together with their separator, so a key without a legend gives "C" and
// not "C: ".
std::string Joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string text;
  for (const std::string& p : parts) {
    if (p.empty()) continue;
    if (!text.empty()) text += between;
    text += p;
  }
  return text;
}

}  // namespace

// A blank is only remembered when it is met, and written just before the next visible character,
// which is why none appears at either end. Frames separate words in the same way: "│ 1.│Q1   │"
// becomes "1. Q1".
std::string Words(std::string_view cp437) {
  std::string words;
  bool blank = false;
  for (const char ch : cp437) {
    const auto c = static_cast<uint8_t>(ch);
    if (c == ' ' || c == 0 || c == 0xFF || c == kOpenLeft || c == kOpenRight || Drawing(c)) {
      blank = !words.empty();
      continue;
    }
    if (blank) words += ' ';
    blank = false;
    // Other codes below 0x20 are not blanks: on the PC screen they are pictures, such as 0x18, the
    // up arrow.
    AppendUtf8(words, Cp437ToUnicode(c));
  }
  return words;
}

// Fills rows, hilite, field and label, and leaves the face and chart parts empty. The label is
// made last because it repeats the hilite and the field, as in "Text screen, on Data".
ScreenWords TextScreenWords(const TextScreen& screen, const CursorSpot& cursor) {
  ScreenWords w;
  for (int row = 1; row <= kRows; ++row) {
    std::string line = Words(CellsText(screen, row, 1, kCols));
    if (!line.empty()) w.rows.push_back(std::move(line));
  }
  if (const std::optional<Bar> bar = HiliteBar(screen, cursor)) w.hilite = bar->words;
  w.field = FieldAt(screen, cursor);
  w.label = "Text screen";
  if (!w.hilite.empty()) w.label += ", on " + w.hilite;
  if (!w.field.empty()) w.label += ", field " + w.field;
  return w;
}

// Lists come out in the order of the face's elements. If there are several displays, the last one
// counts.
ScreenWords FaceWords(const TextFace& face) {
  ScreenWords w;
  for (const FaceElement& e : face.elements) {
    std::vector<std::string> texts;
    for (const FaceText& t : e.texts) texts.push_back(Words(t.text));
    switch (e.role) {
      case FaceRole::Display: w.display = Joined(texts, " "); break;
      case FaceRole::List: {
        // The title lines are those no click stands on.
        WordsList list;
        std::size_t i = 0;
        // The index carries on into the next loop. Once one text has a click target, all texts
        // after it are items, even those without a target.
        for (; i < e.texts.size() && e.texts[i].target.Empty(); ++i)
          list.title = Joined({list.title, texts[i]}, " ");
        for (; i < texts.size(); ++i)
          if (!texts[i].empty()) list.items.push_back(texts[i]);
        w.lists.push_back(std::move(list));
        break;
      }
      case FaceRole::Tape: {
        WordsList list{"Tape", {}};
        for (std::string& t : texts)
          if (!t.empty()) list.items.push_back(std::move(t));
        w.lists.push_back(std::move(list));
        break;
      }
      case FaceRole::Keys: {
        WordsList list{"Keys", {}};
        for (const FaceCap& c : e.caps) {
          std::vector<std::string> legend;
          for (const std::string& l : c.legend) legend.push_back(Words(l));
          list.items.push_back(Joined({Words(c.label), Joined(legend, ". ")}, ": "));
        }
        w.lists.push_back(std::move(list));
        break;
      }
      case FaceRole::Pad:  // the digits and operators, as the keyboard has them
        break;
      case FaceRole::Dialog: {
        // The first text is the title; the other texts and then the labels of the caps are the
        // items. The true marks it as a box, which Announcements needs to tell it from a plain
        // list.
        WordsList list{texts.empty() ? std::string() : texts.front(), {}, true};
        for (std::size_t i = 1; i < texts.size(); ++i)
          if (!texts[i].empty()) list.items.push_back(texts[i]);
        for (const FaceCap& c : e.caps) list.items.push_back(Words(c.label));
        if (!list.title.empty() || !list.items.empty()) w.lists.push_back(std::move(list));
        break;
      }
    }
  }
  w.label = w.display.empty() ? "Calculator" : "Calculator, display " + w.display;
  return w;
}

// Empty cells are kept, so that each value stays under its heading.
ChartWords PictureChartWords(const PictureWords& words) {
  ChartWords c{Words(words.summary), {}, {}};
  for (const std::string& line : words.description) c.description.push_back(Words(line));
  for (const std::vector<std::string>& row : words.table) {
    std::vector<std::string>& cells = c.table.emplace_back();
    for (const std::string& cell : row) cells.push_back(Words(cell));
  }
  return c;
}

// The order of the checks is the order of speaking: hilite, field, tape, display, boxes, chart.
// Something that became empty is not mentioned.
std::vector<std::string> Announcements(const ScreenWords& before, const ScreenWords& now) {
  std::vector<std::string> say;
  if (now.hilite != before.hilite && !now.hilite.empty()) say.push_back(now.hilite);
  if (now.field != before.field && !now.field.empty()) say.push_back(now.field);
  std::vector<std::string> added;
  if (const WordsList* tape = Tape(now)) {
    const WordsList* was = Tape(before);
    // A face that had no tape before counts as one with an empty tape, so all its lines are new.
    added = NewAtEnd(was ? was->items : std::vector<std::string>{}, tape->items);
    say.insert(say.end(), added.begin(), added.end());
  }
  // The blank before the display's text makes it match a whole word: a new line "= 3" has told the
  // display 3, but "+ 12" has not told a display of 2.
  const bool toldByTape =
      !added.empty() && (added.back() == now.display || added.back().ends_with(" " + now.display));
  if (now.display != before.display && !now.display.empty() && !toldByTape)
    say.push_back(now.display);
  for (const WordsList& l : now.lists) {
    // Title and items are compared as well, so a box whose items change is announced again, while
    // one that stays as it was is not.
    if (!l.box || std::find(before.lists.begin(), before.lists.end(), l) != before.lists.end())
      continue;
    say.push_back(Joined({l.title, Joined(l.items, ", ")}, ": "));
  }
  // Only the summary is compared; a change in the description or the table alone is not announced.
  if (now.chart.summary != before.chart.summary && !now.chart.summary.empty())
    say.push_back(now.chart.summary);
  return say;
}

// Every key is written even when its value is empty, so the page finds the same shape each time.
// The box mark of a list is not passed on.
std::string WordsJson(const ScreenWords& w, const std::vector<std::string>& say) {
  std::string out = "{\"label\":";
  AppendJson(out, w.label);
  out += ",\"rows\":";
  AppendJsonList(out, w.rows);
  out += ",\"hilite\":";
  AppendJson(out, w.hilite);
  out += ",\"field\":";
  AppendJson(out, w.field);
  out += ",\"display\":";
  AppendJson(out, w.display);
  out += ",\"lists\":[";
  for (std::size_t i = 0; i < w.lists.size(); ++i) {
    if (i > 0) out += ',';
    out += "{\"title\":";
    AppendJson(out, w.lists[i].title);
    out += ",\"items\":";
    AppendJsonList(out, w.lists[i].items);
    out += '}';
  }
  out += "],\"chart\":{\"summary\":";
  AppendJson(out, w.chart.summary);
  out += ",\"description\":";
  AppendJsonList(out, w.chart.description);
  out += ",\"table\":[";
  for (std::size_t i = 0; i < w.chart.table.size(); ++i) {
    if (i > 0) out += ',';
    AppendJsonList(out, w.chart.table[i]);
  }
  out += "]},\"say\":";
  AppendJsonList(out, say);
  out += '}';
  return out;
}

}  // namespace pc
