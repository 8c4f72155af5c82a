#include <libdeflate.h>

#include <memory>

#include "platform/graphics/zlib_stream.h"

namespace pc {

namespace {

// Snapshots and renders are written often and read by tests and people, not
// archived: the fastest level, and no row filters (a chart's rows filtered
// compress worse). Measured on the full charts of every type, it is twice as
// fast as zlib's fastest level and a tenth smaller.
constexpr int kDeflateLevel = 1;

}  // namespace

std::vector<uint8_t> ZlibStream(const std::vector<uint8_t>& data) {
  std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
      libdeflate_alloc_compressor(kDeflateLevel), &libdeflate_free_compressor);
  if (!compressor) return {};
  std::vector<uint8_t> out(libdeflate_zlib_compress_bound(compressor.get(), data.size()));
  out.resize(
      libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), out.data(), out.size()));
  return out;
}

uint32_t Crc32(const uint8_t* data, std::size_t size) {
  return static_cast<uint32_t>(libdeflate_crc32(0, data, size));
}

}  // namespace pc
