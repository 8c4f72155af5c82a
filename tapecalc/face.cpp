/*
 * Starts BGI graphics and paints the calculator's fixed picture, laid out for 480 lines and fitted
 * to the height of the screen. StartGraphics has to run first, because it fills t.Face, from which
 * RoundScaled turns design heights into pixels; x values and widths are plain pixels. DrawFace
 * then paints caption, legend panel and key pad, taking the caps and their wording from
 * FaceCapTable and framing them with BevelBox. Colour, fill, font and justification are shared BGI
 * state, so the order of the set calls matters.
 */
#include "tapecalc/face.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "tapecalc/face_caps.h"

namespace tapecalc {

namespace {

namespace g = pc::gfx;
constexpr int kBlack = 0, kRed = 4, kGrey = 7, kDarkGrey = 8, kYellow = 14, kWhite = 15;
constexpr std::array<uint8_t, 8> kCheckerboard{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
constexpr std::string_view kCaption = "Quorva Desk Software";

// Design height 479 lands on ScreenMaxY, with rounding to the nearest pixel. When ScreenMaxY is
// 349, 40 gives 29.14 and so 29, while 5 gives 3.64 and so 4.
int RoundScaled(Real k, const FaceGeometry& f) {
  return static_cast<int>(std::lround(k * f.ScreenMaxYReal / 479.0L));
}

[[noreturn]] void EndStart(Tapecalc& t, const std::string& line) {
  t.machine.console.WriteLn(line);
  t.machine.EndRun(pc::RunEnded(1, line));
}

[[noreturn]] void RegistrationFailure(Tapecalc& t, std::string_view name) {
  EndStart(
      t, std::string(name) + ": " + pc::Graphics::grapherrormsg(t.machine.graphics.graphresult()));
}

// Unlike EndStart, this waits for a key between the message and the end of the run.
[[noreturn]] void GraphicsFailure(Tapecalc& t, int code) {
  const std::string line = "Graphics error: " + pc::Graphics::grapherrormsg(code);
  t.machine.console.WriteLn(line);
  t.machine.BiosWaitKey();
  t.machine.EndRun(pc::RunEnded(1, line));
}

// Caption plate with the logo, bottom left.
void DrawCaption(Tapecalc& t) {
  pc::Graphics& gr = t.machine.graphics;
  const FaceGeometry& f = t.Face;
  // EGA64 gets its own heights for logo and text: there, with ScreenMaxY 349, the roll stands 18
  // pixels above the bottom, where 28 would give 20.
  const bool ega64 = f.GraphDriver == g::EGA64;
  BevelBox(t, 10, f.ScreenMaxY - ScaleY(t, 55), 190, 38, kGrey, kWhite, kBlack);
  gr.setcolor(kYellow);
  gr.setlinestyle(g::SolidLn, 0, g::NormWidth);
  // A little paper roll on its stand: 12 x 16 pixels.
  const int x = 18, y = f.ScreenMaxY - RoundScaled(ega64 ? 25 : 28, f);
  gr.moveto(x, y);
  gr.lineto(x + 12, y);
  gr.lineto(x + 12, y - 10);
  gr.lineto(x + 9, y - 16);
  gr.lineto(x + 3, y - 16);
  gr.lineto(x, y - 10);
  gr.lineto(x, y);
  gr.setfillstyle(g::SolidFill, kRed);
  // The flood stops only at yellow, so the outline has to be closed before this and the seed has
  // to lie inside it.
  gr.floodfill(x + 6, y - 5, kYellow);
  gr.line(x + 3, y - 10, x + 9, y - 10);
  gr.line(x + 3, y - 6, x + 9, y - 6);
  gr.settextjustify(g::LeftText, 1);
  gr.outtextxy(35, f.ScreenMaxY - RoundScaled(ega64 ? 34 : 35, f), kCaption);
  gr.setcolor(kBlack);
}

// The caps of one part of the face, from the table.
void DrawCaps(Tapecalc& t, CapGroup group) {
  for (const Cap& cap : FaceCapTable()) {
    if (cap.group != group) continue;
    const KeyCap box = CapBox(t, cap);
    const int face = cap.kind == CapKind::Dark ? kDarkGrey : kGrey;
    BevelBox(t, box.x, box.y, box.w, box.h, box.light, box.dark, face);
  }
}

// Unused legend slots and caps without a label hold empty text and draw nothing. Font, colour and
// justification are whatever the caller has set.
void DrawCapText(Tapecalc& t, CapGroup group, const CapText& text) {
  if (!text.text.empty())
    t.machine.graphics.outtextxy(CapTextX(t, group, text), CapTextY(t, group, text), text.text);
}

// The labels the face writes on the caps of a part, in the current style.
void DrawCapLabels(Tapecalc& t, CapGroup group) {
  for (const Cap& cap : FaceCapTable())
    if (cap.group == group && cap.labelBy == LabelBy::Face) DrawCapText(t, group, cap.label);
}

void DrawCapLegends(Tapecalc& t, CapGroup group) {
  for (const Cap& cap : FaceCapTable())
    if (cap.group == group)
      for (const CapText& legend : cap.legends) DrawCapText(t, group, legend);
}

// Legend panel with the command keys, left part.
void DrawLegendPanel(Tapecalc& t) {
  pc::Graphics& gr = t.machine.graphics;
  const int T = t.Face.FaceTop;
  const auto b = [&](int k) { return t.Face.ScreenMaxY - ScaleY(t, k); };

  BevelBox(t, 10, T, 190, 150, kGrey, kGrey, kGrey);
  BevelBox(t, 15, T + ScaleY(t, 5), 180, 30, kDarkGrey, kGrey, kWhite);
  BevelBox(t, 15, T + ScaleY(t, 35), 180, 110, kDarkGrey, kGrey, kWhite);
  DrawCaps(t, CapGroup::LegendPanel);

  gr.setcolor(kBlack);
  // Backspace arrow: the shaft runs from 343 to 333 and the head has its tip at 330. As the shaft
  // ends at 333, the fill seed at 332 falls on an open pixel inside the head.
  gr.line(333, b(37), 343, b(37));
  gr.line(333, b(37), 333, b(40));
  gr.line(330, b(37), 333, b(40));
  gr.line(330, b(37), 333, b(34));
  gr.line(333, b(37), 333, b(34));
  gr.setfillstyle(g::SolidFill, kBlack);
  gr.floodfill(332, b(37), kBlack);

  gr.settextstyle(g::DefaultFont, g::HorizDir, 0);
  gr.settextjustify(g::LeftText, g::TopText);
  gr.setcolor(kBlack);
  DrawCapLabels(t, CapGroup::LegendPanel);
  gr.setcolor(kWhite);
  gr.settextjustify(g::LeftText, 1);
  DrawCapLegends(t, CapGroup::LegendPanel);
  gr.setcolor(kBlack);
}

// The x values count from FaceLeft, the y values are design heights below FaceTop. In kArrows the
// first line is the shaft and the other three close the head; the fill point must lie inside the
// head, off its lines.
struct Arrow {
  std::array<std::array<int, 4>, 4> lines;  // x1 offset, y1 design, x2 offset, y2 design
  int fillX, fillY;
};

// Image of the numeric key pad with its display window, right part.
void DrawKeyPad(Tapecalc& t) {
  pc::Graphics& gr = t.machine.graphics;
  const int L = t.Face.FaceLeft;
  const auto y = [&](int k) { return t.Face.FaceTop + ScaleY(t, k); };

  BevelBox(t, L, t.Face.FaceTop, 175, 250, kGrey, kGrey, kGrey);
  // Black ground behind the caps, so it has to be painted before DrawCaps.
  BevelBox(t, L + 7, y(42), 162, 201, kBlack, kBlack, kBlack);

  DrawCaps(t, CapGroup::KeyPad);

  BevelBox(t, L + 3, y(11), 171, 22, kDarkGrey, kGrey, kWhite);

  gr.setcolor(kBlack);
  gr.settextstyle(g::DefaultFont, g::HorizDir, 0);
  gr.settextjustify(g::CenterText, 1);
  DrawCapLabels(t, CapGroup::KeyPad);
  gr.settextstyle(g::SmallFont, g::HorizDir, 4);
  DrawCapLegends(t, CapGroup::KeyPad);

  gr.settextstyle(g::DefaultFont, g::HorizDir, 0);
  gr.setlinestyle(g::SolidLn, 0, g::NormWidth);
  gr.setfillstyle(g::SolidFill, kBlack);
  static constexpr std::array<Arrow, 4> kArrows{{
      {{{{60, 112, 60, 108}, {60, 105, 63, 108}, {57, 108, 63, 108}, {57, 108, 60, 105}}}, 60, 107},
      {{{{21, 148, 24, 148}, {18, 148, 21, 151}, {21, 151, 21, 145}, {21, 145, 18, 148}}}, 19, 148},
      {{{{97, 148, 101, 148}, {104, 148, 101, 145}, {101, 145, 101, 151}, {101, 151, 104, 148}}},
       102,
       148},
      {{{{60, 189, 60, 185}, {60, 192, 57, 189}, {57, 189, 63, 189}, {63, 189, 60, 192}}}, 60, 191},
  }};
  // These arrows have positions of their own, apart from the cap table: moving the cap of 8, say,
  // means moving its arrow here as well.
  for (const Arrow& a : kArrows) {
    for (const auto& l : a.lines) gr.line(L + l[0], y(l[1]), L + l[2], y(l[3]));
    gr.floodfill(L + a.fillX, y(a.fillY), kBlack);
  }
  gr.setfillstyle(g::SolidFill, kWhite);
  gr.setcolor(kBlack);
}

}  // namespace

int ScaleY(const Tapecalc& t, int k) { return RoundScaled(k, t.Face); }

void StartGraphics(Tapecalc& t) {
  pc::Graphics& gr = t.machine.graphics;
  // Driver and font are registered before initgraph, which can then use the linked copies; a
  // negative result means failure.
  if (gr.registerbgidriver(pc::LinkedDriver::EgaVga) < 0) RegistrationFailure(t, "EGA/VGA");
  if (gr.registerbgifont(pc::LinkedFont::Small) < 0) RegistrationFailure(t, "Small");
  FaceGeometry& f = t.Face;
  if (t.ParamIs('E')) {
    f.GraphDriver = g::EGA64;
    f.GraphMode = g::EGAHi;
  } else {
    f.GraphDriver = g::Detect;
  }
  // Message boxes written on the console show on the graphics screen too.
  t.machine.console.DirectVideo = false;
  gr.initgraph(f.GraphDriver, f.GraphMode, "");
  // BGI clears the error once graphresult is read, so the code is read once and passed on.
  if (const int code = gr.graphresult(); code != g::grOk) GraphicsFailure(t, code);
  f.ScreenMaxX = gr.getmaxx();
  f.ScreenMaxY = gr.getmaxy();
  // Has to be set before the RoundScaled calls below, which compute from it.
  f.ScreenMaxYReal = f.ScreenMaxY;
  f.BevelSize = RoundScaled(5, f);
  // With a 640 x 480 screen FaceLeft is 459 and FaceTop 224; with 350 lines FaceTop is 349 - 186 =
  // 163.
  f.FaceLeft = f.ScreenMaxX - 180;
  f.FaceTop = f.ScreenMaxY - RoundScaled(255, f);
  f.ScrollPage = f.ScreenMaxY == 479 ? 21 : 15;
}

// y is in screen pixels but h in design lines, scaled here, so a height already scaled would
// shrink twice. The light colour covers the top and left bevel, the dark one the right and bottom.
void BevelBox(Tapecalc& t, int x, int y, int w, int h, int light, int dark, int face) {
  pc::Graphics& gr = t.machine.graphics;
  const int H = ScaleY(t, h), B = t.Face.BevelSize, R = x + w, D = y + H;

  gr.setcolor(light);
  gr.moveto(x, y);
  gr.lineto(R, y);
  gr.lineto(R - B, y + B);
  gr.lineto(x + B, y + B);
  gr.lineto(x + B, D - B);
  gr.lineto(x, D);
  gr.lineto(x, y);
  gr.setfillstyle(g::SolidFill, light);
  gr.floodfill(x + 1, y + 1, light);

  gr.setcolor(dark);
  gr.moveto(R, y);
  gr.lineto(R, D);
  gr.lineto(x, D);
  gr.lineto(x + B, D - B);
  gr.lineto(R - B, D - B);
  gr.lineto(R - B, y + B);
  gr.lineto(R, y);
  // This pair belongs to the dark caps, whose face is dark grey too; a solid bevel would merge
  // with it.
  if (light == kGrey && dark == kDarkGrey)
    gr.setfillpattern(kCheckerboard, dark);
  else
    gr.setfillstyle(g::SolidFill, dark);
  // At y + 3 the mitred corner has reached R - 3, so R - 1 lies between it and the right edge.
  gr.floodfill(R - 1, y + 3, dark);

  gr.setfillstyle(g::SolidFill, face);
  // Painted last, as it also covers the inner outlines of both bevels.
  gr.bar(x + B, y + B, R - B, D - B);
  gr.setfillstyle(g::SolidFill, kWhite);
  gr.setcolor(kBlack);
}

// The key pad comes last and leaves the fill white, while the legend panel leaves it black.
void DrawFace(Tapecalc& t) {
  DrawCaption(t);
  DrawLegendPanel(t);
  DrawKeyPad(t);
}

}  // namespace tapecalc
