/*
 * Builds the escape sequences that show the graphics surface as a kitty or a sixel image. Each
 * kind first has its placement worked out from the terminal's size, centred and in the 4:3 shape
 * of a PC monitor, and that placement then goes to the function that builds the image. For kitty
 * the PNG travels unscaled and the terminal fits it into a box of cells; for sixel the pixels are
 * scaled here and encoded through the functions in SixelApi. The results are strings, and writing
 * them out is left to the caller.
 */
#include "platform/frontends/terminal_graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/frontends/sixel_api.h"
#include "platform/graphics/graphics.h"

namespace pc {

namespace {

constexpr int kImageId = 1;
// A multiple of 4, because the kitty protocol wants whole base64 groups in every chunk but the
// last.
constexpr std::size_t kChunk = 4096;  // base64 bytes per escape sequence
constexpr int kSquareWidth = 640, kSquareHeight = 480;

std::string MoveTo(const ImagePlacement& place) {
  return "\x1b[" + std::to_string(place.row) + ";" + std::to_string(place.col) + "H";
}

// The pixel size of a cell; a cell twice as high as wide where the terminal
// does not tell.
void CellPixels(const TermGeometry& g, double& width, double& height) {
  if (g.pixelWidth > 0 && g.pixelHeight > 0 && g.cols > 0 && g.rows > 0) {
    width = static_cast<double>(g.pixelWidth) / g.cols;
    height = static_cast<double>(g.pixelHeight) / g.rows;
  } else {
    width = 1.0;
    height = 2.0;
  }
}

// Called by the encoder for each piece of output; `priv` is the string that SixelImage handed to
// output_new.
int AppendSixel(char* data, int size, void* priv) {
  static_cast<std::string*>(priv)->append(data, static_cast<std::size_t>(size));
  return 0;
}

}  // namespace

ImagePlacement KittyPlacement(const TermGeometry& g) {
  double cellWidth = 0, cellHeight = 0;
  CellPixels(g, cellWidth, cellHeight);
  ImagePlacement place;
  place.rows = std::max(1, g.rows);
  // Starts from the full height. With 80 x 25 cells and no pixel sizes, 25 rows give 25 * 4 * 2 /
  // 3, rounded to 67 columns, and the picture starts in column 7.
  place.cols = static_cast<int>(std::lround(place.rows * 4.0 * cellHeight / (3.0 * cellWidth)));
  if (place.cols > g.cols) {
    place.cols = g.cols;
    // Too wide, so the width rules instead: 40 x 25 cells give 40 columns and 15 rows, starting in
    // row 6.
    place.rows = static_cast<int>(std::lround(place.cols * 3.0 * cellWidth / (4.0 * cellHeight)));
  }
  place.cols = std::max(1, place.cols);
  place.rows = std::clamp(place.rows, 1, std::max(1, g.rows));
  place.col = 1 + std::max(0, g.cols - place.cols) / 2;
  place.row = 1 + std::max(0, g.rows - place.rows) / 2;
  return place;
}

ImagePlacement SixelPlacement(const TermGeometry& g) {
  ImagePlacement place;
  place.width = kSquareWidth;
  place.height = kSquareHeight;
  // Without pixel sizes nothing can be fitted or centred, so the full 640 x 480 stays at the
  // default position.
  if (g.pixelWidth <= 0 || g.pixelHeight <= 0 || g.cols <= 0 || g.rows <= 0) return place;
  const double cellWidth = static_cast<double>(g.pixelWidth) / g.cols;
  const double cellHeight = static_cast<double>(g.pixelHeight) / g.rows;
  const double roomWidth = g.pixelWidth;
  // One row of cells stays free, since a sixel picture reaching the last row can make the terminal
  // scroll.
  const double roomHeight = g.pixelHeight - cellHeight;
  // Only ever shrinks. 640 x 400 pixels on 80 x 25 cells leave a height of 384, so the scale is
  // 0.8 and the picture 512 x 384, starting in column 9.
  const double scale = std::min({1.0, roomWidth / kSquareWidth, roomHeight / kSquareHeight});
  place.width = std::max(1, static_cast<int>(kSquareWidth * scale));
  place.height = std::max(1, static_cast<int>(kSquareHeight * scale));
  place.col = 1 + static_cast<int>((roomWidth - place.width) / 2 / cellWidth);
  place.row = 1 + static_cast<int>(std::max(0.0, roomHeight - place.height) / 2 / cellHeight);
  return place;
}

std::string Base64(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const uint32_t v = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += kDigits[(v >> 6) & 63];
    out += kDigits[v & 63];
  }
  if (i < bytes.size()) {
    const bool two = i + 1 < bytes.size();
    // Missing bytes count as zero and '=' marks them: the single byte 0x4D gives "TQ==".
    const uint32_t v = bytes[i] << 16 | (two ? bytes[i + 1] << 8 : 0);
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += two ? kDigits[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string KittyImage(const std::vector<uint8_t>& png, const ImagePlacement& place) {
  const std::string data = Base64(png);
  // Removes the previous picture with its stored data. q=2 keeps the terminal from answering, as a
  // reply would arrive among the keys.
  std::string out = "\x1b_Ga=d,d=I,i=" + std::to_string(kImageId) + ",q=2\x1b\\";
  out += MoveTo(place);
  // `at == 0` lets empty data still send one closed sequence. 5000 digits go as 4096 with m=1 and
  // 904 with m=0; only the first chunk carries the placement.
  for (std::size_t at = 0; at < data.size() || at == 0; at += kChunk) {
    const bool more = at + kChunk < data.size();
    out += "\x1b_G";
    if (at == 0) {
      // C=1: the cursor stays where it is, so the terminal never scrolls.
      out += "a=T,f=100,i=" + std::to_string(kImageId) + ",c=" + std::to_string(place.cols) +
             ",r=" + std::to_string(place.rows) + ",C=1,";
    }
    out += "q=2,m=";
    out += more ? '1' : '0';
    out += ';';
    out.append(data, at, kChunk);
    out += "\x1b\\";
  }
  return out;
}

std::string KittyDeleteImages() { return "\x1b_Ga=d,d=A,q=2\x1b\\"; }

std::string SixelImage(const SixelApi& sixel, const Graphics& graphics,
                       const ImagePlacement& place) {
  const int width = graphics.Width(), height = graphics.Height();
  const std::vector<uint8_t>& pixels = graphics.Pixels();
  if (place.width <= 0 || place.height <= 0 ||
      pixels.size() < static_cast<std::size_t>(width * height)) {
    return {};
  }
  std::vector<unsigned char> scaled(static_cast<std::size_t>(place.width * place.height));
  for (int y = 0; y < place.height; ++y) {
    // Nearest row, worked out as a whole number before it is multiplied by the width: for 350 rows
    // shown as 480, y = 479 reads row 349.
    const uint8_t* from = &pixels[static_cast<std::size_t>(y * height / place.height * width)];
    unsigned char* to = &scaled[static_cast<std::size_t>(y * place.width)];
    // The mask keeps each index within the 16 palette entries passed to the encoder.
    for (int x = 0; x < place.width; ++x) to[x] = from[x * width / place.width] & 0x0F;
  }
  unsigned char palette[16 * 3];
  for (int i = 0; i < 16; ++i) {
    const Rgb rgb = EgaRgb(graphics.Palette()[i]);
    palette[i * 3] = rgb.r;
    palette[i * 3 + 1] = rgb.g;
    palette[i * 3 + 2] = rgb.b;
  }

  std::string image;
  // Both start as null so that the cleanup releases just what was created, even when the first
  // call fails and the second is not made.
  sixel_dither_t* dither = nullptr;
  sixel_output_t* output = nullptr;
  if (SIXEL_SUCCEEDED(sixel.dither_new(&dither, 16, nullptr)) &&
      SIXEL_SUCCEEDED(sixel.output_new(&output, AppendSixel, &image, nullptr))) {
    sixel.dither_set_palette(dither, palette);
    sixel.dither_set_pixelformat(dither, SIXEL_PIXELFORMAT_PAL8);
    sixel.output_set_palette_type(output, SIXEL_PALETTETYPE_RGB);
    if (SIXEL_FAILED(sixel.encode(scaled.data(), place.width, place.height, 8, dither, output)))
      image.clear();
  }
  if (output != nullptr) sixel.output_unref(output);
  if (dither != nullptr) sixel.dither_unref(dither);
  // A failed encode gives an empty string, without even the cursor move.
  if (image.empty()) return {};
  return MoveTo(place) + image;
}

}  // namespace pc
