#pragma once
// Clicks on the calculator: a key cap of the face types its key and is drawn
// pressed for a moment, as a key under a finger; the wheel scrolls the tape
// in the scroller. Only keys reach the calculator.
#include <vector>

#include "tapecalc/face_caps.h"
#include "tapecalc/tapecalc.h"

namespace tapecalc {

// The caps of the face that type a key, from the table.
std::vector<KeyCap> FaceCaps(const Tapecalc& t);

// The key of the cap under a click, the cap drawn pressed meanwhile; no
// key for a click beside every cap or for anything but a click.
std::vector<pc::Key> CapKeys(Tapecalc& t, const std::vector<KeyCap>& caps,
                             const pc::Pointer& pointer);

// The face's click map for the key loop.
std::vector<pc::Key> FaceClickKeys(Tapecalc& t, const pc::Pointer& pointer);

// The tape scroller's: the wheel as the key pad's up and down arrows (8 and
// 2), clicks on the key pad as on the face.
std::vector<pc::Key> ScrollerClickKeys(Tapecalc& t, const pc::Pointer& pointer);

}  // namespace tapecalc
