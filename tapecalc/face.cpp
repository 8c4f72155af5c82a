/*
 * Opens graphics mode, works out the screen geometry and paints the fixed picture of the
 * calculator. StartGraphics has to run first, because it fills t.Face, from which the drawing code
 * takes its positions and scale. DrawFace then paints caption, legend panel and key pad, whose
 * raised and sunken boxes come from BevelBox. Heights are designed for 480 lines and scaled to the
 * screen, while widths stay in pixels. The drawing leaves solid white as fill and black as colour,
 * which the calculator uses when it clears its display.
 */
#include "tapecalc/face.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace tapecalc {

namespace {

namespace g = pc::gfx;
constexpr int kBlack = 0, kRed = 4, kGrey = 7, kDarkGrey = 8, kYellow = 14, kWhite = 15;
constexpr std::array<uint8_t, 8> kCheckerboard{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
constexpr std::string_view kCaption = "Quorva Desk Software";

// Design row 479 falls on the last screen row. With a last row of 349, as on a 350-line screen, k
// = 29 gives 21.13 and so 21. ScreenMaxYReal must be set before the first call.
int RoundScaled(Real k, const FaceGeometry& f) {
  return static_cast<int>(std::lround(k * f.ScreenMaxYReal / 479.0L));
}

[[noreturn]] void EndStart(Tapecalc& t, const std::string& line) {
  t.machine.console.WriteLn(line);
  throw pc::RunEnded(1, line);
}

[[noreturn]] void RegistrationFailure(Tapecalc& t, std::string_view name) {
  EndStart(
      t, std::string(name) + ": " + pc::Graphics::grapherrormsg(t.machine.graphics.graphresult()));
}

// Waits for a key after the message, unlike a failed registration, which ends at once.
[[noreturn]] void GraphicsFailure(Tapecalc& t, int code) {
  const std::string line = "Graphics error: " + pc::Graphics::grapherrormsg(code);
  t.machine.console.WriteLn(line);
  t.machine.BiosWaitKey();
  throw pc::RunEnded(1, line);
}

// Caption plate with the logo, bottom left.
void DrawCaption(Tapecalc& t) {
  pc::Graphics& gr = t.machine.graphics;
  const FaceGeometry& f = t.Face;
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
  gr.floodfill(x + 6, y - 5, kYellow);
  // These lines come after the fill. Drawn earlier in the same yellow, they would stop it and
  // leave the upper part of the roll unpainted.
  gr.line(x + 3, y - 10, x + 9, y - 10);
  gr.line(x + 3, y - 6, x + 9, y - 6);
  gr.settextjustify(g::LeftText, 1);
  gr.outtextxy(35, f.ScreenMaxY - RoundScaled(ega64 ? 34 : 35, f), kCaption);
  gr.setcolor(kBlack);
}

// k is a design row whose origin depends on the user: the legend panel counts it up from the
// bottom of the screen, the key pad down from FaceTop. x is a screen column in the first and an
// offset from FaceLeft in the second.
struct Legend {
  int x, k;
  std::string_view text;
};

// Legend panel with the command keys, left part.
void DrawLegendPanel(Tapecalc& t) {
  pc::Graphics& gr = t.machine.graphics;
  const int T = t.Face.FaceTop;
  // Measures upwards from the last row, so a larger k is higher on the screen.
  const auto b = [&](int k) { return t.Face.ScreenMaxY - ScaleY(t, k); };

  BevelBox(t, 10, T, 190, 150, kGrey, kGrey, kGrey);
  BevelBox(t, 15, T + ScaleY(t, 5), 180, 30, kDarkGrey, kGrey, kWhite);
  BevelBox(t, 15, T + ScaleY(t, 35), 180, 110, kDarkGrey, kGrey, kWhite);

  // The spacing is rounded once and then multiplied, which keeps the gaps equal. With a last row
  // of 349 it is 29, so the sixth key lies 145 rows down, where scaling 200 directly would give
  // 146.
  for (int i = 1; i <= 6; ++i)
    BevelBox(t, 210, T + (i - 1) * ScaleY(t, 40), 35, 35, kWhite, kDarkGrey, kGrey);
  BevelBox(t, 10, b(95), 35, 35, kWhite, kDarkGrey, kGrey);
  BevelBox(t, 110, b(95), 35, 35, kWhite, kDarkGrey, kGrey);
  BevelBox(t, 340, b(175), 35, 35, kWhite, kDarkGrey, kGrey);
  BevelBox(t, 320, b(55), 35, 35, kGrey, kDarkGrey, kDarkGrey);

  gr.setcolor(kBlack);
  gr.line(333, b(37), 343, b(37));
  gr.line(333, b(37), 333, b(40));
  gr.line(330, b(37), 333, b(40));
  gr.line(330, b(37), 333, b(34));
  gr.line(333, b(37), 333, b(34));
  gr.setfillstyle(g::SolidFill, kBlack);
  // The lines above must form a closed black triangle around this point, or the fill would run out
  // over the key.
  gr.floodfill(332, b(37), kBlack);

  gr.settextstyle(g::DefaultFont, g::HorizDir, 0);
  gr.settextjustify(g::LeftText, g::TopText);
  gr.setcolor(kBlack);
  static constexpr std::array<Legend, 9> kLetters{{{217, 245, "D"},
                                                   {217, 205, "P"},
                                                   {217, 165, "S"},
                                                   {217, 125, "C"},
                                                   {217, 85, "O"},
                                                   {217, 45, "Q"},
                                                   {348, 165, "T"},
                                                   {17, 85, "M"},
                                                   {117, 85, "R"}}};
  for (const Legend& l : kLetters) gr.outtextxy(l.x, b(l.k), l.text);

  gr.setcolor(kWhite);
  gr.settextjustify(g::LeftText, 1);
  // The blanks after the first "Currently:" leave room for the mode, which Restart writes there
  // through ShowMode once the face is drawn.
  static constexpr std::array<Legend, 18> kLegends{{{50, 84, "Memory"},
                                                    {50, 70, "Storage"},
                                                    {150, 84, "Recall"},
                                                    {150, 70, "Memory"},
                                                    {250, 246, "Toggle Dollar/Float Mode"},
                                                    {250, 233, "Currently:            "},
                                                    {250, 206, "Toggle Printer On/Off"},
                                                    {250, 193, "Currently: Off"},
                                                    {250, 160, "Subtotal"},
                                                    {381, 165, "Tape"},
                                                    {381, 153, "Scroller"},
                                                    {250, 126, "Clear Entry -"},
                                                    {250, 113, " Returns to last Total"},
                                                    {250, 89, "Over - Clears everything"},
                                                    {250, 77, " except memory registers"},
                                                    {250, 64, " and Dollar/Float Toggle"},
                                                    {250, 37, "Quit"},
                                                    {360, 37, "Backspace"}}};
  for (const Legend& l : kLegends) gr.outtextxy(l.x, b(l.k), l.text);
  gr.setcolor(kBlack);
}

// The lines must enclose the fill point, since the fill stops just at their colour. All x values
// are offsets from FaceLeft, and all y values are design rows below FaceTop.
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
  BevelBox(t, L + 7, y(42), 162, 201, kBlack, kBlack, kBlack);

  // The top row holds Num Lock and the keys for /, * and -. Their operator signs are not drawn
  // here but by DrawOperatorLabels, which repaints them before each key.
  for (int j = 0; j <= 3; ++j)
    BevelBox(t, L + 10 + 40 * j, y(45), 35, 35, kGrey, kDarkGrey, kDarkGrey);
  // The two tall keys are plus above and Enter below, each spanning two rows of the pad.
  BevelBox(t, L + 130, y(85), 35, 75, kGrey, kDarkGrey, kDarkGrey);
  BevelBox(t, L + 130, y(165), 35, 75, kGrey, kDarkGrey, kDarkGrey);

  for (int r = 0; r <= 2; ++r)
    for (int c = 0; c <= 2; ++c)
      BevelBox(t, L + 10 + 40 * c, y(85) + r * ScaleY(t, 40), 35, 35, kWhite, kDarkGrey, kGrey);
  BevelBox(t, L + 90, y(205), 35, 35, kWhite, kDarkGrey, kGrey);
  BevelBox(t, L + 10, y(205), 75, 35, kWhite, kDarkGrey, kGrey);

  // The display window. With a bevel of 5 its inside runs from L + 8 to L + 169, the same columns
  // that ClearDisplay fills, so the two must be changed together.
  BevelBox(t, L + 3, y(11), 171, 22, kDarkGrey, kGrey, kWhite);

  gr.setcolor(kBlack);
  gr.settextstyle(g::DefaultFont, g::HorizDir, 0);
  gr.settextjustify(g::CenterText, 1);
  static constexpr std::array<std::string_view, 3> kRows[3] = {
      {"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}};
  static constexpr std::array<int, 3> kRowY{97, 137, 177};
  for (int r = 0; r < 3; ++r)
    for (int j = 0; j < 3; ++j) gr.outtextxy(L + 20 + 40 * j, y(kRowY[r]), kRows[r][j]);
  gr.outtextxy(L + 20, y(217), "0");
  gr.outtextxy(L + 100, y(217), ".");

  gr.settextstyle(g::SmallFont, g::HorizDir, 4);
  static constexpr std::array<Legend, 9> kPadLegends{{{27, 108, "Home"},
                                                      {107, 108, "PgUp"},
                                                      {27, 188, "End "},
                                                      {107, 188, "PgDn"},
                                                      {27, 228, "Ins "},
                                                      {107, 228, "Del "},
                                                      {148, 203, "Enter"},
                                                      {28, 57, "Num "},
                                                      {28, 67, "Lock"}}};
  for (const Legend& l : kPadLegends) gr.outtextxy(L + l.x, y(l.k), l.text);

  // Goes back to the default font so that text drawn later does not come out in the small one.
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
  for (const Arrow& a : kArrows) {
    // The outline is complete before its fill starts. In the first arrow the tip is at row 105 and
    // the base at 108, so the fill point at 107 lies between them.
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
  // Driver and font are registered before initgraph, which gets an empty path and so has to find
  // the driver already linked in.
  if (gr.registerbgidriver(pc::LinkedDriver::EgaVga) < 0) RegistrationFailure(t, "EGA/VGA");
  if (gr.registerbgifont(pc::LinkedFont::Small) < 0) RegistrationFailure(t, "Small");
  FaceGeometry& f = t.Face;
  // The E parameter fixes driver and mode instead of detecting them. DrawCaption later reads
  // GraphDriver to choose its offsets for EGA64.
  if (t.ParamIs('E')) {
    f.GraphDriver = g::EGA64;
    f.GraphMode = g::EGAHi;
  } else {
    f.GraphDriver = g::Detect;
  }
  // Message boxes written on the console show on the graphics screen too.
  t.machine.console.DirectVideo = false;
  gr.initgraph(f.GraphDriver, f.GraphMode, "");
  // The code is kept in a variable and handed on, because in the BGI reading graphresult also
  // resets it.
  if (const int code = gr.graphresult(); code != g::grOk) GraphicsFailure(t, code);
  f.ScreenMaxX = gr.getmaxx();
  f.ScreenMaxY = gr.getmaxy();
  // From here on RoundScaled gives valid results, so the sizes below must stay after this line.
  // With a last row of 479 the bevel is 5 and FaceTop 224; with 349 they are 4 and 163.
  f.ScreenMaxYReal = f.ScreenMaxY;
  f.BevelSize = RoundScaled(5, f);
  f.FaceLeft = f.ScreenMaxX - 180;
  f.FaceTop = f.ScreenMaxY - RoundScaled(255, f);
  f.ScrollPage = f.ScreenMaxY == 479 ? 21 : 15;
}

// Paints the light band along the top and left, then the dark band along the bottom and right, and
// the face last. Each band is outlined in its own colour first, because that colour bounds its
// flood fill. The height h is scaled, the width w is not, and the right and bottom edges are part
// of the box.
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
  // Just this pair of colours gets the patterned edge, which here means the operator, Num Lock,
  // Enter and Backspace keys.
  if (light == kGrey && dark == kDarkGrey)
    gr.setfillpattern(kCheckerboard, dark);
  else
    gr.setfillstyle(g::SolidFill, dark);
  // One column in from the right, the slanted corner passes at y + 1, so y + 3 is already inside
  // the dark band.
  gr.floodfill(R - 1, y + 3, dark);

  gr.setfillstyle(g::SolidFill, face);
  gr.bar(x + B, y + B, R - B, D - B);
  // Callers count on this fill and colour afterwards: ClearDisplay and ShowMode fill with the
  // current style without setting it.
  gr.setfillstyle(g::SolidFill, kWhite);
  gr.setcolor(kBlack);
}

void DrawFace(Tapecalc& t) {
  DrawCaption(t);
  DrawLegendPanel(t);
  DrawKeyPad(t);
}

}  // namespace tapecalc
