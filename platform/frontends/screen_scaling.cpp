/*
 * Works out where a screen picture goes in a window, draws it there enlarged, and leads a click
 * back to a pixel of the screen. ScaleScreen picks the rectangle and the whole factors for a mode;
 * ScalePicture takes that result and blends along both axes with tables from Taps; ClickAt
 * reverses the placement, so it has to be given the rectangle the picture was drawn with.
 */
#include "platform/frontends/screen_scaling.h"

#include <algorithm>
#include <cmath>

namespace pc {

namespace {

// What a desktop keeps for a window's frame and its own panels.
constexpr int kFrameW = 16, kFrameH = 64;

// Rounds to the nearest whole number: 350 gives 1401 / 3 = 467, for 466.67.
int FourThirdsOf(int h) { return (h * 4 + 1) / 3; }

ScreenRect Centred(int roomW, int roomH, int w, int h) {
  return ScreenRect{(roomW - w) / 2, (roomH - h) / 2, w, h};
}

// Pixel mode: the whole factors whose picture is nearest to 4:3 and fits;
// false when the screen does not fit once.
bool WholeFactors(int roomW, int roomH, int sourceW, int sourceH, int& bestX, int& bestY) {
  double bestError = 0;
  long long bestArea = 0;
  bool found = false;
  for (int ky = 1; ky * sourceH <= roomH; ++ky) {
    for (int kx = 1; kx * sourceW <= roomW; ++kx) {
      const double aspect = static_cast<double>(kx) * sourceW / (static_cast<double>(ky) * sourceH);
      // The logarithm makes too wide and too narrow by the same ratio equally bad. For 640 x 350
      // in 1920 x 1080 the factors 2 and 3 win, 1280 x 1050 with error 0.09; near ties go to the
      // larger area.
      const double error = std::abs(std::log(aspect * 3.0 / 4.0));
      const long long area = static_cast<long long>(kx) * sourceW * ky * sourceH;
      if (!found || error < bestError - 1e-9 || (error < bestError + 1e-9 && area > bestArea)) {
        found = true;
        bestError = error;
        bestArea = area;
        bestX = kx;
        bestY = ky;
      }
    }
  }
  return found;
}

// For each destination pixel along one axis: the two source pixels it lies
// between and the weight of the second, in 256ths. `whole` intermediate
// pixels stand for one source pixel.
struct Tap {
  // second is first or the next source pixel. weight runs from 0 to 255 and is 0 when both are the
  // same.
  int first, second, weight;
};
std::vector<Tap> Taps(int source, int whole, int dest) {
  std::vector<Tap> taps(static_cast<std::size_t>(std::max(dest, 0)));
  const int64_t inter = static_cast<int64_t>(source) * whole;
  for (int d = 0; d < dest; ++d) {
    // The centre of pixel d in intermediate pixels, less half a pixel, in 256ths.
    const int64_t num = ((2 * static_cast<int64_t>(d) + 1) * inter - dest) * 256;
    // At the near edge num can be negative and the place is held at 0; the next line holds the far
    // end at the last pixel. With source 2, whole 2 and dest 6, pixel 2 gives 3584 / 12 = 298, so
    // it lies between intermediate pixels 1 and 2, source pixels 0 and 1, with weight 298 - 256 =
    // 42.
    int64_t at = num >= 0 ? num / (2 * static_cast<int64_t>(dest)) : 0;
    at = std::min(at, (inter - 1) * 256);
    const int64_t i0 = at / 256;
    const int64_t i1 = std::min(i0 + 1, inter - 1);
    const int first = static_cast<int>(i0 / whole), second = static_cast<int>(i1 / whole);
    taps[static_cast<std::size_t>(d)] = {first, second,
                                         first == second ? 0 : static_cast<int>(at % 256)};
  }
  return taps;
}

uint32_t Mix(uint32_t a, uint32_t b, int weight) {
  if (weight == 0 || a == b) return a;
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int ca = static_cast<int>((a >> shift) & 0xFF),
              cb = static_cast<int>((b >> shift) & 0xFF);
    // Adding 128 rounds before the shift: 0 and 255 at weight 128 give 32768 >> 8 = 128.
    out |= static_cast<uint32_t>((ca * (256 - weight) + cb * weight + 128) >> 8) << shift;
  }
  return out;
}

}  // namespace

