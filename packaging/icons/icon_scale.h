#pragma once
// The programs' icons are drawn by the programs themselves: a picture of a
// chart or of the calculator's face, cut to the part that makes the icon and
// scaled down to the square sizes of an icon theme.
#include <cstdint>
#include <vector>

namespace icons {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

struct Image {
  int width = 0, height = 0;
  std::vector<Rgba> pixels;  // rows top to bottom
  Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The part of the picture the icon shows, in picture pixels. A pixel of the
// picture is `pixelAspect` times as high as it is wide on the screen it was
// made for (480/350 for the 640x350 screen shown at 4:3).
struct Crop {
  int left = 0, top = 0, width = 0, height = 0;
  double pixelAspect = 1.0;
};

// Every pixel of colour `key` made transparent.
void MakeTransparent(Image& image, Rgba key);

// The crop as it looks on its screen, fitted into a size x size square and
// centred, transparent around it. Each icon pixel is the average of the
// picture area it covers (a thin line fades but never vanishes), colours
// weighted by their opacity so that a transparent pixel adds no colour.
Image ScaleToIcon(const Image& picture, const Crop& crop, int size);

}  // namespace icons
