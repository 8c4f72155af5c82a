/*
 * Shrinks a picture by area averaging. ScaleToIcon maps each icon pixel back to a rectangle of the
 * picture and sums what lies under it, with Overlap giving the share of every picture pixel and
 * Channel turning the result into a byte. MakeTransparent has to run before scaling, because
 * averaging blends the key colour with its neighbours and an exact match would miss the blends.
 */
#include "packaging/icons/icon_scale.h"

#include <algorithm>
#include <cmath>

namespace icons {
namespace {

// The length of [lo, hi) that falls in the cell [cell, cell + 1).
double Overlap(double lo, double hi, int cell) {
  return std::max(0.0, std::min(hi, cell + 1.0) - std::max(lo, static_cast<double>(cell)));
}

std::uint8_t Channel(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

void MakeTransparent(Image& image, Rgba key) {
  for (Rgba& p : image.pixels)
    if (p == key) p = Rgba{};
}

Image ScaleToIcon(const Image& picture, const Crop& crop, int size) {
  Image icon{size, size, std::vector<Rgba>(static_cast<std::size_t>(size) * size)};
  const double shownHeight = crop.height * crop.pixelAspect;
  // The longer side as seen on the screen fills the icon: a 4x2 crop with aspect 2.0 counts as 4
  // by 4, so size 2 gives 0.5.
  const double scale = size / std::max<double>(crop.width, shownHeight);
  // At least one pixel, or a very narrow crop would round to 0 and the step below would divide by
  // it.
  const int outWidth = std::max(1, static_cast<int>(std::lround(crop.width * scale)));
  const int outHeight = std::max(1, static_cast<int>(std::lround(shownHeight * scale)));
  const int offsetX = (size - outWidth) / 2, offsetY = (size - outHeight) / 2;
  // Picture pixels per icon pixel, on each axis.
  const double stepX = static_cast<double>(crop.width) / outWidth;
  const double stepY = static_cast<double>(crop.height) / outHeight;

  for (int oy = 0; oy < outHeight; ++oy) {
    const double y0 = crop.top + oy * stepY, y1 = y0 + stepY;
    for (int ox = 0; ox < outWidth; ++ox) {
      const double x0 = crop.left + ox * stepX, x1 = x0 + stepX;
      double r = 0, g = 0, b = 0, a = 0, area = 0;
      for (int y = static_cast<int>(y0); y < static_cast<int>(std::ceil(y1)); ++y) {
        const double wy = Overlap(y0, y1, y);
        for (int x = static_cast<int>(x0); x < static_cast<int>(std::ceil(x1)); ++x) {
          const double w = wy * Overlap(x0, x1, x);
          area += w;
          // The area is already counted, so a cell off the picture lowers the opacity like a
          // transparent one.
          if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
          const Rgba& p = picture.at(x, y);
          const double wa = w * p.a;
          r += wa * p.r;
          g += wa * p.g;
          b += wa * p.b;
          a += wa;
        }
      }
      Rgba& out = icon.at(offsetX + ox, offsetY + oy);
      // Colours are divided by the summed opacity, alpha by the area. With `a` at 0 the pixel
      // stays clear and 0/0 is avoided.
      if (a > 0) out = {Channel(r / a), Channel(g / a), Channel(b / a), Channel(a / area)};
    }
  }
  return icon;
}

}  // namespace icons
