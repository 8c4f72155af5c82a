/*
 * Draws one hand-built face with TextFaceFrame and searches the resulting cell grid for the texts
 * that should stand in it. Sample supplies the face and Identity the colour map; Row and RowOf
 * turn cells back into strings, so the checks look for texts and their relative places, not for
 * fixed coordinates. The click test reads the frame's target list as well, going from a found text
 * to the pixel it stands for.
 */
#include "platform/frontends/terminal_face.h"

#include <gtest/gtest.h>

#include <string>

namespace pc {
namespace {

// Entry i maps to i, so the map itself changes no colour number.
std::array<uint8_t, 16> Identity() {
  std::array<uint8_t, 16> c{};
  for (int i = 0; i < 16; ++i) c[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i);
  return c;
}

std::string Row(const TermFrame& f, int row) {
  std::string text;
  for (int col = 1; col <= f.cols; ++col) {
    const char32_t g = f.At(col, row).glyph;
    // A glyph outside ASCII becomes a single '#', so each cell stays one byte and a string offset
    // plus 1 is the cell's column.
    text += g < 0x80 ? static_cast<char>(g) : '#';
  }
  return text;
}

// The topmost match wins. Rows count from 1, which leaves 0 free to mean that the text is nowhere.
int RowOf(const TermFrame& f, const std::string& text) {
  for (int row = 1; row <= f.rows; ++row)
    if (Row(f, row).find(text) != std::string::npos) return row;
  return 0;
}

// A pad of four caps in a square, one twice as tall beside them; a tape of
// thirty lines; a list; a key; a dialog.
TextFace Sample() {
  TextFace face;
  FaceElement keys{FaceRole::Keys, {}, {}, 1};
  keys.caps.push_back({"Q", {"Quit"}, {10, 400, 35, 35}, false, false});
  FaceElement pad{FaceRole::Pad, {}, {}, 0};
  pad.caps.push_back({"7", {"Home"}, {469, 300, 35, 35}, false, false});
  pad.caps.push_back({"8", {}, {509, 300, 35, 35}, false, false});
  pad.caps.push_back({"4", {}, {469, 340, 35, 35}, false, false});
  pad.caps.push_back({"5", {}, {509, 340, 35, 35}, false, false});
  // The cap covers y 300 up to 375, the same span as the two rows beside it (340 + 35 = 375).
  pad.caps.push_back({"+", {}, {549, 300, 35, 75}, true, true});
  FaceElement tape{FaceRole::Tape, {}, {}, 15};
  for (int i = 1; i <= 30; ++i) {
    const std::string n = std::to_string(i);
    // Each line is 20 characters, a sign and a number padded to 19: for 7, a '+', 18 blanks and
    // "7".
    tape.texts.push_back({0, i - 1, "+" + std::string(19 - n.size(), ' ') + n, 0, {}});
  }
  FaceElement list{FaceRole::List, {}, {}, 15};
  list.texts.push_back({0, 0, "Registers:", 0, {}});
  list.texts.push_back({0, 1, "1.  5", 0, {22, 250, 167, 11}});
  face.elements = {keys, pad, tape, list};
  return face;
}

TEST(TextFaceFrame, FitsTheTerminalAndUsesMoreRoom) {
  for (const auto& [cols, rows] : {std::pair{80, 24}, std::pair{120, 40}}) {
    const FaceOnTerminal shown = TextFaceFrame(Sample(), Identity(), cols, rows);
    ASSERT_EQ(shown.frame.cols, cols);
    ASSERT_EQ(shown.frame.rows, rows);
    // The tape's newest lines, in order, the newest at the bottom.
    const int last = RowOf(shown.frame, "+                 30");
    // Stops here when the text is missing: the loop below counts rows back from `last`, and 0 is
    // no row of the grid.
    ASSERT_GT(last, 0) << rows;
    for (int back = 1; back <= 8; ++back) {
      // One row up must show 29, two rows up 28, and so on to 22.
      const std::string n = std::to_string(30 - back);
      EXPECT_NE(Row(shown.frame, last - back).find("+" + std::string(19 - n.size(), ' ') + n),
                std::string::npos)
          << back;
    }
    // The pad: 7 over 4, 8 beside 7, the tall + beside both; legends under labels.
    const int sevens = RowOf(shown.frame, "7     8");
    ASSERT_GT(sevens, last);
    EXPECT_NE(Row(shown.frame, sevens + 1).find("Home"), std::string::npos);
    // Five blanks between the labels put the 8 six columns right of the 7.
    EXPECT_EQ(Row(shown.frame, sevens).find('7') + 6, Row(shown.frame, sevens).find('8'));
    EXPECT_NE(RowOf(shown.frame, "4     5"), 0);
    const std::size_t plus = Row(shown.frame, sevens).find('+');
    ASSERT_NE(plus, std::string::npos);
    // `plus` is an offset from 0 while At counts columns from 1, hence the + 1.
    EXPECT_EQ(shown.frame.At(static_cast<int>(plus) + 1, sevens).fg, 15) << "lit";
    EXPECT_EQ(shown.frame.At(static_cast<int>(plus) + 1, sevens).bg, 8) << "dark";
    EXPECT_NE(RowOf(shown.frame, "Q  Quit"), 0);
    EXPECT_NE(RowOf(shown.frame, "1.  5"), 0);
  }
}

TEST(TextFaceFrame, ClicksOnTextsAndCapsAreClicksOnTheirBoxes) {
  const FaceOnTerminal shown = TextFaceFrame(Sample(), Identity(), 80, 24);
  const auto at = [&](int col, int row) -> const CellTarget* {
    // Searched from the back because the latest drawn comes last: where targets overlap, the one
    // on top is found.
    for (auto t = shown.targets.rbegin(); t != shown.targets.rend(); ++t)
      if (col >= t->col1 && col <= t->col2 && row >= t->row1 && row <= t->row2) return &*t;
    return nullptr;
  };
  const int row = RowOf(shown.frame, "Home");
  const int col = static_cast<int>(Row(shown.frame, row).find("Home")) + 1;
  ASSERT_NE(at(col, row), nullptr);
  // The legend must give the whole cap's middle: a side of 35 halves to 17, so the click lands on
  // 486, 317.
  EXPECT_EQ(at(col, row)->x, 469 + 17);
  EXPECT_EQ(at(col, row)->y, 300 + 17);
  const int reg = RowOf(shown.frame, "1.  5");
  const int regCol = static_cast<int>(Row(shown.frame, reg).find("1.")) + 1;
  ASSERT_NE(at(regCol, reg), nullptr);
  // The register line's box is 11 high, and 11 / 2 is 5 in whole numbers.
  EXPECT_EQ(at(regCol, reg)->y, 250 + 5);
  EXPECT_EQ(at(1, 1), nullptr) << "the background stands for nothing";
}

TEST(TextFaceFrame, ADialogWithItsWholeTextAndCaps) {
  TextFace face = Sample();
  FaceElement dialog{FaceRole::Dialog, {}, {}, 15};
  dialog.texts.push_back({0, 0, "Which memory do you want to work with?", 0, {}});
  dialog.texts.push_back({0, 2, "Select 0 to return directly to Calculator", 0, {}});
  for (char c = '0'; c <= '9'; ++c)
    dialog.caps.push_back(
        {std::string(1, c), {}, {12 + 36 * (c - '0'), 140, 26, 26}, false, c == '3'});
  face.elements.push_back(dialog);
  for (const auto& [cols, rows] : {std::pair{80, 24}, std::pair{120, 40}}) {
    const FaceOnTerminal shown = TextFaceFrame(face, Identity(), cols, rows);
    EXPECT_NE(RowOf(shown.frame, "Which memory do you want to work with?"), 0);
    EXPECT_NE(RowOf(shown.frame, "Select 0 to return directly to Calculator"), 0);
    // A single search string for all ten labels proves that they share one row, evenly spaced.
    EXPECT_NE(RowOf(shown.frame, "0   1   2   3   4   5   6   7   8   9"), 0);
  }
  // At 40 rows the dialog stands above the keys and the list, not over them.
  const FaceOnTerminal tall = TextFaceFrame(face, Identity(), 120, 40);
  EXPECT_NE(RowOf(tall.frame, "Q  Quit"), 0);
  EXPECT_NE(RowOf(tall.frame, "Registers:"), 0);
}

// Eight colours: no bright paper, and no text in its paper's colour.
TEST(TextFaceFrame, WithoutBrightBackgroundsEveryTextStillShows) {
  const FaceOnTerminal shown = TextFaceFrame(Sample(), Identity(), 80, 24, false);
  for (const TermCell& c : shown.frame.cells) {
    EXPECT_LT(c.bg, 8);
    if (c.glyph != U' ') {
      // Masking with 7 drops the brightness bit, so colour 8 on paper 0 counts as the same colour
      // and fails too.
      EXPECT_NE(c.fg & 7, c.bg) << uint32_t{c.glyph};
    }
  }
  EXPECT_NE(RowOf(shown.frame, "7     8"), 0);
}

TEST(TextFaceFrame, AnySizeDownToNothing) {
  for (const auto& [cols, rows] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{10, 3}}) {
    const FaceOnTerminal shown = TextFaceFrame(Sample(), Identity(), cols, rows);
    // The grid must have the asked size even when the face cannot fit: 30 cells for 10 x 3, none
    // for 0 x 0.
    EXPECT_EQ(shown.frame.cells.size(), static_cast<std::size_t>(cols * rows));
  }
}

}  // namespace
}  // namespace pc
