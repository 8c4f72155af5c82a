// The picture coder's streams, read back by libdeflate: every shape of rows
// comes back as it was, in one block or several.
#include "platform/graphics/chart_deflate.h"

#include <libdeflate.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pc {
namespace {

// The buffer is one byte longer than the expected size, so a stream that yields a byte too many
// still fits and shows up as a longer result when compared.
std::vector<uint8_t> Inflated(const std::vector<uint8_t>& stream, std::size_t size, bool& ok) {
  std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflate(
      libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
  std::vector<uint8_t> back(size + 1);
  std::size_t got = 0;
  // A failed allocation leaves a null pointer; the && then skips the call and ok is false.
  ok = inflate && libdeflate_zlib_decompress(inflate.get(), stream.data(), stream.size(),
                                             back.data(), back.size(), &got) == LIBDEFLATE_SUCCESS;
  back.resize(got);
  return back;
}

struct Rows {
  std::string name;
  std::size_t rowBytes, rows;
  std::function<uint8_t(std::size_t x, std::size_t y)> byte;
};

TEST(ChartDeflate, EveryShapeOfRowsComesBack) {
  const auto noise = [](std::size_t x, std::size_t y) {
    // Repeatable and always below 251: x = 1, y = 1 gives 112649 % 251 = 201.
    return static_cast<uint8_t>((x * 7919 + y * 104729 + (x * y) % 13) % 251);
  };
  const std::vector<Rows> cases{
      {"nothing", 1, 0, noise},
      {"one byte", 1, 1, noise},
      {"short rows", 3, 3, noise},
      {"a word less one", 7, 1, noise},
      {"a word", 8, 1, noise},
      {"a word and one", 9, 1, noise},
      {"one colour", 321, 350, [](std::size_t, std::size_t) { return uint8_t{0x11}; }},
      {"bars", 321, 350,
       [](std::size_t x, std::size_t y) {
         // Two bytes of 0xF7, then seven of 0. As 321 % 9 is 6, the last group of each row is cut
         // short.
         return static_cast<uint8_t>(x % 9 < 2 || y > 300 ? 0xF7 : 0);
       }},
      {"a pattern of two rows", 321, 350,
       [](std::size_t x, std::size_t y) {
         // Each byte differs from the one above it. With an odd row length the two values also
         // keep alternating across row ends.
         return static_cast<uint8_t>((x + y) % 2 ? 0x5A : 0xA5);
       }},
      {"noise in many blocks", 2561, 100, noise},
      {"rows wider than the window", 40000, 4,
       [](std::size_t x, std::size_t) { return static_cast<uint8_t>(x / 300); }},
      {"every byte value", 256, 3,
       [](std::size_t x, std::size_t y) { return static_cast<uint8_t>(x * (y + 1)); }},
  };
  for (const Rows& c : cases) {
    std::vector<uint8_t> data(c.rowBytes * c.rows);
    for (std::size_t y = 0; y < c.rows; ++y)
      for (std::size_t x = 0; x < c.rowBytes; ++x) data[y * c.rowBytes + x] = c.byte(x, y);
    bool ok = false;
    const std::vector<uint8_t> stream = ChartZlibStream(data, c.rowBytes);
    // This call sets ok, so it has to come before the check of ok.
    EXPECT_EQ(Inflated(stream, data.size(), ok), data) << c.name;
    EXPECT_TRUE(ok) << c.name;
  }
}

TEST(ChartDeflate, PlainAreasTakeLittleRoom) {
  // A screen of one colour with a frame: under two bytes a row of 640 pixels.
  const std::size_t rowBytes = 321, rows = 350;
  std::vector<uint8_t> data(rowBytes * rows, 0x00);
  for (std::size_t y = 0; y < rows; ++y) data[y * rowBytes + 1] = data[y * rowBytes + 320] = 0xF0;
  // The limit is 700 bytes for 112350 bytes of input.
  EXPECT_LT(ChartZlibStream(data, rowBytes).size(), 2 * rows);
}

}  // namespace
}  // namespace pc
