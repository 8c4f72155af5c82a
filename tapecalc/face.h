#pragma once
// Graphics start-up, the one scaling rule for heights, the framed box of
// every key cap, panel and message box, and the static calculator face.
#include "tapecalc/tapecalc.h"

namespace tapecalc {

// Enters graphics and fills the geometry; on failure ends the run with
// status 1 after its message on the text console.
void StartGraphics(Tapecalc& t);

// Height k of the 480-line design in screen pixels.
int ScaleY(const Tapecalc& t, int k);

// Framed box from (x, y) to (x + w, y + ScaleY(h)); leaves the fill solid
// white and the colour black.
void BevelBox(Tapecalc& t, int x, int y, int w, int h, int light, int dark, int face);

// Caption and logo, legend panel, key pad.
void DrawFace(Tapecalc& t);

}  // namespace tapecalc
