#pragma once
// The screen in words, for a page that a screen reader reads: the text
// screen's rows, the hilite bar's item and the field being edited; a
// program's face (text_face.h) as its display and lists; a chart as its
// summary, description and data table. And what is new since the words
// before, to be announced. Texts are UTF-8.
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/text_screen.h"
#include "platform/machine/picture_words.h"
#include "platform/machine/text_face.h"

namespace pc {

struct WordsList {
  std::string title;
  std::vector<std::string> items;
  bool box = false;  // a box open over the face
  friend bool operator==(const WordsList&, const WordsList&) = default;
};

struct ChartWords {
  std::string summary;
  std::vector<std::string> description;         // a sentence a line
  std::vector<std::vector<std::string>> table;  // the head row first
};

struct ScreenWords {
  std::string label;              // what the screen shows, in a few words
  std::vector<std::string> rows;  // the text screen's rows that hold words
  std::string hilite;             // the hilite bar's item
  std::string field;              // the field the cursor is in
  std::string display;            // a face's display
  std::vector<WordsList> lists;   // a face's lists (registers, tape, keys, boxes)
  ChartWords chart;
};

// Where the text cursor shows (1-based), when it does.
struct CursorSpot {
  bool visible = false;
  int col = 0, row = 0;
};

// A code page 437 text as words: frames, shades and blocks become blanks,
// blanks run together, none at either end.
std::string Words(std::string_view cp437);

// The 25 shown rows of the text screen. The hilite bar is a run of cells
// on one row (at most half of it) in a background of their own, between
// two cells of one attribute of another (its window) and with the window
// above or below it (off the screen counts as the window); a bar marked as
// open (« ») gives way to the bar of what it opened, a bar with the window
// above and below to one with it on one side, and a longer bar to a
// shorter. The window's shadow is no bar. The field is the run of cells of
// one attribute the visible cursor is in, up to a frame.
ScreenWords TextScreenWords(const TextScreen& screen, const CursorSpot& cursor);

// A face: its display, its lists (the registers, the tape's lines, the
// command keys with their legends) and the boxes open over it.
ScreenWords FaceWords(const TextFace& face);

// A picture as the program says it, in UTF-8.
ChartWords PictureChartWords(const PictureWords& words);

// What to announce of `now` after `before`: the hilite and the field where
// they changed, the new lines at the end of the tape, the display when it
// changed and says more than the last new tape line, a box newly opened.
std::vector<std::string> Announcements(const ScreenWords& before, const ScreenWords& now);

// The words and the announcements as the page takes them: {"label",
// "rows", "hilite", "field", "display", "lists": [{"title", "items"}],
// "chart": {"summary", "description", "table"}, "say": [...]}.
std::string WordsJson(const ScreenWords& words, const std::vector<std::string>& say);

}  // namespace pc
