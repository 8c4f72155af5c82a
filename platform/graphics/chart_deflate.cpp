#include "platform/graphics/chart_deflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <span>

#include "platform/graphics/zlib_stream.h"

namespace pc {

namespace {

constexpr std::size_t kMaxMatch = 258, kMinMatch = 3, kWindow = 32768;
// A block's pieces wait here before its codes are made: a picture of the
// screen is one block, a large one several.
constexpr std::size_t kBlockTokens = std::size_t{1} << 15;
constexpr int kLitLenSymbols = 286, kDistanceSymbols = 30, kCodeLengthSymbols = 19;
constexpr int kEndOfBlock = 256;

constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                          15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                          67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order the code lengths of the code-length code are written in.
constexpr std::array<int, kCodeLengthSymbols> kCodeLengthOrder{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                               11, 4,  12, 3, 13, 2, 14, 1, 15};

// Bits as they go into the stream, first bit lowest.
struct Code {
  uint32_t bits = 0;
  int count = 0;
};

// A match length's symbol and extra bits.
struct LengthSymbol {
  int symbol = 0, extraBits = 0;
  uint32_t extra = 0;
};

constexpr std::array<LengthSymbol, kMaxMatch + 1> MakeLengthSymbols() {
  std::array<LengthSymbol, kMaxMatch + 1> table{};
  for (std::size_t k = 0; k < kLengthBase.size(); ++k) {
    const int last = k + 1 < kLengthBase.size() ? kLengthBase[k + 1] - 1 : kLengthBase[k];
    for (int n = kLengthBase[k]; n <= last; ++n) {
      table[static_cast<std::size_t>(n)] = {257 + static_cast<int>(k), kLengthExtra[k],
                                            static_cast<uint32_t>(n - kLengthBase[k])};
    }
  }
  return table;
}

constexpr std::array<LengthSymbol, kMaxMatch + 1> kLengthSymbols = MakeLengthSymbols();

// A distance's symbol and extra bits (1 <= distance <= 32768).
LengthSymbol DistanceSymbol(std::size_t distance) {
  std::size_t k = kDistanceBase.size() - 1;
  while (static_cast<std::size_t>(kDistanceBase[k]) > distance) --k;
  return {static_cast<int>(k), kDistanceExtra[k],
          static_cast<uint32_t>(distance - static_cast<std::size_t>(kDistanceBase[k]))};
}

uint32_t Reversed(uint32_t code, int count) {
  uint32_t out = 0;
  for (int i = 0; i < count; ++i) out |= ((code >> i) & 1u) << (count - 1 - i);
  return out;
}

// Huffman code lengths of at most `maxBits` for the symbols' counts. At
// least two symbols get a code, so that every code is complete; where the
// tree is too deep, the counts are evened out until it fits.
void CodeLengths(std::span<const uint32_t> counts, int maxBits, std::span<uint8_t> lengths) {
  std::vector<uint32_t> weight(counts.begin(), counts.end());
  std::size_t used = static_cast<std::size_t>(
      std::count_if(weight.begin(), weight.end(), [](uint32_t w) { return w > 0; }));
  for (std::size_t s = 0; used < 2 && s < weight.size(); ++s) {
    if (weight[s] == 0) {
      weight[s] = 1;
      ++used;
    }
  }
  std::vector<int> leaves;
  std::vector<uint64_t> node;
  std::vector<int> parent, depth;
  for (;;) {
    leaves.clear();
    for (std::size_t s = 0; s < weight.size(); ++s)
      if (weight[s] > 0) leaves.push_back(static_cast<int>(s));
    std::sort(leaves.begin(), leaves.end(), [&weight](int a, int b) {
      return weight[static_cast<std::size_t>(a)] != weight[static_cast<std::size_t>(b)]
                 ? weight[static_cast<std::size_t>(a)] < weight[static_cast<std::size_t>(b)]
                 : a < b;
    });
    // Two queues: the leaves by weight, and the joined nodes, which come in
    // order of weight by themselves.
    const std::size_t m = leaves.size(), all = 2 * m - 1;
    node.assign(all, 0);
    parent.assign(all, 0);
    depth.assign(all, 0);
    for (std::size_t k = 0; k < m; ++k) node[k] = weight[static_cast<std::size_t>(leaves[k])];
    std::size_t leaf = 0, joined = m;
    for (std::size_t next = m; next < all; ++next) {
      // Only joined nodes below `next` exist yet.
      const auto take = [&]() {
        if (leaf < m && (joined >= next || node[leaf] <= node[joined])) return leaf++;
        return joined++;
      };
      const std::size_t a = take(), b = take();
      node[next] = node[a] + node[b];
      parent[a] = parent[b] = static_cast<int>(next);
    }
    int deepest = 0;
    for (std::size_t k = all - 1; k-- > 0;) {
      depth[k] = depth[static_cast<std::size_t>(parent[k])] + 1;
      deepest = std::max(deepest, depth[k]);
    }
    if (deepest <= maxBits) {
      std::fill(lengths.begin(), lengths.end(), 0);
      for (std::size_t k = 0; k < m; ++k)
        lengths[static_cast<std::size_t>(leaves[k])] = static_cast<uint8_t>(depth[k]);
      return;
    }
    for (uint32_t& w : weight)
      if (w > 0) w = (w + 1) / 2;
  }
}

// The canonical codes of code lengths, ready to be written.
void CanonicalCodes(std::span<const uint8_t> lengths, std::span<Code> codes) {
  std::array<uint32_t, 16> count{}, next{};
  for (const uint8_t l : lengths) ++count[l];
  count[0] = 0;
  uint32_t code = 0;
  for (int bits = 1; bits < 16; ++bits) {
    code = (code + count[static_cast<std::size_t>(bits - 1)]) << 1;
    next[static_cast<std::size_t>(bits)] = code;
  }
  for (std::size_t s = 0; s < lengths.size(); ++s) {
    const int l = lengths[s];
    codes[s] = l == 0 ? Code{} : Code{Reversed(next[static_cast<std::size_t>(l)]++, l), l};
  }
}

// Bits into a growing buffer, four bytes at a time; room is made before
// each block.
class BitSink {
 public:
  explicit BitSink(std::vector<uint8_t>& out) : out_(out), at_(out.size()) {}
  void Room(std::size_t bytes) {
    if (out_.size() - at_ < bytes) out_.resize(at_ + bytes);
  }
  void Put(uint32_t bits, int count) {  // count <= 32, at most 31 bits held
    bits_ |= static_cast<uint64_t>(bits) << count_;
    count_ += count;
    if (count_ >= 32) {
      auto word = static_cast<uint32_t>(bits_);
      if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap32(word);
      std::memcpy(out_.data() + at_, &word, sizeof word);
      at_ += sizeof word;
      bits_ >>= 32;
      count_ -= 32;
    }
  }
  void Put(Code code) { Put(code.bits, code.count); }
  // The last bits, padded to a whole byte; the buffer cut to what was written.
  void Finish() {
    for (; count_ > 0; count_ -= 8, bits_ >>= 8) out_[at_++] = static_cast<uint8_t>(bits_);
    out_.resize(at_);
  }

