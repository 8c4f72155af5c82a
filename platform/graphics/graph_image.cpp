// Saving and restoring rectangles of the surface.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/graphics/graphics.h"
#include "platform/graphics/raster.h"

namespace pc {

namespace {

// Larger rectangles cannot be saved (a slip in the caller's arithmetic, not
// a picture): getimage leaves an empty image for them.
constexpr int64_t kMaxImageSide = 4096;

int64_t Side(int a, int b) { return std::llabs(static_cast<int64_t>(b) - a) + 1; }

}  // namespace

// As the EGA driver stores an image: a 6-byte header, then four bit planes
// of whole bytes per row.
unsigned Graphics::imagesize(int left, int top, int right, int bottom) const {
  const uint64_t width = static_cast<uint64_t>(Side(left, right));
  const uint64_t height = static_cast<uint64_t>(Side(top, bottom));
  const uint64_t rowBytes = (width + 7) / 8;
  if (height > (UINT_MAX - 6) / 4 / rowBytes) return UINT_MAX;
  return static_cast<unsigned>(6 + 4 * rowBytes * height);
}

void Graphics::getimage(int left, int top, int right, int bottom, GraphImage& image) const {
  const int64_t width = Side(left, right), height = Side(top, bottom);
  image = {};
  if (width > kMaxImageSide || height > kMaxImageSide) return;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.pixels.assign(static_cast<std::size_t>(width * height), 0);
  const int x0 = std::min(left, right), y0 = std::min(top, bottom);
  for (int j = 0; j < image.height; ++j) {
    for (int i = 0; i < image.width; ++i) {
      image.pixels[static_cast<std::size_t>(j) * image.width + i] =
          static_cast<uint8_t>(getpixel(static_cast<int>(static_cast<int64_t>(x0) + i),
                                        static_cast<int>(static_cast<int64_t>(y0) + j)));
    }
  }
}

// Copy, or combine by xor, or, and, or copy the inverse (ops 0..4; an
// unknown op copies).
void Graphics::putimage(int left, int top, const GraphImage& image, int op) {
  if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) return;
  raster::Canvas canvas = DrawingCanvas();
  const int64_t x0 = AbsX(left), y0 = AbsY(top);
  for (int j = 0; j < image.height; ++j) {
    const int64_t y = y0 + j;
    if (y < canvas.clip.y1 || y > canvas.clip.y2) continue;
    for (int i = 0; i < image.width; ++i) {
      const int64_t x = x0 + i;
      if (x < canvas.clip.x1 || x > canvas.clip.x2) continue;
      uint8_t& pixel = canvas.At(static_cast<int>(x), static_cast<int>(y));
      const uint8_t source = image.pixels[static_cast<std::size_t>(j) * image.width + i] & 15;
      switch (op) {
        case gfx::XorPut: pixel ^= source; break;
        case gfx::OrPut: pixel |= source; break;
        case gfx::AndPut: pixel &= source; break;
        case gfx::NotPut: pixel = ~source & 15; break;
        default: pixel = source; break;
      }
    }
  }
  if (record_) {
    record_->AddImage({static_cast<int>(std::max<int64_t>(x0, canvas.clip.x1)),
                       static_cast<int>(std::max<int64_t>(y0, canvas.clip.y1)),
                       static_cast<int>(std::min<int64_t>(x0 + image.width - 1, canvas.clip.x2)),
                       static_cast<int>(std::min<int64_t>(y0 + image.height - 1, canvas.clip.y2))},
                      pixels_, width_);
  }
  Changed();
}

}  // namespace pc