ScreenRect FourThirdsIn(int roomW, int roomH) {
  if (roomW <= 0 || roomH <= 0) return {};
  int w = roomW, h = roomH;
  // Compares the shapes by cross products, in 64 bits against overflow. A room of 1920 x 1080 is
  // wider than 4:3 and gives 1440 x 1080 at x 240.
  if (static_cast<int64_t>(roomW) * 3 >= static_cast<int64_t>(roomH) * 4) {
    w = std::min(roomW, FourThirdsOf(roomH));
  } else {
    h = std::clamp((roomW * 3 + 2) / 4, 1, roomH);
  }
  return Centred(roomW, roomH, w, h);
}

ScreenScaling ScaleScreen(int roomW, int roomH, int sourceW, int sourceH, ScaleMode mode) {
  if (roomW <= 0 || roomH <= 0 || sourceW <= 0 || sourceH <= 0) return {};
  int kx = 1, ky = 1;
  // When the screen does not fit even once, pixel mode falls through and is treated like sharp.
  if (mode == ScaleMode::Pixel && WholeFactors(roomW, roomH, sourceW, sourceH, kx, ky)) {
    return {Centred(roomW, roomH, kx * sourceW, ky * sourceH), kx, ky};
  }
  const ScreenRect fit = FourThirdsIn(roomW, roomH);
  if (mode == ScaleMode::Smooth) return {fit, 1, 1};
  // 640 x 350 in 1440 x 1080 gets factors 2 and 3, then the blend covers the rest. The factors of
  // 1 above make smooth mode a plain stretch.
  return {fit, std::max(1, fit.w / sourceW), std::max(1, fit.h / sourceH)};
}

void ScalePicture(const std::vector<uint32_t>& source, int sourceW, int sourceH,
                  const ScreenScaling& scaling, std::vector<uint32_t>& dest) {
  const int w = scaling.dest.w, h = scaling.dest.h;
  if (w <= 0 || h <= 0 || sourceW <= 0 || sourceH <= 0 ||
      source.size() < static_cast<std::size_t>(sourceW) * sourceH) {
    dest.clear();
    return;
  }
  dest.resize(static_cast<std::size_t>(w) * h);
  const std::vector<Tap> across = Taps(sourceW, std::max(1, scaling.wholeX), w);
  const std::vector<Tap> down = Taps(sourceH, std::max(1, scaling.wholeY), h);
  for (int y = 0; y < h; ++y) {
    const Tap& row = down[static_cast<std::size_t>(y)];
    const uint32_t* upper = &source[static_cast<std::size_t>(row.first) * sourceW];
    const uint32_t* lower = &source[static_cast<std::size_t>(row.second) * sourceW];
    uint32_t* out = &dest[static_cast<std::size_t>(y) * w];
    // A row of one screen row, as the row above: the same pixels.
    if (y > 0 && row.weight == 0 && down[static_cast<std::size_t>(y) - 1].weight == 0 &&
        down[static_cast<std::size_t>(y) - 1].first == row.first) {
      std::copy_n(out - w, w, out);
      continue;
    }
    for (int x = 0; x < w; ++x) {
      const Tap& col = across[static_cast<std::size_t>(x)];
      const uint32_t top = Mix(upper[col.first], upper[col.second], col.weight);
      // With weight 0 the lower row adds nothing and is not read.
      out[x] = row.weight == 0
                   ? top
                   : Mix(top, Mix(lower[col.first], lower[col.second], col.weight), row.weight);
    }
  }
}

ScreenRect OpeningWindow(int lines, int deskW, int deskH) {
  int k = 1;
  if (deskW > 0 && deskH > 0) {
    // Grows while the next factor still fits with the frame. 350 lines on 1920 x 1080 stop at 2,
    // as 1050 + 64 exceeds 1080. lines must be above 0, or the height would never grow to end the
    // loop.
    while ((k + 1) * lines + kFrameH <= deskH && FourThirdsOf((k + 1) * lines) + kFrameW <= deskW)
      ++k;
  }
  return {0, 0, FourThirdsOf(k * lines), k * lines};
}

std::optional<Pointer> ClickAt(const ScreenRect& dest, int sourceW, int sourceH, int x, int y) {
  if (dest.w <= 0 || dest.h <= 0 || x < dest.x || y < dest.y || x >= dest.x + dest.w ||
      y >= dest.y + dest.h) {
    return std::nullopt;
  }
  // Rounds down, so the last column stays inside the source: 1439 * 640 / 1440 = 639.
  return Pointer{Pointer::Kind::Click, static_cast<int>(int64_t{x - dest.x} * sourceW / dest.w),
                 static_cast<int>(int64_t{y - dest.y} * sourceH / dest.h)};
}

}  // namespace pc