 private:
  std::vector<uint8_t>& out_;
  std::size_t at_;
  uint64_t bits_ = 0;
  int count_ = 0;
};

// A piece of the stream: a literal byte (below 256), or a match of
// kMatch | (length - 3) << 2 | which of the distances it copies from.
constexpr uint16_t kMatch = 1u << 15;

// The distances matches copy from, cheapest first: the byte before (runs),
// the row above and the one above that (patterns of two rows). Measured on
// the full charts of every type, more distances find fewer literals but
// cost more time than they save.
constexpr int kDistances = 3;
struct Distances {
  std::array<std::size_t, kDistances> at{};
  int count = 0;
};

Distances DistancesOf(std::size_t rowBytes) {
  Distances d;
  for (const std::size_t distance : {std::size_t{1}, rowBytes, 2 * rowBytes}) {
    if (distance >= 1 && distance <= kWindow) d.at[static_cast<std::size_t>(d.count++)] = distance;
  }
  return d;
}

class Encoder {
 public:
  Encoder(std::vector<uint8_t>& out, const Distances& distances)
      : sink_(out), tokens_(new uint16_t[kBlockTokens + 8]) {
    for (int k = 0; k < distances.count; ++k)
      distance_[static_cast<std::size_t>(k)] =
          DistanceSymbol(distances.at[static_cast<std::size_t>(k)]);
  }
  void Literal(uint8_t byte) {
    tokens_[count_++] = byte;
    ++litLen_[byte];
  }
  void Match(std::size_t length, int which) {
    tokens_[count_++] =
        static_cast<uint16_t>(kMatch | (length - kMinMatch) << 2 | static_cast<std::size_t>(which));
    ++litLen_[static_cast<std::size_t>(kLengthSymbols[length].symbol)];
    ++distances_[static_cast<std::size_t>(distance_[static_cast<std::size_t>(which)].symbol)];
  }
  bool Full() const { return count_ >= kBlockTokens; }
  // The pieces so far as one block with codes made for them.
  void Block(bool last);
  void Finish() { sink_.Finish(); }

