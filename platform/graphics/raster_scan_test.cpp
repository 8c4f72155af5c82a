/*
 * Compares the word-at-a-time searches with a plain loop over random runs, for a colour present,
 * absent or filling the run.
 */
#include "platform/graphics/raster_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace pc::raster {
namespace {

TEST(ScanTest, FindsTheSameAsALookAtEachPixel) {
  std::mt19937 rng(5);
  std::vector<uint8_t> pixels(48);
  for (int n = 0; n < 3000; ++n) {
    // Few colours, so that runs of each are common; any byte value may be
    // searched for.
    const int colours = 1 + n % 4;
    // The factor 0x55 spreads the values to 0, 0x55, 0xAA and 0xFF, so bytes with the high bit set
    // are searched too.
    for (uint8_t& p : pixels) p = static_cast<uint8_t>(rng() % colours * (n % 3 == 0 ? 0x55 : 1));
    const uint8_t colour = pixels[rng() % pixels.size()];
    // Starts fall on and off word boundaries; 19 + 28 = 47 stays within the 48 pixels, and count
    // may be 0.
    const int from = static_cast<int>(rng() % 20), count = static_cast<int>(rng() % 29);
    const uint8_t* run = pixels.data() + from;
    int same = count, other = count, last = -1;
    for (int i = count - 1; i >= 0; --i) {
      if (run[i] == colour) same = i;
      if (run[i] != colour) other = i;
    }
    for (int i = 0; i < count; ++i)
      if (run[i] == colour) last = i;
    ASSERT_EQ(FindFirst(run, count, colour, true), same) << n;
    ASSERT_EQ(FindFirst(run, count, colour, false), other) << n;
    ASSERT_EQ(FindLast(run, count, colour), last) << n;
  }
}

}  // namespace
}  // namespace pc::raster
