#pragma once
// The graphics platform: an indexed 16-colour surface and the graphics
// operations the programs call, under their platform names.
//
// Rendering rules of this platform (one place for all of them):
// - Coordinates are pixels relative to the viewport, y downwards. With
//   clipping on nothing is drawn outside the viewport; with it off the
//   surface still bounds every write, whatever the arguments.
// - Colour arguments keep their low four bits (16 colours); palette colours
//   their low six bits (64 EGA colours).
// - Lines include both end points and cover the same pixels drawn either
//   way. Line patterns run most significant bit first and start afresh with
//   every line. Thickness 3 or more draws lines three pixels wide (across
//   the line's main direction), anything less one pixel wide. Arcs and the
//   edges of pies follow the thickness but are always solid.
// - Fill patterns are 8 x 8, aligned to the surface (not to the viewport):
//   set bits take the fill colour, clear bits colour 0.
// - bar, bar3d, getimage and imagesize accept their corners in either order;
//   bar3d's depth goes right and up from the front face's right edge (and
//   its top edge when the top is drawn).
// - fillpoly fills by the even-odd rule, then outlines in the line style.
// - floodfill fills the 4-connected region of pixels that are not the border
//   colour around the seed, within the clip rectangle; a seed on the border
//   colour or outside the clip rectangle fills nothing.
// - Angles are degrees counter-clockwise from 3 o'clock; an arc runs
//   counter-clockwise from the start to the end angle (any values; an end
//   360 or more past the start gives the whole ellipse). A pie's y radius is
//   radius * xasp / yasp, so pies look round on the 350-line screen. A whole
//   pie has no edges from the centre. Negative radii draw nothing.
// - Text is drawn in foreground pixels only, stroked text in thin solid
//   lines. Its box is textwidth x textheight, turned for vertical text
//   (which reads bottom to top, the tops of the letters to the left);
//   horizontal justification places the box along x, vertical along y: it
//   starts at the reference point (left, top), has its middle there, or ends
//   just before it (right, bottom). A stroked text's box runs from the left
//   edge of its first glyph to the right edge of its last and from the
//   capitals' top to the descenders' bottom. Sizes: the bitmap font n gives
//   8n x 8n cells (0 counts as 1); stroked fonts are scaled by 3/5, 2/3, 3/4,
//   1, 4/3, 5/3, 2, 5/2, 3, 4 for sizes 1..10 (0 counts as 4); larger sizes
//   count as 10. Unknown or unregistered fonts fall back to the bitmap font.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/console.h"
#include "platform/graphics/drawing_record.h"
#include "platform/graphics/drawn_texts.h"
#include "platform/graphics/fonts/font_tables.h"
#include "platform/graphics/stroked_glyphs.h"

namespace pc {

// Driver and mode numbers as the programs pass them.
namespace gfx {
constexpr int Detect = 0, EGA = 3, EGA64 = 4, VGA = 9;
constexpr int EGAHi = 1, VGAMed = 1, VGAHi = 2;
constexpr int grOk = 0, grNoInitGraph = -1, grNotDetected = -2, grFileNotFound = -3,
              grInvalidDriver = -4, grNoLoadMem = -5, grNoScanMem = -6, grNoFloodMem = -7,
              grFontNotFound = -8, grNoFontMem = -9, grInvalidMode = -10, grError = -11,
              grIOerror = -12, grInvalidFont = -13, grInvalidFontNum = -14;
// Line styles
constexpr int SolidLn = 0, DottedLn = 1, CenterLn = 2, DashedLn = 3, UserBitLn = 4;
constexpr int NormWidth = 1, ThickWidth = 3;
// Fill styles 0..11 and the user pattern 12
constexpr int EmptyFill = 0, SolidFill = 1, LineFill = 2, LtSlashFill = 3, SlashFill = 4,
              BkSlashFill = 5, LtBkSlashFill = 6, HatchFill = 7, XHatchFill = 8, InterleaveFill = 9,
              WideDotFill = 10, CloseDotFill = 11, UserFill = 12;
// Fonts
constexpr int DefaultFont = 0, TriplexFont = 1, SmallFont = 2, SansSerifFont = 3, GothicFont = 4,
              ScriptFont = 5, SimplexFont = 6;
constexpr int HorizDir = 0, VertDir = 1;
constexpr int LeftText = 0, CenterText = 1, RightText = 2;
constexpr int BottomText = 0, TopText = 2;
// putimage operations
constexpr int CopyPut = 0, XorPut = 1, OrPut = 2, AndPut = 3, NotPut = 4;
}  // namespace gfx

// What a program image carries: the linked driver and stroked fonts. A
// font's glyphs are in the image of a program that registers it, and only
// there.
enum class LinkedDriver { EgaVga };
struct LinkedFont {
  int number;
  const fonts::StrokeFont& (*glyphs)();

