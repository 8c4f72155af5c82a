#pragma once
// A zlib stream made for the rows of a picture of large one-colour areas
// (charts, screens): each piece is a literal byte, a repeat of the byte
// before it, or a copy of the row above or the one above that, coded with
// Huffman codes made for the picture. On a chart several times faster than
// a general compressor at its fastest, and the file smaller; on the busiest
// charts as fast, the file up to a sixth larger.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pc {

// The zlib stream of `rows`, rows of `rowBytes` bytes each; copies of the
// rows above only where they lie within deflate's window.
std::vector<uint8_t> ChartZlibStream(const std::vector<uint8_t>& rows, std::size_t rowBytes);

}  // namespace pc
