#pragma once
// The printer streams of a chart: Epson bit images, LaserJet raster rows and
// the three colour passes of the CalComp, encoded from the pixels alone.
// Pure: they read a PrintImage and the print settings and hand their bytes,
// piece by piece, to a sink.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/graphics.h"
#include "quorva/values/print_settings.h"

namespace quorva {

// The chart as the printer reads it: the colour of each pixel from (0, 0)
// to (MaxX, MaxY), and the background colour.
struct PrintImage {
  int MaxX = 639, MaxY = 349;
  int Background = 0;
  std::vector<uint8_t> Colours;  // row by row

  unsigned Colour(int x, int y) const {
    return Colours[static_cast<std::size_t>(y) * static_cast<std::size_t>(MaxX + 1) +
                   static_cast<std::size_t>(x)];
  }
  // Whether a pixel prints: neither colour 0 nor the background. Pixels off
  // the image never print.
  bool Inked(int x, int y) const {
    if (x < 0 || y < 0 || x > MaxX || y > MaxY) return false;
    const unsigned colour = Colour(x, y);
    return colour != 0 && static_cast<int>(colour) != Background;
  }
};

// The pixels the graphics give now (through getpixel, as a chart left them).
PrintImage ReadPrintImage(const pc::Graphics& g, int maxX, int maxY, int background);

// Where a stream goes.
class PrintSink {
 public:
  virtual ~PrintSink() = default;
  // The next bytes; false when they could not be sent, which ends the stream.
  virtual bool Send(std::string_view bytes) = 0;
  // Band or row n (from 1) of the pass (1..3 on the CalComp, else 1) is sent.
  virtual void RowSent(int n, int pass) = 0;
  // Every row of a CalComp pass is sent.
  virtual void PassDone(int pass) = 0;
};

// The stream of PrintMode; true when all of it was sent.
bool EncodePrintStream(const PrintImage& image, const PrintSettings& p, PrintSink& sink);

// The whole stream as bytes.
std::string PrintStreamBytes(const PrintImage& image, const PrintSettings& p);

}  // namespace quorva
