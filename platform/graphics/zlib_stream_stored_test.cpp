// The web build's zlib stream and CRC, checked on Linux against libdeflate:
// what it stores comes back as it was, at sizes around one stored block, and
// its checksums are zlib's.
#include <libdeflate.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/graphics/zlib_stream.h"

namespace pc {
namespace {

TEST(StoredZlib, LibdeflateReadsBackWhatWasStored) {
  std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflate(
      libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
  ASSERT_TRUE(inflate);
  for (const std::size_t size : {0u, 1u, 65535u, 65536u, 3u * 65535u + 7u, 320u * 481u}) {
    std::vector<uint8_t> data(size);
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<uint8_t>(i * 7919 % 251);
    const std::vector<uint8_t> stream = ZlibStream(data);
    std::vector<uint8_t> back(size + 1);
    std::size_t got = 0;
    ASSERT_EQ(libdeflate_zlib_decompress(inflate.get(), stream.data(), stream.size(), back.data(),
                                         back.size(), &got),
              LIBDEFLATE_SUCCESS)
        << size;
    back.resize(got);
    EXPECT_EQ(back, data) << size;
    EXPECT_EQ(Crc32(data.data(), data.size()), libdeflate_crc32(0, data.data(), data.size()))
        << size;
    EXPECT_EQ(Adler32(data.data(), data.size()), libdeflate_adler32(1, data.data(), data.size()))
        << size;
  }
}

}  // namespace
}  // namespace pc
