/*
 * Turns pointer events on the calculator into the keys they stand for. FaceClickKeys builds the
 * boxes of the caps from the table and hands them to CapKeys, which finds the cap under the click,
 * lets PressCap flash it and returns its key. ScrollerClickKeys answers the wheel itself and
 * passes clicks on to FaceClickKeys.
 */
#include "tapecalc/face_pointer.h"

#include "tapecalc/face.h"

namespace tapecalc {

namespace {

// How long a clicked cap shows pressed.
constexpr int kPressMs = 100;

pc::Key Char(char c) { return pc::Key{static_cast<uint8_t>(c), 0}; }

// The cap drawn pressed for a moment: its bevels change colours, lit from
// below, then the cap comes back as it was. The drawing state is untouched.
void PressCap(Tapecalc& t, const KeyCap& cap) {
  pc::Graphics& gr = t.machine.graphics;
  const int right = cap.x + cap.w, bottom = cap.y + ScaleY(t, cap.h), bevel = t.Face.BevelSize;
  pc::GraphImage saved;
  gr.getimage(cap.x, cap.y, right, bottom, saved);
  for (int y = cap.y; y <= bottom; ++y) {
    for (int x = cap.x; x <= right; ++x) {
      const bool face =
          x > cap.x + bevel && x < right - bevel && y > cap.y + bevel && y < bottom - bevel;
      // The inside of the cap is passed over, so a label there that uses a bevel colour is not
      // swapped with the bevels.
      if (face) continue;
      const auto colour = static_cast<int>(gr.getpixel(x, y));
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
  std::vector<KeyCap> caps;
  for (const Cap& cap : FaceCapTable())
    if (cap.key != 0) caps.push_back(CapBox(t, cap));
  return caps;
}

std::vector<pc::Key> CapKeys(Tapecalc& t, const std::vector<KeyCap>& caps, const pc::Pointer& p) {
  if (p.kind != pc::Pointer::Kind::Click) return {};
  for (const KeyCap& cap : caps) {
    // The edges count as part of the cap, as in the rectangle PressCap saves. The first cap in the
    // list that holds the point wins.
    if (p.x < cap.x || p.x > cap.x + cap.w || p.y < cap.y || p.y > cap.y + ScaleY(t, cap.h))
      continue;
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