 private:
  BitSink sink_;
  std::array<LengthSymbol, kDistances> distance_{};
  std::unique_ptr<uint16_t[]> tokens_;  // the first count_ of them
  std::size_t count_ = 0;
  std::array<uint32_t, kLitLenSymbols> litLen_{};
  std::array<uint32_t, kDistanceSymbols> distances_{};
};

void Encoder::Block(bool last) {
  ++litLen_[kEndOfBlock];
  std::array<uint8_t, kLitLenSymbols> litLenBits{};
  std::array<uint8_t, kDistanceSymbols> distanceBits{};
  CodeLengths(litLen_, 15, litLenBits);
  CodeLengths(distances_, 15, distanceBits);
  std::array<Code, kLitLenSymbols> litLenCodes{};
  std::array<Code, kDistanceSymbols> distanceCodes{};
  CanonicalCodes(litLenBits, litLenCodes);
  CanonicalCodes(distanceBits, distanceCodes);

  // The header: how many codes of each kind, then their lengths, coded with
  // a code of their own.
  int litLenCount = kLitLenSymbols, distanceCount = kDistanceSymbols;
  while (litLenCount > 257 && litLenBits[static_cast<std::size_t>(litLenCount - 1)] == 0)
    --litLenCount;
  while (distanceCount > 1 && distanceBits[static_cast<std::size_t>(distanceCount - 1)] == 0)
    --distanceCount;
  std::vector<uint8_t> lengths(litLenBits.begin(), litLenBits.begin() + litLenCount);
  lengths.insert(lengths.end(), distanceBits.begin(), distanceBits.begin() + distanceCount);
  std::array<uint32_t, kCodeLengthSymbols> lengthCounts{};
  for (const uint8_t l : lengths) ++lengthCounts[l];
  std::array<uint8_t, kCodeLengthSymbols> lengthBits{};
  CodeLengths(lengthCounts, 7, lengthBits);
  std::array<Code, kCodeLengthSymbols> lengthCodes{};
  CanonicalCodes(lengthBits, lengthCodes);
  int lengthCount = kCodeLengthSymbols;
  while (lengthCount > 4 &&
         lengthBits[static_cast<std::size_t>(kCodeLengthOrder[lengthCount - 1])] == 0)
    --lengthCount;

  // Room for the block, its size known from the counts and the codes.
  uint64_t bits = 3 + 5 + 5 + 4 + 3 * 19 + 7 * lengths.size();
  for (std::size_t s = 0; s < kLitLenSymbols; ++s) {
    const int extra = s > kEndOfBlock ? kLengthExtra[s - 257] : 0;
    bits += uint64_t{litLen_[s]} * static_cast<uint64_t>(litLenBits[s] + extra);
  }
  for (std::size_t s = 0; s < kDistanceSymbols; ++s)
    bits += uint64_t{distances_[s]} * static_cast<uint64_t>(distanceBits[s] + kDistanceExtra[s]);
  sink_.Room(static_cast<std::size_t>(bits / 8) + 16);
  sink_.Put(last ? 1 : 0, 1);
  sink_.Put(2, 2);  // dynamic codes
  sink_.Put(static_cast<uint32_t>(litLenCount - 257), 5);
  sink_.Put(static_cast<uint32_t>(distanceCount - 1), 5);
  sink_.Put(static_cast<uint32_t>(lengthCount - 4), 4);
  for (int k = 0; k < lengthCount; ++k)
    sink_.Put(lengthBits[static_cast<std::size_t>(kCodeLengthOrder[k])], 3);
  for (const uint8_t l : lengths) sink_.Put(lengthCodes[l]);

  // A match as two codes: the length's with its extra bits, the distance's
  // with its.
  std::array<Code, kMaxMatch + 1> lengthCode{};
  for (std::size_t n = kMinMatch; n <= kMaxMatch; ++n) {
    const LengthSymbol& s = kLengthSymbols[n];
    const Code c = litLenCodes[static_cast<std::size_t>(s.symbol)];
    lengthCode[n] = {c.bits | s.extra << c.count, c.count + s.extraBits};
  }
  std::array<Code, kDistances> distanceCode{};
  for (std::size_t k = 0; k < kDistances; ++k) {
    const LengthSymbol& s = distance_[k];
    const Code c = distanceCodes[static_cast<std::size_t>(s.symbol)];
    distanceCode[k] = {c.bits | s.extra << c.count, c.count + s.extraBits};
  }
  for (std::size_t k = 0; k < count_; ++k) {
    const uint16_t t = tokens_[k];
    if (t < kMatch) {
      sink_.Put(litLenCodes[t]);
      continue;
    }
    sink_.Put(lengthCode[((t >> 2) & 0xFF) + kMinMatch]);
    sink_.Put(distanceCode[t & 3]);
  }
  sink_.Put(litLenCodes[kEndOfBlock]);
  count_ = 0;
  litLen_.fill(0);
  distances_.fill(0);
}

// How many of the first `most` bytes at `a` equal those at `b`; `b` may lie
// just before `a`, as in a run of one byte.
std::size_t Matching(const uint8_t* a, const uint8_t* b, std::size_t most) {
  std::size_t n = 0;
  for (; n + 8 <= most; n += 8) {
    uint64_t x, y;
    std::memcpy(&x, a + n, sizeof x);
    std::memcpy(&y, b + n, sizeof y);
    if (const uint64_t differ = x ^ y; differ != 0) {
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(differ)
                                                                 : std::countl_zero(differ);
      return n + static_cast<std::size_t>(bit / 8);
    }
  }
  while (n < most && a[n] == b[n]) ++n;
  return n;
}

// Eight bytes, the first in the lowest.
uint64_t Word(const uint8_t* at) {
  uint64_t word;
  std::memcpy(&word, at, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// The top bit of each byte where two words agree, none elsewhere.
uint64_t SameBytes(uint64_t a, uint64_t b) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F, kHigh = 0x8080808080808080;
  const uint64_t v = a ^ b;
  return ~(((v & kLow7) + kLow7) | v) & kHigh;
}

// Of the first six bytes, those where three agreeing bytes start.
uint64_t MatchStarts(uint64_t same) { return same & (same >> 8) & (same >> 16); }

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

}  // namespace

std::vector<uint8_t> ChartZlibStream(const std::vector<uint8_t>& rows, std::size_t rowBytes) {
  std::vector<uint8_t> out{0x78, 0x01};  // deflate, 32 KB window; the fastest level
  out.reserve(rows.size() / 4 + 64);
  const Distances distances = DistancesOf(rowBytes);
  Encoder encoder(out, distances);
  const uint8_t* data = rows.data();
  const std::size_t size = rows.size();
  for (std::size_t i = 0; i < size;) {
    if (encoder.Full()) encoder.Block(false);
    // Literals are found eight bytes at a time: where no match of three
    // starts, six bytes are literals at once.
    if (i >= 1 && i + 8 <= size) {
      const uint64_t here = Word(data + i);
      uint64_t starts = 0;
      for (int k = 0; k < distances.count; ++k) {
        const std::size_t d = distances.at[static_cast<std::size_t>(k)];
        if (d <= i) starts |= MatchStarts(SameBytes(here, Word(data + i - d)));
      }
      const std::size_t literals =
          starts == 0 ? 6 : static_cast<std::size_t>(std::countr_zero(starts) / 8);
      for (std::size_t k = 0; k < literals; ++k) encoder.Literal(data[i + k]);
      i += literals;
      if (starts == 0) continue;
    }
    // The longest match; of equals, the cheapest distance.
    const std::size_t most = std::min(kMaxMatch, size - i);
    std::size_t best = 0;
    int which = 0;
    for (int k = 0; k < distances.count && best < most; ++k) {
      const std::size_t d = distances.at[static_cast<std::size_t>(k)];
      if (d > i) continue;
      const std::size_t n = Matching(data + i, data + i - d, most);
      if (n > best) {
        best = n;
        which = k;
      }
    }
    if (best >= kMinMatch) {
      encoder.Match(best, which);
      i += best;
    } else {
      encoder.Literal(data[i]);
      ++i;
    }
  }
  encoder.Block(true);
  encoder.Finish();
  PutBigEndian(out, Adler32(data, size));
  return out;
}

}  // namespace pc