  static const LinkedFont Triplex, Small, SansSerif, Gothic, Script, Simplex;
  // Font 1..6 by its number: links every font.
  static LinkedFont Numbered(int number);
};
inline constexpr LinkedFont LinkedFont::Triplex{1, &fonts::TriplexFont};
inline constexpr LinkedFont LinkedFont::Small{2, &fonts::SmallFont};
inline constexpr LinkedFont LinkedFont::SansSerif{3, &fonts::SansSerifFont};
inline constexpr LinkedFont LinkedFont::Gothic{4, &fonts::GothicFont};
inline constexpr LinkedFont LinkedFont::Script{5, &fonts::ScriptFont};
inline constexpr LinkedFont LinkedFont::Simplex{6, &fonts::SimplexFont};

struct ViewPortType {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool clip = false;
};

struct TextSettingsType {
  int font = 0, direction = 0, charsize = 1, horiz = 0, vert = 2;
};

struct PointType {
  int x = 0, y = 0;
};

// A saved rectangle of the surface (getimage/putimage).
struct GraphImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

namespace raster {  // raster.h
struct Canvas;
struct Fill;
struct Pen;
}  // namespace raster

// The text style settextstyle sets for a font, direction and size when
// every stroked font is linked; and the textwidth and textheight of that
// style, for laying text out before it is drawn.
TextSettingsType LinkedTextStyle(int font, int direction, int size);
int TextWidthIn(const TextSettingsType& style, std::string_view text);
int TextHeightIn(const TextSettingsType& style);

class Graphics : public ConsoleOverlay {
 public:
  Graphics();

  // Start and stop.
  int registerbgidriver(LinkedDriver driver);
  int registerbgifont(LinkedFont font);
  void initgraph(int& driver, int& mode, std::string_view path);
  int graphresult();  // the last result, then reset to grOk
  static std::string grapherrormsg(int code);
  void closegraph();
  void restorecrtmode();
  int getmaxx() const;
  int getmaxy() const;

  // Failures on demand (tests, command-line options): a negative code makes
  // every following initgraph, or every registration, fail with that code;
  // 0 ends it.
  void SimulateStartFailure(int code) { startFailure_ = code; }
  void SimulateRegisterFailure(int code) { registerFailure_ = code; }

  // State.
  void setviewport(int x1, int y1, int x2, int y2, bool clip);
  void getviewsettings(ViewPortType& view) const;
  void clearviewport();
  void setbkcolor(int colour);
  int getbkcolor() const;
  void setpalette(int entry, int colour);
  void getaspectratio(int& xasp, int& yasp) const;
  void setcolor(int colour);
  int getcolor() const;
  int getmaxcolor() const { return 15; }
  void setlinestyle(int style, uint16_t pattern, int thickness);
  void setfillstyle(int pattern, int colour);
  void setfillpattern(const std::array<uint8_t, 8>& pattern, int colour);
  void settextstyle(int font, int direction, int size);
  void settextjustify(int horiz, int vert);
  void gettextsettings(TextSettingsType& settings) const;

  // Drawing in the current colour, line style and fill; coordinates are
  // relative to the viewport.
  void moveto(int x, int y);
  int getx() const;
  int gety() const;
  void lineto(int x, int y);
  void line(int x1, int y1, int x2, int y2);
  void rectangle(int left, int top, int right, int bottom);
  void bar(int left, int top, int right, int bottom);
  void bar3d(int left, int top, int right, int bottom, int depth, bool topflag);
  void fillpoly(int numpoints, const PointType* points);
  void floodfill(int x, int y, int border);
  void pieslice(int x, int y, int stangle, int endangle, int radius);
  void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius);
  void putpixel(int x, int y, int colour);
  unsigned getpixel(int x, int y) const;  // 0 off the surface
  unsigned imagesize(int left, int top, int right, int bottom) const;
  void getimage(int left, int top, int right, int bottom, GraphImage& image) const;
  void putimage(int left, int top, const GraphImage& image, int op);
  void outtext(std::string_view text);
  void outtextxy(int x, int y, std::string_view text);
  int textwidth(std::string_view text) const;
  int textheight(std::string_view text) const;

