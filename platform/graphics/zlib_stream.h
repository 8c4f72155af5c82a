#pragma once
// The general compressor, for PNG files asked to be small, and the
// checksums of PNG files. The Linux build has libdeflate; the web build,
// which has none, writes stored (uncompressed) deflate blocks.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pc {

// Whether ZlibStream compresses at all.
extern const bool kZlibStreamCompresses;

// The zlib stream of `data`; empty when it cannot be made.
std::vector<uint8_t> ZlibStream(const std::vector<uint8_t>& data);

// The Adler-32 checksum that ends a zlib stream.
uint32_t Adler32(const uint8_t* data, std::size_t size);

// The CRC-32 of PNG chunks (and of zlib's gzip cousin).
uint32_t Crc32(const uint8_t* data, std::size_t size);

}  // namespace pc
