#pragma once
// The graphics screen as a one-page PDF, drawn again from the drawing
// record at the screen's 4:3 shape: fills in tiling patterns of the
// screen's grid, lines and strokes as paths, bitmap glyphs as the screen
// shows them, and every text also as (invisible) text that can be found
// and selected.
#include <optional>
#include <string>
#include <string_view>

#include "platform/frontends/vector_scene.h"
#include "platform/graphics/graphics.h"

namespace pc {

// A sheet in points (1/72 inch).
struct PaperSize {
  double width = 0, height = 0;
};

// a4, letter and the other common names of /etc/papersize, in any case.
std::optional<PaperSize> PaperNamed(std::string_view name);
// The system's paper: PAPERSIZE, else the first line of /etc/papersize,
// else A4 (a name neither knows is passed over).
PaperSize SystemPaper();

// The page and where on it the picture goes, in points from the page's
// bottom left.
struct PdfPage {
  double width = 640, height = 480;
  double x = 0, y = 0, w = 640, h = 480;
  // On paper, as a printer prints the screen: colour 0 and the background
  // colour are the paper, white is black ink, the other colours as shown.
  bool onPaper = false;
  int background = 0;
};

// A page of the picture alone, at its 4:3 shape.
PdfPage PicturePage(const Graphics& g);
// The paper upright or sideways, the picture as large as fits within the
// margins at its 4:3 shape: upright at the top of the page, sideways in its
// middle; on paper, with that background colour.
PdfPage PaperPage(const PaperSize& paper, bool sideways, int background);

// The PDF; empty when the graphics keep no record.
std::string PdfPicture(const Graphics& g, const PdfPage& page,
                       const vector::PictureInfo& info = {});

}  // namespace pc
