/*
 * Moves values between the input areas and the chart document. BindingFor reads the open sub-menu,
 * the hilites and the chart type and answers with a Binding: the cell's line, the rule and the
 * limits. ExchangeValue hands that to the routine for its rule, which fetches into the record or
 * checks and stores. Because the binding is worked out afresh on each call, the menu state has to
 * be the same at the store as it was at the fetch.
 */
#include "quorva/menus/input_cells.h"

#include <optional>
#include <string>
#include <string_view>

#include "quorva/document/chart_cells.h"

namespace quorva {

namespace {

// Whole and Real cells are put into standard form even by a fetch or a refused store; Letter and
// Text cells change only on an accepted store.
enum class Rule { Whole, Real, Letter, Text };

// Cells are named by their line in the chart file.
constexpr int Cell1Line(int n) { return n; }
constexpr int Cell2Line(int n) { return 170 + n; }
constexpr int Cell3Line(int n) { return 370 + n; }
constexpr int Cell9Line(int n) { return 442 + n; }
constexpr int Cell40Line(int n) { return 871 + n; }

struct Binding {
  Rule Kind = Rule::Text;
  int Line = 0;              // the cell, by its line in the chart file
  int Width = 0;             // whole numbers: the width written back
  bool NotNegative = false;  // numbers below 0 are refused
  int32_t Max = -1;          // whole numbers above Max are refused; -1: no limit
  std::string_view Letters;  // letters: the texts allowed, one character each
  int Message = 0;
};

// A value whose integer part does not fit its cell is refused with this
// message rather than stored cut to a different number.
constexpr int kInvalidValue = 9;
constexpr int kRealDecimals = 7;

// Each whole-number item refuses negatives, so a max of -1 removes only the upper limit.
Binding WholeBinding(int line, int width, int32_t max, int message) {
  return {Rule::Whole, line, width, true, max, {}, message};
}
Binding RealBinding(int index, bool notNegative, int message) {
  return {Rule::Real, Cell9Line(index), 0, notNegative, -1, {}, message};
}
Binding LetterBinding(int index, std::string_view letters, int message) {
  return {Rule::Letter, Cell1Line(index), 0, false, -1, letters, message};
}
Binding TextBinding(int index) { return {Rule::Text, Cell40Line(index), 0, false, -1, {}, 0}; }

constexpr std::string_view kYesNo = "yYnN";
constexpr std::string_view kSideBottom = "sSbB";

// An empty result means the item has no cell here, and ExchangeValue then does nothing.
std::optional<Binding> BindingFor(const MenuContext& q, int item) {
  const MenuEngine& e = q.Engine;
  const auto& mm = q.Menus.MainMenus;
  // Only chart type "I" has the size, relationship and side/bottom cells; for other types the same
  // item numbers are left unbound.
  const bool pie = ChartType(q.Document) == std::string_view("I");
  if (e.CurrentSubMenu == 0) {
    if (e.CurrentMainMenu != kEnhancementsMenu) return std::nullopt;
    if (item == 1) return WholeBinding(Cell2Line(200), 2, 15, 1);
    if (pie && item == 8) return WholeBinding(Cell3Line(36), 3, 150, 6);
    if (pie && item == 9) return LetterBinding(139, kYesNo, 3);
    return std::nullopt;
  }
  switch (e.CurrentSubMenu) {
    case kTitleMenu: {
      const int t = mm[kTitlesMenu].Hilite;
      if (t < 1 || t > 5) return std::nullopt;
      switch (item) {
        case 1: return TextBinding(t);
        case 2: return WholeBinding(Cell2Line(180 + t), 2, 15, 1);
        case 3: return WholeBinding(Cell1Line(120 + t), 1, 9, 2);
        case 4: return WholeBinding(Cell1Line(140 + t), 1, 4, 2);
      }
      return std::nullopt;
    }
    case kNoteMenu: {
      const int n = mm[kNotesMenu].Hilite;
      if (n < 1 || n > 9) return std::nullopt;
      switch (item) {
        // Notes come straight after the five titles in each group of cells: note 1 has text 6,
        // colour 186, font 126 and size 146.
        case 1: return TextBinding(5 + n);
        case 2: return WholeBinding(Cell2Line(185 + n), 2, 15, 1);
        case 3: return WholeBinding(Cell1Line(125 + n), 1, 9, 2);
        case 4: return WholeBinding(Cell1Line(145 + n), 1, 4, 2);
      }
      return std::nullopt;
    }
    case kLineGroupMenu: {
      // The first "Enhancements" item is the background, which is no line group, so hilite 2 is
      // group 1.
      const int g = mm[kEnhancementsMenu].Hilite - 1;
      if (g < 1 || g > 5) return std::nullopt;
      // Each group has three neighbouring cells: exists, thickness and style. Group 3 has base 155
      // + 3 * 2 = 161, so its thickness is Cell1[162].
      const int base = 155 + 3 * (g - 1);
      switch (item) {
        case 1: return LetterBinding(base, kYesNo, 3);
        // Line colours go up to 16, one more than the colours of titles, notes and background.
        case 2: return WholeBinding(Cell2Line(194 + g), 2, 16, 1);
        case 3: return WholeBinding(Cell1Line(base + 1), 1, 4, 2);
        case 4: return WholeBinding(Cell1Line(base + 2), 1, 9, 2);
      }
      return std::nullopt;
    }
    case kAnnotationNamesMenu:
      if (pie && (item == 3 || item == 4)) return LetterBinding(140, kSideBottom, 7);
      return std::nullopt;
    case kChartLimitsMenu:
      switch (item) {
        // Message 0 is never shown for the low and high limits: they have no range test, and a
        // number too large gets kInvalidValue.
        case 1: return RealBinding(428, false, 0);
        case 2: return RealBinding(429, false, 0);
        case 3: return RealBinding(427, true, 5);
        // Without a maximum, the cell's width sets the limit: 999 fits three characters, and 1234
        // is refused with kInvalidValue.
        case 5: return WholeBinding(Cell3Line(35), 3, -1, 5);
      }
      return std::nullopt;
    case kRoomMenu:
      if (item >= 1 && item <= 4) return WholeBinding(Cell3Line(30 + item), 3, -1, 5);
      return std::nullopt;
  }
  return std::nullopt;
}

// Fixed notation with 7 decimals, cut to 9 characters, without trailing
// zeros of the fraction or a trailing point; nothing when the integer part
// alone does not fit.
std::optional<std::string> RealCellText(rtl::Real x) {
  std::string text = rtl::StrFixed(x, 0, kRealDecimals);
  constexpr std::size_t kCell = 9;
  const std::size_t point = text.find('.');
  // A point at position 9 is still fine: 250000000 fills the cell exactly. Ten digits before the
  // point would be cut to another number, so they give nothing.
  if (point != std::string::npos && point > kCell) return std::nullopt;
  // Cuts without rounding: 123456.7890000 becomes 123456.78.
  if (text.size() > kCell) text.resize(kCell);
  // Looked for again after the cut, because a whole number filling the cell has lost its point and
  // its zeros must stay.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

void ExchangeWhole(ChartDocument& doc, const Binding& b, ExchangeRecord& r, int& error) {
  ChartDocument& d = doc;
  // The old number is the default result, kept on a fetch or a refusal. Text that is no number
  // counts as 0.
  int32_t scratch = rtl::ValInt(CellOfLine(d, b.Line));
  if (r.Direction == kFetch) {
    r.Integer = scratch;
  } else if ((b.NotNegative && r.Integer < 0) || (b.Max >= 0 && r.Integer > b.Max)) {
    // Comes before the width test, so -1 gets the item's own message.
    error = b.Message;
  } else if (rtl::StrInt(r.Integer, b.Width).size() > CellWidthOfLine(b.Line)) {
    error = kInvalidValue;
  } else {
    scratch = r.Integer;
  }
  // Runs on every path. A refused 16 over "0" leaves the value 0 but rewrites the cell as " 0".
  SetCellOfLine(d, b.Line, rtl::StrInt(scratch, b.Width));
}

void ExchangeReal(ChartDocument& doc, const Binding& b, ExchangeRecord& r, int& error) {
  ChartDocument& d = doc;
  rtl::Real scratch = rtl::ValReal(CellOfLine(d, b.Line));
  if (r.Direction == kFetch) {
    r.Number = scratch;
  } else if (b.NotNegative && r.Number < 0) {
    // As with whole numbers, the old value survives a refusal and is written back below in
    // standard form.
    error = b.Message;
  } else if (!RealCellText(r.Number)) {
    error = kInvalidValue;
  } else {
    scratch = r.Number;
  }
  // A cell whose number does not fit the standard form keeps its text.
  if (auto text = RealCellText(scratch)) SetCellOfLine(d, b.Line, *text);
}

void ExchangeLetter(ChartDocument& doc, const Binding& b, ExchangeRecord& r, int& error) {
  ChartDocument& d = doc;
  if (r.Direction == kFetch) {
    r.Text = CellOfLine(d, b.Line);
    return;
  }
  const std::string_view typed = r.Text.view();
  // The length test refuses an empty entry and "yy"; the letter is then stored in the case it was
  // typed.
  if (typed.size() != 1 || b.Letters.find(typed[0]) == std::string_view::npos) {
    error = b.Message;
    return;
  }
  SetCellOfLine(d, b.Line, typed);
}

void ExchangeText(ChartDocument& doc, const Binding& b, ExchangeRecord& r) {
  if (r.Direction == kFetch)
    r.Text = CellOfLine(doc, b.Line);
  else
    SetCellOfLine(doc, b.Line, r.Text.view());
}

}  // namespace

void ExchangeValue(MenuContext& q, ExchangeRecord& record, int item, int& error) {
  const std::optional<Binding> b = BindingFor(q, item);
  if (!b) return;
  switch (b->Kind) {
    case Rule::Whole: ExchangeWhole(q.Document, *b, record, error); break;
    case Rule::Real: ExchangeReal(q.Document, *b, record, error); break;
    case Rule::Letter: ExchangeLetter(q.Document, *b, record, error); break;
    case Rule::Text: ExchangeText(q.Document, *b, record); break;
  }
}

}  // namespace quorva
