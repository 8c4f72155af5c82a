#include "quorva/print/print_streams.h"

#include <algorithm>
#include <array>

#include "quorva/screen/console_utils.h"

namespace quorva {

namespace {

constexpr char kEsc = 27, kCr = 13, kLf = 10, kFf = 12, kNul = 0, kStx = 2, kEot = 4;
constexpr char kCtrlZ = 26;  // the end-of-file byte, never sent to an Epson or a LaserJet

char Chr(int n) { return static_cast<char>(n & 0xFF); }

// The bytes of one band or row, the byte 26 replaced on its way out.
std::string Replaced(std::string bytes, char instead) {
  std::replace(bytes.begin(), bytes.end(), kCtrlZ, instead);
  return bytes;
}

bool Sideways(const PrintSettings& p) { return p.PrintDensity == 0; }

// Eight pixels from (x, y) on, each a step (dx, dy) from the one before, as
// one byte of dots: the first pixel in the high bit.
char DotByte(const PrintImage& image, int x, int y, int dx, int dy) {
  int byte = 0;
  for (int r = 0; r < 8; ++r)
    if (image.Inked(x + r * dx, y + r * dy)) byte |= 0x80 >> r;
  return Chr(byte);
}

bool SendEpson(const PrintImage& image, const PrintSettings& p, PrintSink& out) {
  const bool sideways = Sideways(p);
  std::string head = {kEsc, '@', kEsc, 'l', Chr(sideways ? p.TopMargin : p.LeftMargin),
                      kCr,  kLf, kEsc, 'A', Chr(8)};
  head.append(static_cast<std::size_t>(std::max<int>(0, sideways ? p.LeftMargin : p.TopMargin)),
              kLf);
  if (!out.Send(head)) return false;
  const std::string bandEnd = {kNul, kCr, kLf};
  std::string band;
  int n = 0;
  if (!sideways) {
    // 8 rows a band, 640 columns of 8 dots, top dot in the high bit.
    const std::string graphics = {kEsc, '*', Chr(p.PrintDensity), Chr(128), Chr(2)};
    for (int top = 0; top <= image.MaxY; top += 8) {
      band.clear();
      for (int x = 0; x <= image.MaxX; ++x) band.push_back(DotByte(image, x, top, 0, 1));
      if (!out.Send(graphics + Replaced(band, 25) + bandEnd)) return false;
      out.RowSent(++n, 1);
    }
  } else {
    // 8 columns a band, printed from the bottom row of the screen up: the
    // chart comes out turned, its left edge along the top of the paper.
    const std::string graphics = {kEsc, '*', Chr(p.PrintDensity), Chr(94), Chr(1)};
    for (int left = 0; left <= image.MaxX; left += 8) {
      band.clear();
      for (int y = image.MaxY; y >= 0; --y) band.push_back(DotByte(image, left, y, 1, 0));
      if (!out.Send(graphics + Replaced(band, 25) + bandEnd)) return false;
      out.RowSent(++n, 1);
    }
  }
  return true;
}

bool SendLaser(const PrintImage& image, const PrintSettings& p, PrintSink& out) {
  const bool sideways = Sideways(p);
  const std::string esc(1, kEsc);
  std::string head = esc + "E";
  if (!sideways)
    head += esc + "*t100R" + esc + "&a" + NumberText(p.LeftMargin) + "C" + esc + "&a" +
            NumberText(p.TopMargin) + "R";
  else
    head += esc + "*t75R" + esc + "&a" + NumberText(31 - p.TopMargin) + "C" + esc + "&a" +
            NumberText(p.LeftMargin) + "R";
  head += esc + "*r1A";
  if (!out.Send(head)) return false;
  std::string row;
  if (!sideways) {
    // Each screen row as 80 bytes of 8 pixels side by side.
    for (int y = 0; y <= image.MaxY; ++y) {
      row.clear();
      for (int b = 0; b < 80; ++b) row.push_back(DotByte(image, 8 * b, y, 1, 0));
      if (!out.Send(esc + "*b80W" + Replaced(row, 27))) return false;
      out.RowSent(y + 1, 1);
    }
  } else {
    // Each screen column read from the bottom up: 360 dots, the last ten
    // beyond the top of the screen.
    for (int x = 0; x <= image.MaxX; ++x) {
      row.clear();
      for (int b = 0; b < 45; ++b) row.push_back(DotByte(image, x, image.MaxY - 8 * b, 0, -1));
      if (!out.Send(esc + "*b45W" + Replaced(row, 27))) return false;
      out.RowSent(x + 1, 1);
    }
  }
  return out.Send(esc + "*rB" + kFf + esc + "E");
}

// The colours each of the three passes prints, as bits of a mask.
constexpr std::array<unsigned, 3> kPassColours = {
    1u << 2 | 1u << 4 | 1u << 6 | 1u << 7 | 1u << 8 | 1u << 10 | 1u << 12 | 1u << 14 | 1u << 15,
    1u << 1 | 1u << 4 | 1u << 5 | 1u << 7 | 1u << 8 | 1u << 9 | 1u << 12 | 1u << 13 | 1u << 15,
    1u << 1 | 1u << 2 | 1u << 3 | 1u << 7 | 1u << 8 | 1u << 9 | 1u << 10 | 1u << 11 | 1u << 15};

// A pixel of the pass: its colour in the pass's set, and inked.
bool InkedInPass(const PrintImage& image, int x, int y, int pass) {
  return image.Inked(x, y) &&
         (kPassColours[static_cast<std::size_t>(pass - 1)] >> (image.Colour(x, y) & 15) & 1u) != 0;
}

// Upright: 4 pixels a byte, each two dots wide.
std::string PortraitRow(const PrintImage& image, int y, int pass) {
  std::string row;
  for (int b = 0; b < 160; ++b) {
    int byte = 0;
    for (int r = 0; r < 4; ++r)
      if (InkedInPass(image, 4 * b + r, y, pass)) byte |= 0xC0 >> (2 * r);
    row.push_back(Chr(byte));
  }
  return row;
}

// Sideways: 8 pixels to 3 bytes, each pixel three dots wide.
std::string LandscapeRow(const PrintImage& image, int y, int pass) {
  std::string row;
  for (int b = 0; b < 80; ++b) {
    uint32_t group = 0;
    for (int r = 0; r < 8; ++r)
      if (InkedInPass(image, 8 * b + r, y, pass)) group |= 7u << (21 - 3 * r);
    row.push_back(Chr(static_cast<int>(group >> 16)));
    row.push_back(Chr(static_cast<int>(group >> 8)));
    row.push_back(Chr(static_cast<int>(group)));
  }
  return row;
}

bool SendCalcomp(const PrintImage& image, const PrintSettings& p, PrintSink& out) {
  const bool landscape = p.PrintMode == '6';
  std::string head(1, kStx);
  if (landscape) head += 'L';
  if (!out.Send(head)) return false;
  for (int pass = 1; pass <= 3; ++pass) {
    if (landscape && !out.Send(std::string(105, kLf))) return false;
    for (int y = 0; y <= image.MaxY; ++y) {
      std::string records;
      if (landscape) {
        const std::string record =
            std::string{kEsc, 'K', kNul, Chr(240)} + LandscapeRow(image, y, pass);
        for (int i = 0; i < 4; ++i) records += record;
      } else {
        const std::string record = std::string{kEsc, 'K', kNul, Chr(188)} + std::string(28, kNul) +
                                   PortraitRow(image, y, pass);
        records = record + record;
      }
      if (!out.Send(records)) return false;
      out.RowSent(y + 1, pass);
    }
    out.PassDone(pass);
    if (pass < 3 && !out.Send(std::string(1, kFf))) return false;
  }
  return out.Send(std::string(1, kEot));
}

// Collects the stream.
class Bytes : public PrintSink {
 public:
  bool Send(std::string_view bytes) override {
    text += bytes;
    return true;
  }
  void RowSent(int, int) override {}
  void PassDone(int) override {}
  std::string text;
};

}  // namespace

PrintImage ReadPrintImage(const pc::Graphics& g, int maxX, int maxY, int background) {
  PrintImage image{maxX, maxY, background, {}};
  image.Colours.resize(static_cast<std::size_t>(maxX + 1) * static_cast<std::size_t>(maxY + 1));
  std::size_t at = 0;
  for (int y = 0; y <= maxY; ++y)
    for (int x = 0; x <= maxX; ++x) image.Colours[at++] = static_cast<uint8_t>(g.getpixel(x, y));
  return image;
}

bool EncodePrintStream(const PrintImage& image, const PrintSettings& p, PrintSink& sink) {
  switch (p.PrintMode) {
    case '1':
    case '2': return SendEpson(image, p, sink);
    case '3':
    case '4': return SendLaser(image, p, sink);
    default: return SendCalcomp(image, p, sink);
  }
}

std::string PrintStreamBytes(const PrintImage& image, const PrintSettings& p) {
  Bytes bytes;
  EncodePrintStream(image, p, bytes);
  return bytes.text;
}

}  // namespace quorva
