#include "platform/frontends/terminal_text_layout.h"

#include <cmath>
#include <initializer_list>

namespace pc {

namespace {

// How far a text may move from its row to a free one.
constexpr int kMaxShift = 2;
// How far a horizontal text may move along its row to keep off the column
// of an upward title.
constexpr int kMaxSideways = 3;

// Beside: a cell next to an upward text's character, kept free so that the
// title reads as a column of its own.
enum class Cell : uint8_t { Picture, Blank, Character, Beside };

// A text along its own line: `first` the cell of its first character,
// `across` the line's position in cells (fractional). The characters run on
// from cell to cell, centred on the middle of the text's box, so that the
// text keeps its place whether the cells are wider or narrower than its
// glyphs.
struct Line {
  int first = 0;
  double across = 0;
};

Line LayOut(const DrawnText& t, double perAlong, double perAcross) {
  // Along the text: x for horizontal text, y downwards for upward text (its
  // reading order runs from the top of its box).
  const double middle = (t.vertical ? t.y : t.x) + t.width / 2.0;
  const double length = static_cast<double>(t.text.size());
  return {static_cast<int>(std::floor(middle / perAlong - length / 2.0 + 0.5)),
          ((t.vertical ? t.x : t.y) + t.height / 2.0) / perAcross};
}

}  // namespace

std::vector<PlacedChar> PlaceTexts(const std::vector<DrawnText>& texts, int surfaceWidth,
                                   int surfaceHeight, int cols, int rows) {
  std::vector<PlacedChar> placed;
  if (cols <= 0 || rows <= 0 || surfaceWidth <= 0 || surfaceHeight <= 0) return placed;
  const double perCol = static_cast<double>(surfaceWidth) / cols;
  const double perRow = static_cast<double>(surfaceHeight) / rows;
  std::vector<Cell> state(static_cast<std::size_t>(cols) * rows, Cell::Picture);
  std::vector<int> index(state.size(), -1);  // into `placed`
  const auto cellAt = [&](bool vertical, int along, int across) -> int {
    const int col = vertical ? across : along, row = vertical ? along : across;
    if (col < 0 || row < 0 || col >= cols || row >= rows) return -1;
    return row * cols + col;
  };
  // Upward texts first, each in a column of its own; then the horizontal
  // ones. Within each, the latest text first: what is placed stays.
  std::vector<const DrawnText*> order;
  for (const bool vertical : {true, false})
    for (auto t = texts.rbegin(); t != texts.rend(); ++t)
      if (t->vertical == vertical && !t->text.empty()) order.push_back(&*t);
  for (const DrawnText* t : order) {
    Line line = LayOut(*t, t->vertical ? perRow : perCol, t->vertical ? perCol : perRow);
    const int own = static_cast<int>(std::floor(line.across));
    const bool lowerHalf = line.across - own >= 0.5;
    // Whether the text's characters from `first` on row `across` meet a cell
    // in one of the states.
    const auto meets = [&](int first, int across, std::initializer_list<Cell> states) {
      for (std::size_t i = 0; i < t->text.size(); ++i) {
        if (t->text[i] == ' ') continue;
        const int at = cellAt(t->vertical, first + static_cast<int>(i), across);
        if (at < 0) continue;
        for (const Cell c : states)
          if (state[static_cast<std::size_t>(at)] == c) return true;
      }
      return false;
    };
    if (!t->vertical && meets(line.first, own, {Cell::Beside})) {
      for (int d = 1; d <= kMaxSideways; ++d) {
        if (!meets(line.first + d, own, {Cell::Beside, Cell::Character})) {
          line.first += d;
          break;
        }
        if (!meets(line.first - d, own, {Cell::Beside, Cell::Character})) {
          line.first -= d;
          break;
        }
      }
    }
    const auto free = [&](int across) {
      return !meets(line.first, across, {Cell::Character, Cell::Beside});
    };
    int across = own;
    if (!free(own)) {
      // Nearest first, the side the text leans to before the other.
      for (int shift = 1; shift <= kMaxShift && across == own; ++shift) {
        for (const int side : {lowerHalf ? 1 : -1, lowerHalf ? -1 : 1}) {
          const int candidate = own + side * shift;
          const int limit = t->vertical ? cols : rows;
          if (candidate >= 0 && candidate < limit && free(candidate)) {
            across = candidate;
            break;
          }
        }
      }
    }
    const auto put = [&](int at, uint8_t ch, Cell want) {
      const PlacedChar c{at % cols, at / cols, ch, t->colour};
      int& slot = index[static_cast<std::size_t>(at)];
      if (slot >= 0) {
        placed[static_cast<std::size_t>(slot)] = c;
      } else {
        slot = static_cast<int>(placed.size());
        placed.push_back(c);
      }
      state[static_cast<std::size_t>(at)] = want;
    };
    // Word by word: a word that would touch a later text's characters is
    // left out whole rather than mixed into them.
    const std::string& text = t->text;
    for (std::size_t k = 0; k < text.size();) {
      const auto cell = [&](std::size_t i) {
        return cellAt(t->vertical, line.first + static_cast<int>(i), across);
      };
      if (text[k] == ' ') {
        const int at = cell(k);
        if (at >= 0 && state[static_cast<std::size_t>(at)] == Cell::Picture)
          put(at, ' ', Cell::Blank);
        ++k;
        continue;
      }
      std::size_t end = k;
      bool clear = true;
      for (; end < text.size() && text[end] != ' '; ++end) {
        const int at = cell(end);
        clear = clear && (at < 0 || (state[static_cast<std::size_t>(at)] != Cell::Character &&
                                     state[static_cast<std::size_t>(at)] != Cell::Beside));
      }
      for (std::size_t i = k; clear && i < end; ++i) {
        if (const int at = cell(i); at >= 0)
          put(at, static_cast<uint8_t>(text[i]), Cell::Character);
        if (!t->vertical) continue;
        for (const int side : {-1, 1}) {
          const int beside = cellAt(true, line.first + static_cast<int>(i), across + side);
          if (beside >= 0 && state[static_cast<std::size_t>(beside)] == Cell::Picture)
            state[static_cast<std::size_t>(beside)] = Cell::Beside;
        }
      }
      k = end;
    }
  }
  return placed;
}

}  // namespace pc
