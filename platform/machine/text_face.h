#pragma once
// A program's face as elements, for a frontend that shows no pictures: it
// lays them out as text in the room it has. The program says what each
// element is; where it goes is the frontend's business. A click on a text
// or a cap comes back to the program as a click on its box of the graphics
// screen, so that one click map serves the picture and the text.
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

// A box of the graphics screen, in pixels; empty (w == 0) for none.
struct FaceBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  friend bool operator==(const FaceBox&, const FaceBox&) = default;
};

// Code page 437 text at a character place of its element (col from the
// left, row from the top), in a palette entry; `target` is what a click on
// it stands for.
struct FaceText {
  int col = 0, row = 0;
  std::string text;
  uint8_t colour = 0;
  FaceBox target;
  friend bool operator==(const FaceText&, const FaceText&) = default;
};

// A key cap: what is written on it, the lines of its legend, and its box.
struct FaceCap {
  std::string label;
  std::vector<std::string> legend;
  FaceBox box;
  bool dark = false;  // one of the darker caps (the operators)
  bool lit = false;   // written in white (the pending operator, a chosen key)
  friend bool operator==(const FaceCap&, const FaceCap&) = default;
};

enum class FaceRole {
  Display,  // the value shown, on one row
  List,     // values a line each, under their title lines
  Tape,     // lines in the order made, each right-aligned; the newest last
  Keys,     // command keys, each with its legend
  Pad,      // a key pad: the caps as their boxes stand to one another
  Dialog,   // a box over the face: its texts, then its caps in a row
};

struct FaceElement {
  FaceRole role = FaceRole::Display;
  std::vector<FaceText> texts;
  std::vector<FaceCap> caps;
  uint8_t paper = 15;  // the colour of its face
  friend bool operator==(const FaceElement&, const FaceElement&) = default;
};

struct TextFace {
  std::vector<FaceElement> elements;
  bool Empty() const { return elements.empty(); }
};

}  // namespace pc
