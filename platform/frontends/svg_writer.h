#pragma once
// The graphics screen as an SVG picture, drawn again from the drawing
// record at the screen's 4:3 shape (the 640 x 350 pixels fill a 4:3
// picture, so a pie is round, as on the monitor). Crisp edges: a viewer
// that honours them shows exactly the screen's pixels.
#include <string>

#include "platform/frontends/vector_scene.h"
#include "platform/graphics/graphics.h"

namespace pc {

// The picture; empty when the graphics keep no record.
std::string SvgPicture(const Graphics& g, const vector::PictureInfo& info = {});

}  // namespace pc
