#include "quorva/print/printer_output.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "quorva/screen/console_utils.h"

namespace quorva {

namespace {

constexpr char kEsc = 27, kCr = 13, kLf = 10, kFf = 12, kNul = 0, kStx = 2, kEot = 4;
constexpr char kCtrlZ = 26;  // the end-of-file byte, never sent to an Epson or a LaserJet
constexpr uint8_t kNoKey = 1;

char Chr(int n) { return static_cast<char>(n & 0xFF); }

// Writes the stream and remembers the first failure; after it nothing more
// is sent.
class Output {
 public:
  explicit Output(pc::TextFile& out) : out_(out) {}
  bool Send(std::string_view bytes) {
    if (rc_ == pc::io::kOk) rc_ = out_.Write(bytes);
    return rc_ == pc::io::kOk;
  }
  int Result() const { return rc_; }

 private:
  pc::TextFile& out_;
  int rc_ = pc::io::kOk;
};

// The bytes of one band or row, the byte 26 replaced on its way out.
std::string Replaced(std::string bytes, char instead) {
  std::replace(bytes.begin(), bytes.end(), kCtrlZ, instead);
  return bytes;
}

bool Sideways(const PrintSettings& p) { return p.PrintDensity == 0; }

// Eight pixels from (x, y) on, each a step (dx, dy) from the one before, as
// one byte of dots: the first pixel in the high bit.
char DotByte(const PrintContext& q, int x, int y, int dx, int dy) {
  int byte = 0;
  for (int r = 0; r < 8; ++r)
    if (Inked(q, x + r * dx, y + r * dy)) byte |= 0x80 >> r;
  return Chr(byte);
}

void SendEpson(PrintContext& q, Output& out) {
  const PrintSettings& p = q.Print;
  const DrawingValues& dv = q.Drawing;
  const bool sideways = Sideways(p);
  std::string head = {kEsc, '@', kEsc, 'l', Chr(sideways ? p.TopMargin : p.LeftMargin), kCr, kLf,
                      kEsc, 'A', Chr(8)};
  head.append(static_cast<std::size_t>(std::max<int>(0, sideways ? p.LeftMargin : p.TopMargin)),
              kLf);
  if (!out.Send(head)) return;
  const std::string bandEnd = {kNul, kCr, kLf};
  std::string band;
  if (!sideways) {
    // 8 rows a band, 640 columns of 8 dots, top dot in the high bit.
    const std::string graphics = {kEsc, '*', Chr(p.PrintDensity), Chr(128), Chr(2)};
    for (int top = 0; top <= dv.ScreenMaxY; top += 8) {
      band.clear();
      for (int x = 0; x <= dv.ScreenMaxX; ++x) band.push_back(DotByte(q, x, top, 0, 1));
      if (!out.Send(graphics + Replaced(band, 25) + bandEnd)) return;
    }
  } else {
    // 8 columns a band, printed from the bottom row of the screen up: the
    // chart comes out turned, its left edge along the top of the paper.
    const std::string graphics = {kEsc, '*', Chr(p.PrintDensity), Chr(94), Chr(1)};
    for (int left = 0; left <= dv.ScreenMaxX; left += 8) {
      band.clear();
      for (int y = dv.ScreenMaxY; y >= 0; --y) band.push_back(DotByte(q, left, y, 1, 0));
      if (!out.Send(graphics + Replaced(band, 25) + bandEnd)) return;
    }
  }
}

// The word PRINTING blinks in the corner already sent: written on odd rows,
// erased on every tenth.
void LaserProgress(pc::Graphics& g, int n, bool sideways) {
  if (n <= 11) return;
  g.settextjustify(sideways ? pc::gfx::RightText : pc::gfx::LeftText, pc::gfx::TopText);
  g.settextstyle(pc::gfx::DefaultFont, sideways ? pc::gfx::VertDir : pc::gfx::HorizDir, 0);
  g.setfillstyle(pc::gfx::SolidFill, 0);
  if (n % 2 == 1) {
    if (sideways)
      g.outtextxy(11, 1, "PRINTING");
    else
      g.outtextxy(2, 2, "PRINTING");
  }
  if (n % 10 == 0) {
    if (sideways)
      g.bar(1, 1, 11, 80);
    else
      g.bar(2, 2, 80, 11);
  }
}

void SendLaser(PrintContext& q, Output& out) {
  const PrintSettings& p = q.Print;
  const DrawingValues& dv = q.Drawing;
  pc::Graphics& g = q.machine.graphics;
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
  if (!out.Send(head)) return;
  std::string row;
  if (!sideways) {
    // Each screen row as 80 bytes of 8 pixels side by side.
    for (int y = 0; y <= dv.ScreenMaxY; ++y) {
      row.clear();
      for (int b = 0; b < 80; ++b) row.push_back(DotByte(q, 8 * b, y, 1, 0));
      if (!out.Send(esc + "*b80W" + Replaced(row, 27))) return;
      LaserProgress(g, y + 1, false);
    }
  } else {
    // Each screen column read from the bottom up: 360 dots, the last ten
    // beyond the top of the screen.
    for (int x = 0; x <= dv.ScreenMaxX; ++x) {
      row.clear();
      for (int b = 0; b < 45; ++b) row.push_back(DotByte(q, x, dv.ScreenMaxY - 8 * b, 0, -1));
      if (!out.Send(esc + "*b45W" + Replaced(row, 27))) return;
      LaserProgress(g, x + 1, true);
    }
  }
  out.Send(esc + "*rB" + kFf + esc + "E");
}

// The colours each of the three passes prints, as bits of a mask.
constexpr std::array<unsigned, 3> kPassColours = {
    1u << 2 | 1u << 4 | 1u << 6 | 1u << 7 | 1u << 8 | 1u << 10 | 1u << 12 | 1u << 14 | 1u << 15,
    1u << 1 | 1u << 4 | 1u << 5 | 1u << 7 | 1u << 8 | 1u << 9 | 1u << 12 | 1u << 13 | 1u << 15,
    1u << 1 | 1u << 2 | 1u << 3 | 1u << 7 | 1u << 8 | 1u << 9 | 1u << 10 | 1u << 11 | 1u << 15};

// A pixel of the pass: its colour in the pass's set, and inked.
bool InkedInPass(const PrintContext& q, int x, int y, int pass) {
  const unsigned colour = q.machine.graphics.getpixel(x, y) & 15;
  return (kPassColours[static_cast<std::size_t>(pass - 1)] >> colour & 1u) != 0 && Inked(q, x, y);
}

// Upright: 4 pixels a byte, each two dots wide.
std::string PortraitRow(const PrintContext& q, int y, int pass) {
  std::string row;
  for (int b = 0; b < 160; ++b) {
    int byte = 0;
    for (int r = 0; r < 4; ++r)
      if (InkedInPass(q, 4 * b + r, y, pass)) byte |= 0xC0 >> (2 * r);
    row.push_back(Chr(byte));
  }
  return row;
}

// Sideways: 8 pixels to 3 bytes, each pixel three dots wide.
std::string LandscapeRow(const PrintContext& q, int y, int pass) {
  std::string row;
  for (int b = 0; b < 80; ++b) {
    uint32_t group = 0;
    for (int r = 0; r < 8; ++r)
      if (InkedInPass(q, 8 * b + r, y, pass)) group |= 7u << (21 - 3 * r);
    row.push_back(Chr(static_cast<int>(group >> 16)));
    row.push_back(Chr(static_cast<int>(group >> 8)));
    row.push_back(Chr(static_cast<int>(group)));
  }
  return row;
}

// A red box in the corner counts down the rows still to go.
void CalcompProgress(pc::Graphics& g, int n, int pass) {
  if (n <= 11) return;
  g.settextjustify(pc::gfx::LeftText, pc::gfx::TopText);
  g.settextstyle(pc::gfx::DefaultFont, pc::gfx::HorizDir, 0);
  g.setfillstyle(pc::gfx::SolidFill, 4);
  g.bar(2, 2, 50, 11);
  g.setcolor(15);
  g.outtextxy(10, 3, NumberText(1080 - 360 * (pass - 1) - n));
}

void SendCalcomp(PrintContext& q, Output& out) {
  const DrawingValues& dv = q.Drawing;
  pc::Graphics& g = q.machine.graphics;
  const bool landscape = q.Print.PrintMode == '6';
  // The counter's corner, put back after every pass before the screen is
  // read again.
  pc::GraphImage corner;
  g.getimage(2, 2, 50, 11, corner);
  std::string head(1, kStx);
  if (landscape) head += 'L';
  if (!out.Send(head)) return;
  for (int pass = 1; pass <= 3; ++pass) {
    if (landscape && !out.Send(std::string(105, kLf))) return;
    for (int y = 0; y <= dv.ScreenMaxY; ++y) {
      std::string records;
      if (landscape) {
        const std::string record = std::string{kEsc, 'K', kNul, Chr(240)} + LandscapeRow(q, y, pass);
        for (int i = 0; i < 4; ++i) records += record;
      } else {
        const std::string record =
            std::string{kEsc, 'K', kNul, Chr(188)} + std::string(28, kNul) + PortraitRow(q, y, pass);
        records = record + record;
      }
      if (!out.Send(records)) return;
      CalcompProgress(g, y + 1, pass);
    }
    g.putimage(2, 2, corner, pc::gfx::CopyPut);
    if (pass < 3 && !out.Send(std::string(1, kFf))) return;
  }
  if (out.Send(std::string(1, kEot))) FallingTones(q.machine);
}

// The print stopped: the chart shows why until a key is pressed.
void ShowPrintFailure(PrintContext& q) {
  pc::Graphics& g = q.machine.graphics;
  g.settextjustify(pc::gfx::LeftText, pc::gfx::TopText);
  g.settextstyle(pc::gfx::DefaultFont, pc::gfx::HorizDir, 1);
  g.setfillstyle(pc::gfx::SolidFill, 4);
  g.bar(0, 0, q.Drawing.ScreenMaxX, 13);
  g.setcolor(15);
  g.outtextxy(4, 3, "Printing to " + UpperCase(q.Print.PrintDevice) + " failed.  Press any key...");
  q.Screen.Beep();
  q.Screen.WaitKey();
}

}  // namespace

bool Inked(const PrintContext& q, int x, int y) {
  if (x < 0 || y < 0 || x > q.Drawing.ScreenMaxX || y > q.Drawing.ScreenMaxY) return false;
  const auto colour = static_cast<int>(q.machine.graphics.getpixel(x, y));
  return colour != 0 && colour != q.Working.BackgroundColor;
}

int SendPrintStream(PrintContext& q, pc::TextFile& out) {
  Output output(out);
  switch (q.Print.PrintMode) {
    case '1':
    case '2': SendEpson(q, output); break;
    case '3':
    case '4': SendLaser(q, output); break;
    default: SendCalcomp(q, output); break;
  }
  return output.Result();
}

void PrintScreen(PrintContext& q) {
  pc::Machine& m = q.machine;
  // An extended key takes its scan code with it.
  if (m.ReadKey() != pc::Key{pc::ascii::Enter, 0}) {
    q.Shared.LastKey = kNoKey;
    return;
  }
  pc::TextFile out(m.dos);
  out.Assign(q.Print.PrintDevice.view());
  int rc = out.Rewrite();
  if (rc == pc::io::kOk) {
    rc = SendPrintStream(q, out);
    const int closed = out.Close();
    if (rc == pc::io::kOk) rc = closed;
  }
  if (rc != pc::io::kOk) ShowPrintFailure(q);
}

void FallingTones(pc::Machine& machine) {
  for (int hz = 4000; hz >= 1000; hz -= 1000) {
    machine.sound(hz);
    machine.delay(100);
  }
  machine.nosound();
}

}  // namespace quorva
