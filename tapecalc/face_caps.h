#pragma once
// The key caps of the calculator face in one table: where each stands, its
// size, what is written on it and beside it, and the key it types. The
// face is drawn from it, clicks are found in it, and the face in text is
// made of it.
#include <array>
#include <span>
#include <string_view>

#include "tapecalc/tapecalc.h"

namespace tapecalc {

// The two parts of the face. In the legend panel x is from the screen's left
// edge and heights are measured up from its bottom; on the key pad x is
// from FaceLeft and heights down from FaceTop.
enum class CapGroup { LegendPanel, KeyPad };

// Grey caps have bevels 15/8 and face 7; dark ones 7/8 (checkerboard) and 8.
enum class CapKind { Grey, Dark };

// Who writes the cap's label: the face, or the engine before every key read
// (the operators, the pending one in white).
enum class LabelBy { Face, Engine };

// A text at design height k, in the cap's group.
struct CapText {
  int x = 0, k = 0;
  std::string_view text;
};

struct Cap {
  CapGroup group;
  // The box: at x, its top at design height k plus `row` steps of 40 design
  // lines (each step scaled on its own, as the face places its rows), w
  // wide and h design lines high.
  int x, k, row, w, h;
  CapKind kind;
  char key;  // what a click types; 0 for none (Num Lock)
  CapText label;
  LabelBy labelBy;
  std::array<CapText, 3> legends;  // beside the cap, or small on it
  // A legend drawn as a shape (an arrow), as the code page 437 character
  // that stands for it where the face is shown as text.
  std::string_view shape;
};

std::span<const Cap> FaceCapTable();

// A cap's box on the screen.
KeyCap CapBox(const Tapecalc& t, const Cap& cap);

// Where a text of a cap's group stands on the screen.
int CapTextX(const Tapecalc& t, CapGroup group, const CapText& text);
int CapTextY(const Tapecalc& t, CapGroup group, const CapText& text);

}  // namespace tapecalc