  // The surface as the frontends show it.
  bool Shown() const { return shown_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<uint8_t>& Pixels() const { return pixels_; }  // palette entries
  // EGA colour number (0..63) of each palette entry.
  const std::array<uint8_t, 16>& Palette() const { return palette_; }
  uint64_t Generation() const { return generation_; }  // bumps on every change

  // The texts on the screen now, oldest first: drawn with outtext and
  // outtextxy, or by the BIOS console; what was drawn over or cleared is
  // gone with its pixels.
  std::vector<DrawnText> TextsShown() const { return texts_.Standing(pixels_, width_); }
  // The pixels each of those texts set, in the same order.
  std::vector<std::vector<uint32_t>> TextPixelsShown() const {
    return texts_.StandingPixels(pixels_, width_);
  }
  // Whether texts are kept for TextsShown (at start they are). The machine
  // keeps them only for a frontend that shows them (Frontend::ShowsDrawnTexts):
  // a run that shows no texts (headless, a batch command, the window) is
  // spared noting their pixels.
  void KeepTexts(bool keep) {
    keepTexts_ = keep;
    if (!keep) texts_.Clear();
  }

  // The drawing operations on the screen now, for writers that draw it
  // again as shapes; null unless kept. Keeping starts with the next
  // operation (at start nothing is kept: a run that writes no shapes is
  // spared recording them).
  const DrawingRecord* Record() const { return record_ ? &*record_ : nullptr; }
  void KeepRecord(bool keep) {
    if (keep && !record_) record_.emplace();
    if (!keep) record_.reset();
  }

  // Each text drawn, with the position it was drawn at (for traces).
  std::function<void(int x, int y, std::string_view text)> OnText;

  // ConsoleOverlay: BIOS text on the graphics screen.
  bool OverlayActive() const override { return shown_; }
  void OverlayPutChar(int col, int row, uint8_t ch, uint8_t attr) override;

 private:
  raster::Canvas DrawingCanvas();  // the surface with the current clip rectangle
  raster::Fill CurrentFill() const;
  raster::Pen CurrentPen() const;  // colour, line style and thickness
  raster::Pen SolidPen() const;    // colour and thickness (arcs)
  int64_t AbsX(int x) const { return static_cast<int64_t>(x) + view_.left; }
  int64_t AbsY(int y) const { return static_cast<int64_t>(y) + view_.top; }
  void ResetState();
  void Changed() { ++generation_; }
  void DrawText(int x, int y, std::string_view text);

  // Start-up.
  bool driverRegistered_ = false;
  std::array<const fonts::StrokeFont*, 7> fonts_{};  // registered, by number; 0 unused
  int startFailure_ = 0;
  int registerFailure_ = 0;
  int result_ = 0;
  bool started_ = false;  // initgraph succeeded and closegraph not yet called
  bool shown_ = false;

  // Drawing state.
  ViewPortType view_{};
  PointType cp_{};
  int colour_ = 15;
  int bkcolour_ = 0;
  uint16_t linePattern_ = 0xFFFF;
  bool thick_ = false;
  int fillStyle_ = 1;
  int fillColour_ = 15;
  std::array<uint8_t, 8> userFill_{};
  TextSettingsType text_{};

  // The surface.
  int width_ = 640, height_ = 350;
  std::vector<uint8_t> pixels_;
  std::array<uint8_t, 16> palette_{};
  uint64_t generation_ = 0;
  DrawnTexts texts_;
  bool keepTexts_ = true;
  std::optional<DrawingRecord> record_;
  StrokedGlyphs strokedGlyphs_;  // stepped once, drawn at every later text
};

// RGB of the 64 EGA colour numbers.
struct Rgb {
  uint8_t r, g, b;
};
Rgb EgaRgb(int egaColour);
// The EGA colour numbers of the 16 palette entries after initgraph.
const std::array<uint8_t, 16>& DefaultEgaPalette();

}  // namespace pc
