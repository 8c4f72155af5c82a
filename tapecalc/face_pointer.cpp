/*
 * Turns mouse clicks and wheel steps into the keys a typist would press. FaceCaps works out the
 * cap rectangles afresh from the current screen geometry, CapKeys finds the one under the click,
 * and PressCap flashes it before the key is handed back. Nothing is remembered between clicks, and
 * the register dialogs reuse CapKeys with their own rows of caps.
 */
#include "tapecalc/face_pointer.h"

#include "tapecalc/face.h"

namespace tapecalc {

namespace {

constexpr int kGrey = 7, kDarkGrey = 8, kWhite = 15;
// How long a clicked cap shows pressed.
constexpr int kPressMs = 100;

pc::Key Char(char c) { return pc::Key{static_cast<uint8_t>(c), 0}; }

// The cap drawn pressed for a moment: its bevels change colours, lit from
// below, then the cap comes back as it was. The drawing state is untouched.
void PressCap(Tapecalc& t, const KeyCap& cap) {
  pc::Graphics& gr = t.machine.graphics;
  const int right = cap.x + cap.w, bottom = cap.y + ScaleY(t, cap.h), bevel = t.Face.BevelSize;
  pc::GraphImage saved;
  // Saved before the first swap, since putimage later copies exactly this rectangle back.
  gr.getimage(cap.x, cap.y, right, bottom, saved);
  for (int y = cap.y; y <= bottom; ++y) {
    for (int x = cap.x; x <= right; ++x) {
      // The face keeps its caption: a cap at x 10, 35 wide with bevel 5, has its face in columns
      // 16 to 39, and the swap touches the frame around it.
      const bool face =
          x > cap.x + bevel && x < right - bevel && y > cap.y + bevel && y < bottom - bevel;
      if (face) continue;
      const auto colour = static_cast<int>(gr.getpixel(x, y));
      // Pixels of a third colour, such as the black in a checkered bevel, stay as they are.
      if (colour == cap.light)
        gr.putpixel(x, y, cap.dark);
      else if (colour == cap.dark)
        gr.putpixel(x, y, cap.light);
    }
  }
  t.machine.delay(kPressMs);
  gr.putimage(cap.x, cap.y, saved, pc::gfx::CopyPut);
}

}  // namespace

std::vector<KeyCap> FaceCaps(const Tapecalc& t) {
  const int T = t.Face.FaceTop, L = t.Face.FaceLeft;
  // b measures up from the bottom line of the screen, y down from the top of the face.
  const auto b = [&](int k) { return t.Face.ScreenMaxY - ScaleY(t, k); };
  const auto y = [&](int k) { return T + ScaleY(t, k); };
  std::vector<KeyCap> caps;
  const auto grey = [&](int x, int top, int w, int h, char key) {
    caps.push_back({x, top, w, h, kWhite, kDarkGrey, Char(key)});
  };
  const auto dark = [&](int x, int top, int w, int h, char key) {
    caps.push_back({x, top, w, h, kGrey, kDarkGrey, Char(key)});
  };
  static constexpr char kCommands[] = "DPSCOQ";
  // The pitch is scaled once and then multiplied, so rounding cannot make the gaps uneven.
  for (int i = 0; i < 6; ++i) grey(210, T + i * ScaleY(t, 40), 35, 35, kCommands[i]);
  grey(10, b(95), 35, 35, 'M');
  grey(110, b(95), 35, 35, 'R');
  grey(340, b(175), 35, 35, 'T');
  dark(320, b(55), 35, 35, '\b');
  static constexpr char kOperators[] = "/*-";
  for (int j = 0; j < 3; ++j) dark(L + 50 + 40 * j, y(45), 35, 35, kOperators[j]);
  // 75 is two 35-line caps plus the 5-line gap between them.
  dark(L + 130, y(85), 35, 75, '+');
  dark(L + 130, y(165), 35, 75, '\r');
  static constexpr char kDigits[] = "789456123";
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      grey(L + 10 + 40 * c, y(85) + r * ScaleY(t, 40), 35, 35, kDigits[3 * r + c]);
  grey(L + 90, y(205), 35, 35, '.');
  grey(L + 10, y(205), 75, 35, '0');
  return caps;
}

std::vector<pc::Key> CapKeys(Tapecalc& t, const std::vector<KeyCap>& caps, const pc::Pointer& p) {
  if (p.kind != pc::Pointer::Kind::Click) return {};
  for (const KeyCap& cap : caps) {
    if (p.x < cap.x || p.x > cap.x + cap.w || p.y < cap.y || p.y > cap.y + ScaleY(t, cap.h))
      continue;
    // Blocks for kPressMs, so the key is delivered after the cap has come back up.
    PressCap(t, cap);
    return {cap.key};
  }
  return {};
}

std::vector<pc::Key> FaceClickKeys(Tapecalc& t, const pc::Pointer& p) {
  return CapKeys(t, FaceCaps(t), p);
}

std::vector<pc::Key> ScrollerClickKeys(Tapecalc& t, const pc::Pointer& p) {
  switch (p.kind) {
    case pc::Pointer::Kind::WheelUp: return {Char('8')};
    case pc::Pointer::Kind::WheelDown: return {Char('2')};
    case pc::Pointer::Kind::Click: break;
  }
  return FaceClickKeys(t, p);
}

}  // namespace tapecalc
