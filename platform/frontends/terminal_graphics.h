#pragma once
// The graphics surface as a terminal image: the kitty graphics protocol (a
// PNG) or sixel (16 colour registers, square pixels), and where on the
// terminal the picture goes.
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

class Graphics;
struct SixelApi;

// The terminal's size in cells and, where it tells them, pixels (else 0).
struct TermGeometry {
  int cols = 80, rows = 25;
  int pixelWidth = 0, pixelHeight = 0;
};

struct ImagePlacement {
  int col = 1, row = 1;       // the top left cell
  int cols = 0, rows = 0;     // cells covered (kitty scales into them)
  int width = 0, height = 0;  // pixels (sixel)
};

// The PC screen at 4:3 as large as the terminal holds it, centred, in whole
// cells.
ImagePlacement KittyPlacement(const TermGeometry& geometry);
// The screen at 640 x 480, or smaller at 4:3 when the terminal has fewer
// pixels, centred, the last row left free so that the terminal never scrolls.
ImagePlacement SixelPlacement(const TermGeometry& geometry);

// The PNG as a kitty image with no replies, replacing the one shown before.
std::string KittyImage(const std::vector<uint8_t>& png, const ImagePlacement& place);
// Removes every image we placed.
std::string KittyDeleteImages();

// The surface scaled to place.width x place.height, at its top left cell.
// Empty when the encoder fails.
std::string SixelImage(const SixelApi& sixel, const Graphics& graphics,
                       const ImagePlacement& place);

std::string Base64(const std::vector<uint8_t>& bytes);

}  // namespace pc
