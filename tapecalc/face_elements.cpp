/*
 * Builds a description of the calculator's face as text from the state in Tapecalc, without
 * drawing or changing anything. FaceElements gathers one element for each part of the face and
 * then one for each open box, using the records kept in t.Shown and the same cap table the picture
 * is drawn from. Texts are placed by column and row inside their element, while targets and cap
 * boxes are in screen pixels, so that a click on the text can stand for a click on the picture.
 */
#include "tapecalc/face_elements.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "tapecalc/calc_engine.h"
#include "tapecalc/face.h"
#include "tapecalc/face_caps.h"

namespace tapecalc {

namespace {

using pc::FaceRole;
constexpr uint8_t kBlack = 0, kBlue = 1, kRed = 4, kWhite = 15;
// Every calculator text is in the 8 x 8 font; a gap between two baselines
// wider than this leaves a blank line.
constexpr int kCharWidth = 8, kLineGap = 15;
constexpr int kValueWidth = 19;

uint8_t ValueColour(std::string_view text) { return HasMinus(text) ? kRed : kBlack; }

// Text made only of blanks gives an empty view; without that test substr would throw on npos. The
// result points into the argument, which has to outlive it.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// BevelBox draws both the edge at x and the one at x + w, so a cap 35 wide covers 36 pixels.
pc::FaceBox Box(const Tapecalc& t, const KeyCap& cap) {
  return {cap.x, cap.y, cap.w + 1, ScaleY(t, cap.h) + 1};
}

pc::FaceElement Display(const Tapecalc& t) {
  pc::FaceElement e{FaceRole::Display, {}, {}, kWhite};
  const FaceShown& s = t.Shown;
  const auto colour = static_cast<uint8_t>(s.DisplayColour);
  if (s.DisplayOp != 0) e.texts.push_back({0, 0, std::string(1, s.DisplayOp), colour, {}});
  const std::string value(Trimmed(s.DisplayValue).empty() ? "" : s.DisplayValue);
  const int width = static_cast<int>(value.size());
  // The value ends in column 20, whatever its length: "12.57" has 5 characters and starts at 2 +
  // 19 - 5 = 16.
  if (!value.empty()) e.texts.push_back({2 + kValueWidth - width, 0, value, colour, {}});
  return e;
}

pc::FaceElement Registers(const Tapecalc& t) {
  pc::FaceElement e{FaceRole::List, {}, {}, kWhite};
  e.texts.push_back({0, 0, "Current Value of", kBlack, {}});
  e.texts.push_back({0, 1, "Memory registers:", kBlack, {}});
  // The line height is rounded once and then multiplied, so the click targets join without gaps.
  // With ScreenMaxY 479, register 2 starts at 224 + 31 + 2 * 11 = 277.
  const int height = ScaleY(t, 11);
  for (int i = 1; i <= 9; ++i) {
    const std::string line = IntToText(i) + "." + t.Mem.MemoryText[i].str();
    const int top = t.Face.FaceTop + ScaleY(t, 31) + i * height;
    e.texts.push_back({0, 1 + i, line, ValueColour(line), {22, top, 167, height}});
  }
  return e;
}

// A cap as the text face shows it: a shape stands on a cap without a
// label and under the label of one with it; the legend reads as one
// sentence, and the state the face shows in a box beside it ("Currently:")
// on a line of its own.
pc::FaceCap TextCap(const Tapecalc& t, const Cap& cap) {
  pc::FaceCap c;
  c.label = cap.label.text.empty() ? cap.shape : cap.label.text;
  if (!cap.label.text.empty() && !cap.shape.empty()) c.legend.emplace_back(cap.shape);
  std::string sentence, state;
  for (const CapText& l : cap.legends) {
    const std::string_view text = Trimmed(l.text);
    if (text.empty()) continue;
    // The table's own text after "Currently:" is dropped and the state is read afresh from the
    // calculator.
    if (text.starts_with("Currently:")) {
      state = "Currently:";
      if (cap.key == 'D') state += t.Calc.ModeShown == 0 ? " Float Mode" : " Dollar Mode";
      if (cap.key == 'P') state += t.Paper.PrinterOn == 1 ? " On" : " Off";
      continue;
    }
    sentence += sentence.empty() ? std::string(text) : " " + std::string(text);
  }
  if (!sentence.empty()) c.legend.push_back(sentence);
  if (!state.empty()) c.legend.push_back(state);
  c.box = Box(t, CapBox(t, cap));
  c.dark = cap.kind == CapKind::Dark;
  // Only caps whose label the engine writes can be lit, those of the four operators.
  c.lit = cap.labelBy == LabelBy::Engine && cap.key == t.Calc.PendingOp;
  return c;
}

pc::FaceElement Caps(const Tapecalc& t, CapGroup group) {
  const bool pad = group == CapGroup::KeyPad;
  pc::FaceElement e{pad ? FaceRole::Pad : FaceRole::Keys, {}, {}, pad ? kBlack : kBlue};
  for (const Cap& cap : FaceCapTable())
    if (cap.group == group) e.caps.push_back(TextCap(t, cap));
  return e;
}

// Index 2 is the bottom line, so counting down from `last` puts the top line first. While
// ScrollBottom is 0 the lines come from the panel. Otherwise they come from the store, ending at
// that slot: with bottom 22 and last 23 the slots run from 1 to 22. Slots below 1 are skipped
// without using up a row.
pc::FaceElement TapeLines(const Tapecalc& t) {
  pc::FaceElement e{FaceRole::Tape, {}, {}, kWhite};
  const Tape& p = t.Paper;
  const int last = std::min(p.PanelCount + 1, t.Face.ScrollPage + 2);
  const int bottom = t.Shown.ScrollBottom;
  int row = 0;
  for (int i = last; i >= 2; --i) {
    const int slot = bottom - i + 2;
    if (bottom != 0 && slot < 1) continue;
    const TapeLine& line = bottom != 0 ? p.TapeStore[slot] : p.PanelLines[i];
    e.texts.push_back({0, row++, line.str(), ValueColour(line), {}});
  }
  return e;
}

// A box's texts on rows in the order of their baselines, a blank row where
// the box leaves a wider gap, and in columns from the leftmost text.
pc::FaceElement Dialog(const Tapecalc& t, const OpenBox& box) {
  pc::FaceElement e{FaceRole::Dialog, {}, {}, static_cast<uint8_t>(box.face)};
  if (box.texts.empty() && box.caps.empty()) return e;
  // Starts at the box's right edge and shrinks to the leftmost text.
  int left = box.x + box.w;
  std::vector<int> baselines;
  for (const BoxText& s : box.texts) {
    left = std::min(left, s.x);
    baselines.push_back(s.y);
  }
  std::sort(baselines.begin(), baselines.end());
  baselines.erase(std::unique(baselines.begin(), baselines.end()), baselines.end());
  // The first row is 0. Baselines 100, 112 and 130 give rows 0, 1 and 3, as the gap of 18 is over
  // kLineGap.
  std::vector<int> rows(baselines.size());
  for (std::size_t i = 1; i < baselines.size(); ++i)
    rows[i] = rows[i - 1] + (baselines[i] - baselines[i - 1] > kLineGap ? 2 : 1);
  for (const BoxText& s : box.texts) {
    // The search always hits, because every text's y was put into the list above.
    const auto at = std::lower_bound(baselines.begin(), baselines.end(), s.y) - baselines.begin();
    // Rounds to the nearest column: 19 pixels from the left gives column 2, 20 gives column 3.
    const int col = (s.x - left + kCharWidth / 2) / kCharWidth;
    const pc::FaceBox target{s.x, s.y - kCharWidth, static_cast<int>(s.text.size()) * kCharWidth,
                             kCharWidth};
    e.texts.push_back(
        {col, rows[static_cast<std::size_t>(at)], s.text, static_cast<uint8_t>(s.colour), target});
  }
  for (const BoxCap& c : box.caps) e.caps.push_back({c.label, {}, Box(t, c.cap), false, c.lit});
  return e;
}

}  // namespace

pc::TextFace FaceElements(const Tapecalc& t) {
  pc::TextFace face;
  face.elements.push_back(Display(t));
  face.elements.push_back(Registers(t));
  face.elements.push_back(Caps(t, CapGroup::LegendPanel));
  face.elements.push_back(Caps(t, CapGroup::KeyPad));
  face.elements.push_back(TapeLines(t));
  // Boxes follow in the order they were opened, the latest last.
  for (const OpenBox& box : t.Shown.Boxes) face.elements.push_back(Dialog(t, box));
  return face;
}

}  // namespace tapecalc
