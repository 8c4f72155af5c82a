#pragma once
// The message boxes and dialogs over the face. Each is drawn as BevelBox
// draws it and kept, with its texts and caps, while it shows, so that the
// face in text shows what the picture shows.
#include <string_view>
#include <vector>

#include "tapecalc/tapecalc.h"

namespace tapecalc {

// BevelBox for a box over the face. A box in the background colour takes
// away what it covers; one inside an open box clears that part of it; any
// other box opens.
void DrawBox(Tapecalc& t, int x, int y, int w, int h, int light, int dark, int face);

// bar(x1, y1, x2, y2) in the current fill, clearing the texts it covers.
void ClearBoxArea(Tapecalc& t, int x1, int y1, int x2, int y2);

// outtextxy in the current colour and justification, kept in the latest box.
void WriteInBox(Tapecalc& t, int x, int y, std::string_view text);

// Caps in a row of the latest box, each with its label at (x + 7, 154),
// where the dialogs write them.
void DrawBoxCaps(Tapecalc& t, const std::vector<KeyCap>& caps);
// The label of the cap of `key` written again in white: the key chosen.
void LightBoxCap(Tapecalc& t, char key);

}  // namespace tapecalc
