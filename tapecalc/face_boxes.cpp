/*
 * Draws message boxes and dialogs over the face and keeps a matching record in t.Shown.Boxes, from
 * which the face in text is built. DrawBox opens or clears entries; the writing and cap functions
 * then add to the latest one, so a box must be drawn before its contents. With no box open they
 * still draw but record nothing, except LightBoxCap, which does nothing at all.
 */
#include "tapecalc/face_boxes.h"

#include <algorithm>
#include <string>

#include "tapecalc/face.h"

namespace tapecalc {

namespace {

constexpr int kBlack = 0, kBlue = 1, kGrey = 7, kWhite = 15;
constexpr int kCapLabelDx = 7, kCapLabelY = 154;

bool Inside(int x, int y, int x1, int y1, int x2, int y2) {
  return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

// Edges count as inside. A box goes only when both its corners are covered; in the boxes that
// stay, a text is judged by its starting point and a cap by its top left corner.
void Forget(FaceShown& shown, int x1, int y1, int x2, int y2) {
  std::erase_if(shown.Boxes, [&](const OpenBox& b) {
    return Inside(b.x, b.y, x1, y1, x2, y2) && Inside(b.x + b.w, b.y + b.h, x1, y1, x2, y2);
  });
  for (OpenBox& b : shown.Boxes) {
    std::erase_if(b.texts, [&](const BoxText& s) { return Inside(s.x, s.y, x1, y1, x2, y2); });
    std::erase_if(b.caps,
                  [&](const BoxCap& c) { return Inside(c.cap.x, c.cap.y, x1, y1, x2, y2); });
  }
}

}  // namespace

void DrawBox(Tapecalc& t, int x, int y, int w, int h, int light, int dark, int face) {
  BevelBox(t, x, y, w, h, light, dark, face);
  FaceShown& shown = t.Shown;
  const int bottom = y + ScaleY(t, h);
  const bool background = light == kBlue && dark == kBlue && face == kBlue;
  // Must precede the test below: a box redrawn at the same place would otherwise count as lying
  // within its old entry and never be opened afresh.
  Forget(shown, x, y, x + w, bottom);
  const bool within = std::any_of(shown.Boxes.begin(), shown.Boxes.end(), [&](const OpenBox& b) {
    return Inside(x, y, b.x, b.y, b.x + b.w, b.y + b.h) &&
           Inside(x + w, bottom, b.x, b.y, b.x + b.w, b.y + b.h);
  });
  // The height is kept in pixels here, whereas a KeyCap keeps its height in design lines.
  if (!background && !within) shown.Boxes.push_back({x, y, w, bottom - y, face, {}, {}});
}

void ClearBoxArea(Tapecalc& t, int x1, int y1, int x2, int y2) {
  t.machine.graphics.bar(x1, y1, x2, y2);
  Forget(t.Shown, x1, y1, x2, y2);
}

void WriteInBox(Tapecalc& t, int x, int y, std::string_view text) {
  pc::Graphics& gr = t.machine.graphics;
  gr.outtextxy(x, y, text);
  if (t.Shown.Boxes.empty()) return;
  pc::TextSettingsType settings;
  gr.gettextsettings(settings);
  // The record keeps the left end of the text however it was justified: 64 pixels of text
  // right-justified at 200 start at 136.
  const int start = settings.horiz == pc::gfx::RightText    ? x - gr.textwidth(text)
                    : settings.horiz == pc::gfx::CenterText ? x - gr.textwidth(text) / 2
                                                            : x;
  t.Shown.Boxes.back().texts.push_back({start, y, std::string(text), gr.getcolor()});
}

void DrawBoxCaps(Tapecalc& t, const std::vector<KeyCap>& caps) {
  for (const KeyCap& cap : caps) {
    // BevelBox rather than DrawBox, so that caps do not enter the record as boxes. It also leaves
    // the colour black for the label.
    BevelBox(t, cap.x, cap.y, cap.w, cap.h, cap.light, cap.dark, kGrey);
    const std::string label(1, static_cast<char>(cap.key.ch));
    t.machine.graphics.outtextxy(cap.x + kCapLabelDx, kCapLabelY, label);
    if (!t.Shown.Boxes.empty()) t.Shown.Boxes.back().caps.push_back({cap, label, false});
  }
}

void LightBoxCap(Tapecalc& t, char key) {
  pc::Graphics& gr = t.machine.graphics;
  if (t.Shown.Boxes.empty()) return;
  for (BoxCap& c : t.Shown.Boxes.back().caps) {
    if (c.cap.key.ch != static_cast<uint8_t>(key)) continue;
    gr.setcolor(kWhite);
    gr.outtextxy(c.cap.x + kCapLabelDx, kCapLabelY, c.label);
    gr.setcolor(kBlack);
    c.lit = true;
  }
}

}  // namespace tapecalc
