/*
 * Holds the table of key caps and turns its design positions into screen positions. The drawing
 * code and the face in text both read FaceCapTable and place caps through CapBox and texts through
 * CapTextX and CapTextY, so a change to a row moves both alike. The group decides the origin:
 * legend panel heights count up from the bottom of the screen, key pad heights down from FaceTop.
 */
#include "tapecalc/face_caps.h"

#include "tapecalc/face.h"

namespace tapecalc {

namespace {

constexpr int kGrey = 7, kDarkGrey = 8, kWhite = 15;

using enum CapGroup;
using enum CapKind;
using enum LabelBy;

// cp437 arrows.
constexpr std::string_view kUp = "\x18", kDown = "\x19", kRight = "\x1a", kLeft = "\x1b";

// The size must match the rows, 10 for the panel and 17 for the pad: a row taken out without
// lowering it leaves a zeroed cap that still counts as LegendPanel. Labels and legends have
// heights of their own and do not follow `row`. S has its cap top at 255 - 2 * 40 = 175 above the
// bottom and its label at 165, so changing a row number means changing the text heights too. Table
// order is also the order of the caps in the text face.
constexpr std::array<Cap, 27> kCaps{{
    // The command keys of the legend panel.
    {LegendPanel,
     210,
     255,
     0,
     35,
     35,
     Grey,
     'D',
     {217, 245, "D"},
     Face,
     {{{250, 246, "Toggle Dollar/Float Mode"}, {250, 233, "Currently:            "}}},
     {}},
    {LegendPanel,
     210,
     255,
     1,
     35,
     35,
     Grey,
     'P',
     {217, 205, "P"},
     Face,
     {{{250, 206, "Toggle Printer On/Off"}, {250, 193, "Currently: Off"}}},
     {}},
    {LegendPanel,
     210,
     255,
     2,
     35,
     35,
     Grey,
     'S',
     {217, 165, "S"},
     Face,
     {{{250, 160, "Subtotal"}}},
     {}},
    {LegendPanel,
     210,
     255,
     3,
     35,
     35,
     Grey,
     'C',
     {217, 125, "C"},
     Face,
     {{{250, 126, "Clear Entry -"}, {250, 113, " Returns to last Total"}}},
     {}},
    {LegendPanel,
     210,
     255,
     4,
     35,
     35,
     Grey,
     'O',
     {217, 85, "O"},
     Face,
     {{{250, 89, "Over - Clears everything"},
       {250, 77, " except memory registers"},
       {250, 64, " and Dollar/Float Toggle"}}},
     {}},
    {LegendPanel, 210, 255, 5, 35, 35, Grey, 'Q', {217, 45, "Q"}, Face, {{{250, 37, "Quit"}}}, {}},
    {LegendPanel,
     340,
     175,
     0,
     35,
     35,
     Grey,
     'T',
     {348, 165, "T"},
     Face,
     {{{381, 165, "Tape"}, {381, 153, "Scroller"}}},
     {}},
    {LegendPanel,
     10,
     95,
     0,
     35,
     35,
     Grey,
     'M',
     {17, 85, "M"},
     Face,
     {{{50, 84, "Memory"}, {50, 70, "Storage"}}},
     {}},
    {LegendPanel,
     110,
     95,
     0,
     35,
     35,
     Grey,
     'R',
     {117, 85, "R"},
     Face,
     {{{150, 84, "Recall"}, {150, 70, "Memory"}}},
     {}},
    {LegendPanel, 320, 55, 0, 35, 35, Dark, '\b', {}, Face, {{{360, 37, "Backspace"}}}, kLeft},
    // The key pad, dark keys first.
    {KeyPad, 10, 45, 0, 35, 35, Dark, 0, {}, Face, {{{28, 57, "Num "}, {28, 67, "Lock"}}}, {}},
    {KeyPad, 50, 45, 0, 35, 35, Dark, '/', {70, 69, "/"}, Engine, {}, {}},
    {KeyPad, 90, 45, 0, 35, 35, Dark, '*', {110, 69, "*"}, Engine, {}, {}},
    {KeyPad, 130, 45, 0, 35, 35, Dark, '-', {150, 69, "-"}, Engine, {}, {}},
    {KeyPad, 130, 85, 0, 35, 75, Dark, '+', {150, 126, "+"}, Engine, {}, {}},
    {KeyPad, 130, 165, 0, 35, 75, Dark, '\r', {}, Face, {{{148, 203, "Enter"}}}, {}},
    {KeyPad, 10, 85, 0, 35, 35, Grey, '7', {20, 97, "7"}, Face, {{{27, 108, "Home"}}}, {}},
    {KeyPad, 50, 85, 0, 35, 35, Grey, '8', {60, 97, "8"}, Face, {}, kUp},
    {KeyPad, 90, 85, 0, 35, 35, Grey, '9', {100, 97, "9"}, Face, {{{107, 108, "PgUp"}}}, {}},
    {KeyPad, 10, 85, 1, 35, 35, Grey, '4', {20, 137, "4"}, Face, {}, kLeft},
    {KeyPad, 50, 85, 1, 35, 35, Grey, '5', {60, 137, "5"}, Face, {}, {}},
    {KeyPad, 90, 85, 1, 35, 35, Grey, '6', {100, 137, "6"}, Face, {}, kRight},
    {KeyPad, 10, 85, 2, 35, 35, Grey, '1', {20, 177, "1"}, Face, {{{27, 188, "End "}}}, {}},
    {KeyPad, 50, 85, 2, 35, 35, Grey, '2', {60, 177, "2"}, Face, {}, kDown},
    {KeyPad, 90, 85, 2, 35, 35, Grey, '3', {100, 177, "3"}, Face, {{{107, 188, "PgDn"}}}, {}},
    {KeyPad, 90, 205, 0, 35, 35, Grey, '.', {100, 217, "."}, Face, {{{107, 228, "Del "}}}, {}},
    {KeyPad, 10, 205, 0, 75, 35, Grey, '0', {20, 217, "0"}, Face, {{{27, 228, "Ins "}}}, {}},
}};

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const Cap> FaceCapTable() { return kCaps; }

int CapTextX(const Tapecalc& t, CapGroup group, const CapText& text) {
  return group == KeyPad ? t.Face.FaceLeft + text.x : text.x;
}

int CapTextY(const Tapecalc& t, CapGroup group, const CapText& text) {
  return group == KeyPad ? t.Face.FaceTop + ScaleY(t, text.k)
                         : t.Face.ScreenMaxY - ScaleY(t, text.k);
}

KeyCap CapBox(const Tapecalc& t, const Cap& cap) {
  // The corner goes through the same mapping as a text, then whole rows are added downwards in
  // both groups. The step is rounded before it is multiplied: with ScreenMaxY 349, Q in row 5 has
  // its top at 349 - 186 + 5 * 29 = 308, while scaling its height of 55 in one go would give 309.
  const int top = CapTextY(t, cap.group, {cap.x, cap.k, {}}) + cap.row * ScaleY(t, 40);
  const bool dark = cap.kind == Dark;
  // The height is handed on in design lines, since BevelBox scales it itself.
  return {CapTextX(t, cap.group, {cap.x, cap.k, {}}),
          top,
          cap.w,
          cap.h,
          dark ? kGrey : kWhite,
          kDarkGrey,
          pc::Key{static_cast<uint8_t>(cap.key), 0}};
}

}  // namespace tapecalc
