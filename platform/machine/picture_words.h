#pragma once
// What the graphics screen shows, in words, as the program that drew it
// says: for a frontend that speaks to someone who cannot see the picture.
// Texts are code page 437.
#include <string>
#include <vector>

namespace pc {

struct PictureWords {
  std::string summary;                          // one line, usable as alt text
  std::vector<std::string> description;         // the long description, a sentence a line
  std::vector<std::vector<std::string>> table;  // the data table, its head row first
  bool Empty() const { return summary.empty(); }
};

}  // namespace pc
