#pragma once
// The compression PNG files are made with. The Linux build has libdeflate;
// the web build, which has none, writes stored (uncompressed) deflate blocks:
// larger files, the same image.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pc {

// The zlib stream of `data`; empty when it cannot be made.
std::vector<uint8_t> ZlibStream(const std::vector<uint8_t>& data);

// The CRC-32 of PNG chunks (and of zlib's gzip cousin).
uint32_t Crc32(const uint8_t* data, std::size_t size);

}  // namespace pc
