#pragma once
// Reader of Hershey glyph files (.jhf): one record per glyph, a 5-digit id,
// a 3-digit count of coordinate pairs, then the pairs as characters with
// coordinate = character - 'R'. The first pair is the left and right extent;
// the pair " R" lifts the pen.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct HersheyPoint {
  int x = 0;
  int y = 0;
  bool draw = false;  // false: the pen moves up to this point
};

struct HersheyGlyph {
  int left = 0;
  int right = 0;
  std::vector<HersheyPoint> points;
};

// The glyphs in file order; nothing and `error` set when a record is broken.
std::optional<std::vector<HersheyGlyph>> ReadJhf(std::string_view text, std::string& error);

}  // namespace tools
