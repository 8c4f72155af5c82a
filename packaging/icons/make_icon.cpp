// Makes the icons of a program from a picture the program drew:
//   make_icon PICTURE.png LEFT,TOP,WIDTH,HEIGHT PIXEL_ASPECT KEY OUT SIZE...
// cuts the crop from PICTURE, makes the colour KEY (RRGGBB, or "none")
// transparent, and writes OUT/SIZExSIZE/apps/NAME.png for each SIZE, NAME
// being the picture's name up to its first "_" or ".".
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "packaging/icons/icon_scale.h"

namespace {

// The first libpng call reads the header, which gives the size for the buffer; the second converts
// whatever the file holds to RGBA, four bytes a pixel as in Rgba. The row stride of 0 means rows
// packed without gaps. On failure `image` may already be resized.
bool ReadPng(const std::string& path, icons::Image& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
  png.format = PNG_FORMAT_RGBA;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  return png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) != 0;
}

// libpng takes the extent from width and height alone, so `pixels` must hold width x height
// entries.
bool WritePng(const std::string& path, const icons::Image& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr) != 0;
}

// Returns the exit status, so that main can report and leave in one statement.
int Fail(const std::string& message) {
  std::fprintf(stderr, "make_icon: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The program name, five fixed arguments and at least one size make 7.
  if (argc < 7)
    return Fail("usage: make_icon PICTURE.png LEFT,TOP,WIDTH,HEIGHT ASPECT KEY OUT SIZE...");
  icons::Image picture;
  if (!ReadPng(argv[1], picture)) return Fail(std::string("cannot read ") + argv[1]);
  icons::Crop crop;
  // Width and height must be positive because ScaleToIcon divides by values derived from them.
  // Left and top are not limited to the picture.
  if (std::sscanf(argv[2], "%d,%d,%d,%d", &crop.left, &crop.top, &crop.width, &crop.height) != 4 ||
      crop.width <= 0 || crop.height <= 0)
    return Fail(std::string("bad crop ") + argv[2]);
  // atof gives 0 for text that is no number, so the test below rejects that too.
  crop.pixelAspect = std::atof(argv[3]);
  if (crop.pixelAspect <= 0) return Fail(std::string("bad pixel aspect ") + argv[3]);
  if (std::string(argv[4]) != "none") {
    // "0000AA" becomes red 0, green 0, blue 170. With alpha 255 in the key, only fully opaque
    // pixels match.
    const unsigned long key = std::strtoul(argv[4], nullptr, 16);
    icons::MakeTransparent(
        picture, {static_cast<std::uint8_t>(key >> 16), static_cast<std::uint8_t>(key >> 8),
                  static_cast<std::uint8_t>(key), 255});
  }
  // "quorva_chart.png" gives "quorva"; a name with neither character is kept whole, as substr then
  // gets npos.
  const std::string stem = std::filesystem::path(argv[1]).filename().string();
  const std::string name = stem.substr(0, stem.find_first_of("_."));
  // Each size is scaled from the full picture, not from the icon before it. A bad size ends the
  // run, but icons already written stay.
  for (int i = 6; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0) return Fail(std::string("bad size ") + argv[i]);
    const std::filesystem::path dir = std::filesystem::path(argv[5]) /
                                      (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    // An error here is not reported by itself: if the directory is missing, WritePng fails below.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string out = (dir / (name + ".png")).string();
    if (!WritePng(out, icons::ScaleToIcon(picture, crop, size))) return Fail("cannot write " + out);
  }
  return 0;
}
