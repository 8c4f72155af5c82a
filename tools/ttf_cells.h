#pragma once
// Renders the 256 code page 437 glyphs of a pixel-outline TrueType font into
// fixed 8-pixel-wide cells, monochrome at the font's native pixel size.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tools {

// cellHeight bytes per glyph, one byte per row, the leftmost pixel in the
// high bit. Fails with `error` when the font does not have the cell's
// metrics, lacks a glyph, or a glyph reaches outside its cell.
std::optional<std::vector<uint8_t>> RenderCells(const std::string& path, int pixelSize,
                                                int cellHeight, std::string& error);

}  // namespace tools
