#pragma once
// Palette PNG files of the graphics surface and of the text screen.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/text_screen.h"
#include "platform/graphics/graphics.h"

namespace pc {

// How a PNG's pixels are compressed, the same pixels either way: Fast with
// a coder made for pictures of large one-colour areas (charts, screens),
// Small with a general compressor that looks harder (libdeflate; where the
// build has none, Small is Fast).
enum class PngCompression { Fast, Small };

// The choice named "fast" or "small"; false for any other name.
bool PngCompressionNamed(std::string_view name, PngCompression& compression);

// Writes a 4-bit palette PNG (colour numbers keep their low four bits);
// false when the file cannot be written.
bool WriteIndexedPng(const std::string& path, int width, int height,
                     const std::vector<uint8_t>& pixels, const std::array<Rgb, 16>& palette,
                     PngCompression compression = PngCompression::Fast);

// The same PNG in memory; empty when it cannot be made.
std::vector<uint8_t> EncodeIndexedPng(int width, int height, const std::vector<uint8_t>& pixels,
                                      const std::array<Rgb, 16>& palette,
                                      PngCompression compression = PngCompression::Fast);

// The graphics surface with its current palette; with each pixel a block of
// scaleX x scaleY pixels.
bool WriteGraphicsPng(const Graphics& graphics, const std::string& path);
bool WriteGraphicsPng(const Graphics& graphics, const std::string& path, int scaleX, int scaleY,
                      PngCompression compression = PngCompression::Fast);

// The first 25 rows of the text screen drawn with the 8x14 text font into
// 640 x 350, in the 16 text colours; blink shown as steady.
bool WriteTextScreenPng(const TextScreen& screen, const std::string& path);
// The same PNG in memory.
std::vector<uint8_t> EncodeTextScreenPng(const TextScreen& screen);

// Encodes the surface as a PNG in memory (for the kitty graphics protocol).
std::vector<uint8_t> EncodeGraphicsPng(const Graphics& graphics);
// The same with each pixel a block of scaleX x scaleY pixels (each 1 or
// more); empty when the picture cannot be made.
std::vector<uint8_t> EncodeGraphicsPng(const Graphics& graphics, int scaleX, int scaleY,
                                       PngCompression compression = PngCompression::Fast);

// A text of the picture: a keyword of PNG's own ("Title", "Description")
// and its UTF-8 text, as an iTXt chunk.
struct PngText {
  std::string keyword;
  std::string utf8;
};

// The PNG with the texts before its image data; empty when it is no PNG.
std::vector<uint8_t> WithPngTexts(const std::vector<uint8_t>& png,
                                  const std::vector<PngText>& texts);

// The width x height colour numbers with each pixel a block of scaleX x
// scaleY: (width * scaleX) x (height * scaleY), row by row.
std::vector<uint8_t> EnlargePixels(const std::vector<uint8_t>& pixels, int width, int height,
                                   int scaleX, int scaleY);

// The text screen as the adapter shows it, for the PNG and the window: the
// 25 rows in 8x14 cells, 640 x 350 colour numbers 0..15 of TextColours().
// An attribute is foreground + 16 * background; its bit 7 is blink, which
// hides the character while `blinkHidden` (the off phase) and otherwise
// shows it steadily on the background of bits 4..6.
constexpr int kTextImageWidth = 640;
constexpr int kTextImageHeight = 350;
void DrawTextScreen(const TextScreen& screen, bool blinkHidden, std::vector<uint8_t>& pixels);

// RGB of the 16 text colours (those of the default EGA palette).
const std::array<Rgb, 16>& TextColours();

}  // namespace pc
