/*
 * Maps clicks in the register dialogs to the digit or option letter they choose. Both click
 * functions try the text lines first and then the row of caps, through CapKeys. The line positions
 * repeat those used for drawing, so the two must change together.
 */
#include "tapecalc/memory_pointer.h"

#include "tapecalc/face.h"
#include "tapecalc/face_pointer.h"

namespace tapecalc {

namespace {

constexpr int kDarkGrey = 8, kWhite = 15;
constexpr int kCharWidth = 8;

pc::Key Char(char c) { return pc::Key{static_cast<uint8_t>(c), 0}; }

}  // namespace

std::vector<KeyCap> DialogCaps(std::string_view keys, int step) {
  std::vector<KeyCap> caps;
  // With step 36 the ten digit caps start at 12, 48 and so on up to 336.
  for (std::size_t i = 0; i < keys.size(); ++i)
    caps.push_back(
        {12 + step * static_cast<int>(i), 140, 25, 25, kWhite, kDarkGrey, Char(keys[i])});
  return caps;
}

std::vector<pc::Key> RegisterClickKeys(Tapecalc& t, const pc::Pointer& p) {
  if (p.kind != pc::Pointer::Kind::Click) return {};
  // The list in the legend panel: register i on the line from its top.
  const int lineHeight = ScaleY(t, 11);
  for (int i = 1; i <= 9; ++i) {
    const int top = t.Face.FaceTop + ScaleY(t, 31) + i * lineHeight;
    if (p.x >= 22 && p.x <= 188 && p.y >= top && p.y < top + lineHeight)
      return {Char(static_cast<char>('0' + i))};
  }
  return CapKeys(t, DialogCaps("0123456789", 36), p);
}

std::vector<pc::Key> OptionClickKeys(Tapecalc& t, const pc::Pointer& p) {
  if (p.kind != pc::Pointer::Kind::Click) return {};
  // The option lines stand on their baselines at 55, 65 ... 125.
  constexpr int kLineChars = 44;
  for (std::size_t k = 0; k < kMemoryOptionLetters.size(); ++k) {
    // Option k = 2 has its baseline at 75 and takes y 66 to 75.
    const int bottom = 55 + 10 * static_cast<int>(k);
    if (p.x >= 20 && p.x < 20 + kLineChars * kCharWidth && p.y > bottom - 10 && p.y <= bottom)
      return {Char(kMemoryOptionLetters[k])};
  }
  return CapKeys(t, DialogCaps(kMemoryOptionLetters, 46), p);
}

}  // namespace tapecalc
